/*
 * Stateless text helpers that find an unclosed quote, shorten core-schema tags and repair invalid
 * UTF-8.
 */
#include "YamlText.h"

#include <DecorLabel/platform/core/Utf8.h>

namespace decor::platform {

bool QuoteUnterminated(const std::string& Text, std::size_t Start) {
  const char Quote = Text[Start];
  for (std::size_t I = Start + 1; I < Text.size(); ++I) {
    if (Quote == '"' && Text[I] == '\\') {
      ++I;
    } else if (Text[I] == Quote) {
      // A doubled quote stands for one inside single quotes: 'it''s' ends only at its last quote.
      if (Quote == '\'' && I + 1 < Text.size() && Text[I + 1] == '\'') {
        ++I;
        continue;
      }
      return false;
    }
  }
  return true;
}

std::string WrittenTag(const std::string& Tag) {
  const std::string Core = "tag:yaml.org,2002:";
  return Tag.compare(0, Core.size(), Core) == 0 ? "!!" + Tag.substr(Core.size()) : Tag;
}

std::string Latin1BytesAsUtf8(std::string_view S) {
  std::string Result;
  // Each pass drops the valid prefix and one bad byte: "a\xE9b" gives "a", then C3 A9, leaving
  // "b".
  for (std::size_t Bad; (Bad = Utf8InvalidAt(S)) != std::string_view::npos; S.remove_prefix(Bad + 1)) {
    Result.append(S.substr(0, Bad));
    Result += Utf8Encode(static_cast<unsigned char>(S[Bad]));
  }
  return Result.append(S);
}

}  // namespace decor::platform
