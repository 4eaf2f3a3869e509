/*
 * String and integer helpers that work on UTF-8 bytes and raise exceptions for input they cannot
 * convert. Case mapping passes ASCII bytes and two-byte letters through a table of ranges and
 * keeps the length of the string. Searching counts positions in bytes from 1, with 0 for no match.
 * Number parsing and division check their limits before a result could overflow.
 */
#include <DecorLabel/platform/SysUtils.h>

#include <DecorLabel/platform/Exception.h>

#include <cstdint>
#include <limits>

namespace decor::platform {

namespace {

// Upper-case letters in [First, Last], every Stride-th one, whose lower-case partner is the
// code point Delta further on. Only two-byte UTF-8 letters with a two-byte partner are listed
// (Latin-1, Latin Extended-A, Greek, Cyrillic, Armenian), so case changes never move a byte.
struct TCaseRange {
  char32_t First;
  char32_t Last;
  int Delta;
  // 1 where capitals stand side by side, 2 where capital and small letters alternate.
  char32_t Stride;
};

// In the range from 0x0100 with stride 2, 0x0100 maps to 0x0101, while 0x0101 itself is skipped as
// already small. The multiplication sign 0x00D7 lies between the first two ranges because it is no
// letter.
constexpr TCaseRange CaseRanges[] = {
    {0x00C0, 0x00D6, 32, 1},   {0x00D8, 0x00DE, 32, 1},   {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},    {0x0139, 0x0147, 1, 2},    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, -121, 1}, {0x0179, 0x017D, 1, 2},    {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},   {0x038C, 0x038C, 64, 1},   {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1},   {0x03A3, 0x03AB, 32, 1},   {0x03D8, 0x03EE, 1, 2},
    {0x0400, 0x040F, 80, 1},   {0x0410, 0x042F, 32, 1},   {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},    {0x04C0, 0x04C0, 15, 1},   {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},    {0x0531, 0x0556, 48, 1},
};

// Two small sigmas share one capital. The table pairs 0x03A3 with 0x03C3 only, so the final form
// needs its own case, and lowering a capital never yields it.
constexpr char32_t GreekSmallFinalSigma = 0x03C2;
constexpr char32_t GreekCapitalSigma = 0x03A3;

char32_t ToLowerCodePoint(char32_t C) {
  for (const TCaseRange& R : CaseRanges)
    if (C >= R.First && C <= R.Last && (C - R.First) % R.Stride == 0)
      return static_cast<char32_t>(static_cast<int>(C) + R.Delta);
  return C;
}

char32_t ToUpperCodePoint(char32_t C) {
  if (C == GreekSmallFinalSigma) return GreekCapitalSigma;
  for (const TCaseRange& R : CaseRanges) {
    // Undoes Delta first, then checks for a listed capital: 0x00E9 - 32 = 0x00C9, which is in the
    // first range.
    const char32_t Upper = static_cast<char32_t>(static_cast<int>(C) - R.Delta);
    if (Upper >= R.First && Upper <= R.Last && (Upper - R.First) % R.Stride == 0) return Upper;
  }
  return C;
}

bool IsContinuationByte(unsigned char B) { return B >= 0x80 && B <= 0xBF; }

// Applies MapAscii to ASCII bytes and MapLetter to well-formed two-byte sequences; every other
// byte (longer sequences, stray or invalid bytes) is copied unchanged.
template <class AsciiMap, class LetterMap>
std::string MapCase(const std::string& S, AsciiMap MapAscii, LetterMap MapLetter) {
  std::string Result = S;
  for (std::size_t I = 0; I < Result.size(); ++I) {
    const auto B0 = static_cast<unsigned char>(Result[I]);
    if (B0 < 0x80) {
      Result[I] = static_cast<char>(MapAscii(B0));
    } else if (B0 >= 0xC2 && B0 <= 0xDF && I + 1 < Result.size() &&
               IsContinuationByte(static_cast<unsigned char>(Result[I + 1]))) {
      const auto B1 = static_cast<unsigned char>(Result[I + 1]);
      // Bytes C3 A9 decode to 0x00E9; mapped to 0x00C9 they are written back as C3 89. Mapped must
      // stay between 0x80 and 0x7FF to fit the two bytes.
      const char32_t Mapped = MapLetter(static_cast<char32_t>(((B0 & 0x1F) << 6) | (B1 & 0x3F)));
      Result[I] = static_cast<char>(0xC0 | (Mapped >> 6));
      Result[I + 1] = static_cast<char>(0x80 | (Mapped & 0x3F));
      // Steps over the second byte, which is already done.
      ++I;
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
      S, [](unsigned char C) { return C >= 'a' && C <= 'z' ? C - 32 : C; }, ToUpperCodePoint);
}

std::string AnsiLowerCase(const std::string& S) {
  return MapCase(
      S, [](unsigned char C) { return C >= 'A' && C <= 'Z' ? C + 32 : C; }, ToLowerCodePoint);
}

// Start below 1 counts as 1, and an empty Sub is never found. Searching "b" in "abcb" from 3 gives
// 4. A match that begins on a continuation byte is passed over, as it would start inside a
// character.
int AnsiPos(const std::string& Sub, const std::string& S, int Start) {
  if (Sub.empty() || Sub.size() > S.size()) return 0;
  const std::size_t From = Start < 1 ? 0 : static_cast<std::size_t>(Start - 1);
  for (std::size_t I = S.find(Sub, From); I != std::string::npos; I = S.find(Sub, I + 1))
    if (!IsContinuationByte(static_cast<unsigned char>(S[I]))) return static_cast<int>(I) + 1;
  return 0;
}

// Control characters count as blanks too. The unsigned cast keeps bytes from 0x80 up, which may be
// negative as char, from being trimmed.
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

// Skips leading blanks, but a trailing one raises. A sign is accepted for decimal numbers only, so
// "-$10" raises at the "$".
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
    if (I == S.size()) RaiseNotAnInteger(S);
    std::uint64_t Value = 0;
    for (; I < S.size(); ++I) {
      const int Digit = HexDigitValue(S[I]);
      if (Digit < 0) RaiseNotAnInteger(S);
      Value = Value * 16 + static_cast<unsigned>(Digit);
      // Checked after each digit, so Value has at most 32 bits before the next multiplication and
      // cannot overflow its 64.
      if (Value > std::numeric_limits<std::uint32_t>::max()) RaiseNotAnInteger(S);
    }
    // All 32 bits are allowed, and the upper half turns negative: "$FFFFFFFF" gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(Value));
  }

  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
    Negative = S[I] == '-';
    ++I;
  }
  // Catches an empty string, blanks alone and a sign without digits.
  if (I == S.size()) RaiseNotAnInteger(S);
  // Accumulated as a magnitude so that the most negative value fits.
  const std::uint64_t Limit =
      Negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  std::uint64_t Magnitude = 0;
  for (; I < S.size(); ++I) {
    if (!IsDecimalDigit(S[I])) RaiseNotAnInteger(S);
    Magnitude = Magnitude * 10 + static_cast<unsigned>(S[I] - '0');
    if (Magnitude > Limit) RaiseNotAnInteger(S);
  }
  const auto Signed = static_cast<std::int64_t>(Magnitude);
  // Negated in 64 bits, because the magnitude 2147483648 does not fit an int before the sign is
  // applied.
  return static_cast<int>(Negative ? -Signed : Signed);
}

// The result keeps its final delimiter, so a file name can be appended directly; without a
// delimiter it is empty.
std::string ExtractFilePath(const std::string& FileName) {
  const std::size_t Last = FileName.rfind(PathDelim);
  return Last == std::string::npos ? std::string() : FileName.substr(0, Last + 1);
}

int IntDiv(int Dividend, int Divisor) {
  if (Divisor == 0) throw EDivByZero();
  // The quotient would be one above the largest int, which is undefined in C++. Other quotients
  // are cut toward zero: -7 by 2 gives -3.
  if (Divisor == -1 && Dividend == std::numeric_limits<int>::min()) throw EIntOverflow();
  return Dividend / Divisor;
}

}  // namespace decor::platform
