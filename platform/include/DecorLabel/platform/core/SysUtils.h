#pragma once
// Run-time library string routines on UTF-8 byte strings (1-based positions, 0 = not found).

#include <DecorLabel/platform/Export.h>
#include <string>

namespace decor::platform {

// The separator of folder names in paths.
constexpr char PathDelim = '/';

// Upper-/lower-cases every character by its Unicode case partner where that partner encodes to
// the same number of UTF-8 bytes (others, and malformed bytes, stay); the result always has
// the byte length of the argument.
DECORLABEL_PLATFORM_EXPORT std::string AnsiUpperCase(const std::string& S);
DECORLABEL_PLATFORM_EXPORT std::string AnsiLowerCase(const std::string& S);

// 1-based byte position of the first occurrence of Sub in S at or after Start (default 1),
// never starting on a UTF-8 continuation byte; 0 when Sub or S is empty or Sub does not occur.
DECORLABEL_PLATFORM_EXPORT int AnsiPos(const std::string& Sub, const std::string& S, int Start = 1);

// Remove leading and/or trailing bytes with codes 0 to 32.
DECORLABEL_PLATFORM_EXPORT std::string Trim(const std::string& S);
DECORLABEL_PLATFORM_EXPORT std::string TrimLeft(const std::string& S);
DECORLABEL_PLATFORM_EXPORT std::string TrimRight(const std::string& S);

// The decimal text of Value ("-12").
DECORLABEL_PLATFORM_EXPORT std::string IntToStr(long long Value);

// Leading blanks (code 32) only; optional sign with decimal digits in the 32-bit signed range,
// or hexadecimal after "$", "x", "X", "0x", "0X" fitting in 32 bits (taken as a bit pattern).
// Anything else raises EConvertError naming the text.
DECORLABEL_PLATFORM_EXPORT int StrToInt(const std::string& S);

// Integer quotient rounded towards zero; a zero Divisor raises EDivByZero, and the one
// quotient that does not fit (the smallest integer divided by -1) raises EIntOverflow.
DECORLABEL_PLATFORM_EXPORT int IntDiv(int Dividend, int Divisor);

// The part of FileName up to and including its last path delimiter; empty when it has none.
DECORLABEL_PLATFORM_EXPORT std::string ExtractFilePath(const std::string& FileName);

}  // namespace decor::platform
