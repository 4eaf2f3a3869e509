/*
 * Finds the line and column in YAML source at which a given byte of an already parsed scalar was
 * written. The constructor steps over anchors, tags and the opening quote or block header and
 * notes the style. Find then walks source and value side by side, matching escapes, doubled quotes
 * and folded line breaks. Both positions are kept between calls, so offsets must be asked for in
 * ascending order. Once source and value disagree, that call and all later ones return nothing.
 */
#include "ScalarSource.h"

#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <charconv>

namespace decor::platform {

namespace {

bool IsBlankOrBreak(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

}  // namespace

TScalarSource::TScalarSource(std::string_view Text, TSourcePlace Start, std::string_view Value)
    : FText(Text),
      FValue(Value),
      FAt(Start.Offset),
      FLineStart(Start.Offset - static_cast<std::size_t>(Start.Column - 1)),
      FLine(Start.Line) {
  // An anchor or tag comes before the value, each followed by blanks.
  while (FAt < FText.size() && (FText[FAt] == '&' || FText[FAt] == '!')) {
    while (FAt < FText.size() && !IsBlankOrBreak(FText[FAt])) Advance(1);
    while (FAt < FText.size() && IsBlankOrBreak(FText[FAt])) Advance(1);
  }
  // Nothing is left to walk, so the first Find returns no place.
  if (FAt >= FText.size()) return;
  switch (FText[FAt]) {
    case '"':
      FStyle = TStyle::DoubleQuoted;
      Advance(1);
      break;
    case '\'':
      FStyle = TStyle::SingleQuoted;
      Advance(1);
      break;
    case '|':
    case '>':
      // The value begins on the line after the block's header.
      FStyle = TStyle::Block;
      while (FAt < FText.size() && FText[FAt] != '\n') Advance(1);
      // Steps over the line break itself; at the end of the text it does nothing.
      Advance(1);
      break;
    default: break;
  }
}

// Moves over the source go through here, which keeps the line number and line start in step with
// the offset.
void TScalarSource::Advance(std::size_t Count) {
  for (; Count > 0 && FAt < FText.size(); --Count) {
    if (FText[FAt++] == '\n') {
      ++FLine;
      FLineStart = FAt;
    }
  }
}

std::pair<std::string, std::size_t> TScalarSource::Escape() const {
  if (FAt + 1 >= FText.size()) return {"", 0};
  auto Hex = [&](std::size_t Digits) -> std::pair<std::string, std::size_t> {
    unsigned long Code = 0;
    const char* Begin = FText.data() + FAt + 2;
    if (FAt + 2 + Digits > FText.size()) return {"", 0};
    const auto [End, Error] = std::from_chars(Begin, Begin + Digits, Code, 16);
    if (Error != std::errc() || End != Begin + Digits) return {"", 0};
    return {Utf8Encode(static_cast<char32_t>(Code)), Digits + 2};
  };
  switch (FText[FAt + 1]) {
    case '0': return {std::string(1, '\0'), 2};
    case 'a': return {"\a", 2};
    case 'b': return {"\b", 2};
    case 't':
    case '\t': return {"\t", 2};
    case 'n': return {"\n", 2};
    case 'v': return {"\v", 2};
    case 'f': return {"\f", 2};
    case 'r': return {"\r", 2};
    case 'e': return {"\x1B", 2};
    case ' ': return {" ", 2};
    case '"': return {"\"", 2};
    case '\'': return {"'", 2};
    case '\\': return {"\\", 2};
    case '/': return {"/", 2};
    case 'N': return {"\xC2\x85", 2};
    case '_': return {"\xC2\xA0", 2};
    case 'L': return {"\xE2\x80\xA8", 2};
    case 'P': return {"\xE2\x80\xA9", 2};
    case 'x': return Hex(2);
    case 'u': return Hex(4);
    case 'U': return Hex(8);
    // A line break escaped: the lines join without a space.
    case '\n': return {"", 2};
    case '\r': return {"", FAt + 2 < FText.size() && FText[FAt + 2] == '\n' ? 3 : 2};
    default: return {"", 0};
  }
}

// A hit leaves the walk on the found character, so asking for the same offset again gives the same
// place.
std::optional<TSourcePlace> TScalarSource::Find(std::size_t Offset) {
  long long Steps = 0;
  std::optional<TSourcePlace> Found;
  const auto Here = [&] {
    return TSourcePlace{FAt, FLine, static_cast<int>(FAt - FLineStart) + 1};
  };
  // Each step moves on in the value, in the text or in both.
  while (!FLost && !Found) {
    ++Steps;
    if (FAt >= FText.size()) {
      FLost = true;
      break;
    }
    if (FValueAt >= FValue.size()) {
      // An offset at or past the value's end lands just after its last character.
      Found = Here();
      break;
    }
    const char S = FText[FAt];
    const char V = FValue[FValueAt];
    if (FStyle == TStyle::DoubleQuoted && S == '\\') {
      const auto [Bytes, Length] = Escape();
      if (Length == 0 || FValue.compare(FValueAt, Bytes.size(), Bytes) != 0) {
        FLost = true;
      } else if (Offset < FValueAt + Bytes.size()) {
        // Any byte of an escaped character leads to the backslash, since the bytes have no places
        // of their own.
        Found = Here();
      } else {
        FValueAt += Bytes.size();
        Advance(Length);
      }
    } else if (FStyle == TStyle::SingleQuoted && S == '\'') {
      // Only a doubled quote is inside the scalar.
      if (V != '\'' || FAt + 1 >= FText.size() || FText[FAt + 1] != '\'') {
        // A lone quote closes the scalar while the value still has characters to match.
        FLost = true;
      } else if (Offset == FValueAt) {
        Found = Here();
      } else {
        ++FValueAt;
        Advance(2);
      }
    } else if (S == V) {
      if (Offset == FValueAt) {
        Found = Here();
      } else {
        ++FValueAt;
        Advance(1);
      }
    } else if (IsBlankOrBreak(S)) {
      // With "a" and "b" on two unindented lines and the value "a b", the break is skipped here,
      // the value's space is passed in the next branch, then b matches b.
      Advance(1);  // indentation, a folded line break, blanks around it
    } else if (V == ' ' || V == '\n') {
      // Made by folding: it stands where the text goes on.
      if (Offset == FValueAt) Found = Here();
      else ++FValueAt;
    } else {
      FLost = true;
    }
  }
  // Reached after a hit and a loss alike, so failed walks are counted too.
  CountScannedText(Steps);
  return Found;
}

}  // namespace decor::platform
