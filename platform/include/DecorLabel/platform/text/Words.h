#pragma once
// Words of a text as a double click selects them: the pieces between the word boundaries of
// the Unicode rules, the same pieces screen readers are given as words.

#include <DecorLabel/platform/Export.h>

#include <cstddef>
#include <string_view>

namespace decor::platform {

// A piece of UTF-8 text as byte offsets [Start, End).
struct DECORLABEL_PLATFORM_EXPORT TWord {
  // The piece's first byte and the byte after its last.
  std::size_t Start = 0;
  std::size_t End = 0;
};
// The word of UTF-8 Text that holds byte Pos, or the run between two words (blanks,
// punctuation) when Pos lies there; both ends are the text's length when Pos is past its end.
DECORLABEL_PLATFORM_EXPORT TWord WordAt(std::string_view Text, std::size_t Pos);

}  // namespace decor::platform
