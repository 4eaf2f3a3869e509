#pragma once
// Platform-internal: the pieces of text (characters, words, sentences, lines, paragraphs) that
// screen readers ask text objects for, cut by our own boundaries.

#include <QAccessibleInterface>
#include <QString>

#include <span>
#include <vector>

namespace decor::platform {

// Which piece of text a reader asks for: the one before, at or after an offset.
enum class TSide { Before, At, After };

// A piece of text: UTF-16 offsets [Begin, End).
struct TPiece {
  int Begin = 0;
  int End = 0;
};

// The piece of Unit of Text at Offset (an empty one at the end of the text, but for the last
// line), or the one before or after that (an empty one at the start or the end of the text).
// Offset -1 is the end of the text, as Qt's own text widgets take it; others are clamped to it.
// DrawnLines, when given, are where the lines drawn on the screen begin (UTF-16 offsets,
// ascending): a line is then a drawn line; without them, the text up to a line feed.
TPiece PieceNear(const QString& Text, QAccessible::TextBoundaryType Unit, TSide Side, int Offset,
                 std::span<const int> DrawnLines = {});

// A text interface that answers characters, words, sentences, lines and paragraphs with
// PieceNear: never with Qt's own search, which does not come back from the end of some texts.
class TextPiecesInterface : public QAccessibleTextInterface {
 public:
  QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Unit, int* Start,
                           int* End) const override {
    return Piece(TSide::Before, Offset, Unit, Start, End);
  }
  QString textAtOffset(int Offset, QAccessible::TextBoundaryType Unit, int* Start,
                       int* End) const override {
    return Piece(TSide::At, Offset, Unit, Start, End);
  }
  QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Unit, int* Start,
                          int* End) const override {
    return Piece(TSide::After, Offset, Unit, Start, End);
  }

 protected:
  // The text as a reader reads it, which the pieces are cut from.
  virtual QString PieceText() const = 0;
  // Where the lines drawn on the screen begin (see PieceNear); none for lines cut at line feeds.
  virtual std::vector<int> PieceLineStarts() const { return {}; }

 private:
  QString Piece(TSide Side, int Offset, QAccessible::TextBoundaryType Unit, int* Start,
                int* End) const;
};

}  // namespace decor::platform
