#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include <DecorLabel/platform/core/Utf8.h>

#include "CanvasPrivate.h"

#include <QColor>
#include <QGuiApplication>
#include <QRect>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace decor::platform {

namespace {

// The font height a zero TFont height stands for ("the default size").
constexpr int DefaultCharacterHeight = 11;

std::atomic<long long> MeasuredLength{0};

// Text widths are asked of the font engine here, so that the work is counted.
template <class TMetrics>
auto Advance(const TMetrics& Metrics, const QString& S) {
  MeasuredLength.fetch_add(S.size(), std::memory_order_relaxed);
  return Metrics.horizontalAdvance(S);
}

// Qt sums advances in 26.6 fixed point, which wraps around beyond 2^25 pixels: a text that
// may come near is measured in pieces that stay far below.
template <class TMetrics>
double AdvanceInPieces(const TMetrics& Metrics, const QString& S) {
  constexpr double Safe = 1 << 23;
  const double Widest = std::max(1.0, 2.0 * Metrics.maxWidth());
  if (static_cast<double>(S.size()) * Widest < Safe) return Advance(Metrics, S);
  const auto Piece = std::max<qsizetype>(2, static_cast<qsizetype>(Safe / Widest));
  double Width = 0;
  for (qsizetype From = 0; From < S.size() && Width < MaxTextExtent;) {
    qsizetype To = std::min(S.size(), From + Piece);
    // Never between the halves of a surrogate pair.
    if (To < S.size() && S[To].isLowSurrogate()) --To;
    Width += Advance(Metrics, S.sliced(From, To - From));
    From = To;
  }
  return Width;
}

std::atomic<TTextRendering> Rendering{trDesktop};

// A Qt font with everything but the size taken from Font, without kerning (widths add up run
// by run). Classic text is aliased with hinted, whole-pixel advances, so text pixels have
// exactly the font colour; on screens of more than one device pixel per pixel, glyphs hinted
// to whole logical pixels are placed at device positions that open gaps inside words and run
// letters together: there the outlines are hinted vertically only, and glyphs keep their
// scaled advances. Desktop text takes antialiasing and hinting from the font settings.
QFont UnsizedQFont(const TFont& Font) {
  QFont F(QString::fromStdString(FontFamilyFor(Font.Name())));
  F.setBold(Font.Style().Contains(fsBold));
  F.setItalic(Font.Style().Contains(fsItalic));
  F.setUnderline(Font.Style().Contains(fsUnderline));
  F.setStrikeOut(Font.Style().Contains(fsStrikeOut));
  F.setKerning(false);
  if (Rendering == trDesktop) return F;
  F.setHintingPreference(qApp && qApp->devicePixelRatio() > 1 ? QFont::PreferVerticalHinting
                                                              : QFont::PreferFullHinting);
  F.setStyleStrategy(QFont::NoAntialias);
  return F;
}

int CellHeightAt(QFont F, int PixelSize) {
  F.setPixelSize(PixelSize);
  return QFontMetrics(F).height();
}

// The pixel size whose cell height (ascent + descent) comes closest to CellHeight.
int PixelSizeForCellHeight(const QFont& F, int CellHeight) {
  // Hinting moves the cell height of a pixel size: the rendering is part of the key.
  using TKey = std::tuple<QString, bool, bool, int, int, int>;
  static std::map<TKey, int> Found;
  const TKey Key{F.family(),       F.bold(), F.italic(), CellHeight, F.hintingPreference(),
                 F.styleStrategy()};
  if (auto It = Found.find(Key); It != Found.end()) return It->second;

  constexpr int ReferenceSize = 100;
  const int Estimate = std::max(1, static_cast<int>(std::lround(double(CellHeight) * ReferenceSize /
                                                                CellHeightAt(F, ReferenceSize))));
  int Best = Estimate;
  int BestError = std::abs(CellHeightAt(F, Estimate) - CellHeight);
  for (int Size : {Estimate - 1, Estimate + 1}) {
    if (Size < 1) continue;
    const int Error = std::abs(CellHeightAt(F, Size) - CellHeight);
    if (Error < BestError || (Error == BestError && Size < Best)) {
      Best = Size;
      BestError = Error;
    }
  }
  Found.emplace(Key, Best);
  return Best;
}

// The line box of a font: the ink of the letters that reach highest and lowest, which the
// font's own rounded metrics do not always hold at small sizes. It is taken over every style
// of the family at that pixel size and shared by them, so that runs of mixed styles sit on one
// baseline and a line is as high in any style.
void SetLineBox(TFontFace& Face) {
  struct TBox {
    int Ascent = 0;
    int Descent = 0;
  };
  using TKey = std::pair<QString, int>;
  static std::map<TKey, TBox> Boxes;
  constexpr std::size_t MaxBoxes = 512;  // as for the faces: huge captions make many sizes
  const TKey Key{Face.Font.family(), Face.Font.pixelSize()};
  auto It = Boxes.find(Key);
  if (It == Boxes.end()) {
    if (Boxes.size() >= MaxBoxes) Boxes.clear();
    TBox Box;
    for (bool Bold : {false, true})
      for (bool Italic : {false, true}) {
        QFont F = Face.Font;
        F.setBold(Bold);
        F.setItalic(Italic);
        const QFontMetrics M(F);
        const QRect Ink =
            M.tightBoundingRect(QStringLiteral("\u00C5\u00C9\u00D6bdfhklgjpqy|()[]{}_"));
        Box.Ascent = std::max({Box.Ascent, M.ascent(), -Ink.top()});
        Box.Descent = std::max({Box.Descent, M.descent(), Ink.bottom() + 1});
      }
    It = Boxes.emplace(Key, Box).first;
  }
  Face.LineAscent = It->second.Ascent;
  Face.LineHeight = It->second.Ascent + It->second.Descent;
}

// Every distinct font is built once: a label changes its font at every tag, mostly back and
// forth between a few faces, and a colour change alone needs no new face at all. The faces
// are forgotten when there are many (a caption that grows its font at every tag); a canvas
// keeps the one it uses.
std::shared_ptr<const TFontFace> FaceOf(const TFont& Font) {
  using TKey = std::tuple<std::string, int, std::uint32_t, TFontCharset, TTextRendering>;
  static std::map<TKey, std::shared_ptr<const TFontFace>> Faces;
  constexpr std::size_t MaxFaces = 512;
  std::uint32_t Style = 0;
  for (TFontStyle S : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    if (Font.Style().Contains(S)) Style |= 1u << S;
  TKey Key{Font.Name(), Font.Height(), Style, Font.Charset(), Rendering};
  auto It = Faces.find(Key);
  if (It == Faces.end()) {
    if (Faces.size() >= MaxFaces) Faces.clear();
    const QFont F = ToQFont(Font);
    auto Face = std::make_shared<TFontFace>(
        TFontFace{F, QFontMetrics(F), QFontMetricsF(F), 0, 0, 0, {}});
    Face->XAdvance = Face->Metrics.horizontalAdvance(QLatin1Char('x'));
    SetLineBox(*Face);
    It = Faces.emplace(std::move(Key), std::move(Face)).first;
  }
  return It->second;
}

const TFontFace& CanvasFace(const TCanvas& Canvas) {
  auto& I = CanvasAccess::State(Canvas);
  // Font() has no const overload; reading it changes nothing.
  const TFont& Font = const_cast<TCanvas&>(Canvas).Font();
  if (I.FontRevision != Font.Revision() || I.Rendering != Rendering) {
    I.Face = FaceOf(Font);
    I.FontRevision = Font.Revision();
    I.Rendering = Rendering;
  }
  return *I.Face;
}

}  // namespace

TTextRendering TextRendering() { return Rendering; }

void SetTextRendering(TTextRendering Value) { Rendering = Value; }

QFont ToQFont(const TFont& Font) {
  QFont F = UnsizedQFont(Font);
  if (Font.Height() < 0)
    F.setPixelSize(std::min(-Font.Height(), MaxFontPixelSize));
  else if (Font.Height() > 0)
    F.setPixelSize(PixelSizeForCellHeight(F, std::min(Font.Height(), MaxFontPixelSize)));
  else
    F.setPixelSize(DefaultCharacterHeight);
  return F;
}

const QFont& CanvasQFont(const TCanvas& Canvas) { return CanvasFace(Canvas).Font; }

const QFontMetrics& CanvasMetrics(const TCanvas& Canvas) { return CanvasFace(Canvas).Metrics; }

const QFontMetricsF& CanvasExactMetrics(const TCanvas& Canvas) {
  return CanvasFace(Canvas).ExactMetrics;
}

int CanvasLineHeight(const TCanvas& Canvas) { return CanvasFace(Canvas).LineHeight; }

int CanvasLineAscent(const TCanvas& Canvas) { return CanvasFace(Canvas).LineAscent; }

int CanvasXAdvance(const TCanvas& Canvas) { return CanvasFace(Canvas).XAdvance; }

QColor ToQColor(TColor Color) {
  const TColor C = ColorToRGB(Color);
  return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

TCanvasBinding::TCanvasBinding(TCanvas& Canvas, QPainter& Painter, const QRect& Area)
    : FCanvas(Canvas),
      FPrevious(CanvasAccess::Painter(Canvas)),
      FPreviousArea(CanvasAccess::State(Canvas).PaintArea) {
  CanvasAccess::State(Canvas).Painter = &Painter;
  CanvasAccess::State(Canvas).PaintArea = Area;
}

TCanvasBinding::~TCanvasBinding() {
  CanvasAccess::State(FCanvas).Painter = FPrevious;
  CanvasAccess::State(FCanvas).PaintArea = FPreviousArea;
}

TCanvas::TCanvas() : FImpl(std::make_unique<Impl>()) {}

TCanvas::~TCanvas() = default;

int TextAdvance(const QFontMetrics& Metrics, const QString& S) {
  return ClampExtent(static_cast<long long>(AdvanceInPieces(Metrics, S)));
}

qreal TextAdvanceF(const QFontMetricsF& Metrics, const QString& S) {
  return AdvanceInPieces(Metrics, S);
}

int TCanvas::TextWidth(std::string_view Text) const {
  QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  // Qt would advance a tab to its own tab stops; unexpanded, a tab is as wide as a blank.
  S.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return TextAdvance(CanvasMetrics(*this), S);
}

namespace {

// The advance of the character of Bytes alone, as TextWidth measures it.
int CharAdvance(const TFontFace& Face, std::string_view Bytes) {
  std::uint32_t Key = 0;
  for (char C : Bytes) Key = Key << 8 | static_cast<unsigned char>(C);
  auto It = Face.Advances.find(Key);
  if (It == Face.Advances.end()) {
    QString S = QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    S.replace(QLatin1Char('\t'), QLatin1Char(' '));
    It = Face.Advances.emplace(Key, Advance(Face.Metrics, S)).first;
  }
  return It->second;
}

// The exact search, for texts where single advances do not add up to the shaped width
// (ligatures, joining scripts): prefix widths never shrink as characters are added, so the
// overflow is bracketed by doubling the prefix and then found by bisection, a few dozen
// measurements of short prefixes however long the text is.
TCanvas::TOverflow SearchOverflow(const TCanvas& Canvas, std::string_view Text, int Limit) {
  std::vector<std::size_t> Ends{0};  // byte ends of the first 0, 1, 2, ... characters
  auto End = [&](std::size_t Count) {
    while (Ends.size() <= Count && Ends.back() < Text.size())
      Ends.push_back(Ends.back() + Utf8CharLength(Text, Ends.back()));
    return Ends[std::min(Count, Ends.size() - 1)];
  };
  auto Overflows = [&](std::size_t Count) {
    return Canvas.TextWidth(Text.substr(0, End(Count))) > Limit;
  };
  std::size_t Fits = 0;
  std::size_t Over = 0;
  for (std::size_t Count = 1;; Count *= 2) {
    const bool Whole = End(Count) == Text.size();
    if (Whole) Count = Ends.size() - 1;
    if (Overflows(Count)) {
      Over = Count;
      break;
    }
    if (Whole) return {0, 0, Canvas.TextWidth(Text)};
    Fits = Count;
  }
  while (Over - Fits > 1) {
    const std::size_t Mid = Fits + (Over - Fits) / 2;
    (Overflows(Mid) ? Over : Fits) = Mid;
  }
  return {End(Over), End(Over - 1), 0};
}

TCanvas::TOverflow CharacterOverflow(const TCanvas& Canvas, std::string_view Text, int Limit) {
  // The character advances point at the overflow; two shaped measurements confirm it, and
  // where they do not, the exact search decides.
  const TFontFace& Face = CanvasFace(Canvas);
  long long X = 0;
  std::size_t Pos = 0;
  while (Pos < Text.size()) {
    const std::size_t N = Utf8CharLength(Text, Pos);
    X += CharAdvance(Face, Text.substr(Pos, N));
    if (X > Limit) break;
    Pos += N;
  }
  if (Pos == Text.size()) {
    const int Width = Canvas.TextWidth(Text);
    if (Width <= Limit) return {0, 0, Width};
  } else {
    const std::size_t End = Pos + Utf8CharLength(Text, Pos);
    if (Canvas.TextWidth(Text.substr(0, End)) > Limit &&
        (Pos == 0 || Canvas.TextWidth(Text.substr(0, Pos)) <= Limit))
      return {End, Pos, 0};
  }
  return SearchOverflow(Canvas, Text, Limit);
}

// The overflow moved to whole grapheme clusters: the cluster of the first character that
// overflows is the first one that does (a longer prefix still overflows, a shorter one fits).
TCanvas::TOverflow WholeClusters(std::string_view Text, const TCanvas::TOverflow& Over) {
  if (Over.End == 0) return Over;
  const TGrapheme Cluster = GraphemeAt(Text, Over.LastStart);
  return {Cluster.End, Cluster.Start, 0};
}

}  // namespace

TCanvas::TOverflow TCanvas::Overflow(std::string_view Text, int Limit) const {
  return WholeClusters(Text, CharacterOverflow(*this, Text, Limit));
}

TCanvas::TOverflow TCanvas::TabbedOverflow(std::string_view Text, int Limit, int TabOrigin) const {
  const long long Stop = std::max(1, 8 * CanvasXAdvance(*this));
  long long X = TabOrigin;  // from the line's start
  for (std::size_t Pos = 0;;) {
    const std::size_t Tab = std::min(Text.find('\t', Pos), Text.size());
    const std::string_view Piece = Text.substr(Pos, Tab - Pos);
    const long long Room = static_cast<long long>(Limit) - (X - TabOrigin);
    const TOverflow Over =
        Overflow(Piece, static_cast<int>(std::clamp<long long>(Room, -1, MaxTextExtent)));
    if (Over.End != 0) return {Pos + Over.End, Pos + Over.LastStart, 0};
    X += Over.Width;
    if (Tab == Text.size()) return {0, 0, ClampExtent(X - TabOrigin)};
    X = NextTabStop(X, Stop);
    if (X - TabOrigin > Limit) return {Tab + 1, Tab, 0};
    Pos = Tab + 1;
  }
}

int TCanvas::TabbedWidth(std::string_view Text, int TabOrigin) const {
  return TabbedOverflow(Text, MaxTextExtent, TabOrigin).Width;
}

long long MeasuredTextLength() { return MeasuredLength.load(std::memory_order_relaxed); }

namespace {
std::atomic<long long> ScannedLength{0};
}  // namespace

long long ScannedTextLength() { return ScannedLength.load(std::memory_order_relaxed); }

void CountScannedText(long long Count) {
  ScannedLength.fetch_add(Count, std::memory_order_relaxed);
}

int TCanvas::TextHeight(const std::string&) const { return ClampExtent(CanvasLineHeight(*this)); }

bool TCanvas::Drawing() const { return FImpl->Painter != nullptr; }

TRect TCanvas::ClipRect() const {
  const QPainter* P = FImpl->Painter;
  if (!P) return {};
  const QRect R = !FImpl->PaintArea.isNull() ? FImpl->PaintArea
                  : P->hasClipping()         ? P->clipBoundingRect().toAlignedRect()
                                     : QRect(0, 0, P->device()->width(), P->device()->height());
  return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  QPainter* P = FImpl->Painter;
  if (!P) return;
  const QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  const QFontMetrics& M = CanvasMetrics(*this);
  if (FImpl->FBrush.Style() != bsClear)
    P->fillRect(QRect(X, Y, Advance(M, S), CanvasLineHeight(*this)),
                ToQColor(FImpl->FBrush.Color()));
  P->setFont(CanvasQFont(*this));
  P->setPen(ToQColor(FImpl->FFont.Color()));
  P->setLayoutDirection(Qt::LeftToRight);
  P->drawText(QPoint(X, Y + CanvasLineAscent(*this)), S);
}

void TCanvas::FillRect(const TRect& R) {
  QPainter* P = FImpl->Painter;
  // A clear brush is hollow: it paints nothing.
  if (!P || FImpl->FBrush.Style() == bsClear || R.Width() <= 0 || R.Height() <= 0) return;
  P->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), ToQColor(FImpl->FBrush.Color()));
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
  QPainter* P = FImpl->Painter;
  if (!P || Points.size() < 2) return;
  const QColor Color = ToQColor(FImpl->FPen.Color());
  // Pixels are collected into horizontal runs so that a horizontal edge is one fill.
  int RunX = 0, RunY = 0, RunLength = 0;
  auto Flush = [&] {
    if (RunLength > 0) P->fillRect(QRect(RunX, RunY, RunLength, 1), Color);
    RunLength = 0;
  };
  auto Plot = [&](int X, int Y) {
    if (RunLength > 0 && Y == RunY && X == RunX + RunLength) {
      ++RunLength;
      return;
    }
    if (RunLength > 0 && Y == RunY && X == RunX - 1) {
      RunX = X;
      ++RunLength;
      return;
    }
    Flush();
    RunX = X;
    RunY = Y;
    RunLength = 1;
  };
  // Bresenham; every segment runs from its start up to, but not including, its end, so the
  // segments join without overlap and the path's last point stays undrawn.
  for (std::size_t I = 0; I + 1 < Points.size(); ++I) {
    int X = Points[I].X, Y = Points[I].Y;
    const int X1 = Points[I + 1].X, Y1 = Points[I + 1].Y;
    const int Dx = std::abs(X1 - X), Sx = X < X1 ? 1 : -1;
    const int Dy = -std::abs(Y1 - Y), Sy = Y < Y1 ? 1 : -1;
    int Error = Dx + Dy;
    while (X != X1 || Y != Y1) {
      Plot(X, Y);
      const int E2 = 2 * Error;
      if (E2 >= Dy) {
        Error += Dy;
        X += Sx;
      }
      if (E2 <= Dx) {
        Error += Dx;
        Y += Sy;
      }
    }
  }
  Flush();
}

void TCanvas::DrawFocusRect(const TRect& R) {
  QPainter* P = FImpl->Painter;
  if (!P || R.Right - R.Left < 1 || R.Bottom - R.Top < 1) return;
  const QColor Color = ToQColor(FImpl->FPen.Color());
  // Every other pixel of the frame, counted round it from the top-left corner, so that the
  // dots keep their rhythm at the corners.
  int Step = 0;
  auto Dot = [&](int X, int Y) {
    if (Step++ % 2 == 0) P->fillRect(QRect(X, Y, 1, 1), Color);
  };
  for (int X = R.Left; X < R.Right - 1; ++X) Dot(X, R.Top);
  for (int Y = R.Top; Y < R.Bottom - 1; ++Y) Dot(R.Right - 1, Y);
  for (int X = R.Right - 1; X > R.Left; --X) Dot(X, R.Bottom - 1);
  for (int Y = R.Bottom - 1; Y > R.Top; --Y) Dot(R.Left, Y);
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (QPainter* P = FImpl->Painter) P->fillRect(QRect(X, Y, 1, 1), ToQColor(Color));
}

TFont& TCanvas::Font() { return FImpl->FFont; }
void TCanvas::SetFont(const TFont& Value) { FImpl->FFont.Assign(Value); }
TPen& TCanvas::Pen() { return FImpl->FPen; }
TBrush& TCanvas::Brush() { return FImpl->FBrush; }

}  // namespace decor::platform
