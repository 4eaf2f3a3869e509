#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/text/Bidi.h>

#include <fribidi.h>

#include <algorithm>

// The levels come from the Unicode bidirectional algorithm as Debian's FriBidi implements it
// (Qt keeps its own implementation private); the text is then drawn piece by piece by Qt, each
// piece in its own direction, so what Qt draws for the whole line and what is drawn in pieces
// agree.

namespace decor::platform {

namespace {

// The code points of Text and the byte each starts at; a stray byte reads as U+FFFD, a
// neutral character, as Qt reads it.
struct TCodePoints {
  std::vector<FriBidiChar> Codes;
  std::vector<std::size_t> Starts;
};

TCodePoints Decode(std::string_view Text) {
  TCodePoints Out;
  Out.Codes.reserve(Text.size());
  Out.Starts.reserve(Text.size());
  for (std::size_t Pos = 0; Pos < Text.size();) {
    const TUtf8Char C = Utf8Decode(Text, Pos);
    Out.Codes.push_back(C.Code == TUtf8Char::NoCodePoint ? 0xFFFD : C.Code);
    Out.Starts.push_back(Pos);
    Pos += C.Length;
  }
  return Out;
}

}  // namespace

bool HasRightToLeft(std::string_view Text) {
  for (std::size_t Pos = 0; Pos < Text.size();) {
    // Below U+0590 no character reads from right to left, nor is a number of Arabic kind.
    if (static_cast<unsigned char>(Text[Pos]) < 0xD6) {
      ++Pos;
      continue;
    }
    const TUtf8Char C = Utf8Decode(Text, Pos);
    Pos += C.Length;
    if (C.Code == TUtf8Char::NoCodePoint) continue;
    const FriBidiCharType Type = fribidi_get_bidi_type(C.Code);
    if (FRIBIDI_IS_RTL(Type) || Type == FRIBIDI_TYPE_AN || FRIBIDI_IS_EXPLICIT(Type) ||
        FRIBIDI_IS_ISOLATE(Type))
      return true;
  }
  return false;
}

std::vector<std::uint8_t> BidiLevels(std::string_view Text, bool RightToLeft,
                                     std::size_t TrailerAt) {
  const std::uint8_t Base = RightToLeft ? 1 : 0;
  std::vector<std::uint8_t> Levels(Text.size(), Base);
  if (Text.empty()) return Levels;
  const TCodePoints Points = Decode(Text);
  const auto Count = static_cast<FriBidiStrIndex>(Points.Codes.size());
  std::vector<FriBidiCharType> Types(Points.Codes.size());
  std::vector<FriBidiBracketType> Brackets(Points.Codes.size());
  std::vector<FriBidiLevel> CharLevels(Points.Codes.size());
  fribidi_get_bidi_types(Points.Codes.data(), Count, Types.data());
  fribidi_get_bracket_types(Points.Codes.data(), Count, Types.data(), Brackets.data());
  FriBidiCharType Strong = 0;
  for (std::size_t I = 0; I < Types.size(); ++I) {
    if (Points.Starts[I] >= TrailerAt) {
      if (Strong != 0) Types[I] = Strong;
      Brackets[I] = FRIBIDI_NO_BRACKET;
    } else if (FRIBIDI_IS_LETTER(Types[I])) {
      Strong = FRIBIDI_IS_RTL(Types[I]) ? FRIBIDI_TYPE_RTL : FRIBIDI_TYPE_LTR;
    }
  }
  FriBidiParType Direction = RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Zero means FriBidi could not allocate: the line is then shown in its logical order (here
  // and below).
  if (fribidi_get_par_embedding_levels_ex(Types.data(), Brackets.data(), Count, &Direction,
                                          CharLevels.data()) == 0)
    return Levels;
  // Resets the blanks that end the line to the paragraph's level (the rest of rule L1 is part
  // of the levels above); the map it could build is not asked for.
  if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, Types.data(), Count, 0, Direction,
                           CharLevels.data(), nullptr, nullptr) == 0)
    return Levels;
  for (std::size_t I = 0; I < Points.Starts.size(); ++I) {
    const std::size_t End = I + 1 < Points.Starts.size() ? Points.Starts[I + 1] : Text.size();
    std::fill(Levels.begin() + static_cast<std::ptrdiff_t>(Points.Starts[I]),
              Levels.begin() + static_cast<std::ptrdiff_t>(End),
              static_cast<std::uint8_t>(CharLevels[I]));
  }
  return Levels;
}

std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& Levels) {
  std::vector<std::size_t> Order(Levels.size());
  for (std::size_t I = 0; I < Order.size(); ++I) Order[I] = I;
  if (Levels.empty()) return Order;
  const auto [Lowest, Highest] = std::minmax_element(Levels.begin(), Levels.end());
  const int LowestOdd = *Lowest | 1;
  // Order[I] keeps the item at visual position I; Levels is read through it.
  for (int Level = *Highest; Level >= LowestOdd; --Level) {
    for (std::size_t I = 0; I < Order.size();) {
      if (Levels[Order[I]] < Level) {
        ++I;
        continue;
      }
      std::size_t End = I;
      while (End < Order.size() && Levels[Order[End]] >= Level) ++End;
      std::reverse(Order.begin() + static_cast<std::ptrdiff_t>(I),
                   Order.begin() + static_cast<std::ptrdiff_t>(End));
      I = End;
    }
  }
  return Order;
}

}  // namespace decor::platform
