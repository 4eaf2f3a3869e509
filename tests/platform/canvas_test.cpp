/*
 * Draws on a bitmap's canvas and reads the bitmap back, so drawing rules are pinned down to single
 * pixels. Shapes are compared as sets of coordinates of one colour, which catches a pixel too many
 * as well as one too few. Text is checked through its ink bounds, its colours and the canvas's own
 * TextWidth and TextHeight. Drawing needs a bitmap that has a size, measuring does not, so the
 * tests of pure measuring use a bare TCanvas. Pen, brush and font stay in force until set again,
 * so the order of setters and drawing calls matters.
 */
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/pixels.h"

#include "text_rendering_guard.h"

namespace decor::platform {
namespace {

using decor::test::FindInk;
using decor::test::TInk;

using decor::test::PixelsOf;
using decor::test::TPixelSet;

TEST(Canvas, FillRectLeavesRightAndBottomEdgesOut) {
  TBitmap B;
  B.SetSize(20, 20);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clRed);
  // Left and top are included, right and bottom are not: columns 5 to 8 and rows 6 to 10, 20
  // pixels in all.
  C.FillRect(Rect(5, 6, 9, 11));
  TPixelSet Expected;
  for (int Y = 6; Y < 11; ++Y)
    for (int X = 5; X < 9; ++X) Expected.insert({X, Y});
  EXPECT_EQ(PixelsOf(B, clRed), Expected);

  // Empty and inverted rectangles fill nothing; a clear brush paints nothing.
  C.Brush().SetColor(clBlue);
  // The first rectangle has no width, the second has its right and bottom before its left and top.
  // Blue tells these fills from the red one already on the bitmap.
  C.FillRect(Rect(2, 2, 2, 10));
  C.FillRect(Rect(10, 10, 5, 5));
  C.Brush().SetStyle(bsClear);
  C.FillRect(Rect(0, 0, 20, 20));
  EXPECT_TRUE(PixelsOf(B, clBlue).empty());
}

TEST(Canvas, FillRectResolvesSystemColours) {
  TBitmap B;
  B.SetSize(4, 4);
  // clBtnFace is a system colour index and not an RGB value, so the fill has to resolve it before
  // a pixel can hold it.
  B.Canvas().Brush().SetColor(clBtnFace);
  B.Canvas().FillRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(B.Pixel(2, 2), ColorToRGB(clBtnFace));
}

TEST(Canvas, PolylineLeavesOutTheLastPoint) {
  struct TCase {
    const char* Name;
    std::vector<TPoint> Points;
    TPixelSet Expected;
  };
  // Run and Column leave out their upper bound, as the line leaves out its last point. A line
  // drawn towards lower coordinates loses the low end instead: from x = 9 to x = 2 it covers 3 to
  // 9, which is Run(3, 10, 3).
  auto Run = [](int X0, int X1, int Y) {
    TPixelSet S;
    for (int X = X0; X < X1; ++X) S.insert({X, Y});
    return S;
  };
  auto Column = [](int X, int Y0, int Y1) {
    TPixelSet S;
    for (int Y = Y0; Y < Y1; ++Y) S.insert({X, Y});
    return S;
  };
  auto Join = [](std::initializer_list<TPixelSet> Parts) {
    TPixelSet S;
    for (const TPixelSet& P : Parts) S.insert(P.begin(), P.end());
    return S;
  };
  // Where two edges meet, the corner belongs to the edge that starts there. In "corner" the first
  // edge covers x = 2 to 9, the second starts with (10, 2) and ends at (10, 7), and (10, 8) stays
  // blank. With one point, or two equal ones, the only point is also the last, so nothing is
  // drawn.
  const std::vector<TCase> Cases = {
      {"horizontal", {{2, 3}, {9, 3}}, Run(2, 9, 3)},
      {"leftwards", {{9, 3}, {2, 3}}, Run(3, 10, 3)},
      {"vertical", {{4, 1}, {4, 7}}, Column(4, 1, 7)},
      {"corner", {{2, 2}, {10, 2}, {10, 8}}, Join({Run(2, 10, 2), Column(10, 2, 8)})},
      {"diagonal", {{0, 0}, {5, 5}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // The bevel of a label: shadow along the left and top edges.
      {"bevel", {{0, 9}, {0, 0}, {9, 0}}, Join({Column(0, 1, 10), Run(0, 9, 0)})},
      {"single point", {{5, 5}}, {}},
      {"zero length", {{5, 5}, {5, 5}}, {}},
  };
  for (const TCase& C : Cases) {
    TBitmap B;
    B.SetSize(16, 16);
    B.Canvas().Pen().SetColor(clRed);
    B.Canvas().Polyline(C.Points);
    EXPECT_EQ(PixelsOf(B, clRed), C.Expected) << C.Name;
  }
}

TEST(Canvas, PolylineStepsOnePixelPerRowOnSteepLines) {
  TBitmap B;
  B.SetSize(16, 16);
  B.Canvas().Pen().SetColor(clRed);
  // The line falls 9 rows while moving 3 columns, so rows set the pace: one pixel in each of rows
  // 1 to 9, with (4, 10) left out. The column within a row is only held between 1 and 4, not fixed
  // exactly.
  B.Canvas().Polyline({{1, 1}, {4, 10}});
  const TPixelSet Drawn = PixelsOf(B, clRed);
  EXPECT_EQ(Drawn.size(), 9u);
  std::set<int> Rows;
  for (const auto& [X, Y] : Drawn) {
    Rows.insert(Y);
    EXPECT_GE(X, 1);
    EXPECT_LE(X, 4);
  }
  EXPECT_EQ(Rows, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Canvas, ClosedPolylineDrawsEveryEdgePixelOnce) {
  // Each edge gives up its end point to the next one, so the square's outline is drawn with
  // exactly as many pixels as it has, corners included, and nothing inside.
  TBitmap B;
  B.SetSize(12, 12);
  B.Canvas().Pen().SetColor(clBtnShadow);
  // The path has to return to (1, 1): the last point is never drawn, but here the first edge has
  // already drawn it. Four edges of 7 pixels each give the 28 counted below.
  B.Canvas().Polyline({{1, 1}, {8, 1}, {8, 8}, {1, 8}, {1, 1}});
  TPixelSet Expected;
  for (int I = 1; I <= 8; ++I) {
    Expected.insert({I, 1});
    Expected.insert({I, 8});
    Expected.insert({1, I});
    Expected.insert({8, I});
  }
  EXPECT_EQ(PixelsOf(B, ColorToRGB(clBtnShadow)), Expected);
  EXPECT_EQ(Expected.size(), 28u);
}

TEST(Canvas, ClipRectIsTheWholeBitmapWhileDrawingAndEmptyOtherwise) {
  TCanvas Unbound;
  EXPECT_EQ(Unbound.ClipRect(), TRect{});
  TBitmap B;
  B.SetSize(30, 20);
  EXPECT_EQ(B.Canvas().ClipRect(), Rect(0, 0, 30, 20));
}

TEST(Canvas, SetPixelSetsOnePixel) {
  TBitmap B;
  B.SetSize(5, 5);
  B.Canvas().SetPixel(3, 1, clLime);
  EXPECT_EQ(PixelsOf(B, clLime), TPixelSet({{3, 1}}));
}

TEST(Canvas, DrawingCallsWithoutADeviceAreIgnored) {
  TCanvas C;
  EXPECT_FALSE(C.Drawing());
  C.FillRect(Rect(0, 0, 10, 10));
  C.Polyline({{0, 0}, {5, 5}});
  C.TextOut(0, 0, "text");
  C.SetPixel(1, 1, clRed);
  // Measuring still works.
  EXPECT_GT(C.TextWidth("text"), 0);
  EXPECT_GT(C.TextHeight("text"), 0);

  // A new bitmap has no size and so nothing to draw on; its canvas starts drawing as soon as
  // SetSize gives it pixels.
  TBitmap B;
  EXPECT_FALSE(B.Canvas().Drawing());
  B.SetSize(3, 3);
  EXPECT_TRUE(B.Canvas().Drawing());
}

TEST(Canvas, TextOutDrawsInTheFontColourFromTheTopLeftCorner) {
  TBitmap B;
  B.SetSize(120, 40);
  TCanvas& C = B.Canvas();
  // With a clear brush the cell behind the text stays unpainted, so the ink found below is the
  // glyphs alone.
  C.Brush().SetStyle(bsClear);
  C.Font().SetColor(clRed);
  const std::string Text = "Hello Wg";
  C.TextOut(10, 5, Text);
  const TInk Ink = FindInk(B);
  ASSERT_GT(Ink.Count, 0);
  EXPECT_GE(Ink.Left, 10);
  EXPECT_LE(Ink.Right, 10 + C.TextWidth(Text));
  EXPECT_GE(Ink.Top, 5);
  EXPECT_LE(Ink.Bottom, 5 + C.TextHeight(Text));
  // Text is drawn aliased: every text pixel has exactly the font colour.
  EXPECT_EQ(static_cast<int>(PixelsOf(B, clRed).size()), Ink.Count);
}

// A change of text rendering reaches a canvas at once, its font untouched: right after the
// switch, desktop text has antialiased pixels (neither background nor text colour) and
// classic text none, through TextOut and DrawText alike.
TEST(Canvas, TakesAChangeOfTextRenderingAtOnce) {
  // The guard stands before the first SetTextRendering call, because that setting is not tied to
  // any one canvas.
  const decor::test::TTextRenderingGuard Guard;
  struct TWay {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
  };
  const std::string Text = "Wavy glyphs 0123";
  const std::vector<TWay> Ways = {
      {"TextOut", [&](TCanvas& C) { C.TextOut(2, 2, Text); }},
      {"DrawText", [&](TCanvas& C) {
         TRect R = Rect(2, 2, 300, 60);
         DrawText(C, Text, -1, R, DT_LEFT);
       }}};
  for (const TWay& Way : Ways) {
    TBitmap B;
    B.SetSize(300, 60);
    TCanvas& C = B.Canvas();
    C.Font().SetHeight(-22);
    C.Font().SetColor(clBlack);
    C.Brush().SetStyle(bsClear);
    // The pixels of the text that are neither the white background nor the black text.
    auto Intermediate = [&] {
      // A solid fill wipes the text of the previous pass, then the clear brush keeps the text from
      // painting its own cell. The brush keeps its initial colour, which has to be white: any
      // other background would be counted as intermediate pixels.
      C.Brush().SetStyle(bsSolid);
      C.FillRect(Rect(0, 0, 300, 60));
      C.Brush().SetStyle(bsClear);
      Way.Draw(C);
      int Count = 0;
      for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 300; ++X)
          if (B.Pixel(X, Y) != clWhite && B.Pixel(X, Y) != clBlack) ++Count;
      return Count;
    };
    // The order covers the switch in both directions, and on one canvas, so a font kept from the
    // previous rendering would show up in the count.
    for (TTextRendering Rendering : {trClassic, trDesktop, trClassic, trDesktop}) {
      SetTextRendering(Rendering);
      const int Count = Intermediate();
      if (Rendering == trClassic)
        EXPECT_EQ(Count, 0) << Way.Name << ": classic text right after the switch";
      else
        EXPECT_GT(Count, 0) << Way.Name << ": desktop text right after the switch";
    }
  }
}

TEST(Canvas, TextOutFillsTheTextCellWithASolidBrush) {
  TBitmap B;
  B.SetSize(100, 40);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clYellow);
  C.Font().SetColor(clBlue);
  C.TextOut(7, 3, "Abc");
  const TInk Cell = FindInk(B);
  EXPECT_EQ(Cell.Left, 7);
  EXPECT_EQ(Cell.Top, 3);
  EXPECT_EQ(Cell.Right, 7 + C.TextWidth("Abc"));
  EXPECT_EQ(Cell.Bottom, 3 + C.TextHeight("Abc"));
  // Yellow and blue together account for all the ink, so the cell has no gaps and no blended
  // pixels.
  EXPECT_EQ(static_cast<int>(PixelsOf(B, clYellow).size() + PixelsOf(B, clBlue).size()), Cell.Count);
  EXPECT_FALSE(PixelsOf(B, clBlue).empty());
}

TEST(Canvas, TextWiderThanTheLargestExtentSaturatesInsteadOfWrapping) {
  TCanvas C;
  // The size is chosen for the width of W: 20,000 of them pass 2^25 = 33,554,432 once W is over
  // 1,677 pixels, and 5,000 stay below it while W is under 6,711.
  C.Font().SetHeight(-2000);
  const int W = C.TextWidth("W");
  ASSERT_GT(W, 0);
  // Widths add up exactly below the limit, also where the text is measured in pieces.
  EXPECT_EQ(C.TextWidth(std::string(5000, 'W')), 5000 * W);
  // Twenty thousand of them reach beyond what Qt's fixed-point sums hold (2^25 pixels).
  EXPECT_EQ(C.TextWidth(std::string(20000, 'W')), MaxTextExtent);
}

TEST(Canvas, OverflowFindsTheFirstCharacterBeyondTheLimit) {
  TCanvas C;
  // The literal is split after \xA4 because d and e are hex digits and would otherwise be read as
  // part of the escape. Byte offsets are a 0, b 1, blank 2, c 3, umlaut 4 and 5, d 6, e 7.
  const std::string Text = "ab c\xC3\xA4" "de";
  const int Limit = C.TextWidth("ab c\xC3\xA4");
  const TCanvas::TOverflow Over = C.Overflow(Text, Limit);
  EXPECT_EQ(Over.End, 7u);        // through "d"
  EXPECT_EQ(Over.LastStart, 6u);  // the two bytes of the a with umlaut stay whole
  // A text exactly as wide as the limit still fits. End 0 reports that, since a character that
  // overflows ends at 1 or later, and Width then holds the full width.
  const TCanvas::TOverflow None = C.Overflow(Text, C.TextWidth(Text));
  EXPECT_EQ(None.End, 0u);
  EXPECT_EQ(None.Width, C.TextWidth(Text));
  const TCanvas::TOverflow First = C.Overflow(Text, 0);
  EXPECT_EQ(First.End, 1u);
  EXPECT_EQ(First.LastStart, 0u);
}

TEST(Canvas, TextHeightIsTheLineHeightWhateverTheText) {
  TCanvas C;
  const int H = C.TextHeight("x");
  EXPECT_GT(H, 0);
  EXPECT_EQ(C.TextHeight(""), H);
  EXPECT_EQ(C.TextHeight("\xC3\x84gypten"), H);
  C.Font().SetHeight(-24);
  EXPECT_GT(C.TextHeight("x"), H);
}

TEST(Canvas, PositiveFontHeightIsTheCellHeight) {
  TCanvas C;
  for (int Cell : {13, 16, 20, 31}) {
    // A positive height asks for the height of the whole line, a negative one for the pixel size
    // of the characters. The resulting line may miss the request by one pixel.
    C.Font().SetHeight(Cell);
    EXPECT_NEAR(C.TextHeight("x"), Cell, 1) << "cell height " << Cell;
  }
}

TEST(Canvas, TextWidthAddsUpForPlainText) {
  TCanvas C;
  EXPECT_EQ(C.TextWidth(""), 0);
  // The sums hold only without kerning across the seam: a V drawn closer to the following A would
  // make "AVAT" narrower than its two halves.
  const std::vector<std::pair<std::string, std::string>> Pairs = {
      {"Hello", ", World"}, {"Decor", "Label"}, {"AV", "AT"}, {"1234", "5678"}, {"fi", "ll"}};
  for (const auto& [A, B] : Pairs)
    EXPECT_EQ(C.TextWidth(A + B), C.TextWidth(A) + C.TextWidth(B)) << A << B;
  // Unexpanded, a tab is as wide as a blank; line breaks take no room.
  EXPECT_EQ(C.TextWidth("a\tb"), C.TextWidth("a b"));
  EXPECT_EQ(C.TextWidth("a\r\nb"), C.TextWidth("ab"));
}

TEST(Canvas, TextWidthFollowsTheFont) {
  TCanvas C;
  const std::string Text = "DecorLabel";
  const int Regular = C.TextWidth(Text);
  C.Font().SetStyle({fsBold});
  EXPECT_GT(C.TextWidth(Text), Regular);
  C.Font().SetStyle({});
  EXPECT_EQ(C.TextWidth(Text), Regular);
  C.Font().SetSize(16);
  EXPECT_GT(C.TextWidth(Text), Regular);
  // A default font replaces the one of size 16 as a whole, which brings back the first width, as
  // the canvas started with the default font too.
  TFont Small;
  C.SetFont(Small);
  EXPECT_EQ(C.TextWidth(Text), Regular);
}

}  // namespace
}  // namespace decor::platform
