/*
 * Checks TFont through its getters and setters, the change reports it gives through OnChange and
 * Revision, the mapping of face names to installed families, and TFontRecall, which puts a font
 * back when its scope ends. Size and Height are two views of one value at 96 pixels per inch, so
 * setting one shows in the other. The tests build their own fonts, so no state passes from one to
 * the next.
 */
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/Font.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

TEST(Font, DefaultsAreTheFormFont) {
  TFont F;
  EXPECT_EQ(F.Name(), "MS Sans Serif");
  EXPECT_EQ(F.Height(), -11);
  EXPECT_EQ(F.Size(), 8);
  EXPECT_EQ(F.Color(), clWindowText);
  EXPECT_TRUE(F.Style().Empty());
  EXPECT_EQ(F.Charset(), DEFAULT_CHARSET);
}

// Size is -Height * 72 / 96 rounded to the nearest whole number: -13 gives 9.75 and reads as 10,
// -15 gives 11.25 and reads as 11. The other way, 8 points are 10.67 pixels and are stored as -11.
TEST(Font, SizeIsPointsAtNinetySixPixelsPerInch) {
  struct TCase {
    int Height;
    int Size;
  };
  const std::vector<TCase> Cases = {{-11, 8}, {-13, 10}, {-12, 9}, {-15, 11}, {-16, 12}, {-32, 24}, {-1, 1}};
  for (const TCase& C : Cases) {
    TFont F;
    F.SetHeight(C.Height);
    EXPECT_EQ(F.Size(), C.Size) << "height " << C.Height;
  }
  struct TSizeCase {
    int Size;
    int Height;
  };
  const std::vector<TSizeCase> SizeCases = {{8, -11}, {10, -13}, {9, -12}, {11, -15}, {12, -16}, {24, -32}};
  for (const TSizeCase& C : SizeCases) {
    TFont F;
    F.SetSize(C.Size);
    EXPECT_EQ(F.Height(), C.Height) << "size " << C.Size;
  }
}

TEST(Font, SizeAndHeightRoundTrip) {
  // Rounding moves the height by at most a third of a pixel, which is a quarter of a point, so the
  // size read back rounds to the same number. For example, 10 points are 13.33 pixels, stored as
  // -13, which is 9.75 points and reads as 10.
  for (int Points = 1; Points <= 96; ++Points) {
    TFont F;
    F.SetSize(Points);
    EXPECT_EQ(F.Size(), Points) << "size " << Points;
  }
  // A positive (cell) height reads as a negative size, which writes it back.
  TFont F;
  F.SetHeight(16);
  EXPECT_EQ(F.Size(), -12);
  F.SetSize(-12);
  EXPECT_EQ(F.Height(), 16);
}

TEST(Font, EverySetterReportsARealChangeOnce) {
  TFont F;
  int Changes = 0;
  TObject* Sender = nullptr;
  F.OnChange = [&](TObject* S) {
    ++Changes;
    Sender = S;
  };
  struct TCase {
    const char* Name;
    std::function<void(TFont&)> Change;
  };
  // The cases run in order on one font, so each must differ from what the earlier ones left.
  // Height -20 reads as 15 points, so size 20 is still a change and moves the height to -27.
  const std::vector<TCase> Cases = {
      {"name", [](TFont& G) { G.SetName("Arial"); }},
      {"height", [](TFont& G) { G.SetHeight(-20); }},
      {"size", [](TFont& G) { G.SetSize(20); }},
      {"style", [](TFont& G) { G.SetStyle({fsBold, fsItalic}); }},
      {"colour", [](TFont& G) { G.SetColor(clRed); }},
      {"charset", [](TFont& G) { G.SetCharset(EASTEUROPE_CHARSET); }},
  };
  for (const TCase& C : Cases) {
    Changes = 0;
    const auto Before = F.Revision();
    C.Change(F);
    EXPECT_EQ(Changes, 1) << C.Name;
    EXPECT_EQ(Sender, &F) << C.Name;
    EXPECT_GT(F.Revision(), Before) << C.Name;
    // The same value again is no change.
    const auto After = F.Revision();
    C.Change(F);
    EXPECT_EQ(Changes, 1) << C.Name << " set twice";
    EXPECT_EQ(F.Revision(), After) << C.Name << " set twice";
  }
}

TEST(Font, AssignCopiesEveryAttributeAndReportsOnce) {
  TFont Source;
  Source.SetName("Courier New");
  Source.SetHeight(-13);
  Source.SetStyle({fsUnderline, fsStrikeOut});
  Source.SetColor(clNavy);
  Source.SetCharset(EASTEUROPE_CHARSET);
  TFont Target;
  int Changes = 0;
  // Target has a handler and Source has none, yet the two compare equal after Assign, so equality
  // does not cover OnChange. All five attributes differ beforehand, and the single report shows
  // that they are not announced one by one.
  Target.OnChange = [&](TObject*) { ++Changes; };
  EXPECT_FALSE(Target == Source);
  Target.Assign(Source);
  EXPECT_TRUE(Target == Source);
  EXPECT_EQ(Target.Name(), "Courier New");
  EXPECT_EQ(Target.Height(), -13);
  EXPECT_EQ(Target.Style(), TFontStyles({fsUnderline, fsStrikeOut}));
  EXPECT_EQ(Target.Color(), clNavy);
  EXPECT_EQ(Target.Charset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(Changes, 1);
}

// Shares the TPersistent base with TFont, so Assign takes it at compile time and has to refuse it
// at run time. The expected message spells out the namespaces, so moving this class changes that
// text.
class TNotAFont : public TPersistent {};

TEST(Font, AssignFromAnotherClassFails) {
  TNotAFont Other;
  TFont F;
  test::ExpectRaises<EConvertError>([&] { F.Assign(Other); },
                                    "Cannot assign a decor::platform::(anonymous "
                                    "namespace)::TNotAFont to a decor::platform::TFont");
}

TEST(Font, FamilyMapping) {
  struct TCase {
    std::string Face;
    std::string Family;
  };
  const std::vector<TCase> Cases = {
      {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},
      {"Verdana", "Liberation Sans"},
      {"Segoe UI", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"},
      // Installed families are used as they are, in their installed spelling.
      {"Liberation Serif", "Liberation Serif"},
      {"liberation mono", "Liberation Mono"},
      // Unknown names fall back to the sans-serif family.
      {"No Such Face 4711", "Liberation Sans"},
      {"", "Liberation Sans"},
  };
  for (const TCase& C : Cases) EXPECT_EQ(FontFamilyFor(C.Face), C.Family) << '"' << C.Face << '"';
}

TEST(Font, RecallRestoresEveryAttribute) {
  TFont F;
  F.SetName("Arial");
  F.SetHeight(-13);
  F.SetStyle({fsBold});
  F.SetColor(clGreen);
  F.SetCharset(ANSI_CHARSET);
  TFont Saved;
  Saved.Assign(F);
  {
    // Recall takes the attributes when it is constructed and restores them when the inner block
    // ends, so the checks of the restored font must stand after the closing brace.
    TFontRecall Recall(F);
    F.SetName("Courier New");
    F.SetHeight(20);
    F.SetStyle({fsItalic, fsUnderline});
    F.SetColor(clRed);
    F.SetCharset(EASTEUROPE_CHARSET);
    EXPECT_FALSE(F == Saved);
  }
  EXPECT_TRUE(F == Saved);
  EXPECT_EQ(F.Name(), "Arial");
  EXPECT_EQ(F.Height(), -13);
  EXPECT_EQ(F.Style(), TFontStyles({fsBold}));
  EXPECT_EQ(F.Color(), clGreen);
  EXPECT_EQ(F.Charset(), ANSI_CHARSET);
}

TEST(Font, ForgottenRecallKeepsTheChanges) {
  TFont F;
  {
    TFontRecall Recall(F);
    F.SetColor(clRed);
    // After Forget the end of the block no longer restores the font, so the red colour stays.
    Recall.Forget();
  }
  EXPECT_EQ(F.Color(), clRed);
}

}  // namespace
}  // namespace decor::platform
