#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "CanvasPrivate.h"
#include "GraphemesPrivate.h"

#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

// Choices made where the contract leaves room, kept stable by the tests:
// - A line break (CR, LF, CR LF or LF CR) always starts a new line, so N breaks give N + 1
//   lines; with DT_SINGLELINE each CR and each LF is drawn as a blank.
// - Every character marked with a single "&" is underlined; a lone "&" at the end of a line
//   is dropped.
// - A line wrapped by DT_WORDBREAK ends before the blanks at the break and the next line
//   starts after them; blanks that start a line of the text are kept. Blanks at the end of a
//   line of the text are kept when they fit and dropped when they do not.
// - Ellipses are applied to each drawn line (after wrapping) that is wider than the
//   rectangle, in calculate mode too, so what is measured is what is drawn.
// - DT_PATH_ELLIPSIS on a line without "/" or "\" cuts its end like DT_END_ELLIPSIS; when even
//   "..." and the part after the last separator do not fit, that text is cut at its end.
// - Tab stops are counted from the start of each line, before alignment.

namespace decor::platform {

namespace {

const QString Ellipsis = QStringLiteral("...");

// One line as drawn: its characters after prefix processing, wrapping and elision, the
// positions of its underlined characters, and its width once measured.
struct TTextLine {
  QString Text;
  std::vector<qsizetype> Marks;
  int Width = -1;
};

// Lays out lines the way they are drawn: each tab-free piece advances as TCanvas::TextWidth
// measures it, and an expanded tab moves on to the next stop (every 8 widths of "x").
class TLineMeasure {
 public:
  // Origin: where the tab stops are counted from, that many pixels left of the text's start.
  TLineMeasure(const TFontFace& Face, bool ExpandTabs, int Origin = 0)
      : FFace(Face),
        FTabStop(ExpandTabs ? std::max(1, 8 * Face.XAdvance) : 0),
        FOrigin(FTabStop ? Origin : 0) {}

  // Calls Piece(From, To, X) for every tab-free piece of S[From, To) laid out from X and
  // returns the x after the last character (unless only the pieces are wanted: the last one
  // is then not measured).
  template <class F>
  int Walk(const QString& S, qsizetype From, qsizetype To, int X, F&& Piece,
           bool PiecesOnly = false) const {
    while (From < To) {
      // Only the piece is searched: a wrapped paragraph walks many short pieces of one line.
      qsizetype Tab = To;
      if (FTabStop) {
        const qsizetype At = QStringView(S).sliced(From, To - From).indexOf(QLatin1Char('\t'));
        CountScannedText(At < 0 ? To - From : At + 1);
        if (At >= 0) Tab = From + At;
      }
      if (Tab > From) {
        Piece(From, Tab, X);
        if (PiecesOnly && Tab == To) break;
        X = ClampExtent(static_cast<long long>(X) + PieceWidth(S, From, Tab));
      }
      if (Tab < To) {
        X = ClampExtent(NextTabStop(X, FTabStop));
        ++Tab;
      }
      From = Tab;
    }
    return X;
  }

  int Advance(const QString& S, qsizetype From, qsizetype To, int X) const {
    return Walk(S, From, To, X, [](qsizetype, qsizetype, int) {});
  }
  int Width(const QString& S) const {
    return ClampExtent(static_cast<long long>(Advance(S, 0, S.size(), FOrigin)) - FOrigin);
  }
  // Calls Piece(From, To, X) for every tab-free piece of S, X from the text's start.
  template <class F>
  void Pieces(const QString& S, F&& Piece) const {
    Walk(
        S, 0, S.size(), FOrigin,
        [&](qsizetype From, qsizetype To, int X) { Piece(From, To, X - FOrigin); }, true);
  }
  int Width(TTextLine& Line) const {
    if (Line.Width < 0) Line.Width = Width(Line.Text);
    return Line.Width;
  }
  // Width(S.first(K)) for each of the ascending offsets At, none on a tab, in one walk along
  // S: each piece between two offsets is measured once, unrounded, and the sum rounded as the
  // prefix's width is (without kerning, advances add up).
  std::vector<int> Offsets(const QString& S, const std::vector<qsizetype>& At) const {
    std::vector<int> Xs;
    Xs.reserve(At.size());
    auto Next = At.begin();
    Walk(
        S, 0, S.size(), FOrigin,
        [&](qsizetype From, qsizetype To, int X) {
          qreal Advance = 0;
          for (qsizetype Last = From; Next != At.end() && *Next < To; Last = *Next++) {
            Advance += TextAdvanceF(FFace, S.sliced(Last, *Next - Last));
            Xs.push_back(ClampExtent(static_cast<long long>(X) + qRound(Advance)) - FOrigin);
          }
        },
        true);
    return Xs;
  }

 private:
  int PieceWidth(const QString& S, qsizetype From, qsizetype To) const {
    if (From == 0 && To == S.size()) return TextAdvance(FFace, S);
    return TextAdvance(FFace, S.sliced(From, To - From));
  }

  const TFontFace& FFace;
  int FTabStop;
  int FOrigin;
};

// The lines of the text: CR, LF, CR LF and LF CR each end one.
std::vector<QString> SplitLines(const QString& Text, bool SingleLine) {
  std::vector<QString> Lines;
  if (SingleLine) {
    QString Line = Text;
    Line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Lines.push_back(std::move(Line));
    return Lines;
  }
  qsizetype Start = 0;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text[I];
    if (C != QLatin1Char('\r') && C != QLatin1Char('\n')) continue;
    Lines.push_back(Text.sliced(Start, I - Start));
    const QChar Partner = C == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
    if (I + 1 < Text.size() && Text[I + 1] == Partner) ++I;
    Start = I + 1;
  }
  Lines.push_back(Text.sliced(Start));
  return Lines;
}

// Removes the "&" marks: "&&" stands for one "&", "&x" underlines x (unless Underline is off).
TTextLine TakePrefixes(const QString& Line, bool Underline) {
  TTextLine Result;
  Result.Text.reserve(Line.size());
  for (qsizetype I = 0; I < Line.size(); ++I) {
    if (Line[I] != QLatin1Char('&')) {
      Result.Text.append(Line[I]);
      continue;
    }
    if (I + 1 == Line.size()) break;
    if (Line[I + 1] == QLatin1Char('&')) {
      Result.Text.append(QLatin1Char('&'));
      ++I;
    } else if (Underline) {
      Result.Marks.push_back(Result.Text.size());
    }
  }
  return Result;
}

}  // namespace

QString WithoutPrefixes(const QString& Text) { return TakePrefixes(Text, false).Text; }

QString CaptionAsRead(const std::string& Caption, bool Accelerators) {
  const QString Text = QString::fromStdString(Caption);
  return (Accelerators ? WithoutPrefixes(Text) : Text).trimmed();
}

char32_t AcceleratorOf(const QString& Text) {
  // Only the first character a single "&" marks is read ("&&" stands for one "&"): a label
  // asks on every change of its caption, however long that is.
  for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
    if (Text[I] != QLatin1Char('&')) continue;
    if (Text[I + 1] == QLatin1Char('&')) {
      ++I;
      continue;
    }
    const qsizetype Length = Text[I + 1].isHighSurrogate() && I + 2 < Text.size() ? 2 : 1;
    return Text.sliced(I + 1, Length).toLower().toUcs4().value(0);
  }
  return 0;
}

namespace {

TTextLine Slice(const TTextLine& Line, qsizetype From, qsizetype To) {
  TTextLine Result;
  Result.Text = Line.Text.sliced(From, To - From);
  // Marks ascend: a piece of a line with many visits only its own (the marks read count as
  // text scanned).
  const auto First = std::lower_bound(Line.Marks.begin(), Line.Marks.end(), From);
  for (auto M = First; M != Line.Marks.end() && *M < To; ++M) Result.Marks.push_back(*M - From);
  CountScannedText(static_cast<long long>(Result.Marks.size()) + 1);
  return Result;
}

qsizetype SkipBlanks(const QString& S, qsizetype I) {
  while (I < S.size() && S[I] == QLatin1Char(' ')) ++I;
  return I;
}

// A word ends at a blank, or where a script written without blanks may break.
qsizetype SkipWord(const QString& S, qsizetype I, const TWideScriptBreaks& Breaks) {
  const qsizetype Start = I;
  while (I < S.size() && S[I] != QLatin1Char(' ') && !(I > Start && Breaks.At(I))) ++I;
  return I;
}

// Breaks a line at blanks (and between the characters of scripts written without blanks) into
// pieces no wider than Limit; a word wider than Limit stays whole.
// The pieces' widths are summed word by word to decide and measured once as a whole to check,
// so a long line costs time in proportion to its length.
void WrapLine(const TTextLine& Line, const TLineMeasure& Measure, int Limit,
              std::vector<TTextLine>& Out) {
  const QString& S = Line.Text;
  const qsizetype Length = S.size();
  if (Length == 0) {
    Out.push_back(Line);
    return;
  }
  const TWideScriptBreaks Breaks(S);
  qsizetype Start = 0;
  while (Start < Length) {
    // Word ends that may end this piece; the first word always stays, whatever its width.
    std::vector<qsizetype> Ends{SkipWord(S, SkipBlanks(S, Start), Breaks)};
    int X = Measure.Advance(S, Start, Ends.back(), 0);
    const int FirstWordWidth = X;
    while (Ends.back() < Length) {
      const qsizetype WordStart = SkipBlanks(S, Ends.back());
      const qsizetype WordEnd = SkipWord(S, WordStart, Breaks);
      const int Next = Measure.Advance(S, Ends.back(), WordEnd, X);
      if (Next > Limit) break;
      Ends.push_back(WordEnd);
      X = Next;
    }
    TTextLine Piece = Slice(Line, Start, Ends.back());
    Piece.Width = Ends.size() == 1 ? FirstWordWidth : Measure.Width(Piece.Text);
    // Summed widths can differ from the whole by rounding: give back words until it fits.
    while (Piece.Width > Limit && Ends.size() > 1) {
      Ends.pop_back();
      Piece = Slice(Line, Start, Ends.back());
      Piece.Width = Measure.Width(Piece.Text);
    }
    Out.push_back(std::move(Piece));
    Start = SkipBlanks(S, Ends.back());
  }
}

// The largest K in [0, Count) for which Fits(K), given that Fits holds for every K below one
// for which it holds. Probes grow from the start, so a long line that is cut early is cheap.
template <class F>
qsizetype LargestFitting(qsizetype Count, F&& Fits) {
  qsizetype Low = 0;
  qsizetype High = 1;
  while (High < Count && Fits(High)) {
    Low = High;
    High = std::min(2 * High, Count);
  }
  while (High - Low > 1) {
    const qsizetype Middle = Low + (High - Low) / 2;
    (Fits(Middle) ? Low : High) = Middle;
  }
  return Low;
}

void ElideEnd(TTextLine& Line, const TLineMeasure& Measure, int Limit) {
  if (Line.Text.isEmpty() || Measure.Width(Line) <= Limit) return;
  const QString& S = Line.Text;
  // A cut never parts a letter from its marks, nor an emoji sequence.
  const qsizetype Keep = TClusters(S).StartAt(LargestFitting(S.size(), [&](qsizetype K) {
    return Measure.Width(S.first(K) + Ellipsis) <= Limit;
  }));
  std::erase_if(Line.Marks, [Keep](qsizetype M) { return M >= Keep; });
  Line.Text = S.first(Keep) + Ellipsis;
  Line.Width = Measure.Width(Line.Text);
}

void ElidePath(TTextLine& Line, const TLineMeasure& Measure, int Limit) {
  if (Line.Text.isEmpty() || Measure.Width(Line) <= Limit) return;
  const QString& S = Line.Text;
  const qsizetype Separator =
      std::max(S.lastIndexOf(QLatin1Char('/')), S.lastIndexOf(QLatin1Char('\\')));
  if (Separator < 0) {
    ElideEnd(Line, Measure, Limit);
    return;
  }
  const QString Tail = Ellipsis + S.sliced(Separator);
  // Marks in the kept tail move to their place after the ellipsis.
  auto MoveTailMarks = [&](qsizetype Keep) {
    std::vector<qsizetype> Marks;
    for (qsizetype M : Line.Marks) {
      if (M < Keep) Marks.push_back(M);
      if (M >= Separator) Marks.push_back(M - Separator + Keep + Ellipsis.size());
    }
    Line.Marks = std::move(Marks);
  };
  if (Measure.Width(Tail) > Limit) {
    MoveTailMarks(0);
    Line.Text = Tail;
    Line.Width = -1;
    ElideEnd(Line, Measure, Limit);
    return;
  }
  const qsizetype Keep = TClusters(S).StartAt(LargestFitting(Separator, [&](qsizetype K) {
    return Measure.Width(S.first(K) + Tail) <= Limit;
  }));
  MoveTailMarks(Keep);
  Line.Text = S.first(Keep) + Tail;
  Line.Width = Measure.Width(Line.Text);
}

// How far the ink of an italic line's last character reaches past its advance (DT_HOLDINK).
// Upright text is measured by its advances alone.
int ItalicOverhang(const TCanvas& Canvas, const QString& Line) {
  if (Line.isEmpty() || !CanvasQFont(Canvas).italic()) return 0;
  const QChar Last = Line.back();
  if (Last.isSurrogate()) return 0;
  return std::max(0, -CanvasMetrics(Canvas).rightBearing(Last));
}

int AlignedLeft(const TRect& R, int Width, unsigned Format) {
  if (Format & DT_CENTER) return R.Left + (R.Width() - Width) / 2;
  if (Format & DT_RIGHT) return R.Right - Width;
  return R.Left;
}

void DrawLines(TCanvas& Canvas, QPainter& P, std::vector<TTextLine>& Lines,
               const TLineMeasure& Measure, const TRect& R, int Top, unsigned Format) {
  const TFontFace& Face = CanvasFace(Canvas);
  const int LineHeight = Face.LineHeight;
  const bool Opaque = Canvas.Brush().Style() != bsClear;
  const bool RightToLeft = (Format & DT_RTLREADING) != 0;
  P.save();
  // The rectangle clips only from the first thing drawn that may reach out of it: Qt blends a
  // glyph that touches the edge of a clip span by span, after building the clip's spans.
  // The ink of glyphs is known in whole pixels of an unscaled painter only.
  const QRect Clip(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height()));
  const bool Unscaled = P.deviceTransform().type() <= QTransform::TxTranslate;
  bool Clipped = (Format & DT_NOCLIP) != 0;
  auto ClipFor = [&](const QRect& Ink) {
    if (Clipped || (Unscaled && !Ink.isNull() && Clip.contains(Ink))) return;
    P.setClipRect(Clip, Qt::IntersectClip);
    Clipped = true;
  };
  P.setPen(ToQColor(Canvas.Font().Color()));
  // The paragraph reads from left to right unless asked otherwise, on widgets and pictures alike
  // (a painter on a picture would guess it from the text).
  P.setLayoutDirection(RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  auto DrawPiece = [&](QPoint At, const QString& Piece) {
    if (!RightToLeft) {
      if (const auto Run = DirectRun(Face, At, Piece)) {
        ClipFor(Run->Ink);
        return DrawDirect(P, Face, *Run);
      }
    }
    ClipFor({});
    P.setFont(Face.Font);
    P.drawText(At, Piece);
  };
  const bool Aligned = (Format & (DT_CENTER | DT_RIGHT)) != 0;
  int Y = Top;
  for (TTextLine& Line : Lines) {
    const int X = Aligned ? AlignedLeft(R, Measure.Width(Line), Format) : R.Left;
    if (Opaque) {
      const QRect Fill(X, Y, Measure.Width(Line), LineHeight);
      ClipFor(Fill);
      P.fillRect(Fill, ToQColor(Canvas.Brush().Color()));
    }
    const int Baseline = Y + Face.LineAscent;
    Measure.Pieces(Line.Text, [&](qsizetype From, qsizetype To, int PieceX) {
      DrawPiece(QPoint(X + PieceX, Baseline), From == 0 && To == Line.Text.size()
                                                  ? Line.Text
                                                  : Line.Text.sliced(From, To - From));
    });
    std::vector<qsizetype> Marks;
    for (qsizetype M : Line.Marks)
      if (M < Line.Text.size() && Line.Text[M] != QLatin1Char('\t')) Marks.push_back(M);
    if (!Marks.empty()) {
      // The marked character is drawn once more in the underlined font, so the mark sits
      // exactly where an underlined font puts its line. All marks of the line are placed in
      // one walk and their clusters found by one finder: a line of many marks costs no more
      // than twice its length.
      ClipFor({});
      QFont Underlined = Face.Font;
      Underlined.setUnderline(true);
      P.setFont(Underlined);
      const std::vector<int> Xs = Measure.Offsets(Line.Text, Marks);
      TClusters Clusters(Line.Text);
      for (std::size_t I = 0; I < Marks.size(); ++I)
        P.drawText(QPoint(X + Xs[I], Baseline),
                   Line.Text.sliced(Marks[I], Clusters.EndFrom(Marks[I]) - Marks[I]));
    }
    Y += LineHeight;
  }
  P.restore();
}

}  // namespace

int DrawText(TCanvas& Canvas, std::string_view Text, int Count, TRect& R, unsigned Format) {
  return DrawText(Canvas, Text, Count, R, Format, 0);
}

int DrawText(TCanvas& Canvas, std::string_view Text, int Count, TRect& R, unsigned Format,
             int TabOrigin) {
  std::size_t Length = Text.size();
  if (Count >= 0 && static_cast<std::size_t>(Count) < Length) {
    // Never keep the first bytes of a character whose last ones were cut off.
    Length = Utf8CharStart(Text, static_cast<std::size_t>(Count));
  }
  const QString All = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Length));

  const bool SingleLine = (Format & DT_SINGLELINE) != 0;
  const bool Underline = !(Format & DT_HIDEPREFIX);
  const int Limit = R.Width();
  const TLineMeasure Measure(CanvasFace(Canvas), (Format & DT_EXPANDTABS) != 0, TabOrigin);

  std::vector<TTextLine> Lines;
  for (QString& Source : SplitLines(All, SingleLine)) {
    // Unexpanded, a tab is as wide as a blank, as TCanvas::TextWidth measures it.
    if (!(Format & DT_EXPANDTABS)) Source.replace(QLatin1Char('\t'), QLatin1Char(' '));
    TTextLine Line;
    if (Format & DT_NOPREFIX)
      Line.Text = std::move(Source);
    else
      Line = TakePrefixes(Source, Underline);
    if ((Format & DT_WORDBREAK) && !SingleLine)
      WrapLine(Line, Measure, Limit, Lines);
    else
      Lines.push_back(std::move(Line));
  }
  if (Format & (DT_PATH_ELLIPSIS | DT_END_ELLIPSIS))
    for (TTextLine& Line : Lines) {
      if (Format & DT_PATH_ELLIPSIS)
        ElidePath(Line, Measure, Limit);
      else
        ElideEnd(Line, Measure, Limit);
    }

  const int Height = ClampExtent(static_cast<long long>(Lines.size()) * CanvasLineHeight(Canvas));
  if (Format & DT_CALCRECT) {
    int Widest = 0;
    for (TTextLine& Line : Lines)
      Widest = std::max(
          Widest, ClampExtent(static_cast<long long>(Measure.Width(Line)) +
                              ((Format & DT_HOLDINK) ? ItalicOverhang(Canvas, Line.Text) : 0)));
    R.Right = ClampExtent(static_cast<long long>(R.Left) + Widest);
    R.Bottom = ClampExtent(static_cast<long long>(R.Top) + Height);
    return Height;
  }

  int Top = R.Top;
  if (SingleLine && (Format & DT_VCENTER))
    Top += (R.Height() - Height) / 2;
  else if (SingleLine && (Format & DT_BOTTOM))
    Top = R.Bottom - Height;
  if (QPainter* P = CanvasAccess::Painter(Canvas))
    DrawLines(Canvas, *P, Lines, Measure, R, Top, Format);
  return Top - R.Top + Height;
}

}  // namespace decor::platform
