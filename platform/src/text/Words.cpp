// Words through the pieces screen readers get (TextPieces.h), so that a double click and a
// screen reader agree on what a word is.

#include <DecorLabel/platform/text/Words.h>

#include "TextPieces.h"
#include "Utf16Text.h"

namespace decor::platform {

TWord WordAt(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size()) return {Text.size(), Text.size()};
  const TUtf16Text Wide(Text);
  const TPiece Piece = PieceNear(Wide.Text(), QAccessible::WordBoundary, TSide::At, Wide.UnitAt(Pos));
  return {Wide.ByteAt(Piece.Begin), Wide.ByteAt(Piece.End)};
}

}  // namespace decor::platform
