#pragma once
// Where the bytes of a YAML scalar's value stand in the text it was read from.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace decor::platform {

// A byte of a description's text: its offset, line and column (1-based, columns in bytes).
struct TSourcePlace {
  std::size_t Offset = 0;
  int Line = 1;
  int Column = 1;
};

// Walks a scalar's source alongside its value, forward only: asked for offsets of the value in
// increasing order, it finds them all in one pass over both, whatever the style (plain, single-
// or double-quoted, literal or folded block). A byte that folding adds (a space for a line
// break) stands at the next byte written; the bytes of an escape at its backslash.
class TScalarSource {
 public:
  // Value was read from the node that begins at Start of Text (its anchor, tag, quote, block
  // indicator or first character).
  TScalarSource(std::string_view Text, TSourcePlace Start, std::string_view Value);
  // Where byte Offset of the value is written; Offset is at least the one asked before. Nothing
  // when the source does not read as the value (the walk then gives up for good).
  std::optional<TSourcePlace> Find(std::size_t Offset);

 private:
  enum class TStyle { Plain, SingleQuoted, DoubleQuoted, Block };
  // Moves on Count bytes of the source, following lines.
  void Advance(std::size_t Count);
  // The bytes the escape at the walk's place gives (what yaml-cpp makes of it, its Latin-1
  // characters in UTF-8) and its length; length 0 when it is no escape.
  std::pair<std::string, std::size_t> Escape() const;

  std::string_view FText;
  std::string_view FValue;
  TStyle FStyle = TStyle::Plain;
  std::size_t FAt = 0;         // in the text
  std::size_t FLineStart = 0;  // of FAt's line
  int FLine = 1;
  std::size_t FValueAt = 0;    // in the value
  bool FLost = false;
};

}  // namespace decor::platform
