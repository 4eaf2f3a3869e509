/*
 * Checks the group box by the space it leaves for aligned children and by the pixels it draws. The
 * expected positions come from measuring with the box's own font, so they follow the font in use.
 * The layout test reads bounds off a shown form, while the caption tests render the box to a
 * bitmap and search the caption line for the font's colour or the frame's shadow colour.
 */
#include "form_fixture.h"
#include "support/pixels.h"

#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace decor::platform;

namespace {

int LineHeight(const TFont& Font) {
  TCanvas C;
  C.SetFont(Font);
  return C.TextHeight("0");
}

TEST(GroupBoxTest, Defaults) {
  TGroupBox Box(nullptr);
  EXPECT_EQ(Box.Width(), 185);
  EXPECT_EQ(Box.Height(), 105);
  EXPECT_FALSE(Box.TabStop());
}

// Aligned children lie inside the frame and below the caption line of the box's own font.
TEST(GroupBoxTest, ChildrenAlignBelowTheCaptionLineInsideTheFrame) {
  // A negative Height is the character height in pixels: at 96 dpi, 8 points give 8 * 96 / 72 =
  // 10.67, rounded to -11, and 12 points give -16.
  struct Case {
    const char* Name;
    int Height;
    TFontStyles Style;
    int Width, BoxHeight;
  };
  const std::vector<Case> Cases = {
      {"8-point form font, the demo's box", -11, {}, 525, 470},
      {"bold 8-point", -11, {fsBold}, 525, 189},
      {"12-point", -16, {}, 300, 200},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    test::TShownForm F(600, 500);
    auto* Box = F.Add<TGroupBox>(nullptr, Rect(0, 0, C.Width, C.BoxHeight));
    Box->Font().SetHeight(C.Height);
    Box->Font().SetStyle(C.Style);
    auto* Client = F.Add<TPanel>(Box, Rect(0, 0, 10, 10));
    Client->SetAlign(alClient);
    // Measured only after height and style are set, since the caption line depends on both.
    const int Line = LineHeight(Box->Font());
    const int Inset = TGroupBox::FrameInset;
    EXPECT_EQ(Client->BoundsRect(), Rect(Inset, Line + Inset, C.Width - Inset, C.BoxHeight - Inset));
    // A larger font moves the children down at once.
    Box->Font().SetHeight(C.Height - 8);
    // The line is measured again because the font has changed: -11 - 8 = -19, a larger font as the
    // sign only marks the kind of height.
    EXPECT_EQ(Client->Top(), LineHeight(Box->Font()) + Inset);
  }
}

// Width of the caption's ink in the caption line of a rendered box.
int CaptionInkWidth(TGroupBox& Box) {
  const TBitmap Image = RenderControl(Box);
  const decor::test::TInk Ink =
      decor::test::InkOf(Image, ColorToRGB(Box.Font().Color()), Rect(0, 0, Box.Width(), LineHeight(Box.Font())));
  // Without a matching pixel there are no edges to subtract, so a missing caption counts as width
  // 0.
  return Ink.Count > 0 ? Ink.Right - Ink.Left : 0;
}

TEST(GroupBoxTest, CaptionUsesTheOwnFontSoABoldFontDrawsItBold) {
  test::TShownForm F(600, 200);
  const std::string Caption = " Universal dialog: ";
  auto* Regular = F.Add<TGroupBox>(nullptr, Rect(0, 0, 300, 80));
  auto* Bold = F.Add<TGroupBox>(nullptr, Rect(300, 0, 600, 80));
  Bold->Font().SetStyle({fsBold});
  for (TGroupBox* Box : {Regular, Bold}) Box->SetCaption(Caption);
  TCanvas C;
  C.SetFont(Regular->Font());
  const int RegularWidth = C.TextWidth(Caption);
  C.Font().SetStyle({fsBold});
  const int BoldWidth = C.TextWidth(Caption);
  // If bold were no wider than regular here, the closing comparison of the two boxes would prove
  // nothing, so the test stops.
  ASSERT_GT(BoldWidth, RegularWidth);
  // Blanks at both ends leave no ink, so the ink is narrower than the advance by a little.
  const int Blanks = 2 * C.TextWidth(" ") + 2;
  EXPECT_GE(CaptionInkWidth(*Regular), RegularWidth - Blanks);
  EXPECT_LE(CaptionInkWidth(*Regular), RegularWidth);
  EXPECT_GE(CaptionInkWidth(*Bold), BoldWidth - Blanks);
  EXPECT_LE(CaptionInkWidth(*Bold), BoldWidth);
  EXPECT_GT(CaptionInkWidth(*Bold), CaptionInkWidth(*Regular));
}

TEST(GroupBoxTest, CaptionIsPlainTextAndInterruptsTheFrame) {
  test::TShownForm F(300, 100);
  auto* Box = F.Add<TGroupBox>(nullptr, Rect(0, 0, 300, 100));
  const int Line = LineHeight(Box->Font());
  const TColor Shadow = ColorToRGB(clBtnShadow);
  const TBitmap Empty = RenderControl(*Box);
  // Without a caption the frame's top edge runs through the caption line from side to side.
  EXPECT_GT(decor::test::InkOf(Empty, Shadow, Rect(0, 0, 300, Line)).Right - 290, 0);
  // 52 is 60 - 8: one shadow pixel in each column, an unbroken line one pixel high.
  EXPECT_EQ(decor::test::InkOf(Empty, Shadow, Rect(8, 0, 60, Line)).Count, 52);
  Box->SetCaption("A&&B");
  const TBitmap Shown = RenderControl(*Box);
  TCanvas C;
  C.SetFont(Box->Font());
  const decor::test::TInk Ink = decor::test::InkOf(Shown, ColorToRGB(Box->Font().Color()), Rect(0, 0, 300, Line));
  EXPECT_GE(Ink.Right - Ink.Left, C.TextWidth("A&&B") - 3) << "every & is drawn";
  // The same strip from x = 8, now as wide as the caption, holds no shadow pixel.
  EXPECT_EQ(decor::test::InkOf(Shown, Shadow, Rect(8, 0, 8 + C.TextWidth("A&&B"), Line)).Count, 0)
      << "no frame line behind the caption";
}

}  // namespace
