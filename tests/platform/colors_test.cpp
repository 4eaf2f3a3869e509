/*
 * Checks the two lookups on colours: IdentToColor, from a name to a TColor, and ColorToRGB, from a
 * TColor to the fixed colour to paint with. A TColor is either a fixed colour, a system colour
 * index marked by the top bit, or one of the special values clNone and clDefault. Fixed and System
 * build the expected values from these rules, so a wrong constant in the header cannot confirm
 * itself in the table of names.
 */
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

struct IdentCase {
  std::string Ident;
  TColor Value;
};

// Red is the lowest byte and blue the highest of the three, the reverse of the usual RRGGBB
// notation: Fixed(166, 202, 240) is 0xF0CAA6.
constexpr TColor Fixed(unsigned R, unsigned G, unsigned B) { return R | (G << 8) | (B << 16); }
// The top bit marks the rest as an index into the system colours, so System(15) is 0x8000000F.
constexpr TColor System(unsigned Index) { return 0x80000000u + Index; }

// The identifiers a caption may name, with their values written out independently of Colors.h.
const std::vector<IdentCase>& AllIdents() {
  // The 52 entries are 20 fixed colours, the two special values and 30 system colours. Index 25 is
  // skipped because no identifier stands for it, so the indices run to 30.
  static const std::vector<IdentCase> Idents = {
      {"clBlack", Fixed(0, 0, 0)},
      {"clMaroon", Fixed(128, 0, 0)},
      {"clGreen", Fixed(0, 128, 0)},
      {"clOlive", Fixed(128, 128, 0)},
      {"clNavy", Fixed(0, 0, 128)},
      {"clPurple", Fixed(128, 0, 128)},
      {"clTeal", Fixed(0, 128, 128)},
      {"clGray", Fixed(128, 128, 128)},
      {"clSilver", Fixed(192, 192, 192)},
      {"clRed", Fixed(255, 0, 0)},
      {"clLime", Fixed(0, 255, 0)},
      {"clYellow", Fixed(255, 255, 0)},
      {"clBlue", Fixed(0, 0, 255)},
      {"clFuchsia", Fixed(255, 0, 255)},
      {"clAqua", Fixed(0, 255, 255)},
      {"clWhite", Fixed(255, 255, 255)},
      {"clMoneyGreen", Fixed(192, 220, 192)},
      {"clSkyBlue", Fixed(166, 202, 240)},
      {"clCream", Fixed(255, 251, 240)},
      {"clMedGray", Fixed(160, 160, 164)},
      {"clNone", 0x1FFFFFFF},
      {"clDefault", 0x20000000},
      {"clScrollBar", System(0)},
      {"clBackground", System(1)},
      {"clActiveCaption", System(2)},
      {"clInactiveCaption", System(3)},
      {"clMenu", System(4)},
      {"clWindow", System(5)},
      {"clWindowFrame", System(6)},
      {"clMenuText", System(7)},
      {"clWindowText", System(8)},
      {"clCaptionText", System(9)},
      {"clActiveBorder", System(10)},
      {"clInactiveBorder", System(11)},
      {"clAppWorkSpace", System(12)},
      {"clHighlight", System(13)},
      {"clHighlightText", System(14)},
      {"clBtnFace", System(15)},
      {"clBtnShadow", System(16)},
      {"clGrayText", System(17)},
      {"clBtnText", System(18)},
      {"clInactiveCaptionText", System(19)},
      {"clBtnHighlight", System(20)},
      {"cl3DDkShadow", System(21)},
      {"cl3DLight", System(22)},
      {"clInfoText", System(23)},
      {"clInfoBk", System(24)},
      {"clHotLight", System(26)},
      {"clGradientActiveCaption", System(27)},
      {"clGradientInactiveCaption", System(28)},
      {"clMenuHighlight", System(29)},
      {"clMenuBar", System(30)},
  };
  return Idents;
}

// Flips ASCII letters by the 32 that separates the two cases and leaves digits as they are:
// "cl3DLight" becomes "CL3dlIGHT".
std::string SwapCase(std::string S) {
  for (char& C : S) {
    if (C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 32);
    else if (C >= 'A' && C <= 'Z')
      C = static_cast<char>(C + 32);
  }
  return S;
}

TEST(Colors, IdentToColorKnowsEachOfTheFiftyTwoIdentifiersInAnyCase) {
  ASSERT_EQ(AllIdents().size(), 52u);
  for (const IdentCase& C : AllIdents()) {
    for (const std::string& Spelling : {C.Ident, SwapCase(C.Ident)}) {
      // The start value is none of the table's colours, so a lookup that returns true without
      // storing a colour fails the comparison.
      TColor Color = 0x12345678;
      EXPECT_TRUE(IdentToColor(Spelling, Color)) << Spelling;
      EXPECT_EQ(Color, C.Value) << Spelling;
    }
  }
  TColor Color = 0;
  EXPECT_TRUE(IdentToColor("CLMONEYGREEN", Color));
  EXPECT_EQ(Color, clMoneyGreen);
  EXPECT_TRUE(IdentToColor("clbtnface", Color));
  EXPECT_EQ(Color, clBtnFace);
}

TEST(Colors, IdentToColorRejectsOtherNamesAndLeavesTheColourAlone) {
  // Near misses: a missing prefix, blanks or a line feed around the name, a letter too many or too
  // few, and plausible names that are not in the list. A match by prefix or after trimming would
  // accept some of them.
  const std::vector<std::string> Unknown = {
      "",          "cl",          "Red",         "clOrange", " clRed",    "clRed ",
      "clRed\n",   "cl Red",      "clRedd",      "clGrey",   "clSystemColor", "clDesktop",
      "cl3DFace",  "clWindowTxt", "#FF0000",     "clHotLight2",
  };
  for (const std::string& Name : Unknown) {
    TColor Color = 0x00ABCDEF;
    EXPECT_FALSE(IdentToColor(Name, Color)) << Name;
    EXPECT_EQ(Color, 0x00ABCDEFu) << Name;
  }
}

TEST(Colors, ColorToRGBKeepsFixedColours) {
  for (TColor C : {clBlack, clRed, clBlue, clMedGray, Fixed(1, 2, 3), Fixed(255, 255, 255)})
    EXPECT_EQ(ColorToRGB(C), C);
}

TEST(Colors, ColorToRGBResolvesSystemColoursFromTheBuiltInScheme) {
  struct Resolved {
    const char* Name;
    TColor Color;
    TColor Expected;
  };
  // Values without a colour of their own come out black. Index 25 is the gap, 31 lies just past
  // the last index, and 0xFFFFFFFF would be index 0x7FFFFFFF, far outside any table. clNone and
  // clDefault lack the top bit but are no fixed colours either: cutting clNone down to its low 24
  // bits would give white.
  const std::vector<Resolved> Cases = {
      {"clBtnFace", clBtnFace, Fixed(240, 240, 240)},
      {"clBtnShadow", clBtnShadow, Fixed(160, 160, 160)},
      {"clBtnHighlight", clBtnHighlight, Fixed(255, 255, 255)},
      {"clHighlight", clHighlight, Fixed(0, 120, 215)},
      {"clHotLight", clHotLight, Fixed(0, 102, 204)},
      {"clInfoBk", clInfoBk, Fixed(255, 255, 225)},
      {"clWindowText", clWindowText, Fixed(0, 0, 0)},
      {"clWindow", clWindow, Fixed(255, 255, 255)},
      {"clGrayText", clGrayText, Fixed(109, 109, 109)},
      {"clScrollBar", clScrollBar, Fixed(200, 200, 200)},
      {"clMenuBar", clMenuBar, Fixed(240, 240, 240)},
      {"index 25 has no colour", System(25), clBlack},
      {"index beyond the table", System(31), clBlack},
      {"far beyond the table", 0xFFFFFFFF, clBlack},
      {"clNone", clNone, clBlack},
      {"clDefault", clDefault, clBlack},
  };
  for (const Resolved& C : Cases) EXPECT_EQ(ColorToRGB(C.Color), C.Expected) << C.Name;
}

}  // namespace
}  // namespace decor::platform
