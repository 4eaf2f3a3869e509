#pragma once
// Reading rendered bitmaps in the platform tests: where something was drawn, and whether two
// renderings agree.

#include <DecorLabel/platform/Bitmap.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Testing.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace decor::platform::test {

// The bounding box (exclusive right and bottom) and number of pixels that differ from Background.
struct TInk {
  int Left = INT_MAX;
  int Top = INT_MAX;
  int Right = INT_MIN;
  int Bottom = INT_MIN;
  int Count = 0;

  void Add(int X, int Y) {
    ++Count;
    Left = std::min(Left, X);
    Top = std::min(Top, Y);
    Right = std::max(Right, X + 1);
    Bottom = std::max(Bottom, Y + 1);
  }
};

inline TInk FindInk(const TBitmap& Bitmap, TColor Background = clWhite) {
  TInk Ink;
  for (int Y = 0; Y < Bitmap.Height(); ++Y)
    for (int X = 0; X < Bitmap.Width(); ++X)
      if (Bitmap.Pixel(X, Y) != Background) Ink.Add(X, Y);
  return Ink;
}

// Where pixels of Color lie in Area of a rendered control.
inline TInk InkOf(const TRenderedImage& Image, TColor Color, const TRect& Area) {
  TInk Ink;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    for (int X = Area.Left; X < Area.Right; ++X)
      if (Image.Pixel(X, Y) == Color) Ink.Add(X, Y);
  return Ink;
}

// Number of pixels at which two bitmaps of the same size differ.
inline int DifferingPixels(const TBitmap& A, const TBitmap& B) {
  int Count = 0;
  for (int Y = 0; Y < A.Height(); ++Y)
    for (int X = 0; X < A.Width(); ++X)
      if (A.Pixel(X, Y) != B.Pixel(X, Y)) ++Count;
  return Count;
}

// A white bitmap on which Paint has drawn in black text on a clear brush.
inline void Render(TBitmap& Bitmap, int Width, int Height, const std::function<void(TCanvas&)>& Paint) {
  Bitmap.SetSize(Width, Height);
  TCanvas& C = Bitmap.Canvas();
  C.Font().SetColor(clBlack);
  C.Brush().SetStyle(bsClear);
  Paint(C);
}

}  // namespace decor::platform::test
