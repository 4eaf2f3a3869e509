// Fuzz entry for StrToInt: the input is the text. The result, or the error, is compared with
// the rules read digit by digit as decimal text, so no arithmetic can overflow in the model.

#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/SysUtils.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"

using namespace decor::platform;
using decor::fuzz::Check;

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexDigit(char C) {
  return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}
int HexValue(char C) {
  if (IsDigit(C)) return C - '0';
  return (C | 0x20) - 'a' + 10;
}

// Digits without their leading zeros ("0" for zero).
std::string Significant(const std::string& Digits) {
  const std::size_t First = Digits.find_first_not_of('0');
  return First == std::string::npos ? "0" : Digits.substr(First);
}

// Whether decimal A (no leading zeros) is at most decimal B (no leading zeros).
bool AtMost(const std::string& A, const std::string& B) {
  return A.size() != B.size() ? A.size() < B.size() : A <= B;
}

// The value the rules give Text; none when they reject it. Blanks (code 32 only) may lead;
// then "+"/"-" and decimal digits within the 32-bit signed range, or "$", "x", "X", "0x",
// "0X" and hexadecimal digits fitting in 32 bits, taken as a bit pattern. Nothing follows.
std::optional<std::int32_t> Model(const std::string& Text) {
  std::size_t I = Text.find_first_not_of(' ');
  if (I == std::string::npos) return std::nullopt;
  const std::string Rest = Text.substr(I);

  std::size_t Prefix = 0;
  if (Rest[0] == '$' || Rest[0] == 'x' || Rest[0] == 'X')
    Prefix = 1;
  else if (Rest.size() >= 2 && Rest[0] == '0' && (Rest[1] == 'x' || Rest[1] == 'X'))
    Prefix = 2;
  if (Prefix > 0) {
    const std::string Digits = Rest.substr(Prefix);
    if (Digits.empty()) return std::nullopt;
    for (char C : Digits)
      if (!IsHexDigit(C)) return std::nullopt;
    const std::string S = Significant(Digits);
    if (S.size() > 8) return std::nullopt;
    std::uint32_t Bits = 0;
    for (char C : S) Bits = Bits * 16 + static_cast<std::uint32_t>(HexValue(C));
    return static_cast<std::int32_t>(Bits);
  }

  const bool Negative = Rest[0] == '-';
  const std::string Digits = (Rest[0] == '+' || Rest[0] == '-') ? Rest.substr(1) : Rest;
  if (Digits.empty()) return std::nullopt;
  for (char C : Digits)
    if (!IsDigit(C)) return std::nullopt;
  const std::string S = Significant(Digits);
  if (!AtMost(S, Negative ? "2147483648" : "2147483647")) return std::nullopt;
  const std::int64_t Magnitude = std::stoll(S);
  return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  const std::optional<std::int32_t> Expected = Model(Text);
  try {
    const int Value = StrToInt(Text);
    Check(Expected.has_value(), "StrToInt accepted a text the rules reject");
    Check(Value == *Expected, "StrToInt gave another value than the rules");
  } catch (const EConvertError& E) {
    Check(!Expected.has_value(), "StrToInt rejected a text the rules accept");
    Check(E.Message() == "'" + Text + "' is not a valid integer value",
          "StrToInt's error does not name the text");
  }
  return 0;
}
