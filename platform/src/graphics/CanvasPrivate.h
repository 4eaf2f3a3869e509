#pragma once
// Platform-internal view of a canvas: the painter it draws with and the Qt font it measures with.

#include <DecorLabel/platform/graphics/Canvas.h>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace decor::platform {

// The characters below this code point that a face may draw straight from its character map:
// the printable ones of Basic Latin, Latin-1 and Latin Extended-A.
constexpr char16_t DirectGlyphsEnd = 0x180;

// What measuring and drawing derive from one font: built once per distinct face, height, style
// and character set, shared by every canvas.
struct TFontFace {
  explicit TFontFace(const QFont& F) : Font(F), Metrics(F), ExactMetrics(F) {}
  QFont Font;
  QFontMetrics Metrics;
  QFontMetricsF ExactMetrics;  // unrounded, for places within a line
  int LineAscent = 0;
  int LineHeight = 0;
  int XAdvance = 0;  // the advance of "x", the unit of tab stops
  // A font that neither substitutes nor positions glyphs (kerning being off) shows text of
  // those of its characters that it holds as their glyphs side by side: Qt's shaping changes
  // nothing there. Such text is measured as the sum of its characters' advances (Direct64, in
  // 1/64 pixel, exact as Qt sums them) and drawn from their glyphs (DirectGlyphs in Raw), both
  // looked up as they are first asked for (see DirectCharAdvance64). Qt draws the underline or
  // strike-out line of glyphs a pixel off that of text at places, so the lines of direct text
  // are drawn as drawText draws them (UnderlineY, StrikeOutY, LineWidth); where that has not
  // been found to give the same pixels (a painter that scales), underlined or struck-out
  // text is drawn by DirectFont, which takes the glyphs unshaped too.
  QFont DirectFont;
  QRawFont Raw;
  // The centres of the underline and strike-out lines below the baseline (negative: above it)
  // and their thickness, as QPainter::drawText places and draws them in Font.
  qreal UnderlineY = 0;
  qreal StrikeOutY = 0;
  qreal LineWidth = 0;
  mutable std::array<int, DirectGlyphsEnd> Direct64{};
  mutable std::array<quint32, DirectGlyphsEnd> DirectGlyphs{};
  // The pixels each direct glyph may touch, from its pen position on the baseline.
  mutable std::array<QRect, DirectGlyphsEnd> DirectInk{};
  // The longest text measured in one piece: Qt sums advances in 26.6 fixed point, which wraps
  // around beyond 2^25 pixels.
  qsizetype LongestPiece = 0;
  // Advances of single characters (keyed by their UTF-8 bytes), filled as they are asked for:
  // an estimate of where a text reaches a width, which a shaped measurement then confirms.
  mutable std::unordered_map<std::uint32_t, int> Advances;
};

struct TCanvas::Impl {
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  QPainter* Painter = nullptr;
  // While a control paints: the bounds of the area being repainted (null otherwise).
  QRect PaintArea;
  // The face of the canvas font, looked up again when the font's revision changes.
  mutable std::uint64_t FontRevision = ~std::uint64_t{0};
  mutable TTextRendering Rendering = trDesktop;
  mutable std::shared_ptr<const TFontFace> Face;
};

struct CanvasAccess {
  static TCanvas::Impl& State(const TCanvas& Canvas) { return *Canvas.FImpl; }
  // The painter the canvas draws with, or nullptr outside painting.
  static QPainter* Painter(const TCanvas& Canvas) { return Canvas.FImpl->Painter; }
};

// Binds Canvas to Painter for the lifetime of the object (painting a control or a bitmap);
// Area is the part a control's painting repaints (null for a bitmap).
class TCanvasBinding {
 public:
  TCanvasBinding(TCanvas& Canvas, QPainter& Painter, const QRect& Area = {});
  ~TCanvasBinding();
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

 private:
  TCanvas& FCanvas;
  QPainter* FPrevious;
  QRect FPreviousArea;
};

// The Qt font for a font, with its face name mapped to an installed family.
QFont ToQFont(const TFont& Font);
// The Qt font and metrics of the canvas's current font (cached per font revision).
const QFont& CanvasQFont(const TCanvas& Canvas);
const QFontMetrics& CanvasMetrics(const TCanvas& Canvas);
// The line box of the canvas font: its height and where the baseline lies in it. It holds
// every glyph of the font's common letters, accents and descenders included, which the
// font's own rounded metrics do not always do at small sizes.
int CanvasLineHeight(const TCanvas& Canvas);
int CanvasLineAscent(const TCanvas& Canvas);
// The advance of "x" in the canvas font.
int CanvasXAdvance(const TCanvas& Canvas);
// The first tab stop behind X (both counted from the line's start), stops Stop apart.
inline long long NextTabStop(long long X, long long Stop) { return (X / Stop + 1) * Stop; }
// Text as DrawText shows it without DT_NOPREFIX: "&&" as one "&", every other "&" (an
// accelerator mark) taken out.
QString WithoutPrefixes(const QString& Text);
// A caption as screen readers read it: its accelerator marks taken out (when it shows them)
// and the blanks that pad it from a frame trimmed.
QString CaptionAsRead(const std::string& Caption, bool Accelerators);
// The character the first accelerator mark ("&x") of Text marks, lower case; 0 when none.
char32_t AcceleratorOf(const QString& Text);
// The advance in 1/64 pixel of character C in Face when it is drawn straight from the font's
// character map, -1 when it is not.
int DirectCharAdvance64(const TFontFace& Face, char32_t C);
// The face of the canvas's current font (cached per font revision).
const TFontFace& CanvasFace(const TCanvas& Canvas);
// The advance width of S in Face, as TCanvas::TextWidth measures it (at most MaxTextExtent).
int TextAdvance(const TFontFace& Face, const QString& S);
// The same unrounded: the advances of the pieces of a text add up to the whole, rounded ones
// need not.
qreal TextAdvanceF(const TFontFace& Face, const QString& S);
// Text of direct characters placed from At (the left end of its baseline) for drawing: its
// glyphs side by side, the whole pixels its underline or strike-out line spans from At, and
// the pixels its ink, lines included, may touch.
struct TDirectRun {
  QString Text;
  QPoint At;
  QGlyphRun Glyphs;
  int LineLength = 0;
  QRect Ink;
};
// S placed as QPainter::drawText places it in Face.Font, when all its characters are direct in
// Face; nothing when they are not. For text that reads from left to right: right to left,
// shaping mirrors brackets.
std::optional<TDirectRun> DirectRun(const TFontFace& Face, QPoint At, QStringView S);
// Draws Run as QPainter::drawText draws its text in Face.Font, without shaping, in the
// painter's pen colour. It may change the painter's font.
void DrawDirect(QPainter& P, const TFontFace& Face, const TDirectRun& Run);
// A fixed colour as Qt colour (system colours resolved).
QColor ToQColor(TColor Color);

}  // namespace decor::platform
