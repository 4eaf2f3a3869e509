#pragma once
// Substring search, cut and replace on byte strings. Positions are 1-based, 0 means not found;
// the last argument of each routine switches between exact (true) and case-insensitive (false)
// matching. No routine changes its arguments or keeps state between calls.

#include <DecorLabel/utils/Export.h>
#include <cstdint>
#include <string>

namespace decor {

// Position of the first Pattern in Text at or after Start (a Start below 1 counts as 1);
// 0 when Pattern or the searched tail is empty or Pattern does not occur.
DECORLABEL_UTILS_EXPORT int FindPos(const std::string& Pattern, const std::string& Text, int Start,
                                    bool CaseSensitive);

// The Index-th piece (from 1; 0 counts as 1) of Text cut at every Separator, untrimmed;
// empty when the piece does not exist or Text is blank.
DECORLABEL_UTILS_EXPORT std::string GetToken(const std::string& Text, const std::string& Separator,
                                             std::uint8_t Index, bool CaseSensitive);

// The first StartMarker and what follows it up to, not including, the next EndMarker;
// empty when either marker is missing.
DECORLABEL_UTILS_EXPORT std::string CopyBetween(const std::string& StartMarker,
                                                const std::string& EndMarker,
                                                const std::string& Text, bool CaseSensitive);

// Text with every Pattern removed, including occurrences formed by the removals.
DECORLABEL_UTILS_EXPORT std::string DeleteAll(const std::string& Pattern, const std::string& Text,
                                              bool CaseSensitive);

// Text with the first (or every) OldPart replaced by NewPart; inserted text is not searched again.
DECORLABEL_UTILS_EXPORT std::string ReplaceSub(const std::string& OldPart,
                                               const std::string& NewPart, const std::string& Text,
                                               bool ReplaceAll, bool CaseSensitive);

// Text with the first (or every) StartMarker...EndMarker stretch replaced by NewPart; the end
// marker is replaced too only WithEndMarker. A start marker without an end marker behind it
// stops the replacing.
DECORLABEL_UTILS_EXPORT std::string ReplaceBetween(const std::string& StartMarker,
                                                   const std::string& EndMarker,
                                                   const std::string& NewPart,
                                                   const std::string& Text, bool WithEndMarker,
                                                   bool ReplaceAll, bool CaseSensitive);

}  // namespace decor
