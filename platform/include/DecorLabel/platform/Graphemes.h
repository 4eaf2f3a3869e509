#pragma once
// Grapheme clusters: what a reader takes for one character (a letter with its combining marks,
// an emoji sequence joined by zero-width joiners, a flag of two regional indicators). Text is
// cut only between clusters, by wrapping and by ellipses alike, in plain and formatted text.

#include <cstddef>
#include <string_view>

namespace decor::platform {

// For UTF-8 Text and a byte offset Pos inside it: the start of the cluster that holds the
// byte at Pos, and the end of that cluster. Invalid bytes are clusters of their own. A
// cluster is looked for within 64 bytes on either side of Pos (longer ones are cut there).
std::size_t GraphemeStart(std::string_view Text, std::size_t Pos);
std::size_t GraphemeEnd(std::string_view Text, std::size_t Pos);

}  // namespace decor::platform
