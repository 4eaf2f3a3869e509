// UTF-8 text as UTF-16, walked once with the offsets of both kept side by side.

#include "Utf16Text.h"

#include <DecorLabel/platform/core/Utf8.h>

#include <algorithm>

namespace decor::platform {

TUtf16Text::TUtf16Text(std::string_view Utf8) {
  FText.reserve(static_cast<qsizetype>(Utf8.size()));
  // Both tables start with the one 0 of the empty text, which would push every entry along by one.
  FUnitOfByte.clear();
  FByteOfUnit.clear();
  FUnitOfByte.reserve(Utf8.size() + 1);
  for (const TUtf8Char C : Utf8Chars(Utf8)) {
    const char32_t Code = C.Code == TUtf8Char::NoCodePoint ? char32_t{0xFFFD} : C.Code;
    // Each byte of a character maps to its first unit: "a", a two-byte and a four-byte character
    // give 0, 1, 1, 2, 2, 2, 2, and 4 for the end.
    FUnitOfByte.insert(FUnitOfByte.end(), C.Length, static_cast<int>(FText.size()));
    if (QChar::requiresSurrogates(Code)) {
      FText += QChar(QChar::highSurrogate(Code));
      FText += QChar(QChar::lowSurrogate(Code));
      // The high half's entry; the low half gets the same byte below.
      FByteOfUnit.push_back(C.Pos);
    } else {
      FText += QChar(static_cast<char16_t>(Code));
    }
    FByteOfUnit.push_back(C.Pos);
  }
  FUnitOfByte.push_back(static_cast<int>(FText.size()));
  FByteOfUnit.push_back(Utf8.size());
}

int TUtf16Text::UnitAt(std::size_t Pos) const {
  // The last entry is the end's, so clamping to it answers any Pos past the text.
  return FUnitOfByte[std::min(Pos, FUnitOfByte.size() - 1)];
}

std::size_t TUtf16Text::ByteAt(int Unit) const {
  if (Unit < 0) return 0;
  return FByteOfUnit[std::min(static_cast<std::size_t>(Unit), FByteOfUnit.size() - 1)];
}

}  // namespace decor::platform
