#pragma once
// Platform-internal: a UTF-8 text as the UTF-16 text that Qt's interfaces speak, with where each
// byte lies in it and each code unit in the bytes.

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace decor::platform {

class TUtf16Text {
 public:
  // The empty text.
  TUtf16Text() = default;
  // Utf8 read character by character (Utf8.h): a stray or truncated sequence reads as U+FFFD,
  // as Qt reads it.
  explicit TUtf16Text(std::string_view Utf8);

  const QString& Text() const { return FText; }
  // The code unit where the character that holds byte Pos begins; the text's length for Pos at
  // or past the end.
  int UnitAt(std::size_t Pos) const;
  // The byte where the character that holds code unit Unit begins (both halves of a surrogate
  // pair are one character); 0 for Unit below 0, the byte length at or past the end.
  std::size_t ByteAt(int Unit) const;

 private:
  QString FText;
  std::vector<int> FUnitOfByte{0};          // each byte's, and the end's
  std::vector<std::size_t> FByteOfUnit{0};  // each code unit's, and the end's
};

}  // namespace decor::platform
