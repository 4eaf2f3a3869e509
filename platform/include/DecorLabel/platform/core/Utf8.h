#pragma once
// Walking UTF-8 byte strings character by character. A character is a lead byte with the
// continuation bytes it announces; a stray or truncated sequence counts byte by byte, so every
// string, well-formed or not, splits into characters one way.

#include <DecorLabel/platform/Export.h>
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace decor::platform {

// True for a byte that continues a character (10xxxxxx); no character starts on one.
constexpr bool IsUtf8Continuation(char B) { return (static_cast<unsigned char>(B) & 0xC0) == 0x80; }

// Byte length of the UTF-8 character at Pos; a stray or truncated sequence counts byte by byte.
inline std::size_t Utf8CharLength(std::string_view S, std::size_t Pos) {
  const auto Lead = static_cast<unsigned char>(S[Pos]);
  std::size_t N = 1;
  if ((Lead & 0xE0) == 0xC0)
    N = 2;
  else if ((Lead & 0xF0) == 0xE0)
    N = 3;
  else if ((Lead & 0xF8) == 0xF0)
    N = 4;
  N = std::min(N, S.size() - Pos);
  for (std::size_t I = 1; I < N; ++I)
    if (!IsUtf8Continuation(S[Pos + I])) return I;
  return N;
}

// Start of the character that holds byte Pos (Pos itself when a character starts there);
// S.size() for Pos at or past the end.
inline std::size_t Utf8CharStart(std::string_view S, std::size_t Pos) {
  if (Pos >= S.size()) return S.size();
  // A character is at most four bytes long: its lead lies at most three bytes before Pos.
  for (std::size_t Back = 1; Back <= 3 && Back <= Pos && IsUtf8Continuation(S[Pos - Back + 1]);
       ++Back)
    if (!IsUtf8Continuation(S[Pos - Back]))
      return Utf8CharLength(S, Pos - Back) > Back ? Pos - Back : Pos;
  return Pos;
}

// One character of a string: where it starts, its byte length and its code point.
struct DECORLABEL_PLATFORM_EXPORT TUtf8Char {
  // The byte position where the character starts, and its byte length (1 for a stray byte).
  std::size_t Pos;
  std::size_t Length;
  // The code point of a well-formed character; NoCodePoint for a stray byte, a truncated,
  // overlong or surrogate sequence, or a value past U+10FFFF.
  char32_t Code;
  static constexpr char32_t NoCodePoint = 0xFFFFFFFF;
};

// The character at Pos (which must lie inside S).
inline TUtf8Char Utf8Decode(std::string_view S, std::size_t Pos) {
  const std::size_t N = Utf8CharLength(S, Pos);
  const auto Lead = static_cast<unsigned char>(S[Pos]);
  constexpr char32_t LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (N == 1) return {Pos, 1, Lead < 0x80 ? char32_t{Lead} : TUtf8Char::NoCodePoint};
  char32_t Code = Lead & LeadMask[N];
  for (std::size_t I = 1; I < N; ++I)
    Code = Code << 6 | (static_cast<unsigned char>(S[Pos + I]) & 0x3F);
  const bool Truncated = N == 2 ? (Lead & 0xE0) != 0xC0 : N == 3 ? (Lead & 0xF0) != 0xE0 : false;
  const bool Valid =
      !Truncated && Code >= Smallest[N] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
  return {Pos, N, Valid ? Code : TUtf8Char::NoCodePoint};
}

// Offset of the first character of S that is not well-formed UTF-8 (see Utf8Decode); npos
// when S is all well-formed.
inline std::size_t Utf8InvalidAt(std::string_view S) {
  for (std::size_t Pos = 0; Pos < S.size();) {
    if (static_cast<unsigned char>(S[Pos]) < 0x80) {
      ++Pos;
      continue;
    }
    const TUtf8Char C = Utf8Decode(S, Pos);
    if (C.Code == TUtf8Char::NoCodePoint) return Pos;
    Pos += C.Length;
  }
  return std::string_view::npos;
}

// The UTF-8 bytes of a code point up to U+10FFFF (surrogates included, as they stand).
inline std::string Utf8Encode(char32_t Code) {
  std::string Out;
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | Code >> 6);
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += static_cast<char>(0xE0 | Code >> 12);
    Out += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | Code >> 18);
    Out += static_cast<char>(0x80 | (Code >> 12 & 0x3F));
    Out += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
  return Out;
}

// The characters of a string in order: for (TUtf8Char C : Utf8Chars(S)) ...
// S must outlive the range.
class DECORLABEL_PLATFORM_EXPORT Utf8Chars {
 public:
  // The characters of S.
  explicit Utf8Chars(std::string_view S) : FText(S) {}

  // Steps from character to character (a forward iterator).
  class iterator {
   public:
    // The iterator's types, its places (none, or the character at byte Pos of S), the character
    // there, a step on, and whether two stand at the same place.
    using value_type = TUtf8Char;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(std::string_view S, std::size_t Pos) : FText(S), FPos(Pos) {}
    TUtf8Char operator*() const { return Utf8Decode(FText, FPos); }
    iterator& operator++() {
      FPos += Utf8CharLength(FText, FPos);
      return *this;
    }
    iterator operator++(int) {
      iterator Old = *this;
      ++*this;
      return Old;
    }
    bool operator==(const iterator& Other) const { return FPos == Other.FPos; }

   private:
    std::string_view FText;
    std::size_t FPos = 0;
  };

  // The first character, and the end of the string.
  iterator begin() const { return {FText, 0}; }
  iterator end() const { return {FText, FText.size()}; }

 private:
  std::string_view FText;
};

}  // namespace decor::platform
