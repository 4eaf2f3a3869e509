/*
 * Checks how text is split into UTF-8 characters, using one table in two directions: walking from
 * the front, and finding the start of the character that holds a given byte. Ill-formed bytes are
 * in the table too, as pieces with a length but no code point. A separate test encodes code points
 * and decodes the bytes again.
 */
#include <DecorLabel/platform/core/Utf8.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

constexpr char32_t None = TUtf8Char::NoCodePoint;

struct TSplitCase {
  const char* Name;
  std::string Text;
  // Each character as position, length and code point, in order.
  std::vector<TUtf8Char> Chars;
};

// The table is built at the first call and lives until the program ends, so both tests can hold
// references into it.
const std::vector<TSplitCase>& SplitCases() {
  // A sequence cut short keeps the continuation bytes it has, and the byte that cut it starts the
  // next piece: E2 82 7A gives a piece of two bytes and then z. Complete but forbidden sequences,
  // such as C0 80, stay one piece.
  static const std::vector<TSplitCase> Cases = {
      {"empty", "", {}},
      {"ascii", "ab", {{0, 1, U'a'}, {1, 1, U'b'}}},
      {"two bytes", "\xC8\x99x", {{0, 2, U'\x219'}, {2, 1, U'x'}}},               // șx
      {"three bytes", "\xE2\x82\xAC", {{0, 3, U'\x20AC'}}},                      // €
      {"four bytes", "a\xF0\x9F\x98\x80", {{0, 1, U'a'}, {1, 4, U'\x1F600'}}},  // a😀
      {"stray continuation byte", "\x80\x80", {{0, 1, None}, {1, 1, None}}},
      {"lead byte at the end", "a\xC3", {{0, 1, U'a'}, {1, 1, None}}},
      {"three-byte lead cut short by ascii", "\xE2\x82z", {{0, 2, None}, {2, 1, U'z'}}},
      {"four-byte lead cut short by a lead", "\xF0\x9F\xC3\xA9", {{0, 2, None}, {2, 2, U'\xE9'}}},
      {"overlong", "\xC0\x80", {{0, 2, None}}},
      {"overlong three bytes", "\xE0\x80\xAF", {{0, 3, None}}},
      {"encoded surrogate", "\xED\xA0\x80", {{0, 3, None}}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {{0, 4, None}}},
      {"byte that starts nothing", "\xFF" "a", {{0, 1, None}, {1, 1, U'a'}}},
  };
  return Cases;
}

TEST(Utf8, CharactersOfAString) {
  for (const TSplitCase& C : SplitCases()) {
    SCOPED_TRACE(C.Name);
    std::vector<TUtf8Char> Found;
    for (TUtf8Char Char : Utf8Chars(C.Text)) Found.push_back(Char);
    // The loop below indexes both vectors by Found's size, so a difference in size has to stop the
    // test here.
    ASSERT_EQ(Found.size(), C.Chars.size());
    for (std::size_t I = 0; I < Found.size(); ++I) {
      EXPECT_EQ(Found[I].Pos, C.Chars[I].Pos) << "character " << I;
      EXPECT_EQ(Found[I].Length, C.Chars[I].Length) << "character " << I;
      EXPECT_EQ(Found[I].Code, C.Chars[I].Code) << "character " << I;
      EXPECT_EQ(Utf8CharLength(C.Text, Found[I].Pos), C.Chars[I].Length) << "character " << I;
    }
  }
}

// Every byte belongs to the character that the walk from the front gives it.
TEST(Utf8, StartOfTheCharacterHoldingEachByte) {
  for (const TSplitCase& C : SplitCases()) {
    SCOPED_TRACE(C.Name);
    for (const TUtf8Char& Char : C.Chars)
      for (std::size_t Pos = Char.Pos; Pos < Char.Pos + Char.Length; ++Pos)
        EXPECT_EQ(Utf8CharStart(C.Text, Pos), Char.Pos) << "byte " << Pos;
    // The position just past the last byte is accepted and is its own start; for the empty text
    // that is 0.
    EXPECT_EQ(Utf8CharStart(C.Text, C.Text.size()), C.Text.size());
  }
  // Four continuation bytes after a lead: only the first three belong to it.
  const std::string Long = "\xF0\x90\x80\x80\x80";
  EXPECT_EQ(Utf8CharStart(Long, 3), 0u);
  EXPECT_EQ(Utf8CharStart(Long, 4), 4u);
}

TEST(Utf8, EncodeGivesTheBytesDecodeReads) {
  // The rows sit on both sides of each change in length: 7F takes one byte and 80 two, 7FF two and
  // 800 three, FFFF three and 10000 four.
  const std::vector<std::pair<char32_t, std::string>> Cases = {
      {U'A', "A"},
      {U'\x7F', "\x7F"},
      {U'\x80', "\xC2\x80"},
      {U'\x7FF', "\xDF\xBF"},
      {U'\x800', "\xE0\xA0\x80"},
      {U'\xFFFF', "\xEF\xBF\xBF"},
      {U'\x10000', "\xF0\x90\x80\x80"},
      {U'\x10FFFF', "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [Code, Bytes] : Cases) {
    EXPECT_EQ(Utf8Encode(Code), Bytes) << "U+" << std::hex << static_cast<unsigned>(Code);
    const TUtf8Char C = Utf8Decode(Bytes, 0);
    EXPECT_EQ(C.Code, Code);
    EXPECT_EQ(C.Length, Bytes.size());
  }
}

}  // namespace
}  // namespace decor::platform
