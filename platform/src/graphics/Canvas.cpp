#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include <DecorLabel/platform/core/Utf8.h>

#include "CanvasPrivate.h"

#include <QColor>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRect>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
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
constexpr double SafeExtent = 1 << 23;

template <class TMetrics>
double WidestAdvance(const TMetrics& Metrics) {
  return std::max(1.0, 2.0 * Metrics.maxWidth());
}

template <class TMetrics>
double AdvanceInPieces(const TMetrics& Metrics, const QString& S) {
  const double Widest = WidestAdvance(Metrics);
  if (static_cast<double>(S.size()) * Widest < SafeExtent) return Advance(Metrics, S);
  const auto Piece = std::max<qsizetype>(2, static_cast<qsizetype>(SafeExtent / Widest));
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

// Whether the font's layout tables hold no feature but kerning (which is off), so that Qt's
// shaping neither substitutes nor moves a glyph: OpenType's GSUB holds none and GPOS none but
// "kern", and there is no AAT morphing table.
bool OnlyKerningFeatures(const QRawFont& Raw) {
  if (!Raw.fontTable("morx").isEmpty() || !Raw.fontTable("mort").isEmpty()) return false;
  for (const char* Name : {"GSUB", "GPOS"}) {
    const QByteArray Table = Raw.fontTable(Name);
    if (Table.isEmpty()) continue;
    const auto U16 = [&](qsizetype At) {
      return At + 2 <= Table.size()
                 ? static_cast<qsizetype>(static_cast<unsigned char>(Table[At]) << 8 |
                                          static_cast<unsigned char>(Table[At + 1]))
                 : -1;
    };
    // The header's feature list offset follows its version and script list offset; the list
    // is a count and records of a tag and an offset (6 bytes).
    const qsizetype List = U16(6);
    const qsizetype Count = List < 0 ? -1 : U16(List);
    if (Count < 0 || List + 2 + 6 * Count > Table.size()) return false;
    for (qsizetype I = 0; I < Count; ++I)
      if (std::string_view(Name) == "GSUB" || Table.mid(List + 2 + 6 * I, 4) != "kern") return false;
  }
  return true;
}

// The states of a face's direct characters besides their advances.
constexpr int NotDirect = -1;
constexpr int NotAskedYet = -2;

// Whether the font of Face substitutes or positions no glyph: asked once per font file (family
// and style), as every size reads the same tables.
bool LaysOutNoGlyphs(const TFontFace& Face) {
  using TKey = std::tuple<QString, QString, int, bool>;
  static std::map<TKey, bool> Found;
  const TKey Key{Face.Raw.familyName(), Face.Raw.styleName(), Face.Raw.weight(),
                 Face.Raw.style() != QFont::StyleNormal};
  auto It = Found.find(Key);
  if (It == Found.end()) It = Found.emplace(Key, OnlyKerningFeatures(Face.Raw)).first;
  return It->second;
}

// Which characters of the face may be direct, and what draws them (see TFontFace).
void SetDirectGlyphs(TFontFace& Face) {
  Face.Direct64.fill(NotDirect);
  Face.DirectFont = Face.Font;
  Face.DirectFont.setStyleStrategy(
      QFont::StyleStrategy(Face.Font.styleStrategy() | QFont::PreferNoShaping));
  Face.Raw = QRawFont::fromFont(Face.Font);
  if (!Face.Raw.isValid() || !LaysOutNoGlyphs(Face)) return;
  // drawText centres the underline on the middle of the pixel below the font's underline
  // position rounded away from the baseline, kept within the descent, and the strike-out line
  // a third of the ascent above the baseline.
  const QFontMetricsF& M = Face.ExactMetrics;
  Face.UnderlineY = std::ceil(M.underlinePos()) + 0.5;
  if (M.underlinePos() <= M.descent())
    Face.UnderlineY = std::min(Face.UnderlineY, M.descent() - 0.5);
  Face.StrikeOutY = -M.ascent() / 3;
  Face.LineWidth = M.lineWidth();
  // Control characters and the soft hyphen, which shaping hides, are no glyphs side by side.
  for (char16_t C = 0x20; C < DirectGlyphsEnd; ++C)
    if ((C < 0x7F || C >= 0xA0) && C != 0xAD) Face.Direct64[C] = NotAskedYet;
  const double Widest = std::max(WidestAdvance(Face.Metrics), WidestAdvance(Face.ExactMetrics));
  Face.LongestPiece = static_cast<qsizetype>(std::ceil(SafeExtent / Widest)) - 1;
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
    auto Face = std::make_shared<TFontFace>(F);
    Face->XAdvance = Face->Metrics.horizontalAdvance(QLatin1Char('x'));
    SetLineBox(*Face);
    SetDirectGlyphs(*Face);
    It = Faces.emplace(std::move(Key), std::move(Face)).first;
  }
  return It->second;
}

}  // namespace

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

int DirectCharAdvance64(const TFontFace& Face, char32_t C) {
  if (C >= DirectGlyphsEnd) return NotDirect;
  int& Advance = Face.Direct64[C];
  if (Advance == NotAskedYet) {
    // A character the font lacks comes from another font, which may shape it.
    const QList<quint32> Glyph = Face.Raw.glyphIndexesForString(QString(QChar(C)));
    Face.DirectGlyphs[C] = Glyph.value(0);
    // The glyph's box in whole pixels, as Qt renders it at a whole pixel; placed between
    // pixels, its ink moves right by less than one.
    const QRectF Box = Face.Raw.boundingRect(Glyph.value(0));
    Face.DirectInk[C] = QRect(QPoint(static_cast<int>(std::floor(Box.left())),
                                     static_cast<int>(std::floor(Box.top()))),
                              QPoint(static_cast<int>(std::ceil(Box.right())),
                                     static_cast<int>(std::ceil(Box.bottom())) - 1));
    Advance = Glyph.value(0) != 0 && Face.Raw.supportsCharacter(C)
                  ? static_cast<int>(std::lround(Face.ExactMetrics.horizontalAdvance(QChar(C)) * 64))
                  : NotDirect;
  }
  return Advance;
}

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

namespace {

// The advance of S in 1/64 pixel when all its characters are direct in Face (S no longer than
// one piece); nothing otherwise. Counted as measured, as the font engine's measuring is.
std::optional<long long> DirectAdvance64(const TFontFace& Face, QStringView S) {
  if (S.size() > Face.LongestPiece) return {};
  long long Sum = 0;
  for (const QChar C : S) {
    const int Advance = DirectCharAdvance64(Face, C.unicode());
    if (Advance < 0) return {};
    Sum += Advance;
  }
  MeasuredLength.fetch_add(S.size(), std::memory_order_relaxed);
  return Sum;
}

// The same for UTF-8, a tab as wide as a blank (as TCanvas::TextWidth measures it).
std::optional<long long> DirectAdvance64(const TFontFace& Face, std::string_view Text) {
  if (static_cast<qsizetype>(Text.size()) > Face.LongestPiece) return {};
  long long Sum = 0;
  long long Characters = 0;
  for (std::size_t I = 0; I < Text.size(); ++I, ++Characters) {
    unsigned C = static_cast<unsigned char>(Text[I]);
    if (C == '\t') {
      C = ' ';
    } else if (C >= 0x80) {
      // The direct characters above ASCII take two bytes, led by C2 to C5.
      if (C < 0xC2 || C > 0xC5 || I + 1 == Text.size() ||
          (static_cast<unsigned char>(Text[I + 1]) & 0xC0) != 0x80)
        return {};
      C = (C & 0x1F) << 6 | (static_cast<unsigned char>(Text[++I]) & 0x3F);
    }
    const int Advance = DirectCharAdvance64(Face, C);
    if (Advance < 0) return {};
    Sum += Advance;
  }
  MeasuredLength.fetch_add(Characters, std::memory_order_relaxed);
  return Sum;
}

// Rounded as Qt rounds its 26.6 sums: halves up.
int Rounded64(long long Advance64) { return ClampExtent((Advance64 + 32) >> 6); }

}  // namespace

int TextAdvance(const TFontFace& Face, const QString& S) {
  if (const auto Direct = DirectAdvance64(Face, S)) return Rounded64(*Direct);
  return ClampExtent(static_cast<long long>(AdvanceInPieces(Face.Metrics, S)));
}

qreal TextAdvanceF(const TFontFace& Face, const QString& S) {
  if (const auto Direct = DirectAdvance64(Face, S)) return static_cast<qreal>(*Direct) / 64;
  return AdvanceInPieces(Face.ExactMetrics, S);
}

std::optional<TDirectRun> DirectRun(const TFontFace& Face, QPoint At, QStringView S) {
  if (S.size() > Face.LongestPiece) return {};
  TDirectRun Run{S.toString(), At, {}, 0, {}};
  const bool Decorated = Face.Font.underline() || Face.Font.strikeOut();
  QList<quint32> Glyphs;
  QList<QPointF> Places;
  Glyphs.reserve(S.size());
  Places.reserve(S.size());
  // Each glyph where the advances before it end, as exact as Qt's own sums.
  long long X = 0;
  for (const QChar C : S) {
    const int Advance = DirectCharAdvance64(Face, C.unicode());
    if (Advance < 0) return {};
    Glyphs.push_back(Face.DirectGlyphs[C.unicode()]);
    Places.push_back(QPointF(static_cast<qreal>(X) / 64, 0));
    const QRect Ink = Face.DirectInk[C.unicode()].translated(At.x() + static_cast<int>(X >> 6), At.y());
    Run.Ink |= Ink.adjusted(0, 0, (X & 63) != 0 ? 1 : 0, 0);
    X += Advance;
  }
  if (Decorated) {
    // The lines run from the whole pixel at the start to the one at the end of the advances,
    // as thick as the font says, near their places below and in the letters: a pixel more
    // each way vertically holds their rounding.
    Run.LineLength = static_cast<int>(X >> 6);
    const QFontMetricsF& M = Face.ExactMetrics;
    const qreal Half = M.lineWidth() / 2 + 1;
    const qreal Top = std::min({M.underlinePos(), -M.strikeOutPos(), -M.ascent() / 3}) - Half;
    const qreal Bottom = std::max(M.underlinePos() + 1, M.descent()) + Half;
    Run.Ink |= QRect(QPoint(At.x(), At.y() + static_cast<int>(std::floor(Top))),
                     QPoint(At.x() + static_cast<int>((X + 63) >> 6), At.y() + static_cast<int>(std::ceil(Bottom))));
  }
  Run.Glyphs.setRawFont(Face.Raw);
  Run.Glyphs.setGlyphIndexes(Glyphs);
  Run.Glyphs.setPositions(Places);
  return Run;
}

void DrawDirect(QPainter& P, const TFontFace& Face, const TDirectRun& Run) {
  const bool Underline = Face.Font.underline();
  const bool StrikeOut = Face.Font.strikeOut();
  // Lines drawn here match drawText's to the pixel on painters that do not scale (compared
  // over both renderings, many sizes, styles and subpixel offsets); on the others drawText
  // draws the text, shaped without shaping.
  if ((Underline || StrikeOut) && P.deviceTransform().type() > QTransform::TxTranslate) {
    P.setFont(Face.DirectFont);
    P.drawText(Run.At, Run.Text);
    return;
  }
  P.drawGlyphRun(Run.At, Run.Glyphs);
  if (!Underline && !StrikeOut) return;
  // The glyphs first, then the underline, then the strike-out line, as drawText does.
  const QPen Text = P.pen();
  QPen Line = Text;
  Line.setStyle(Qt::SolidLine);
  Line.setWidthF(Face.LineWidth);
  Line.setCapStyle(Qt::FlatCap);
  P.setPen(Line);
  const qreal Left = Run.At.x();
  const qreal Right = Run.At.x() + Run.LineLength;
  auto DrawLineAt = [&](qreal Y) {
    P.drawLine(QLineF(Left, Run.At.y() + Y, Right, Run.At.y() + Y));
  };
  if (Underline) DrawLineAt(Face.UnderlineY);
  if (StrikeOut) DrawLineAt(Face.StrikeOutY);
  P.setPen(Text);
}

int TCanvas::TextWidth(std::string_view Text) const {
  const TFontFace& Face = CanvasFace(*this);
  if (const auto Direct = DirectAdvance64(Face, Text)) return Rounded64(*Direct);
  QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
  // Qt would advance a tab to its own tab stops; unexpanded, a tab is as wide as a blank.
  S.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return TextAdvance(Face, S);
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
  P->setPen(ToQColor(FImpl->FFont.Color()));
  const QPoint Baseline(X, Y + CanvasLineAscent(*this));
  if (const auto Run = DirectRun(CanvasFace(*this), Baseline, S)) return DrawDirect(*P, CanvasFace(*this), *Run);
  P->setFont(CanvasQFont(*this));
  P->setLayoutDirection(Qt::LeftToRight);
  P->drawText(Baseline, S);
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
  // Pixels are collected into horizontal or vertical runs so that a straight edge is one fill.
  QRect Run;
  auto Flush = [&] {
    if (!Run.isEmpty()) P->fillRect(Run, Color);
    Run = QRect();
  };
  auto Plot = [&](int X, int Y) {
    if (!Run.isEmpty() && Run.height() == 1 && Y == Run.top()) {
      if (X == Run.left() + Run.width()) return Run.setWidth(Run.width() + 1);
      if (X == Run.left() - 1) return Run.setLeft(X);
    }
    if (!Run.isEmpty() && Run.width() == 1 && X == Run.left()) {
      if (Y == Run.top() + Run.height()) return Run.setHeight(Run.height() + 1);
      if (Y == Run.top() - 1) return Run.setTop(Y);
    }
    Flush();
    Run = QRect(X, Y, 1, 1);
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
