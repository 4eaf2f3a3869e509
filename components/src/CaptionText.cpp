// Literal caption text.

#include <DecorLabel/components/CaptionText.h>

namespace decor {

std::string LiteralCaption(std::string_view Text) {
  std::string Caption;
  Caption.reserve(Text.size());
  // Markers go into Caption while Text is read, so their own characters are not replaced again:
  // "a<b" becomes "a", LiteralLess, "b".
  for (const char C : Text) {
    if (C == '<')
      Caption += LiteralLess;
    else if (C == '>')
      Caption += LiteralGreater;
    else if (C == '&')
      Caption += LiteralAmpersand;
    else
      Caption += C;
  }
  return Caption;
}

}  // namespace decor
