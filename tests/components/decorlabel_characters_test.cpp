// Where a formatted label's characters are drawn, as screen readers are told through the text
// interface (UTF-16 offsets, client coordinates): each character's rectangle, the character at
// a point, the lines as drawn and the style of each run; and the repaints that read the
// placement without laying anything out.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/text/Font.h>

#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

class CharactersTest : public DecorLabelTest {
 protected:
  CharactersTest() {
    Label.Font().SetHeight(-20);
    Form.Show();
    ProcessEvents();
  }

  // The UTF-16 length of the label's accessible text.
  int Units() { return static_cast<int>(QStringLength(DescribeAccessible(Label).Text)); }
  static std::size_t QStringLength(const std::string& Utf8) {
    std::size_t Units = 0;
    for (std::size_t I = 0; I < Utf8.size(); ++I) {
      const auto B = static_cast<unsigned char>(Utf8[I]);
      if ((B & 0xC0) != 0x80) Units += B >= 0xF0 ? 2 : 1;
    }
    return Units;
  }
};

// One line of plain, link and bold text: each character's rectangle starts where the text
// before it ends and is as wide as the character, on the line's box; the characters of a link
// fill the link's rectangle.
TEST_F(CharactersTest, EachCharacterIsWhereItIsDrawn) {
  Place(0, 0, 600, 60, "Click <A NAME=x>here</A> or <B>there</B>.");
  ASSERT_EQ(Label.AnchorCount(), 1);
  const std::string Plain = "Click here or there.";
  const TRect Link = Label.Anchor(0).Bounds;
  const int Height = LineHeight();
  int Left = 1;  // the first line starts a pixel in
  for (int I = 0; I < static_cast<int>(Plain.size()); ++I) {
    const TRect R = AccessibleCharacterRect(Label, I);
    const bool Bold = I >= 14 && I < 19;
    const int Width = TextWidthIn(Plain.substr(static_cast<std::size_t>(I), 1), Bold ? TFontStyles{fsBold} : TFontStyles{});
    EXPECT_EQ(R.Top, 0) << I;
    EXPECT_EQ(R.Bottom, std::max(Height, LineHeight({fsBold}))) << I;
    // Shaped, a character's edges may fall a pixel off the sum of single advances.
    EXPECT_NEAR(R.Left, Left, 1) << I;
    EXPECT_NEAR(R.Width(), Width, 1) << I;
    Left = R.Right;
  }
  EXPECT_EQ(AccessibleCharacterRect(Label, 6).Left, Link.Left);
  EXPECT_NEAR(AccessibleCharacterRect(Label, 9).Right, Link.Right, 1);
  EXPECT_NEAR(AccessibleCharacterRect(Label, 10).Left, Link.Right, 1) << "the blank after the link";
}

// The characters of one cluster share its rectangle; a wrapped line's characters sit on the
// line they are drawn on; text cut off by the ellipsis has no place.
TEST_F(CharactersTest, ClustersLinesAndHiddenText) {
  // "e" with a combining acute accent, then an emoji of two UTF-16 units.
  Place(0, 0, 600, 60, "<B>e\xCC\x81t \xF0\x9F\x98\x80!</B>");
  EXPECT_EQ(AccessibleCharacterRect(Label, 0), AccessibleCharacterRect(Label, 1));
  EXPECT_LT(AccessibleCharacterRect(Label, 1).Right, AccessibleCharacterRect(Label, 2).Right);
  EXPECT_EQ(AccessibleCharacterRect(Label, 4), AccessibleCharacterRect(Label, 5));
  EXPECT_EQ(AccessibleCharacterRect(Label, 6).Left, AccessibleCharacterRect(Label, 5).Right);

  Label.SetWordWrap(true);
  Place(0, 0, TextWidthIn("alpha beta") + 8, 200, "<I>alpha beta gamma</I>");
  const int Line = LineHeight({fsItalic});
  EXPECT_EQ(AccessibleCharacterRect(Label, 0).Top, 0);                    // "a"lpha
  EXPECT_EQ(AccessibleCharacterRect(Label, 11).Top, Line) << "gamma";     // "g"amma
  EXPECT_EQ(AccessibleCharacterRect(Label, 11).Bottom, 2 * Line);
  EXPECT_EQ(AccessibleCharacterRect(Label, 11).Left, 1) << "a wrapped line starts a pixel in";

  Label.SetWordWrap(false);
  Label.SetFormattedEllipsis(true);
  Place(0, 0, TextWidthIn("Go somewh"), 60, "<B>Go</B> somewhere else");
  EXPECT_FALSE(AccessibleCharacterRect(Label, 0).Right == 0);
  const TRect Hidden = AccessibleCharacterRect(Label, 15);
  EXPECT_TRUE(Hidden.Width() == 0 && Hidden.Height() == 0) << "hidden by the ellipsis";
}

// Right-to-left text: its characters are drawn right to left, each where a point finds it, and
// a selection of some of them is highlighted over their places only.
TEST_F(CharactersTest, RightToLeftCharactersAndTheirSelection) {
  // "abc " then Hebrew shalom (four letters, two bytes each), in bold.
  Place(0, 0, 400, 60, "abc <B>\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D</B>");
  const TRect First = AccessibleCharacterRect(Label, 4);
  const TRect Last = AccessibleCharacterRect(Label, 7);
  EXPECT_GT(First.Left, Last.Left) << "the first Hebrew letter is drawn right of the last";
  EXPECT_GE(Last.Left, AccessibleCharacterRect(Label, 3).Right) << "behind the Latin text";
  for (int I = 4; I < 8; ++I) {
    const TRect R = AccessibleCharacterRect(Label, I);
    ASSERT_GT(R.Width(), 0) << I;
    EXPECT_EQ(AccessibleOffsetAt(Label, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}), I) << I;
  }
  Label.SetSelectable(true);
  Label.SetSelection(4, 2);  // the first two Hebrew letters: the right half of the word
  const TBitmap Shown = RenderControl(Label);
  const TColor Highlight = ColorToRGB(clHighlight);
  const TRect Second = AccessibleCharacterRect(Label, 5);
  EXPECT_EQ(Shown.Pixel(First.Right - 1, First.Bottom - 1), Highlight);
  EXPECT_EQ(Shown.Pixel(Second.Left, Second.Bottom - 1), Highlight);
  EXPECT_NE(Shown.Pixel(Last.Left, Last.Bottom - 1), Highlight) << "the last letter is not selected";
}

// Any point on a character finds it; points beside the text find none.
TEST_F(CharactersTest, APointFindsTheCharacterDrawnThere) {
  Label.SetWordWrap(true);
  Place(0, 0, TextWidthIn("one two") + 8, 200, "<B>one</B> <A NAME=x>two three</A> f\xC3\xBCnf");
  const int Count = Units();
  ASSERT_GT(Count, 10);
  for (int I = 0; I < Count; ++I) {
    const TRect R = AccessibleCharacterRect(Label, I);
    if (R.Right <= R.Left) continue;  // a blank where a line wrapped
    EXPECT_EQ(AccessibleOffsetAt(Label, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}), I) << I;
    EXPECT_EQ(AccessibleOffsetAt(Label, {R.Left, R.Top}), I) << I;
  }
  // Behind "three", on its line.
  const TRect Three = AccessibleCharacterRect(Label, 13);
  ASSERT_LT(Three.Right, Label.Width() - 2);
  EXPECT_EQ(AccessibleOffsetAt(Label, {Label.Width() - 2, (Three.Top + Three.Bottom) / 2}), -1);
  EXPECT_EQ(AccessibleOffsetAt(Label, {2, Label.Height() - 2}), -1);
}

// A reader's review by lines reads the lines as drawn: where the label wraps them, and where
// the caption breaks them.
TEST_F(CharactersTest, LinesAreTheDrawnLines) {
  Label.SetWordWrap(true);
  Place(0, 0, TextWidthIn("alpha beta") + 8, 200, "<B>alpha beta gamma delta</B>\r\nend");
  const std::vector<std::string> Drawn{"alpha ", "beta ", "gamma ", "delta\n", "end"};
  ASSERT_EQ(Label.Height(), 200);
  int Offset = 0;
  for (std::size_t L = 0; L < Drawn.size(); ++L) {
    const int End = Offset + static_cast<int>(Drawn[L].size());
    for (int I = Offset; I < End; ++I)
      EXPECT_EQ(AccessibleTextPiece(Label, TTextSide::At, TTextUnit::Line, I),
                (TAccessibleTextPiece{Offset, End, Drawn[L]}))
          << "line " << L << " at " << I;
    if (L > 0) {
      EXPECT_EQ(AccessibleTextPiece(Label, TTextSide::Before, TTextUnit::Line, Offset).Text, Drawn[L - 1]);
    }
    if (L + 1 < Drawn.size()) {
      EXPECT_EQ(AccessibleTextPiece(Label, TTextSide::After, TTextUnit::Line, Offset).Text, Drawn[L + 1]);
    }
    Offset = End;
  }
}

// Each run reports the style it is drawn in.
TEST_F(CharactersTest, RunsReportTheirStyle) {
  Place(0, 0, 620, 60,
        "plain <B>bold</B> <I>slant</I> <U>under</U> <COLOR=Red>red</COLOR> <BIG>big</BIG> "
        "<A NAME=x>link</A>");
  const TAccessibleNode Node = DescribeAccessible(Label);
  const auto AttributesAt = [&](int Offset) {
    for (const auto& Run : Node.TextRuns)
      if (Run.Begin <= Offset && Offset < Run.End) return Run.Attributes;
    return std::string("(no run)");
  };
  const auto Has = [](const std::string& Attributes, const std::string& What) {
    return Attributes.find(What) != std::string::npos;
  };
  TFont Font;
  Font.Assign(Label.Font());
  const std::string Size = "font-size:" + std::to_string(Font.Size()) + "pt";
  const std::string BigSize = "font-size:" + std::to_string(Font.Size() + 2) + "pt";
  const std::string Plain = AttributesAt(0);
  EXPECT_TRUE(Has(Plain, "font-weight:400")) << Plain;
  EXPECT_TRUE(Has(Plain, Size)) << Plain;
  EXPECT_FALSE(Has(Plain, "underline")) << Plain;
  EXPECT_TRUE(Has(AttributesAt(6), "font-weight:700")) << AttributesAt(6);            // bold
  EXPECT_TRUE(Has(AttributesAt(11), "font-style:italic")) << AttributesAt(11);        // slant
  EXPECT_TRUE(Has(AttributesAt(17), "text-underline-style:solid")) << AttributesAt(17);  // under
  EXPECT_TRUE(Has(AttributesAt(23), "color:rgb(255,0,0)")) << AttributesAt(23);       // red
  EXPECT_TRUE(Has(AttributesAt(27), BigSize)) << AttributesAt(27);                     // big
  const TColor Link = ColorToRGB(clHighlight);
  const std::string LinkColor = "color:rgb(" + std::to_string(GetRValue(Link)) + "," +
                                std::to_string(GetGValue(Link)) + "," + std::to_string(GetBValue(Link)) + ")";
  EXPECT_TRUE(Has(AttributesAt(31), LinkColor)) << AttributesAt(31);  // link
  EXPECT_TRUE(Has(AttributesAt(31), "text-underline-style:solid")) << AttributesAt(31);
}

// Colour, hover and focus changes paint the placed runs again: no text is measured for them,
// and the new colours show.
TEST_F(CharactersTest, PaintOnlyChangesLayNothingOut) {
  Label.SetTabStop(true);
  Place(0, 0, 400, 60, "<B>Bold</B> and <A NAME=x>a link</A> to follow");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TRect Link = Label.Anchor(0).Rect;

  const long long Measured = MeasuredTextLength();
  Label.Font().SetColor(clRed);
  TBitmap Red = RenderControl(Label);
  EXPECT_GT(InkOf(Red, ColorToRGB(clRed)).Count, 0) << "the new colour shows";
  SimulateMouseMove(Label, (Link.Left + Link.Right) / 2, (Link.Top + Link.Bottom) / 2);
  ASSERT_EQ(Label.HotAnchor(), 0);
  TBitmap Hot = RenderControl(Label);
  EXPECT_GT(InkOf(Hot, ColorToRGB(clHotLight)).Count, 0) << "the hot link's colour shows";
  SimulateMouseLeave(Label);
  Label.SetFocus();
  ProcessEvents();
  RenderControl(Label);
  EXPECT_EQ(MeasuredTextLength(), Measured) << "a paint-only change measured text";

  // Changes of the layout do measure: the counter sees them.
  Label.SetWidth(300);
  RenderControl(Label);
  EXPECT_GT(MeasuredTextLength(), Measured);
}

}  // namespace
}  // namespace decor::test
