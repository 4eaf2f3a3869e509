#pragma once
// Grapheme clusters: what a reader takes for one character (a letter with its combining marks,
// an emoji sequence joined by zero-width joiners, a flag of two regional indicators). Text is
// cut only between clusters, by wrapping and by ellipses alike, in plain and formatted text.

#include <DecorLabel/platform/Export.h>
#include <cstddef>
#include <string_view>

namespace decor::platform {

// The cluster of UTF-8 Text that holds the byte at Pos, as byte offsets [Start, End); both are
// the text's length when Pos is past its end. Invalid bytes are clusters of their own. The
// clusters are those of the whole text, however long; the work grows with the cluster's
// length (and a run of regional indicators is read back to its start), not the text's.
struct DECORLABEL_PLATFORM_EXPORT TGrapheme {
  // The cluster's first byte and the byte after its last.
  std::size_t Start = 0;
  std::size_t End = 0;
};
// The cluster that holds byte Pos of Text (see TGrapheme).
DECORLABEL_PLATFORM_EXPORT TGrapheme GraphemeAt(std::string_view Text, std::size_t Pos);

// Line breaks in scripts written without blanks (Han, Hiragana, Katakana, Hangul, Bopomofo,
// Yi): a place between two characters where the Unicode line-breaking rules allow a break and
// a character of such a script stands on at least one side. Never inside a cluster; text of
// other scripts has none, so it wraps at its break characters alone.
// Whether UTF-8 Text has such a break at byte offset Pos (0 and the end have none).
DECORLABEL_PLATFORM_EXPORT bool WideScriptBreakAt(std::string_view Text, std::size_t Pos);
// The last such break after Text's start and at or before Before; npos when there is none.
DECORLABEL_PLATFORM_EXPORT std::size_t LastWideScriptBreak(std::string_view Text,
                                                           std::size_t Before);

}  // namespace decor::platform
