// Grapheme clusters through Qt's text boundary finder, on a window of the text around the
// place asked for, so that cutting a long text costs nothing in proportion to its length. The
// window starts where no rule of clusters looks back across its start and grows while the
// cluster reaches its end, so a cluster comes out whole however long it is.

#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include "GraphemesPrivate.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace decor::platform {

namespace {

constexpr std::size_t Context = 64;

// A stretch of UTF-8 text as UTF-16, with the byte offset of every code unit and of its end.
struct TWindow {
  QString Text;
  std::vector<std::size_t> ByteAt;
  // The code unit that starts at byte Pos; -1 when none does.
  qsizetype UnitAt(std::size_t Pos) const {
    const auto It = std::lower_bound(ByteAt.begin(), ByteAt.end(), Pos);
    if (It == ByteAt.end() || *It != Pos) return -1;
    return static_cast<qsizetype>(It - ByteAt.begin());
  }
};

// The code point of C; a stray byte reads as U+FFFD, as Qt reads it.
char32_t CodeOf(const TUtf8Char& C) { return C.Code == TUtf8Char::NoCodePoint ? 0xFFFD : C.Code; }

TWindow WindowOf(std::string_view Text, std::size_t From, std::size_t To) {
  TWindow W;
  W.Text.reserve(static_cast<qsizetype>(To - From));
  W.ByteAt.reserve(To - From + 1);
  std::size_t I = From;
  while (I < To) {
    const TUtf8Char C = Utf8Decode(Text, I);
    const char32_t Code = CodeOf(C);
    if (QChar::requiresSurrogates(Code)) {
      W.Text += QChar(QChar::highSurrogate(Code));
      W.Text += QChar(QChar::lowSurrogate(Code));
      W.ByteAt.push_back(I);
    } else {
      W.Text += QChar(static_cast<char16_t>(Code));
    }
    W.ByteAt.push_back(I);
    I += C.Length;
  }
  W.ByteAt.push_back(I);  // the end of the window
  return W;
}

// Whether the code point is of a script written without blanks between words.
bool IsWideScript(char32_t Code) {
  switch (QChar::script(Code)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi: return true;
    default: return false;
  }
}

// Whether S holds a character of such a script.
bool HasWideScript(const QString& S) {
  for (qsizetype I = 0; I < S.size(); ++I) {
    const char16_t U = S[I].unicode();
    if (U < 0x1100) continue;  // nothing of those scripts lies below
    if (QChar::isHighSurrogate(U) && I + 1 < S.size()) {
      if (IsWideScript(QChar::surrogateToUcs4(U, S[I + 1].unicode()))) return true;
      ++I;
    } else if (IsWideScript(U)) {
      return true;
    }
  }
  return false;
}

// The code points that end and that start at code unit I of S.
char32_t CodeBefore(const QString& S, qsizetype I) {
  const char16_t U = S[I - 1].unicode();
  if (QChar::isLowSurrogate(U) && I >= 2 && S[I - 2].isHighSurrogate())
    return QChar::surrogateToUcs4(S[I - 2].unicode(), U);
  return U;
}
char32_t CodeAt(const QString& S, qsizetype I) {
  const char16_t U = S[I].unicode();
  if (QChar::isHighSurrogate(U) && I + 1 < S.size())
    return QChar::surrogateToUcs4(U, S[I + 1].unicode());
  return U;
}

// Whether Finder (the line breaks of S) has a break of a wide script between I - 1 and I.
bool WideBreak(QTextBoundaryFinder& Finder, const QString& S, qsizetype I) {
  if (I <= 0 || I >= S.size()) return false;
  if (!IsWideScript(CodeBefore(S, I)) && !IsWideScript(CodeAt(S, I))) return false;
  Finder.setPosition(I);
  return Finder.isAtBoundary() &&
         (Finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity);
}

// Whether bytes of UTF-8 Text in [From, To) may encode a character of those scripts (all lie at
// U+1100 and above: lead bytes 0xE1 and up).
bool MayHoldWideScript(std::string_view Text, std::size_t From, std::size_t To) {
  for (std::size_t I = From; I < std::min(To, Text.size()); ++I)
    if (static_cast<unsigned char>(Text[I]) >= 0xE1) return true;
  return false;
}

bool AsciiAround(std::string_view Text, std::size_t Pos) {
  // An ASCII character is a cluster of its own unless a combining character follows it.
  const std::size_t From = Pos > 0 ? Pos - 1 : 0;
  const std::size_t To = std::min(Text.size(), Pos + 2);
  for (std::size_t I = From; I < To; ++I)
    if (static_cast<unsigned char>(Text[I]) >= 0x80 || Text[I] == '\r') return false;
  return true;
}

bool IsRegionalIndicator(char32_t Code) { return Code >= 0x1F1E6 && Code <= 0x1F1FF; }

// Whether a character neither joins the one before it nor lets a rule look back past it: no
// mark, joiner or other format character, regional indicator, emoji modifier, conjoining jamo,
// prepended sign, CR or LF. Where two such characters meet, a cluster starts whatever came
// before. Too strict is safe (the window only starts further back).
bool JoinsNothing(char32_t Code) {
  if (Code < 0x80) return Code != '\r' && Code != '\n';
  if ((Code >= 0x1100 && Code <= 0x11FF) || (Code >= 0xA960 && Code <= 0xA97F) ||
      (Code >= 0xD7B0 && Code <= 0xD7FF))
    return false;  // conjoining jamo
  if (IsRegionalIndicator(Code) || (Code >= 0x1F3FB && Code <= 0x1F3FF)) return false;
  // Thai and Lao SARA AM and the half-width sound marks join as marks, written as letters;
  // Malayalam dot reph and letters of the Brahmi-derived scripts of the supplementary plane
  // are prepended to what follows.
  if (Code == 0x0E33 || Code == 0x0EB3 || Code == 0xFF9E || Code == 0xFF9F || Code == 0x0D4E ||
      (Code >= 0x11000 && Code <= 0x11FFF))
    return false;
  switch (QChar::category(Code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: return false;
    default: return true;
  }
}

char32_t CodePointAt(std::string_view Text, std::size_t Pos) {
  return CodeOf(Utf8Decode(Text, Pos));
}

// A place at or before byte Pos where the clusters of the text and those of the text from
// there on agree: two characters that join nothing meet there, or an even number of regional
// indicators (which pair from the start of their run) lies between it and their run's start.
std::size_t CleanStart(std::string_view Text, std::size_t Pos) {
  std::size_t At = Utf8CharStart(Text, Pos);
  while (At > 0) {
    const std::size_t Before = Utf8CharStart(Text, At - 1);
    const char32_t Code = CodePointAt(Text, At);
    if (IsRegionalIndicator(Code)) {
      std::size_t RunStart = At;
      std::size_t Count = 0;  // indicators in [RunStart, At)
      while (RunStart > 0) {
        const std::size_t Previous = Utf8CharStart(Text, RunStart - 1);
        if (!IsRegionalIndicator(CodePointAt(Text, Previous))) break;
        RunStart = Previous;
        ++Count;
      }
      // Indicators are four bytes long; the pair that holds At starts an even count in.
      const std::size_t PairStart = At - 4 * (Count % 2);
      if (PairStart > RunStart) return PairStart;
      if (RunStart == 0) return 0;
      At = Utf8CharStart(Text, RunStart - 1);
      continue;
    }
    if (JoinsNothing(Code) && JoinsNothing(CodePointAt(Text, Before))) return At;
    At = Before;
  }
  return 0;
}

}  // namespace

TGrapheme GraphemeAt(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size()) return {Text.size(), Text.size()};
  if (AsciiAround(Text, Pos)) return {Pos, Pos + 1};
  const std::size_t From = CleanStart(Text, Pos > Context ? Pos - Context : 0);
  std::size_t To = std::min(Text.size(), Pos + Context);
  for (;;) {
    const TWindow W = WindowOf(Text, From, To);
    CountScannedText(static_cast<long long>(W.ByteAt.back() - From));
    std::size_t Start = From;
    std::size_t End = W.ByteAt.back();
    QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, W.Text);
    for (qsizetype Boundary = Finder.toNextBoundary(); Boundary >= 0;
         Boundary = Finder.toNextBoundary()) {
      const std::size_t Byte = W.ByteAt[static_cast<std::size_t>(Boundary)];
      if (Byte > Pos) {
        End = Byte;
        break;
      }
      Start = Byte;
    }
    // The window's end is a boundary to the finder alone: a cluster that reaches it may go
    // on, and is looked at again in a window twice as long.
    if (End < W.ByteAt.back() || End == Text.size()) return {Start, End};
    To = std::min(Text.size(), End + (End - From));
  }
}

bool WideScriptBreakAt(std::string_view Text, std::size_t Pos) {
  if (Pos == 0 || Pos >= Text.size() || !MayHoldWideScript(Text, Pos > 4 ? Pos - 4 : 0, Pos + 4))
    return false;
  const TWindow W = WindowOf(Text, Utf8CharStart(Text, Pos > Context ? Pos - Context : 0),
                             std::min(Text.size(), Pos + Context));
  const qsizetype Unit = W.UnitAt(Pos);
  if (Unit < 0) return false;  // inside a character
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Line, W.Text);
  return WideBreak(Finder, W.Text, Unit);
}

std::size_t LastWideScriptBreak(std::string_view Text, std::size_t Before) {
  Before = std::min(Before, Text.size());
  if (!MayHoldWideScript(Text, 0, Before + 4)) return std::string_view::npos;
  // The rules look at a few characters behind a place: the window reaches a little further.
  const TWindow W = WindowOf(Text, 0, Utf8CharStart(Text, std::min(Text.size(), Before + 16)));
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Line, W.Text);
  for (qsizetype Unit = W.Text.size(); Unit > 0; --Unit) {
    if (W.ByteAt[static_cast<std::size_t>(Unit)] > Before) continue;
    if (WideBreak(Finder, W.Text, Unit)) return W.ByteAt[static_cast<std::size_t>(Unit)];
  }
  return std::string_view::npos;
}

TWideScriptBreaks::TWideScriptBreaks(const QString& S) : FText(S) {
  if (HasWideScript(S)) FFinder.emplace(QTextBoundaryFinder::Line, S);
}

bool TWideScriptBreaks::At(qsizetype I) const { return FFinder && WideBreak(*FFinder, FText, I); }

TClusters::TClusters(const QString& S) : FSize(S.size()), FFinder(QTextBoundaryFinder::Grapheme, S) {
  CountScannedText(S.size());
}

qsizetype TClusters::StartAt(qsizetype K) {
  if (K <= 0 || K >= FSize) return K;
  FFinder.setPosition(K);
  if (FFinder.isAtBoundary()) return K;
  const qsizetype Previous = FFinder.toPreviousBoundary();
  return Previous < 0 ? 0 : Previous;
}

qsizetype TClusters::EndFrom(qsizetype I) {
  if (I >= FSize) return FSize;
  FFinder.setPosition(I);
  const qsizetype Next = FFinder.toNextBoundary();
  return Next < 0 ? FSize : Next;
}

}  // namespace decor::platform
