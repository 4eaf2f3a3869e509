/*
 * Offers case mapping, searching and trimming for UTF-8 strings held as bytes, along with integer
 * conversion, path splitting and checked division. Positions are byte positions counted from 1,
 * with 0 for "not found". Bad numbers and impossible divisions raise exceptions instead of
 * returning a special value.
 */
#include <DecorLabel/platform/core/SysUtils.h>

#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Utf8.h>

#include <QChar>

#include <cstdint>
#include <limits>

namespace decor::platform {

namespace {

// Replaces every character by its case partner from Qt's Unicode tables where the partner has
// the same UTF-8 length, so that positions found in a mapped copy are positions in S. ASCII
// maps by itself (the common case, no table needed); malformed bytes stay as they are.
template <class AsciiMap, class LetterMap>
std::string MapCase(const std::string& S, AsciiMap MapAscii, LetterMap MapLetter) {
  std::string Result = S;
  for (const TUtf8Char C : Utf8Chars(S)) {
    if (C.Code == TUtf8Char::NoCodePoint) continue;
    if (C.Code < 0x80) {
      Result[C.Pos] = static_cast<char>(MapAscii(static_cast<unsigned char>(C.Code)));
    } else {
      const std::string Partner = Utf8Encode(MapLetter(C.Code));
      // Positions come from S while Result is written, so a partner of another length would shift
      // all later ones. Dotless i (U+0131, two bytes) has the one-byte "I" as its upper case and
      // therefore stays.
      if (Partner.size() == C.Length) Result.replace(C.Pos, C.Length, Partner);
    }
  }
  return Result;
}

bool IsDecimalDigit(char C) { return C >= '0' && C <= '9'; }

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

[[noreturn]] void RaiseNotAnInteger(const std::string& S) {
  throw EConvertError("'" + S + "' is not a valid integer value");
}

}  // namespace

std::string AnsiUpperCase(const std::string& S) {
  return MapCase(
      S, [](unsigned char C) { return C >= 'a' && C <= 'z' ? C - 32 : C; },
      [](char32_t C) { return QChar::toUpper(C); });
}

std::string AnsiLowerCase(const std::string& S) {
  return MapCase(
      S, [](unsigned char C) { return C >= 'A' && C <= 'Z' ? C + 32 : C; },
      [](char32_t C) { return QChar::toLower(C); });
}

// Start counts from 1, and anything lower means 1. Searching "abc" for "c" finds offset 2 and
// returns 3.
int AnsiPos(const std::string& Sub, const std::string& S, int Start) {
  if (Sub.empty() || Sub.size() > S.size()) return 0;
  const std::size_t From = Start < 1 ? 0 : static_cast<std::size_t>(Start - 1);
  // A match beginning on a continuation byte lies inside a character, so the search goes on one
  // byte further.
  for (std::size_t I = S.find(Sub, From); I != std::string::npos; I = S.find(Sub, I + 1))
    if (!IsUtf8Continuation(S[I])) return static_cast<int>(I) + 1;
  return 0;
}

// Drops spaces and control characters, that is bytes up to 32. The cast matters: with a signed
// char, the bytes of non-ASCII letters would be negative and be trimmed as well.
std::string TrimLeft(const std::string& S) {
  std::size_t First = 0;
  while (First < S.size() && static_cast<unsigned char>(S[First]) <= 32) ++First;
  return S.substr(First);
}

std::string TrimRight(const std::string& S) {
  std::size_t End = S.size();
  while (End > 0 && static_cast<unsigned char>(S[End - 1]) <= 32) --End;
  return S.substr(0, End);
}

std::string Trim(const std::string& S) { return TrimRight(TrimLeft(S)); }

std::string IntToStr(long long Value) { return std::to_string(Value); }

// Accepts leading spaces, but not trailing ones, then either hexadecimal digits after "$", "x" or
// "0x", or decimal digits with an optional sign. A sign before a hexadecimal prefix is refused,
// because "$" and "x" are not decimal digits.
int StrToInt(const std::string& S) {
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;

  bool Hex = false;
  if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
    Hex = true;
    I += 1;
  } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
    Hex = true;
    I += 2;
  }

  if (Hex) {
    // A prefix alone, such as "$" or "0x", is no number.
    if (I == S.size()) RaiseNotAnInteger(S);
    std::uint64_t Value = 0;
    for (; I < S.size(); ++I) {
      const int Digit = HexDigitValue(S[I]);
      if (Digit < 0) RaiseNotAnInteger(S);
      Value = Value * 16 + static_cast<unsigned>(Digit);
      // Checked after every digit, so Value stays far below the 64-bit limit however long the
      // input is.
      if (Value > std::numeric_limits<std::uint32_t>::max()) RaiseNotAnInteger(S);
    }
    // All 32 bits may be used and are taken as a signed pattern: "$FFFFFFFF" gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(Value));
  }

  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
    Negative = S[I] == '-';
    ++I;
  }
  if (I == S.size()) RaiseNotAnInteger(S);
  // Accumulated as a magnitude so that the most negative value fits.
  const std::uint64_t Limit =
      Negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  std::uint64_t Magnitude = 0;
  for (; I < S.size(); ++I) {
    if (!IsDecimalDigit(S[I])) RaiseNotAnInteger(S);
    Magnitude = Magnitude * 10 + static_cast<unsigned>(S[I] - '0');
    // "-2147483648" just reaches its limit of 2^31 and passes; "2147483648" exceeds 2^31 - 1 and
    // raises.
    if (Magnitude > Limit) RaiseNotAnInteger(S);
  }
  // Negated in 64 bits, since a magnitude of 2^31 does not fit an int.
  const auto Signed = static_cast<std::int64_t>(Magnitude);
  return static_cast<int>(Negative ? -Signed : Signed);
}

std::string ExtractFilePath(const std::string& FileName) {
  const std::size_t Last = FileName.rfind(PathDelim);
  // The delimiter stays at the end of the path; a name without one gives an empty string.
  return Last == std::string::npos ? std::string() : FileName.substr(0, Last + 1);
}

int IntDiv(int Dividend, int Divisor) {
  if (Divisor == 0) throw EDivByZero();
  // The quotient would be 2^31, one more than an int holds, which is undefined behaviour in C++.
  if (Divisor == -1 && Dividend == std::numeric_limits<int>::min()) throw EIntOverflow();
  return Dividend / Divisor;
}

}  // namespace decor::platform
