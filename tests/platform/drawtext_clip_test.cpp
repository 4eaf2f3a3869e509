// DrawText clips to its rectangle: inside it the text is drawn as without clipping, outside it
// nothing changes, whatever the rectangle cuts through (glyphs, underlines, accents).

#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "text_rendering_guard.h"

namespace decor::platform {
namespace {

TEST(DrawTextClip, ShowsWithinTheRectangleWhatUnclippedTextShowsThere) {
  // Held for the whole test because the loops below switch the global text rendering.
  const decor::test::TTextRenderingGuard Guard;
  const std::vector<std::string> Texts{"Hello jgy", "\xC3\x85gjpq|()_", "Tjf WAVy", "x"};
  const std::vector<std::pair<const char*, TFontStyles>> Styles{
      {"regular", {}}, {"italic", {fsItalic}}, {"underlined", {fsUnderline}},
      {"struck out, bold", {fsStrikeOut, fsBold}}};
  // Takes the rectangle by value, since DrawText receives it by reference. The white fill removes
  // the picture of the previous combination, and the brush is then cleared so that the text paints
  // no background of its own.
  auto Draw = [](TBitmap& B, const TFont& Font, const std::string& Text, TRect R, unsigned Format) {
    B.Canvas().Brush().SetStyle(bsSolid);
    B.Canvas().Brush().SetColor(clWhite);
    B.Canvas().FillRect(Rect(0, 0, 120, 50));
    B.Canvas().Brush().SetStyle(bsClear);
    B.Canvas().SetFont(Font);
    DrawText(B.Canvas(), Text, -1, R, Format | DT_SINGLELINE | DT_NOPREFIX);
  };
  TBitmap Clipped, Free;
  Clipped.SetSize(120, 50);
  Free.SetSize(120, 50);
  for (const TTextRendering Rendering : {trClassic, trDesktop})
    for (const auto& [StyleName, Style] : Styles)
      for (const int Pixels : {9, 13, 20}) {
        SetTextRendering(Rendering);
        TFont Font;
        // A negative height asks for the character height without the internal leading, the usual
        // Windows convention.
        Font.SetHeight(-Pixels);
        Font.SetStyle(Style);
        Font.SetColor(clBlack);
        for (const std::string& Text : Texts)
          for (int Dx = -2; Dx <= 2; ++Dx)
            for (int Dy = -3; Dy <= 3; Dy += 3)
              for (const int Width : {5, 30, 100}) {
                // The shifts move the edges across different parts of the glyphs. With Dx -2, Dy
                // -3, 9 pixels and width 5 the rectangle is (8, 9) to (13, 18), and the largest
                // one still ends inside the 120 by 50 bitmap.
                const TRect R = Rect(10 + Dx, 12 + Dy, 10 + Dx + Width, 12 + Dy + Pixels);
                Draw(Clipped, Font, Text, R, 0);
                Draw(Free, Font, Text, R, DT_NOCLIP);
                int Wrong = 0;
                for (int Y = 0; Y < 50; ++Y)
                  for (int X = 0; X < 120; ++X) {
                    // Right and bottom are exclusive, so a pixel in column R.Right must already be
                    // white.
                    const bool Inside = X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
                    Wrong += Clipped.Pixel(X, Y) != (Inside ? Free.Pixel(X, Y) : clWhite);
                  }
                // Stops at the first bad combination, as the remaining ones would mostly repeat
                // the same message.
                ASSERT_EQ(Wrong, 0) << Text << ", " << StyleName << ", " << Pixels << " px"
                                    << (Rendering == trClassic ? ", classic" : ", desktop")
                                    << ", rectangle from (" << R.Left << ", " << R.Top << ") "
                                    << Width << " wide";
              }
      }
}

}  // namespace
}  // namespace decor::platform
