#pragma once
// The bidirectional order of a line of text: right-to-left scripts (Hebrew, Arabic...) mixed
// with left-to-right ones and numbers. Text that is drawn in pieces (a caption split by its
// tags) is laid out in the order the whole line would be shown in.

#include <DecorLabel/platform/Export.h>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace decor::platform {

// Whether UTF-8 Text holds a character that can make its line's order differ from its
// logical order: a right-to-left letter, an Arabic number or an explicit direction mark.
DECORLABEL_PLATFORM_EXPORT bool HasRightToLeft(std::string_view Text);

// The resolved embedding level of each byte of the UTF-8 line Text (the bytes of a character
// share its level; a stray byte is a neutral character of its own), in a paragraph read from
// left to right or, when RightToLeft, from right to left. Odd levels read from right to left.
// Blanks and tabs that end the line take the paragraph's level. The characters from byte
// TrailerAt on (the "..." that ends a cut line) read in the direction of the last letter in
// front of them, so they end the text they follow where that text ends.
DECORLABEL_PLATFORM_EXPORT std::vector<std::uint8_t> BidiLevels(
    std::string_view Text, bool RightToLeft, std::size_t TrailerAt = std::string_view::npos);

// The order, from left to right, in which items of these levels are shown: each sequence of
// items at a level or above is reversed, from the highest level down to the lowest odd one.
DECORLABEL_PLATFORM_EXPORT std::vector<std::size_t> VisualOrder(
    const std::vector<std::uint8_t>& Levels);

}  // namespace decor::platform
