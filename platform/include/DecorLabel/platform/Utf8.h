#pragma once
// Walking UTF-8 byte strings character by character.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace decor::platform {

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
    if ((static_cast<unsigned char>(S[Pos + I]) & 0xC0) != 0x80) return I;
  return N;
}

}  // namespace decor::platform
