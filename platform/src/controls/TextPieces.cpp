// The pieces of text that screen readers ask for, cut by Qt's boundary finder.

#include "TextPieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace decor::platform {

namespace {

// Where the pieces of Unit begin in Text (UTF-16 offsets, ascending, 0 first). Characters
// (grapheme clusters), words and sentences are Qt's boundary finder's: a word or a sentence
// is a piece, and so is the run between two (blanks, punctuation); the end of the text begins
// an empty piece. A line and a paragraph are alike: the text up to and with a line feed (the
// lines as the text breaks them; where a long line wraps on the screen is not asked);
// the end of the text begins a piece only after a last line feed. Drawn lines, when given,
// replace those lines (not the paragraphs): each begins a piece, out-of-order or out-of-range
// ones ignored. Without a boundary the whole text is one piece.
std::vector<int> PieceStarts(const QString& Text, QAccessible::TextBoundaryType Unit,
                             std::span<const int> DrawnLines) {
  const int Count = static_cast<int>(Text.size());
  std::vector<int> Starts{0};
  const auto Find = [&](QTextBoundaryFinder::BoundaryType Type, bool ItemEdgesOnly) {
    QTextBoundaryFinder Finder(Type, Text);
    // The finder answers -1 past the last boundary; each answer lies beyond the one before.
    for (qsizetype At = Finder.toNextBoundary(); At > Starts.back() && At <= Count;
         At = Finder.toNextBoundary())
      if (!ItemEdgesOnly ||
          (Finder.boundaryReasons() &
           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
        Starts.push_back(static_cast<int>(At));
    if (Starts.back() != Count) Starts.push_back(Count);
  };
  switch (Unit) {
    case QAccessible::CharBoundary: Find(QTextBoundaryFinder::Grapheme, false); break;
    case QAccessible::WordBoundary: Find(QTextBoundaryFinder::Word, true); break;
    case QAccessible::SentenceBoundary: Find(QTextBoundaryFinder::Sentence, true); break;
    case QAccessible::LineBoundary:
      if (!DrawnLines.empty()) {
        for (int Start : DrawnLines)
          if (Start > Starts.back() && Start <= Count) Starts.push_back(Start);
        break;
      }
      [[fallthrough]];
    case QAccessible::ParagraphBoundary:
      for (int I = 0; I < Count; ++I)
        if (Text[I] == QChar::LineFeed) Starts.push_back(I + 1);
      break;
    case QAccessible::NoBoundary: break;
  }
  return Starts;
}

}  // namespace

TPiece PieceNear(const QString& Text, QAccessible::TextBoundaryType Unit, TSide Side, int Offset,
                 std::span<const int> DrawnLines) {
  const int Count = static_cast<int>(Text.size());
  Offset = Offset == -1 ? Count : std::clamp(Offset, 0, Count);
  const std::vector<int> Starts = PieceStarts(Text, Unit, DrawnLines);
  const auto EndOf = [&](std::size_t I) { return I + 1 < Starts.size() ? Starts[I + 1] : Count; };
  const auto I =
      static_cast<std::size_t>(std::upper_bound(Starts.begin(), Starts.end(), Offset) - Starts.begin()) - 1;
  const TPiece At{Starts[I], EndOf(I)};
  switch (Side) {
    case TSide::Before: return I == 0 ? TPiece{0, 0} : TPiece{Starts[I - 1], At.Begin};
    case TSide::After: return At.End == Count ? TPiece{Count, Count} : TPiece{At.End, EndOf(I + 1)};
    case TSide::At: break;
  }
  return At;
}

QString TextPiecesInterface::Piece(TSide Side, int Offset, QAccessible::TextBoundaryType Unit,
                                   int* Start, int* End) const {
  const QString All = PieceText();
  const TPiece P = PieceNear(All, Unit, Side, Offset, PieceLineStarts());
  *Start = P.Begin;
  *End = P.End;
  return All.mid(P.Begin, P.End - P.Begin);
}

}  // namespace decor::platform
