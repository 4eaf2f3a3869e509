/*
 * Renders a panel that fills a borderless form and compares single pixels, fill counts and the
 * extent of the caption's ink with values worked out from the panel's size. The layout test needs
 * no rendering: it reads a child's bounds after changing the bevel and border.
 */
#include "support/pixels.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using namespace decor::platform;

namespace {

// Form is declared before Panel because Panel's initializer passes it as the owner.
struct PanelOnForm {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TPanel* Panel = new TPanel(Form.get());
  PanelOnForm(int Width = 250, int Height = 50) {
    // Without a border the client area has the full size of the form, so the panel measures
    // exactly Width by Height and pixel positions can be written as numbers.
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(0, 0, Width, Height);
    Panel->SetParent(Form.get());
    Panel->SetAlign(alClient);
  }
};

TEST(PanelTest, Defaults) {
  TPanel Panel(nullptr);
  EXPECT_EQ(Panel.Width(), 185);
  EXPECT_EQ(Panel.Height(), 41);
  EXPECT_EQ(Panel.BevelOuter(), bvRaised);
  EXPECT_EQ(Panel.BevelWidth(), 1);
  EXPECT_EQ(Panel.BorderWidth(), 0);
}

TEST(PanelTest, BevelRingsAndFill) {
  const TColor Light = ColorToRGB(clBtnHighlight), Dark = ColorToRGB(clBtnShadow),
               Face = ColorToRGB(clBtnFace);
  // Top is the colour of the top and left edges, Bottom that of the bottom and right edges.
  struct Case {
    const char* Name;
    TPanelBevel Bevel;
    TColor Top, Bottom;
  };
  for (const Case& C : {Case{"raised", bvRaised, Light, Dark}, Case{"lowered", bvLowered, Dark, Light},
                        Case{"none", bvNone, Face, Face}}) {
    SCOPED_TRACE(C.Name);
    PanelOnForm F(60, 30);
    F.Panel->SetBevelOuter(C.Bevel);
    F.Panel->SetBevelWidth(2);
    const TBitmap R = RenderControl(*F.Panel);
    for (int Ring = 0; Ring < 2; ++Ring) {
      // Ring 0 is the outermost. In a 60 by 30 panel its last column is 59 and its last row 29;
      // ring 1 lies one pixel further in, at 58 and 28.
      const int Right = 59 - Ring, Bottom = 29 - Ring;
      EXPECT_EQ(R.Pixel(Ring, Ring), C.Top) << "top-left corner, ring " << Ring;
      EXPECT_EQ(R.Pixel(30, Ring), C.Top) << "top edge, ring " << Ring;
      EXPECT_EQ(R.Pixel(Ring, 15), C.Top) << "left edge, ring " << Ring;
      EXPECT_EQ(R.Pixel(Right, 15), C.Bottom) << "right edge, ring " << Ring;
      EXPECT_EQ(R.Pixel(30, Bottom), C.Bottom) << "bottom edge, ring " << Ring;
      // The bottom and right edges take both corners they touch.
      EXPECT_EQ(R.Pixel(Right, Ring), C.Bottom) << "top-right corner, ring " << Ring;
      EXPECT_EQ(R.Pixel(Ring, Bottom), C.Bottom) << "bottom-left corner, ring " << Ring;
    }
    // Two rings on both sides leave 60 - 4 = 56 by 30 - 4 = 26 pixels, all of which must be face
    // colour.
    EXPECT_EQ(R.CountPixels(Rect(2, 2, 58, 28), Face), 56 * 26) << "inside the bevel";
  }
}

TEST(PanelTest, CaptionIsCentredAndDrawnAsItStands) {
  PanelOnForm F;
  F.Panel->SetCaption("Loading...");
  const TColor Text = ColorToRGB(F.Panel->Font().Color());
  // The search area starts 2 pixels in, past the default bevel of 1, so bevel pixels cannot count
  // as ink.
  decor::test::TInk Ink = decor::test::InkOf(RenderControl(*F.Panel), Text, Rect(2, 2, 248, 48));
  ASSERT_GT(Ink.Count, 0);
  TCanvas C;
  C.SetFont(F.Panel->Font());
  EXPECT_LE(Ink.Right - Ink.Left, C.TextWidth("Loading..."));
  // Glyphs may leave blank columns at their sides, so the ink can be up to 3 pixels narrower than
  // the measured text.
  EXPECT_GE(Ink.Right - Ink.Left, C.TextWidth("Loading...") - 3);
  EXPECT_NEAR((Ink.Left + Ink.Right) / 2.0, 125, 2.0);
  // The vertical tolerance is wider because the ink of this text, with its descender, need not sit
  // in the middle of its line.
  EXPECT_NEAR((Ink.Top + Ink.Bottom) / 2.0, 25, C.TextHeight("W") / 2.0);

  // An "&" is drawn, not taken as an accelerator mark; a changed caption is shown.
  F.Panel->SetCaption("A&B");
  Ink = decor::test::InkOf(RenderControl(*F.Panel), Text, Rect(2, 2, 248, 48));
  EXPECT_GT(Ink.Right - Ink.Left, C.TextWidth("AB") + 2);
}

TEST(PanelTest, ChildrenAlignInsideBevelAndBorder) {
  PanelOnForm F(100, 60);
  auto* Child = new TPanel(F.Form.get());
  Child->SetParent(F.Panel);
  Child->SetAlign(alClient);
  F.Panel->SetBevelWidth(2);
  F.Panel->SetBorderWidth(3);
  // The inset is the bevel plus the border, 2 + 3 = 5 pixels on each side.
  EXPECT_EQ(Child->BoundsRect(), Rect(5, 5, 95, 55));
  F.Panel->SetBevelOuter(bvNone);
  // With no bevel its width no longer counts, although it is still set to 2, so the border's 3
  // pixels remain.
  EXPECT_EQ(Child->BoundsRect(), Rect(3, 3, 97, 57));
}

}  // namespace
