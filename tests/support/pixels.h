#pragma once
// Reading rendered bitmaps in the tests: where something was drawn, and whether two renderings
// agree. Every pixel scan of the tests goes through here.

#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <utility>

namespace decor::test {

using platform::bsClear;
using platform::clBlack;
using platform::clWhite;
using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

// The bounding box (exclusive right and bottom) and number of the pixels found; Count is 0
// and the box inverted when none was.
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
  bool Empty() const { return Count == 0; }
  TRect Box() const { return TRect{Left, Top, Right, Bottom}; }
};

// The whole of Bitmap.
inline TRect WholeOf(const TBitmap& Bitmap) { return TRect{0, 0, Bitmap.Width(), Bitmap.Height()}; }

// Calls Visit(X, Y, colour) for each pixel inside Area (clipped to the bitmap), row by row.
template <class F>
void ForEachPixel(const TBitmap& Bitmap, const TRect& Area, F&& Visit) {
  for (int Y = std::max(0, Area.Top); Y < std::min(Bitmap.Height(), Area.Bottom); ++Y)
    for (int X = std::max(0, Area.Left); X < std::min(Bitmap.Width(), Area.Right); ++X)
      Visit(X, Y, Bitmap.Pixel(X, Y));
}

// The pixels inside Area for which Match(colour) holds.
template <class F>
TInk InkWhere(const TBitmap& Bitmap, const TRect& Area, F&& Match) {
  TInk Ink;
  ForEachPixel(Bitmap, Area, [&](int X, int Y, TColor C) {
    if (Match(C)) Ink.Add(X, Y);
  });
  return Ink;
}

// The pixels that differ from Background (in Area, by default everywhere).
inline TInk FindInk(const TBitmap& Bitmap, TColor Background = clWhite) {
  return InkWhere(Bitmap, WholeOf(Bitmap), [Background](TColor C) { return C != Background; });
}
inline TInk FindInk(const TBitmap& Bitmap, TColor Background, const TRect& Area) {
  return InkWhere(Bitmap, Area, [Background](TColor C) { return C != Background; });
}

// The pixels of Color (in Area, by default everywhere).
inline TInk InkOf(const TBitmap& Bitmap, TColor Color, const TRect& Area) {
  return InkWhere(Bitmap, Area, [Color](TColor C) { return C == Color; });
}
inline TInk InkOf(const TBitmap& Bitmap, TColor Color) { return InkOf(Bitmap, Color, WholeOf(Bitmap)); }

// Where the pixels of Color lie, one by one.
using TPixelSet = std::set<std::pair<int, int>>;
inline TPixelSet PixelsOf(const TBitmap& Bitmap, TColor Color) {
  TPixelSet Pixels;
  ForEachPixel(Bitmap, WholeOf(Bitmap), [&](int X, int Y, TColor C) {
    if (C == Color) Pixels.insert({X, Y});
  });
  return Pixels;
}

// Number of pixels at which two bitmaps differ, inside Area (by default the larger of the
// two); a pixel that only one of them has differs.
inline int DifferingPixels(const TBitmap& A, const TBitmap& B, const TRect& Area) {
  int Count = 0;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    for (int X = Area.Left; X < Area.Right; ++X) {
      const bool InA = X >= 0 && Y >= 0 && X < A.Width() && Y < A.Height();
      const bool InB = X >= 0 && Y >= 0 && X < B.Width() && Y < B.Height();
      if (InA != InB || (InA && A.Pixel(X, Y) != B.Pixel(X, Y))) ++Count;
    }
  return Count;
}
inline int DifferingPixels(const TBitmap& A, const TBitmap& B) {
  return DifferingPixels(A, B, TRect{0, 0, std::max(A.Width(), B.Width()), std::max(A.Height(), B.Height())});
}

// A white bitmap on which Paint has drawn in black text on a clear brush.
inline void Render(TBitmap& Bitmap, int Width, int Height, const std::function<void(TCanvas&)>& Paint) {
  Bitmap.SetSize(Width, Height);
  TCanvas& C = Bitmap.Canvas();
  C.Font().SetColor(clBlack);
  C.Brush().SetStyle(bsClear);
  Paint(C);
}

}  // namespace decor::test
