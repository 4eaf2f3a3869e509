// Grapheme clusters through Qt's text boundary finder, on a window of the text around the
// place asked for, so that cutting a long text costs nothing in proportion to its length.

#include <DecorLabel/platform/Graphemes.h>
#include <DecorLabel/platform/Utf8.h>

#include "GraphemesPrivate.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace decor::platform {

namespace {

constexpr std::size_t Context = 64;

bool AsciiAround(std::string_view Text, std::size_t Pos) {
  // An ASCII character is a cluster of its own unless a combining character follows it.
  const std::size_t From = Pos > 0 ? Pos - 1 : 0;
  const std::size_t To = std::min(Text.size(), Pos + 2);
  for (std::size_t I = From; I < To; ++I)
    if (static_cast<unsigned char>(Text[I]) >= 0x80 || Text[I] == '\r') return false;
  return true;
}

}  // namespace

TGrapheme GraphemeAt(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size()) return {Text.size(), Text.size()};
  if (AsciiAround(Text, Pos)) return {Pos, Pos + 1};
  const std::size_t From = Utf8CharStart(Text, Pos > Context ? Pos - Context : 0);
  const std::size_t To = std::min(Text.size(), Pos + Context);
  // The window as UTF-16, with the byte offset of every code unit.
  QString Window;
  std::vector<std::size_t> ByteAt;
  Window.reserve(static_cast<qsizetype>(To - From));
  ByteAt.reserve(To - From + 1);
  std::size_t I = From;
  while (I < To) {
    const TUtf8Char C = Utf8Decode(Text, I);
    const char32_t Code = C.Code == TUtf8Char::NoCodePoint ? 0xFFFD : C.Code;
    if (QChar::requiresSurrogates(Code)) {
      Window += QChar(QChar::highSurrogate(Code));
      Window += QChar(QChar::lowSurrogate(Code));
      ByteAt.push_back(I);
    } else {
      Window += QChar(static_cast<char16_t>(Code));
    }
    ByteAt.push_back(I);
    I += C.Length;
  }
  ByteAt.push_back(I);  // the end of the window
  std::size_t Start = Utf8CharStart(Text, Pos);
  std::size_t End = Start + Utf8CharLength(Text, Start);
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Window);
  for (qsizetype Boundary = 0; Boundary >= 0; Boundary = Finder.toNextBoundary()) {
    const std::size_t Byte = ByteAt[std::min(static_cast<std::size_t>(Boundary), ByteAt.size() - 1)];
    if (Byte <= Pos) Start = Byte;
    if (Byte > Pos) {
      End = Byte;
      break;
    }
  }
  return {Start, End};
}

qsizetype GraphemeStart(const QString& S, qsizetype K) {
  if (K <= 0 || K >= S.size()) return K;
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, S);
  Finder.setPosition(K);
  if (Finder.isAtBoundary()) return K;
  const qsizetype Previous = Finder.toPreviousBoundary();
  return Previous < 0 ? 0 : Previous;
}

qsizetype GraphemeEnd(const QString& S, qsizetype I) {
  if (I >= S.size()) return S.size();
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, S);
  Finder.setPosition(I);
  const qsizetype Next = Finder.toNextBoundary();
  return Next < 0 ? S.size() : Next;
}

}  // namespace decor::platform
