/*
 * Checks the string, number and path helpers of SysUtils, mostly against tables of literal inputs
 * and expected results. A test with a table loops over its rows and attaches the row's name or
 * text to a failed check, so a new case is a new row. Case mapping is also run over the Unicode
 * code points as a whole, where the test asks for general properties and not for fixed results.
 * Expected errors go through ExpectRaises, which is given the exception type and the message text.
 */
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/Utf8.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

// Upper and Lower are both expected from Text itself, so neither has to map back to it. For the
// final sigma, CF 82, Upper is CE A3 while Lower stays CF 82.
struct CaseCase {
  const char* Name;
  std::string Text;
  std::string Upper;
  std::string Lower;
};

TEST(SysUtils, CaseMappingKeepsByteLengthAndMapsLettersOfEqualWidth) {
  // A hex escape takes in every hex digit that follows it. Rows such as "\xC3" "a" therefore split
  // the literal before a letter from a to f, since "\xC3a" would be a single escape too large for
  // a char. "\xA9x" needs no split, because x is no hex digit.
  const std::vector<CaseCase> Cases = {
      {"empty", "", "", ""},
      {"ascii", "Hello, World 123!", "HELLO, WORLD 123!", "hello, world 123!"},
      {"latin-1 letters", "\xC3\xA9\xC3\x89\xC3\xA0\xC3\xA7\xC3\xB1\xC3\xB6\xC3\xBE",  // éÉàçñöþ
       "\xC3\x89\xC3\x89\xC3\x80\xC3\x87\xC3\x91\xC3\x96\xC3\x9E",                      // ÉÉÀÇÑÖÞ
       "\xC3\xA9\xC3\xA9\xC3\xA0\xC3\xA7\xC3\xB1\xC3\xB6\xC3\xBE"},
      {"multiplication and division signs are no letters", "\xC3\x97\xC3\xB7",
       "\xC3\x97\xC3\xB7", "\xC3\x97\xC3\xB7"},
      {"y diaeresis pairs across blocks", "\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},  // ÿ -> Ÿ
      {"capital Y diaeresis", "\xC5\xB8", "\xC5\xB8", "\xC3\xBF"},
      {"latin extended-A", "\xC5\x82\xC5\x91\xC4\x8D\xC5\xBE",  // łőčž
       "\xC5\x81\xC5\x90\xC4\x8C\xC5\xBD", "\xC5\x82\xC5\x91\xC4\x8D\xC5\xBE"},
      {"greek", "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\x91\xCE\xA9 \xCE\xAC",  // αβγ ΑΩ ά
       "\xCE\x91\xCE\x92\xCE\x93 \xCE\x91\xCE\xA9 \xCE\x86",
       "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xB1\xCF\x89 \xCE\xAC"},
      {"greek final sigma upper-cases to sigma", "\xCF\x82", "\xCE\xA3", "\xCF\x82"},
      {"cyrillic", "\xD0\xBF\xD1\x80\xD0\xB8 \xD0\x81\xD1\x91",  // при Ёё
       "\xD0\x9F\xD0\xA0\xD0\x98 \xD0\x81\xD0\x81",
       "\xD0\xBF\xD1\x80\xD0\xB8 \xD1\x91\xD1\x91"},
      // Letters whose partner has another width stay as they are.
      {"sharp s", "\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},
      {"dotless i", "\xC4\xB1", "\xC4\xB1", "\xC4\xB1"},
      {"long s", "\xC5\xBF", "\xC5\xBF", "\xC5\xBF"},
      {"turned a, whose capital takes three bytes", "\xC9\x90", "\xC9\x90", "\xC9\x90"},
      {"a with stroke, three bytes to two", "\xE2\xB1\xA5\xC8\xBA",  // ⱥȺ
       "\xE2\xB1\xA5\xC8\xBA", "\xE2\xB1\xA5\xC8\xBA"},
      {"kelvin sign", "\xE2\x84\xAA", "\xE2\x84\xAA", "\xE2\x84\xAA"},
      {"latin extended-B: s and t with comma below", "\xC8\x99\xC8\x9B \xC8\x98\xC8\x9A",  // șț ȘȚ
       "\xC8\x98\xC8\x9A \xC8\x98\xC8\x9A", "\xC8\x99\xC8\x9B \xC8\x99\xC8\x9B"},
      {"latin extended-B: b with stroke, a with caron", "\xC6\x80\xC7\x8E",  // ƀǎ
       "\xC9\x83\xC7\x8D", "\xC6\x80\xC7\x8E"},                          // ɃǍ
      {"title-case digraph", "\xC7\x85", "\xC7\x84", "\xC7\x86"},  // ǅ -> Ǆ, ǆ
      {"three-byte letters", "\xE1\xB8\x81\xE2\xB0\x80\xEF\xBD\x81",  // ḁⰀａ
       "\xE1\xB8\x80\xE2\xB0\x80\xEF\xBC\xA1", "\xE1\xB8\x81\xE2\xB0\xB0\xEF\xBD\x81"},
      {"four-byte letters", "\xF0\x90\x90\xA8\xF0\x90\x90\x80",  // Deseret 𐐨𐐀
       "\xF0\x90\x90\x80\xF0\x90\x90\x80", "\xF0\x90\x90\xA8\xF0\x90\x90\xA8"},
      {"characters without case untouched", "a\xE2\x82\xAC" "b\xE4\xB8\xAD",
       "A\xE2\x82\xAC" "B\xE4\xB8\xAD", "a\xE2\x82\xAC" "b\xE4\xB8\xAD"},
      {"lone lead byte at the end", "a\xC3", "A\xC3", "a\xC3"},
      {"stray continuation byte", "\xA9x", "\xA9X", "\xA9x"},
      {"overlong encoding", "\xC1\x81q", "\xC1\x81Q", "\xC1\x81q"},
      {"invalid bytes", "\xFF\xFEz", "\xFF\xFEZ", "\xFF\xFEz"},
      {"lead byte followed by ascii", "\xC3" "a", "\xC3" "A", "\xC3" "a"},
      {"truncated three-byte letter", "\xE1\xB8" "x", "\xE1\xB8" "X", "\xE1\xB8" "x"},
      {"encoded surrogate", "\xED\xA0\x80" "b", "\xED\xA0\x80" "B", "\xED\xA0\x80" "b"},
  };
  for (const CaseCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Upper = AnsiUpperCase(C.Text);
    const std::string Lower = AnsiLowerCase(C.Text);
    EXPECT_EQ(Upper, C.Upper);
    EXPECT_EQ(Lower, C.Lower);
    // The sizes are compared with the input and not with the expected text, so a row whose own
    // Upper or Lower had another width would fail here even if the function agreed with it.
    EXPECT_EQ(Upper.size(), C.Text.size());
    EXPECT_EQ(Lower.size(), C.Text.size());
  }
}

// Every character keeps its byte length, and a mapped character is mapped no further: the
// upper-case form of an upper-case form is itself (likewise lower case).
TEST(SysUtils, CaseMappingOfEveryCharacterKeepsLengthAndIsSettled) {
  // The upper limit is included; char32_t can hold 0x110000, so the loop ends. U+0000 is not
  // tried.
  for (char32_t Cp = 1; Cp <= 0x10FFFF; ++Cp) {
    // Surrogates are no characters and have no valid UTF-8 form. The table above covers their
    // bytes instead: ED A0 80 has to come back unchanged.
    if (Cp >= 0xD800 && Cp <= 0xDFFF) continue;
    const std::string S = Utf8Encode(Cp);
    const std::string Upper = AnsiUpperCase(S);
    const std::string Lower = AnsiLowerCase(S);
    // ASSERT ends the test at the first bad character, where EXPECT could print a message for each
    // of more than a million. The cast makes the stream print a number, so with std::hex the
    // letter ÿ shows as U+ff.
    ASSERT_EQ(Upper.size(), S.size()) << "U+" << std::hex << static_cast<unsigned>(Cp);
    ASSERT_EQ(Lower.size(), S.size()) << "U+" << std::hex << static_cast<unsigned>(Cp);
    // Mapping the result again must change nothing: C3 BF becomes C5 B8, and C5 B8 then stays C5
    // B8.
    ASSERT_EQ(AnsiUpperCase(Upper), Upper) << "U+" << std::hex << static_cast<unsigned>(Cp);
    ASSERT_EQ(AnsiLowerCase(Lower), Lower) << "U+" << std::hex << static_cast<unsigned>(Cp);
  }
}

// A match counts only where a character can begin. A9 is the second byte of C3 A9, so a search for
// it gives 0 and not 2, although the byte is there.
TEST(SysUtils, AnsiPosFindsBytesButNeverStartsOnAContinuationByte) {
  struct PosCase {
    const char* Name;
    std::string Sub;
    std::string S;
    // One-based position in bytes, not characters, with 0 for no match. "b" after the two bytes of
    // é is at 3.
    int Expected;
  };
  // An empty Sub is never found and gives 0, unlike std::string::find, which finds an empty text
  // at the start.
  const std::vector<PosCase> Cases = {
      {"first occurrence", "b", "abcb", 2},
      {"at start", "ab", "abc", 1},
      {"at end", "bc", "abc", 2},
      {"whole", "abc", "abc", 1},
      {"absent", "x", "abc", 0},
      {"longer than text", "abcd", "abc", 0},
      {"empty sub", "", "abc", 0},
      {"empty text", "a", "", 0},
      {"case matters", "B", "abc", 0},
      {"after a two-byte character", "b", "\xC3\xA9" "b", 3},
      {"two-byte character", "\xC3\xA9", "a\xC3\xA9", 2},
      {"second byte of a character", "\xA9", "\xC3\xA9", 0},
      {"second byte followed by more", "\xA9x", "\xC3\xA9x", 0},
      {"inside a three-byte character", "\x82\xAC", "\xE2\x82\xAC", 0},
  };
  for (const PosCase& C : Cases) EXPECT_EQ(AnsiPos(C.Sub, C.S), C.Expected) << C.Name;
}

TEST(SysUtils, TrimRemovesControlCodesAndBlanksOnly) {
  // The length has to be given because the first character is NUL: built from the pointer alone,
  // the string would be empty and the rows using it would test nothing. The six codes include both
  // ends of the trimmed range, 0 and 32.
  const std::string Blank = std::string("\0\t\r\n \x1F", 6);
  struct TrimCase {
    const char* Name;
    std::string Text;
    // Left and Right name the side that is trimmed, so Left still has the blanks at the end and
    // Right those at the start.
    std::string Both, Left, Right;
  };
  const std::vector<TrimCase> Cases = {
      {"empty", "", "", "", ""},
      {"only blanks", Blank, "", "", ""},
      {"both sides", Blank + "a b" + Blank, "a b", "a b" + Blank, Blank + "a b"},
      {"code 33 stays", "!a!", "!a!", "!a!", "!a!"},
      {"delete and no-break space stay", "\x7F" "a\xC2\xA0", "\x7F" "a\xC2\xA0",
       "\x7F" "a\xC2\xA0", "\x7F" "a\xC2\xA0"},
      {"inner blanks stay", "a \t b", "a \t b", "a \t b", "a \t b"},
  };
  for (const TrimCase& C : Cases) {
    EXPECT_EQ(Trim(C.Text), C.Both) << C.Name;
    EXPECT_EQ(TrimLeft(C.Text), C.Left) << C.Name;
    EXPECT_EQ(TrimRight(C.Text), C.Right) << C.Name;
  }
}

TEST(SysUtils, IntToStrWritesDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(42), "42");
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
  // This value needs more than 32 bits, so the check fails if the number is narrowed to an int on
  // the way.
  EXPECT_EQ(IntToStr(9000000000LL), "9000000000");
}

// Spaces may stand in front, a sign only before decimal digits, and hexadecimal digits follow $, x
// or 0x in either case. Hexadecimal text gives the 32-bit pattern, so $80000000 is the lowest int
// and $FFFFFFFF is -1. Leading zeros do not count towards the range.
TEST(SysUtils, StrToIntAcceptsDecimalAndHexadecimalForms) {
  struct Accepted {
    std::string Text;
    int Value;
  };
  // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
  // int.
  const std::vector<Accepted> Cases = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"-0", 0},
      {"007", 7},
      {" 42", 42},
      {"    -5", -5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0000000000002147483647", 2147483647},
      {"$1F", 31},
      {"$1f", 31},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0X10", 16},
      {"0xaBcD", 0xABCD},
      {" $FF", 255},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"$000000001", 1},
      {"$0000000000FFFFFFFF", -1},
  };
  for (const Accepted& C : Cases) {
    // An exception would end the whole test. Caught per row, it is reported with its text and the
    // remaining rows still run.
    try {
      EXPECT_EQ(StrToInt(C.Text), C.Value) << "'" << C.Text << "'";
    } catch (const Exception& E) {
      ADD_FAILURE() << "'" << C.Text << "' raised: " << E.Message();
    }
  }
}

TEST(SysUtils, StrToIntRejectsEverythingElseNamingTheText) {
  // The limits differ by form: decimal 2147483648 is one past the highest int and fails, while
  // hexadecimal goes up to $FFFFFFFF and fails from $100000000, which needs a 33rd bit. Blanks
  // other than leading spaces are refused, so "42 " and "\t42" both raise.
  const std::vector<std::string> Rejected = {
      "", " ", "42 ", "4 2", "\t42", "42\n", "- 5", "+", "-", "+-5", "--5", "12abc", "abc",
      "2147483648", "-2147483649", "99999999999999999999", "$", "0x", "x", "$ 1", "-$10",
      "+0x10", "$100000000", "$FFFFFFFFF", "$G", "0x1G", "$1F ", "1.5", "1e3", "0b101",
      "\xD9\xA3",  // a non-ASCII digit
  };
  for (const std::string& Text : Rejected) {
    // The message quotes the text as it was passed, untrimmed: "42 " appears with its space, and
    // an empty text as two quotes.
    test::ExpectRaises<EConvertError>([&] { StrToInt(Text); },
                                      "'" + Text + "' is not a valid integer value");
  }
}

TEST(SysUtils, IntDivTruncatesAndRaisesForZeroDivisorAndOverflow) {
  EXPECT_EQ(IntDiv(7, 2), 3);
  // Rounding goes towards zero: -3.5 becomes -3, not -4.
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(IntDiv(1, -1), -1);
  EXPECT_EQ(IntDiv(std::numeric_limits<int>::min(), 1), std::numeric_limits<int>::min());
  test::ExpectRaises<EDivByZero>([&] { IntDiv(1, 0); }, "Division by zero");
  // The quotient would be 2147483648, one more than an int can hold. In C++ the plain division is
  // undefined here, as it is for a zero divisor, so both need a check before dividing.
  test::ExpectRaises<EIntOverflow>([&] { IntDiv(std::numeric_limits<int>::min(), -1); },
                                   "Integer overflow");
}

// The slash itself is part of the result, and a name without one gives an empty path. Backslash
// and colon do not separate, so "C:\\Apps\\Demo.EXE" also gives an empty path.
TEST(SysUtils, ExtractFilePathKeepsEverythingUpToTheLastSlash) {
  struct PathCase {
    std::string FileName;
    std::string Expected;
  };
  const std::vector<PathCase> Cases = {
      {"/usr/Local/Bin/Demo", "/usr/Local/Bin/"},
      {"/Demo", "/"},
      {"dir/sub/", "dir/sub/"},
      {"Demo", ""},
      {"", ""},
      {"C:\\Apps\\Demo.EXE", ""},
      {"a:b", ""},
  };
  for (const PathCase& C : Cases) EXPECT_EQ(ExtractFilePath(C.FileName), C.Expected) << C.FileName;
  EXPECT_EQ(PathDelim, '/');
}

}  // namespace
}  // namespace decor::platform
