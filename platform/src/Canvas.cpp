#include <DecorLabel/platform/Canvas.h>
#include <DecorLabel/platform/Colors.h>

#include "CanvasPrivate.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

namespace decor::platform {

namespace {

// The font height a zero TFont height stands for ("the default size").
constexpr int DefaultCharacterHeight = 11;

// A Qt font with everything but the size taken from Font. Text is drawn aliased with hinted,
// whole-pixel advances and without kerning, as on the desktop the forms were designed for:
// widths then add up run by run, and text pixels have exactly the font colour.
QFont UnsizedQFont(const TFont& Font) {
  QFont F(QString::fromStdString(FontFamilyFor(Font.Name())));
  F.setBold(Font.Style().Contains(fsBold));
  F.setItalic(Font.Style().Contains(fsItalic));
  F.setUnderline(Font.Style().Contains(fsUnderline));
  F.setStrikeOut(Font.Style().Contains(fsStrikeOut));
  F.setKerning(false);
  F.setHintingPreference(QFont::PreferFullHinting);
  F.setStyleStrategy(QFont::NoAntialias);
  return F;
}

int CellHeightAt(QFont F, int PixelSize) {
  F.setPixelSize(PixelSize);
  return QFontMetrics(F).height();
}

// The pixel size whose cell height (ascent + descent) comes closest to CellHeight.
int PixelSizeForCellHeight(const QFont& F, int CellHeight) {
  using TKey = std::tuple<QString, bool, bool, int>;
  static std::map<TKey, int> Found;
  const TKey Key{F.family(), F.bold(), F.italic(), CellHeight};
  if (auto It = Found.find(Key); It != Found.end()) return It->second;

  constexpr int ReferenceSize = 100;
  const int Estimate = std::max(
      1, static_cast<int>(std::lround(double(CellHeight) * ReferenceSize / CellHeightAt(F, ReferenceSize))));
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

struct TLineBox {
  int Ascent;
  int Height;
};

// Measured once per distinct font: the ink of letters that reach highest and lowest.
TLineBox LineBoxOf(const QFont& Font, const QFontMetrics& Metrics) {
  static QHash<QString, TLineBox> Known;
  const QString Key = Font.key();
  if (const auto It = Known.constFind(Key); It != Known.constEnd()) return *It;
  const QRect Ink = Metrics.tightBoundingRect(QStringLiteral("\u00C5\u00C9\u00D6bdfhklgjpqy|()[]{}_"));
  const int Ascent = std::max(Metrics.ascent(), -Ink.top());
  const int Descent = std::max(Metrics.descent(), Ink.bottom() + 1);
  const TLineBox Box{Ascent, Ascent + Descent};
  Known.insert(Key, Box);
  return Box;
}

void RefreshFontCache(const TCanvas& Canvas) {
  TCanvas::Impl& I = Canvas.Private();
  // Font() has no const overload; reading it changes nothing.
  const TFont& Font = const_cast<TCanvas&>(Canvas).Font();
  if (I.FontRevision == Font.Revision()) return;
  I.CachedFont = ToQFont(Font);
  I.CachedMetrics.emplace(I.CachedFont);
  const TLineBox Box = LineBoxOf(I.CachedFont, *I.CachedMetrics);
  I.LineAscent = Box.Ascent;
  I.LineHeight = Box.Height;
  I.FontRevision = Font.Revision();
}

QPainter* ActivePainter(const TCanvas& Canvas) { return Canvas.Private().Painter; }

}  // namespace

QFont ToQFont(const TFont& Font) {
  QFont F = UnsizedQFont(Font);
  if (Font.Height() < 0)
    F.setPixelSize(-Font.Height());
  else if (Font.Height() > 0)
    F.setPixelSize(PixelSizeForCellHeight(F, Font.Height()));
  else
    F.setPixelSize(DefaultCharacterHeight);
  return F;
}

const QFont& CanvasQFont(const TCanvas& Canvas) {
  RefreshFontCache(Canvas);
  return Canvas.Private().CachedFont;
}

const QFontMetrics& CanvasMetrics(const TCanvas& Canvas) {
  RefreshFontCache(Canvas);
  return *Canvas.Private().CachedMetrics;
}

int CanvasLineHeight(const TCanvas& Canvas) {
  RefreshFontCache(Canvas);
  return Canvas.Private().LineHeight;
}

int CanvasLineAscent(const TCanvas& Canvas) {
  RefreshFontCache(Canvas);
  return Canvas.Private().LineAscent;
}

QColor ToQColor(TColor Color) {
  const TColor C = ColorToRGB(Color);
  return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

TCanvasBinding::TCanvasBinding(TCanvas& Canvas, QPainter& Painter)
    : FCanvas(Canvas), FPrevious(Canvas.Private().Painter) {
  Canvas.Private().Painter = &Painter;
}

TCanvasBinding::~TCanvasBinding() { FCanvas.Private().Painter = FPrevious; }

TCanvas::TCanvas() : FImpl(std::make_unique<Impl>()) {}

TCanvas::~TCanvas() = default;

int TCanvas::TextWidth(const std::string& Text) const {
  QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  // Qt would advance a tab to its own tab stops; unexpanded, a tab is as wide as a blank.
  S.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return CanvasMetrics(*this).horizontalAdvance(S);
}

int TCanvas::TextHeight(const std::string&) const { return CanvasLineHeight(*this); }

bool TCanvas::Drawing() const { return FImpl->Painter != nullptr; }

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  QPainter* P = ActivePainter(*this);
  if (!P) return;
  const QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  const QFontMetrics& M = CanvasMetrics(*this);
  if (FBrush.Style() != bsClear)
    P->fillRect(QRect(X, Y, M.horizontalAdvance(S), CanvasLineHeight(*this)), ToQColor(FBrush.Color()));
  P->setFont(CanvasQFont(*this));
  P->setPen(ToQColor(FFont.Color()));
  P->drawText(QPoint(X, Y + CanvasLineAscent(*this)), S);
}

void TCanvas::FillRect(const TRect& R) {
  QPainter* P = ActivePainter(*this);
  // A clear brush is hollow: it paints nothing.
  if (!P || FBrush.Style() == bsClear || R.Width() <= 0 || R.Height() <= 0) return;
  P->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), ToQColor(FBrush.Color()));
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
  QPainter* P = ActivePainter(*this);
  if (!P || Points.size() < 2) return;
  const QColor Color = ToQColor(FPen.Color());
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

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (QPainter* P = ActivePainter(*this)) P->fillRect(QRect(X, Y, 1, 1), ToQColor(Color));
}

}  // namespace decor::platform
