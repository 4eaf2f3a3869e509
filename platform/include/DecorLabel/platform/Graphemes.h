#pragma once
// Grapheme clusters: what a reader takes for one character (a letter with its combining marks,
// an emoji sequence joined by zero-width joiners, a flag of two regional indicators). Text is
// cut only between clusters, by wrapping and by ellipses alike, in plain and formatted text.

#include <cstddef>
#include <string_view>

namespace decor::platform {

// The cluster of UTF-8 Text that holds the byte at Pos, as byte offsets [Start, End); both are
// the text's length when Pos is past its end. Invalid bytes are clusters of their own. A
// cluster is looked for within 64 bytes on either side of Pos (longer ones are cut there).
struct TGrapheme {
  std::size_t Start = 0;
  std::size_t End = 0;
};
TGrapheme GraphemeAt(std::string_view Text, std::size_t Pos);

}  // namespace decor::platform
