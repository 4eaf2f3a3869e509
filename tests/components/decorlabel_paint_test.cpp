// Painting and measuring of TDecorLabel: plain and formatted paths, sizes, alignment, margin,
// bevel, 3D and disabled text, colours, and captions that must never hang or crash painting.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"
#include "support/samples.h"

namespace decor::test {
namespace {

// Captions are placed on a label, measured or painted, and the result is compared with text sizes
// taken from the font, with the anchor records, or with pixels of the rendered image. Captions
// with tags, and 3D or disabled text, take the formatted path, which adds its own extra pixels to
// the measured size; a plain caption is left to the base label. Anchor records exist after a
// drawing, so tests call Draw() or RenderControl() before reading them.
class PaintTest : public DecorLabelTest {
 protected:
  // A large bold font, so that text has solid pixels of its exact colour.
  void UseLargeFont() {
    Label.Font().SetHeight(-24);
    Label.Font().SetStyle({fsBold});
  }
  // Counts pixels of exactly this colour over the whole image; blended edge pixels of the text do
  // not match.
  static int Count(const TBitmap& Image, TColor Color) {
    return Image.CountPixels(TRect{0, 0, Image.Width(), Image.Height()}, ColorToRGB(Color));
  }
};

TEST_F(PaintTest, CalculateModeWithoutWordWrapMeasuresWidthAndHeight) {
  Place(0, 0, 50, 10, "<B>Bold</B> text");
  Label.SetInnerSpace(2);
  // The pieces are summed in their own styles, as bold and normal text differ in width.
  const int LineWidth = TextWidthIn("Bold", {fsBold}) + TextWidthIn(" text");
  const TRect R = Measure();
  EXPECT_EQ(R.Right, 2 + 2 + LineWidth + 3);
  EXPECT_EQ(R.Bottom, 2 + 2 + LineHeight() + 2);
  // Automatic sizing takes that size.
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Width(), R.Right);
  EXPECT_EQ(Label.Height(), R.Bottom);
}

TEST_F(PaintTest, CalculateModeWithWordWrapKeepsTheRightEdge) {
  Place(0, 0, 80, 10, "<B>alpha</B> beta gamma delta epsilon");
  Label.SetWordWrap(true);
  Label.SetInnerSpace(1);
  const TRect R = Measure();
  // Wrapped text keeps the given width and grows downwards, so automatic sizing changes the height
  // alone.
  EXPECT_EQ(R.Right, 80);
  EXPECT_GT(R.Bottom, 2 * LineHeight());
  EXPECT_EQ((R.Bottom - 1 - 1 - 2) % LineHeight(), 0) << "whole lines plus margins";
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Width(), 80);
  EXPECT_EQ(Label.Height(), R.Bottom);
}

TEST_F(PaintTest, EveryVisualLineIsAlignedByItself) {
  const std::string First = "one";
  const std::string Second = "second line";
  Place(0, 0, 300, 100, "<A x=1>" + First + "</A>\r<A x=2>" + Second + "</A>");
  Label.SetInnerSpace(3);
  // Links are drawn underlined, so their widths are taken in that style.
  const TFontStyles Link{fsUnderline};
  struct Case {
    TAlignment Alignment;
    const char* Name;
    int FirstX;
    int SecondX;
  };
  const int W1 = TextWidthIn(First, Link);
  const int W2 = TextWidthIn(Second, Link);
  const std::vector<Case> Cases = {
      {taLeftJustify, "left", 4, 4},
      {taRightJustify, "right", 297 - W1 - 1, 297 - W2 - 1},
      {taCenter, "centre", 3 + (294 - W1) / 2, 3 + (294 - W2) / 2},
  };
  for (const Case& C : Cases) {
    Label.SetAlignment(C.Alignment);
    Draw();
    ASSERT_EQ(Label.AnchorCount(), 2) << C.Name;
    EXPECT_EQ(Label.Anchor(0).Rect, (TRect{C.FirstX, 3, C.FirstX + W1, 3 + LineHeight()}))
        << C.Name;
    EXPECT_EQ(Label.Anchor(1).Rect,
              (TRect{C.SecondX, 3 + LineHeight(), C.SecondX + W2, 3 + 2 * LineHeight()}))
        << C.Name;
  }
}

TEST_F(PaintTest, LineThatBeginsWithABlankKeepsIt) {
  Place(0, 0, 200, 40, " <A x=1>a</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  // The 1 is the extra pixel of left alignment; the blank in front of the link must still take its
  // full width.
  EXPECT_EQ(Label.Anchor(0).Rect.Left, 1 + TextWidthIn(" "));
}

TEST_F(PaintTest, LayoutCentresTheMeasuredBlock) {
  Place(0, 0, 200, 100, "<A x=1>link</A>");
  Label.SetInnerSpace(3);
  Label.SetLayout(tlCenter);
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  const int Block = 3 + LineHeight() + 2 + 3;
  EXPECT_EQ(Label.Anchor(0).Rect.Top, (100 - Block) / 2 + 3);
}

TEST_F(PaintTest, AmpersandIsPlainInFormattedText) {
  Place(0, 0, 200, 40, "a&b");
  EXPECT_EQ(Measure().Right, TextWidthIn("ab")) << "the base label takes & as an accelerator mark";
  // 3D text moves the same caption to the formatted path, where & is an ordinary character and the
  // 3 extra pixels are added.
  Label.SetShowText3D(true);
  EXPECT_EQ(Measure().Right, TextWidthIn("a&b") + 3);
}

TEST_F(PaintTest, EllipsisOnlyForCaptionsWithoutTags) {
  const std::string Long = "abcdefghijklmnopqrstuvwxyz";
  Place(0, 0, 60, 20, Long);
  Label.SetInnerSpace(2);
  // The base path adds the two inner spaces but not the 3 extra pixels, which is how this check
  // differs from the last one.
  EXPECT_EQ(Measure().Right, TextWidthIn(Long) + 4);
  Label.SetEllipsisType(etEnd);
  EXPECT_LE(Measure().Right, 60);
  Label.SetEllipsisType(etPath);
  Label.SetCaption("/usr/share/doc/decorlabel/file.txt");
  EXPECT_LE(Measure().Right, 60);
  // An empty pair of tags is enough to choose the formatted path. The ellipsis type is still set
  // but no longer shortens the text, so the width exceeds the 60 of the label.
  Label.SetCaption("<B></B>" + Long);
  EXPECT_EQ(Measure().Right, TextWidthIn(Long) + 4 + 3);
}

TEST_F(PaintTest, BevelIsASunkenFrameOnTheBorder) {
  struct Case {
    const char* Name;
    std::string Caption;
    bool Beveled;
    bool Frame;
  };
  const std::vector<Case> Cases = {
      {"plain caption", "plain", true, true},
      {"formatted caption", "<B>bold</B>", true, true},
      {"no bevel", "<B>bold</B>", false, false},
      {"empty caption", "", true, false},
  };
  const TColor Shadow = ColorToRGB(clBtnShadow);
  const TColor Highlight = ColorToRGB(clBtnHighlight);
  for (const Case& C : Cases) {
    Place(0, 0, 60, 30, C.Caption);
    Label.SetShowBeveled(C.Beveled);
    const TBitmap Image = RenderControl(Label);
    // Left column and top row are shadow, right column and bottom row highlight. The two mixed
    // corners are fixed as well: bottom left (0, 29) is shadow, top right (59, 0) is highlight. An
    // empty caption gets no frame even with the bevel on.
    const bool Frame = Image.Pixel(0, 15) == Shadow && Image.Pixel(30, 0) == Shadow &&
                       Image.Pixel(0, 0) == Shadow && Image.Pixel(0, 29) == Shadow &&
                       Image.Pixel(59, 15) == Highlight && Image.Pixel(30, 29) == Highlight &&
                       Image.Pixel(59, 0) == Highlight && Image.Pixel(59, 29) == Highlight;
    EXPECT_EQ(Frame, C.Frame) << C.Name;
    EXPECT_EQ(Image.Pixel(1, 15), ColorToRGB(Label.Color())) << C.Name << ": one pixel wide";
  }
}

TEST_F(PaintTest, AnUnclosedSizeTagMeasuresAndDrawsALinkAfterItAtOneSize) {
  // "<BIG>" stays open to the end of the caption: the link behind it is measured, recorded
  // and drawn in the big font, on its own caption line and on a wrapped visual line.
  struct TCase {
    const char* Name;
    const char* Caption;
    bool Wrap;
    int Line;  // the visual line the link is on
  };
  const std::vector<TCase> Cases = {
      {"next caption line", "<BIG>Big\r<A NAME=x>link</A> after", false, 1},
      {"same line", "<BIG>Big <A NAME=x>link</A>", false, 0},
      {"wrapped line", "<BIG>Big words then <A NAME=x>link</A>", true, 1},
  };
  Label.SetColor(clWhite);
  // The label's canvas serves as the ruler: its font is set to what one open "<BIG>" gives, two
  // points larger, and underlined for the link. Rendering later starts again from the label's
  // font, so these settings do not leak into it.
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetSize(Label.Font().Size() + 2);
  Label.Canvas().Font().SetStyle({fsUnderline});
  const int BigHeight = Label.Canvas().TextHeight("");
  const int LinkWidth = Label.Canvas().TextWidth("link");
  // The words before the link are not underlined, so the wrap width is measured without the style.
  Label.Canvas().Font().SetStyle({});
  const int WrapWidth = Label.Canvas().TextWidth("Big words then ") + 3;
  for (const TCase& C : Cases) {
    Place(0, 0, C.Wrap ? WrapWidth : 300, 100, C.Caption);
    Label.SetWordWrap(C.Wrap);
    const TBitmap Image = RenderControl(Label);
    // A link moved whole to the next visual line leaves no empty piece on the line before.
    ASSERT_EQ(Label.AnchorCount(), 1) << C.Name;
    const TRect R = Label.Anchor(Label.AnchorCount() - 1).Rect;
    EXPECT_EQ(R.Top, C.Line * BigHeight) << C.Name;
    EXPECT_EQ(R.Bottom - R.Top, BigHeight) << C.Name;
    EXPECT_EQ(R.Right - R.Left, LinkWidth) << C.Name;
    // The link's pixels, its underline included, span exactly its rectangle's width.
    const TInk Ink = InkOf(Image, ColorToRGB(clHighlight));
    EXPECT_EQ(Ink.Left, R.Left) << C.Name;
    EXPECT_EQ(Ink.Right, R.Right) << C.Name;
    // Vertically the ink just has to stay inside, since the letters and underline need not reach
    // the top or bottom of the line.
    EXPECT_GE(Ink.Top, R.Top) << C.Name;
    EXPECT_LE(Ink.Bottom, R.Bottom) << C.Name;
  }
}

TEST_F(PaintTest, ColoursOfTagsAndLinks) {
  UseLargeFont();
  Place(0, 0, 600, 60, "<COLOR=Red>WWW</COLOR> <A x=1>WWW</A> <Color=#0000FF>WWW");
  const TBitmap Image = RenderControl(Label);
  EXPECT_GT(Count(Image, clRed), 20);
  // The digits are read as red, green, blue, so #0000FF is blue. This tag stays open and colours
  // the text up to the end.
  EXPECT_GT(Count(Image, clBlue), 20);
  EXPECT_GT(Count(Image, clHighlight), 20);
  // No anchor is hot and the text is neither 3D nor disabled, so the hot colour and the shadow
  // colour must both be absent.
  EXPECT_EQ(Count(Image, clHotLight), 0);
  EXPECT_EQ(Count(Image, clBtnShadow), 0);
  ASSERT_EQ(Label.AnchorCount(), 1);
  // The link colour lies inside the anchor's rectangle.
  EXPECT_EQ(Image.CountPixels(Label.Anchor(0).Rect, ColorToRGB(clHighlight)),
            Count(Image, clHighlight));
}

TEST_F(PaintTest, Text3DIsShadowedOnePixelRightAndDown) {
  UseLargeFont();
  Place(0, 0, 600, 60, "<COLOR=Red>WWW</COLOR> <A x=1>WWW</A>");
  Label.SetShowText3D(true);
  const TBitmap Image = RenderControl(Label);
  EXPECT_GT(Count(Image, clRed), 20);
  EXPECT_GT(Count(Image, clHighlight), 20);
  EXPECT_GT(Count(Image, clBtnShadow), 20);
  // Over the red text, the shadow peeks out one pixel further right and down.
  const TColor Red = ColorToRGB(clRed);
  const TColor Shadow = ColorToRGB(clBtnShadow);
  const test::TInk RedBox = test::InkOf(Image, Red);
  ASSERT_GT(RedBox.Count, 0);
  // The search covers the columns of the red text and one more, which keeps the shadow of the link
  // further right out of the box. Right is exclusive: red ending at 61 needs a shadow ending at
  // 62.
  const test::TInk ShadowBox =
      test::InkOf(Image, Shadow, Rect(RedBox.Left, 0, RedBox.Right + 1, Image.Height()));
  EXPECT_EQ(ShadowBox.Right, RedBox.Right + 1);
  EXPECT_EQ(ShadowBox.Bottom, RedBox.Bottom + 1);
}

TEST_F(PaintTest, DisabledTextShowsNoColours) {
  UseLargeFont();
  Place(0, 0, 600, 60, "<COLOR=Red>WWW</COLOR> <A x=1>WWW</A>");
  Label.SetEnabled(false);
  const TBitmap Image = RenderControl(Label);
  // Tag colour, link colour and the normal text colour must all give way to the shadow and
  // highlight pair in which disabled text is drawn.
  EXPECT_EQ(Count(Image, clRed), 0);
  EXPECT_EQ(Count(Image, clHighlight), 0);
  EXPECT_EQ(Count(Image, clWindowText), 0);
  EXPECT_GT(Count(Image, clBtnShadow), 20);
  EXPECT_GT(Count(Image, clBtnHighlight), 20);
  EXPECT_FALSE(UseColorsOf(Label));
}

// 3D and disabled text are drawn in more than one pass. If the shadow pass recorded links too, the
// count would be 4 instead of 2, and a shifted rectangle would move the area that reacts to the
// mouse.
TEST_F(PaintTest, ShadowPassRecordsNoAnchors) {
  Place(0, 0, 300, 60, "<A x=1>one</A> <A x=2>two</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 2);
  const TRect First = Label.Anchor(0).Rect;
  const TRect Second = Label.Anchor(1).Rect;
  for (const bool Text3D : {true, false}) {
    // One mode at a time: 3D on an enabled label first, then disabled without 3D.
    Label.SetShowText3D(Text3D);
    Label.SetEnabled(!Text3D);
    Draw();
    ASSERT_EQ(Label.AnchorCount(), 2) << (Text3D ? "3D" : "disabled");
    EXPECT_EQ(Label.Anchor(0).Rect, First);
    EXPECT_EQ(Label.Anchor(1).Rect, Second);
  }
}

TEST_F(PaintTest, EveryDrawingStartsFromTheLabelFont) {
  Place(0, 0, 200, 40, "<B>x");
  Draw();
  // The unclosed "<B>" leaves the canvas font bold after the drawing. The next caption must start
  // from the label's font again, or its style would be bold and italic together.
  EXPECT_EQ(Label.Canvas().Font().Style(), TFontStyles{fsBold});
  Label.SetCaption("<I>y");
  Draw();
  EXPECT_EQ(Label.Canvas().Font().Style(), TFontStyles{fsItalic});
  EXPECT_TRUE(UseColorsOf(Label));
}

TEST_F(PaintTest, EmptyCaptionDrawsAndMeasuresNothing) {
  Place(0, 0, 70, 30, "");
  Label.SetInnerSpace(5);
  // The rectangle comes back as it was given, without even the inner space, so automatic sizing
  // leaves the label at 70 by 30.
  EXPECT_EQ(Measure(), (TRect{0, 0, 70, 30}));
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Width(), 70);
  EXPECT_EQ(Label.Height(), 30);
}

TEST_F(PaintTest, BlankCaptionIn3DMeasuresMarginsOnly) {
  Place(0, 0, 70, 30, "   ");
  Label.SetShowText3D(true);
  Label.SetInnerSpace(2);
  // The blanks add neither width nor height: with inner space 2 the result is 2, 2, 7, 6, the top
  // left corner moved in by the inner space.
  EXPECT_EQ(Measure(), (TRect{2, 2, 2 * 2 + 3, 2 * 2 + 2}));
}

TEST_F(PaintTest, LinesEndAtTheFirstEmptyOne) {
  Place(0, 0, 200, 100, "<B>a</B><BR>");
  // The break at the end opens no further line, so the height is one bold line plus the 2 extra
  // pixels.
  EXPECT_EQ(Measure().Bottom, LineHeight({fsBold}) + 2);
  Label.SetCaption("<U>a</U>\r\rb");
  // Two breaks in a row do keep the line between them, at normal height, which makes three lines.
  EXPECT_EQ(Measure().Bottom, 3 * LineHeight() + 2) << "an empty inner line holds a blank";
}

TEST_F(PaintTest, CaptionOfMoreThan255LinesIsDrawnWhole) {
  std::string Caption;
  for (int I = 0; I < 300; ++I) Caption += "<A n=" + std::to_string(I) + ">x</A>\r";
  Place(0, 0, 100, 50, Caption);
  EXPECT_EQ(Measure().Bottom, 300 * LineHeight() + 2);
  // The label is 50 high, yet links on lines far below its bottom edge are recorded as well. The
  // last index is 299, because the final break adds no line.
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 300);
  EXPECT_EQ(Label.Anchor(299).Value, "299");
  EXPECT_EQ(Label.Anchor(299).Rect.Top, 299 * LineHeight());
}

TEST_F(PaintTest, SampleCaptionRecordsItsLinks) {
  Label.SetAutoSize(false);
  Label.SetBounds(2, 15, 521, 281);
  Label.SetAlignment(taCenter);
  Label.SetLayout(tlCenter);
  Label.SetWordWrap(true);
  Label.SetShowBeveled(true);
  Label.SetInnerSpace(3);
  Label.OnGetParameter = [](TObject*, std::string& ParamStr) {
    // Parameters other than p1 keep the text they came with.
    if (ParamStr == "p1") ParamStr = "PARAM";
  };
  for (const std::string& Line : samples::Anchors) Label.CaptionStrings().Add(Line);
  const TBitmap Image = RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 3);
  // Name holds the attribute of the tag and Value what it is set to; a click treats the two kinds,
  // NAME and HREF, differently.
  EXPECT_EQ(Label.Anchor(0).Name, "NAME");
  EXPECT_EQ(Label.Anchor(0).Value, "detail");
  EXPECT_EQ(Label.Anchor(1).Name, "HREF");
  EXPECT_EQ(Label.Anchor(1).Value, "https://www.example.com/decorlabel/");
  EXPECT_EQ(Label.Anchor(2).Value, "file:test.txt");
  EXPECT_GT(Count(Image, clMaroon), 0);
  for (int I = 0; I < 3; ++I)
    EXPECT_GT(Image.CountPixels(Label.Anchor(I).Rect, ColorToRGB(clHighlight)), 0) << I;
}

// Every caption is measured and painted to the end, and the work of measuring (characters
// handed to the font engine) grows about as the caption does: a caption four times as long
// costs less than eight times as much, where work growing with its square costs sixteen.
// A caption line left with an anchor open (its start tag without ">") keeps the anchor's
// saved font into the next line, where "</A>" writes it back: a change of that next line
// measures it from the same state as a label given the final caption from the start.
TEST_F(PaintTest, EditedLineAfterAnOpenAnchorMeasuresAsANewLabel) {
  // The form is passed as owner, so the test holds a reference and does not delete the label.
  TDecorLabel& Fresh = *new TDecorLabel(&Form);
  Fresh.SetParent(&Form);
  // Both labels get the same settings, so a difference can come only from state kept by the edited
  // one.
  for (TDecorLabel* L : {&Label, &Fresh}) {
    L->SetAutoSize(false);
    L->SetWordWrap(false);
    L->SetBounds(0, 0, 300, 60);
    L->SetColor(clWhite);
    L->Font().SetColor(clBlack);
  }
  Label.CaptionStrings().Add("a <A NAME=y");
  // The second line is the wider one, its width the caption's: "</A>" takes its "<BIG>" back.
  Label.CaptionStrings().Add("<BIG>x</A>cccccccccccccccccccc");
  // The old text has to be laid out first; without this rendering the edit below would have no
  // earlier layout to start from.
  RenderControl(Label);
  // Replaces the second line alone. The first, with the open anchor, is unchanged, so its saved
  // font must still reach the new text.
  Label.CaptionStrings().Put(1, "<BIG>xx</A>cccccccccccccccccccc");
  Fresh.CaptionStrings().Add("a <A NAME=y");
  Fresh.CaptionStrings().Add("<BIG>xx</A>cccccccccccccccccccc");
  const TBitmap Edited = RenderControl(Label);
  EXPECT_EQ(DifferingPixels(Edited, RenderControl(Fresh)), 0);
  TRect Measured = Label.ClientRect(), Expected = Fresh.ClientRect();
  // DT_CALCRECT measures without drawing and writes the size into the rectangle, so both calls
  // start from equal client rectangles.
  Label.DoDrawText(Measured, DT_EXPANDTABS | DT_CALCRECT);
  Fresh.DoDrawText(Expected, DT_EXPANDTABS | DT_CALCRECT);
  EXPECT_EQ(Measured, Expected);
}

TEST_F(PaintTest, PaintingEndsOnAnyCaptionWithLinearWork) {
  auto Lines = [](std::size_t Count) {
    std::string Text;
    for (std::size_t I = 0; I < Count; ++I) Text += "line <B>" + std::to_string(I) + "</B>\r\n";
    return Text;
  };
  // Ignores the size and returns the same caption for both runs. Such cases check that measuring
  // and painting come to an end, while the growth limit matters for the captions that get longer.
  auto Fixed = [](std::string Text) { return [Text](std::size_t) { return Text; }; };
  struct Case {
    const char* Name;
    // The caption at a size: 1 or 4.
    std::function<std::string(std::size_t)> Caption;
  };
  // The growing captions are 250 against 1000 lines and 25000 against 100000 characters. The fixed
  // ones hold closing tags with nothing open, tags without ">", and size tags repeated well past a
  // usable size.
  const std::vector<Case> Cases = {
      {"empty", Fixed("")},
      {"blanks", Fixed("     \t  ")},
      {"breaks only", Fixed("<BR><BR>\r\n\r\n")},
      {"lines", [&](std::size_t Size) { return Lines(250 * Size); }},
      {"characters without blanks",
       [](std::size_t Size) { return std::string(25000 * Size, 'x'); }},
      {"characters with a tag",
       [](std::size_t Size) { return "<B>" + std::string(25000 * Size, 'm'); }},
      {"unbalanced tags", Fixed("</B></I><B><U>x</A></COLOR></BIG><I>y</B>")},
      {"unknown tags", Fixed("<Q><ZZ>a<>b<</>")},
      {"anchor start without >", Fixed("a <A href=x y z")},
      {"colour start without >", Fixed("a <COLOR=Red b")},
      {"bare prefixes", Fixed("<A<COLOR=<A")},
      {"shrinking without bound", Fixed("<SMALL><SMALL><SMALL><SMALL><SMALL><SMALL><SMALL>tiny")},
      {"growing", Fixed("<BIG><BIG><BIG><BIG><BIG><BIG>huge")},
      {"tags only", Fixed("<B><I></A></COLOR>")},
      {"multi-byte text", Fixed("\xC3\xA4\xC3\xB6\xC3\xBC-\xE2\x82\xAC<B>\xF0\x9F\x98\x80</B>")},
  };
  for (const Case& C : Cases) {
    for (const bool Wrap : {false, true}) {
      SCOPED_TRACE(std::string(C.Name) + (Wrap ? ", word wrap" : ""));
      auto Work = [&](std::size_t Size) {
        Place(0, 0, 200, 100, "");  // nothing of the other size's layout is reused
        // The counter is a running total, so it is read after the label was emptied and subtracted
        // at the end; what remains belongs to this caption, for plain and 3D text together.
        const long long Before = MeasuredTextLength();
        Place(0, 0, 200, 100, C.Caption(Size));
        Label.SetWordWrap(Wrap);
        Label.SetShowText3D(false);
        EXPECT_GE(Measure().Bottom, 0);
        Draw();
        RenderControl(Label);
        Label.SetShowText3D(true);
        RenderControl(Label);
        return MeasuredTextLength() - Before;
      };
      const long long Short = Work(1);
      const long long Long = Work(4);
      EXPECT_LE(Long, 8 * Short) << "size 1: " << Short << " characters measured";
    }
  }
}

}  // namespace
}  // namespace decor::test
