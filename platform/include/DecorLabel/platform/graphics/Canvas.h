#pragma once
// TCanvas: the drawing surface of a control, with its font, pen and brush.
// Outside painting a canvas still measures text (TextWidth, TextHeight, DrawText with
// DT_CALCRECT); drawing calls are then ignored.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/text/Font.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace decor::platform {

// The largest extent, in pixels, that text measures and that a measured size or position
// reaches: the largest size a window can take. Sums of widths and heights saturate there
// instead of wrapping around.
constexpr int MaxTextExtent = 16'777'215;

// How text is drawn. trDesktop: as the desktop's font settings say (fontconfig's antialiasing,
// hinting and subpixel order), as Qt draws its own widgets. trClassic: aliased, fully hinted
// to whole pixels, every text pixel exactly in the font colour, as on the desktop the forms
// were designed for. Either way without kerning, so that widths add up run by run.
enum TTextRendering { trDesktop, trClassic };
// The mode of all text drawn and measured from now on (trDesktop until set): canvases take it
// at once, controls when their font is set next. TApplication::SetTextRendering sets it.
DECORLABEL_PLATFORM_EXPORT TTextRendering TextRendering();
DECORLABEL_PLATFORM_EXPORT void SetTextRendering(TTextRendering Value);

// Value within [-MaxTextExtent, MaxTextExtent].
constexpr int ClampExtent(long long Value) {
  return Value > MaxTextExtent    ? MaxTextExtent
         : Value < -MaxTextExtent ? -MaxTextExtent
                                  : static_cast<int>(Value);
}

// How lines are drawn: their colour and width in pixels (default black, 1).
class DECORLABEL_PLATFORM_EXPORT TPen {
 public:
  // The colour and the width of lines.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { FWidth = Value; }

 private:
  TColor FColor = 0;  // clBlack
  int FWidth = 1;
};

// Whether shapes and text backgrounds are filled (bsSolid) or left as they are (bsClear).
enum TBrushStyle { bsSolid, bsClear };

// How areas are filled: their colour and style (default white, solid).
class DECORLABEL_PLATFORM_EXPORT TBrush {
 public:
  // The colour and the style of fills.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) { FStyle = Value; }

 private:
  TColor FColor = 0x00FFFFFF;  // clWhite
  TBrushStyle FStyle = bsSolid;
};

// Characters (UTF-16 code units) that text measuring has handed to the font engine since the
// program started: the work measuring does, which tests read to check that it grows in step
// with the text rather than with its square.
DECORLABEL_PLATFORM_EXPORT long long MeasuredTextLength();
// Characters or bytes that searches through text (for tabs, tags, a tag's end, line starts)
// have read since the program started, as counted by CountScannedText: the other half of the
// work on text, read by the same checks.
DECORLABEL_PLATFORM_EXPORT long long ScannedTextLength();
DECORLABEL_PLATFORM_EXPORT void CountScannedText(long long Count);

// A surface to measure and draw text, lines and areas on: a control's while it paints, a bitmap's,
// or (unbound) for measuring only.
class DECORLABEL_PLATFORM_EXPORT TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The font text is measured and drawn in, the pen of lines and the brush of fills.
  TFont& Font();
  void SetFont(const TFont& Value);
  TPen& Pen();
  TBrush& Brush();

  // Advance width of Text in the current font (tabs and line breaks are not expanded), at
  // most MaxTextExtent.
  int TextWidth(std::string_view Text) const;

  // Where a text grows too wide: see Overflow.
  struct TOverflow {
    std::size_t End = 0;        // the shortest prefix wider than the limit
    std::size_t LastStart = 0;  // that prefix without its last cluster
    int Width = 0;              // the whole text's width when it fits
  };
  // Where Text first grows wider than Limit, prefix widths taken as TextWidth measures them:
  // End is the byte length of the shortest prefix of whole grapheme clusters (Graphemes.h)
  // that is wider than Limit and LastStart that prefix without its last cluster; both are 0
  // when the whole text fits, and Width is then its width.
  TOverflow Overflow(std::string_view Text, int Limit) const;
  // Width and Overflow of Text drawn TabOrigin pixels behind the start of its line, with its
  // tabs expanded as DrawText expands them (to the next stop of 8 widths of "x", the stops
  // counted from the line's start); a tab overflows as one character.
  int TabbedWidth(std::string_view Text, int TabOrigin) const;
  TOverflow TabbedOverflow(std::string_view Text, int Limit, int TabOrigin) const;
  // Line height of the current font (ascent + descent), whatever the text; at most
  // MaxTextExtent.
  int TextHeight(const std::string& Text) const;

  // True while the canvas is bound to a paint device.
  bool Drawing() const;
  // The part of the canvas that the painting under way may change: while a control paints,
  // the bounds of the area being repainted; on a bitmap, the whole bitmap; empty while the
  // canvas is not drawing.
  TRect ClipRect() const;

  // Draws Text with its top-left corner at (X, Y) in the font colour, on the brush colour
  // unless the brush is clear.
  void TextOut(int X, int Y, const std::string& Text);
  // Fills R (exclusive right and bottom edges) with the brush colour.
  void FillRect(const TRect& R);
  // One-pixel lines in the pen colour through Points; the last point is not drawn.
  void Polyline(const std::vector<TPoint>& Points);
  // The focus mark: a dotted frame in the pen colour on the edge pixels of R (every other
  // pixel, starting at the top-left corner).
  void DrawFocusRect(const TRect& R);
  // Sets one pixel in Color.
  void SetPixel(int X, int Y, TColor Color);

 private:
  friend struct CanvasAccess;
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// Saves the pen of a canvas and restores it when released.
class DECORLABEL_PLATFORM_EXPORT TPenRecall {
 public:
  // Saves Pen now.
  explicit TPenRecall(TPen& Pen) : FReference(&Pen), FSaved(Pen) {}
  ~TPenRecall() {
    if (FReference) *FReference = FSaved;
  }
  TPenRecall(const TPenRecall&) = delete;
  TPenRecall& operator=(const TPenRecall&) = delete;

 private:
  TPen* FReference;
  TPen FSaved;
};

}  // namespace decor::platform
