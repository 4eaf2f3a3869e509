/*
 * Checks a label's automatic size, text placement, colours and font inheritance. The fixture puts
 * one label on a white form, and sizes are compared with what the label's own canvas measures in
 * the label's font. Placement and colours are read from rendered bitmaps instead, after the form
 * has been shown. Tests that need a fixed box turn AutoSize off before setting the bounds, so that
 * the caption can't resize it.
 */
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include <memory>

using namespace decor::platform;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 300);
    Form->SetColor(clWhite);
    Label = new TLabel(Form.get());
    Label->SetParent(Form.get());
    Label->SetBounds(20, 10, 65, 17);
  }

  // The measuring canvas of the label, set to its font.
  TCanvas& Measure() {
    // The font is set again on each call, so a measurement made after a font change uses the new
    // font.
    Label->Canvas().SetFont(Label->Font());
    return Label->Canvas();
  }


  std::unique_ptr<TForm> Form;
  // Owned by Form, which frees it, so the fixture must not delete it.
  TLabel* Label = nullptr;
};

TEST_F(LabelTest, StartsAt65By17WithAutoSizeOn) {
  TLabel L(nullptr);
  EXPECT_EQ(L.Width(), 65);
  EXPECT_EQ(L.Height(), 17);
  EXPECT_TRUE(L.AutoSize());
  EXPECT_TRUE(L.ShowAccelChar());
  EXPECT_FALSE(L.WordWrap());
}

TEST_F(LabelTest, AutoSizeTakesTheMeasuredText) {
  Label->SetCaption("Hello world");
  EXPECT_EQ(Label->Width(), Measure().TextWidth("Hello world"));
  EXPECT_EQ(Label->Height(), Measure().TextHeight("Hello world"));
  // CR LF counts as a single break. The wider line gives the width and the two lines together give
  // the height.
  Label->SetCaption("Two\r\nlines, the second longer");
  EXPECT_EQ(Label->Width(), Measure().TextWidth("lines, the second longer"));
  EXPECT_EQ(Label->Height(), 2 * Measure().TextHeight("x"));
}

TEST_F(LabelTest, EmptyCaptionStillMeasuresOneLine) {
  Label->SetCaption("x");
  // The caption goes through "x" first, so the empty one is a real change that has to measure
  // again. It gets the size of a single blank, not zero.
  Label->SetCaption("");
  EXPECT_EQ(Label->Height(), Measure().TextHeight(" "));
  EXPECT_EQ(Label->Width(), Measure().TextWidth(" "));
}

TEST_F(LabelTest, AccelCharIsNotMeasuredUnlessShowAccelCharIsOff) {
  Label->SetCaption("&Open && save");
  EXPECT_EQ(Label->Width(), Measure().TextWidth("Open & save"));
  // Changing the flag alone must resize the label, as the caption isn't set again.
  Label->SetShowAccelChar(false);
  EXPECT_EQ(Label->Width(), Measure().TextWidth("&Open && save"));
}

TEST_F(LabelTest, RightAlignedLabelKeepsItsRightEdge) {
  Label->SetAlignment(taRightJustify);
  Label->SetCaption("short");
  // Taken after the first caption, which has already resized the label. From here on, growth has
  // to move Left: 70 pixels wider means 70 pixels further left.
  const int Right = Label->Left() + Label->Width();
  Label->SetCaption("a much longer caption");
  EXPECT_EQ(Label->Left() + Label->Width(), Right);
  EXPECT_EQ(Label->Width(), Measure().TextWidth("a much longer caption"));
}

TEST_F(LabelTest, AutoSizeOffKeepsTheBounds) {
  Label->SetAutoSize(false);
  Label->SetCaption("a caption longer than sixty-five pixels");
  EXPECT_EQ(Label->Width(), 65);
  EXPECT_EQ(Label->Height(), 17);
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsDown) {
  Label->SetAutoSize(false);
  // AutoSize is off so that this width holds while the caption is set. It has room for "alpha
  // beta" and 2 pixels more, so "gamma" wraps. Turning AutoSize on last then trims the width to
  // the longer line, which drops the 2 spare pixels.
  Label->SetWidth(Measure().TextWidth("alpha beta") + 2);
  Label->SetWordWrap(true);
  Label->SetCaption("alpha beta gamma");
  Label->SetAutoSize(true);
  EXPECT_EQ(Label->Height(), 2 * Measure().TextHeight("x"));
  EXPECT_EQ(Label->Width(), Measure().TextWidth("alpha beta"));
}

TEST_F(LabelTest, LayoutOffsetsTheTextVertically) {
  struct Case {
    TTextLayout Layout;
    const char* Name;
  };
  for (const Case& C : {Case{tlTop, "top"}, Case{tlCenter, "center"}, Case{tlBottom, "bottom"}}) {
    Label->SetAutoSize(false);
    Label->SetBounds(20, 10, 200, 60);
    Label->SetColor(clWhite);
    Label->Font().SetColor(clBlack);
    Label->SetLayout(C.Layout);
    Label->SetCaption("Layout");
    Form->Show();
    const int TextHeight = Measure().TextHeight("Layout");
    const int Room = 60 - TextHeight;
    // With a text height of 16, Room is 44, so the offsets are 0 for top, 22 for center and 44 for
    // bottom.
    const int Offset = C.Layout == tlTop ? 0 : C.Layout == tlBottom ? Room : Room / 2;
    const TRect Ink = decor::test::FindInk(RenderControl(*Label), ColorToRGB(clWhite)).Box();
    // The glyphs lie inside the line box that starts at the offset.
    EXPECT_GE(Ink.Top, Offset) << C.Name;
    EXPECT_LE(Ink.Bottom, Offset + TextHeight) << C.Name;
  }
}

TEST_F(LabelTest, AlignmentPlacesTheLine) {
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 300, 20);
  Label->SetColor(clWhite);
  Label->Font().SetColor(clBlack);
  Label->SetCaption("Middle");
  Form->Show();
  const int W = Measure().TextWidth("Middle");
  Label->SetAlignment(taCenter);
  TRect Ink = decor::test::FindInk(RenderControl(*Label), ColorToRGB(clWhite)).Box();
  // For a text 40 pixels wide the line runs from 130 to 170. The extra pixel on either side allows
  // for rounding and for glyphs that reach slightly past their advance.
  EXPECT_GE(Ink.Left, (300 - W) / 2 - 1);
  EXPECT_LE(Ink.Right, (300 - W) / 2 + W + 1);
  Label->SetAlignment(taRightJustify);
  Ink = decor::test::FindInk(RenderControl(*Label), ColorToRGB(clWhite)).Box();
  EXPECT_GE(Ink.Left, 300 - W - 1);
  EXPECT_LE(Ink.Right, 300);
}

TEST_F(LabelTest, BackgroundFilledUnlessTransparent) {
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 50, 20);
  Label->SetColor(clYellow);
  Form->Show();
  // The form is rendered, not the label alone, because a transparent label has to let the parent's
  // white through. The label has no caption, so no glyph can cover the pixel at (45, 15).
  EXPECT_EQ(RenderControl(*Form).Pixel(45, 15), ColorToRGB(clYellow));
  Label->SetTransparent(true);
  EXPECT_EQ(RenderControl(*Form).Pixel(45, 15), ColorToRGB(clWhite));
}

TEST_F(LabelTest, DisabledTextIsDrawnTwiceInHighlightAndShadow) {
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 120, 30);
  // Black differs from both the highlight and the shadow colour, so neither copy of the text can
  // be mistaken for background.
  Label->SetColor(clBlack);
  Label->Font().SetHeight(-20);
  Label->SetCaption("IIII");
  Form->Show();
  Label->SetEnabled(false);
  const TBitmap Image = RenderControl(*Label);
  const TRect All = Rect(0, 0, Image.Width(), Image.Height());
  EXPECT_GT(Image.CountPixels(All, ColorToRGB(clBtnHighlight)), 4);
  EXPECT_GT(Image.CountPixels(All, ColorToRGB(clBtnShadow)), 4);
  // The highlight copy lies one pixel right and down of the shadow copy.
  EXPECT_EQ(decor::test::InkOf(Image, ColorToRGB(clBtnHighlight)).Left, decor::test::InkOf(Image, ColorToRGB(clBtnShadow)).Left + 1);
}

TEST_F(LabelTest, ParentFontFollowsTheParentUntilSetItself) {
  Form->Font().SetHeight(-16);
  EXPECT_EQ(Label->Font().Height(), -16);
  EXPECT_TRUE(Label->ParentFont());
  // Changing only the style is enough to end the inheritance. The height of -16 taken from the
  // form stays, and the form's later -20 no longer reaches the label.
  Label->Font().SetStyle(TFontStyles{fsBold});
  EXPECT_FALSE(Label->ParentFont());
  Form->Font().SetHeight(-20);
  EXPECT_EQ(Label->Font().Height(), -16);
}

}  // namespace
