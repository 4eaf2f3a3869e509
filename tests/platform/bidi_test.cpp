// The bidirectional order of a line: the levels of its characters and the visual order of
// items by level.

#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/text/Bidi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

// One digit per character of Text: its level (the bytes of a character must share it).
std::string CharLevels(const std::string& Text, const std::vector<std::uint8_t>& Levels) {
  std::string Out;
  for (std::size_t Pos = 0; Pos < Text.size();) {
    const std::size_t Length = Utf8CharLength(Text, Pos);
    for (std::size_t I = 1; I < Length; ++I)
      EXPECT_EQ(Levels[Pos + I], Levels[Pos]) << Text << " byte " << Pos + I;
    Out += static_cast<char>('0' + Levels[Pos]);
    Pos += Length;
  }
  return Out;
}

constexpr std::size_t None = std::string::npos;

struct TLevelsCase {
  std::string Text;
  bool RightToLeft;
  std::size_t TrailerAt;
  std::string Levels;  // per character
};

void ExpectLevels(const std::vector<TLevelsCase>& Cases) {
  for (const TLevelsCase& C : Cases)
    EXPECT_EQ(CharLevels(C.Text, BidiLevels(C.Text, C.RightToLeft, C.TrailerAt)), C.Levels)
        << C.Text << (C.RightToLeft ? " (right to left)" : "") << ", trailer at "
        << (C.TrailerAt == None ? std::string("none") : std::to_string(C.TrailerAt));
}

TEST(BidiTest, LevelsOfMixedLines) {
  ExpectLevels({
      {"abc", false, None, "000"},
      {"שלום", false, None, "1111"},
      {"abc שלום", false, None, "00001111"},
      {"שלום abc", false, None, "11110000"},
      // European digits behind a right-to-left word: the blank joins the word, the number
      // reads from left to right inside it.
      {"שלום 123", false, None, "11111222"},
      // Brackets around right-to-left text behind left-to-right text take the paragraph's side.
      {"abc (שלום)", false, None, "0000011110"},
      // Arabic letters and Arabic-Indic digits.
      {"مرحبا ١٢٣", false, None, "111111222"},
      // A right-to-left paragraph: left-to-right text is embedded in it.
      {"abc", true, None, "222"},
      {"abc שלום", true, None, "22211111"},
      // Blanks that end the line take the paragraph's level.
      {"שלום  ", false, None, "111100"},
      // A "..." behind right-to-left text ends it on its side, unless read as a trailer.
      {"שלום עולם...", false, None, "111111111000"},
      {"שלום עולם...", false, 17, "111111111111"},
      {"שלום ...", false, None, "11110000"},
      {"שלום ...", false, 9, "11111111"},
      {"abc...", true, 3, "222222"},
      // A stray byte is a neutral character of its own.
      {"ש\xff"
       "ם",
       false, None, "111"},
      {"", false, None, ""},
  });
}

// The last character's level is its own, also where it alone makes the line's last run: a
// letter, a digit or a one-character trailer behind text of the other direction.
TEST(BidiTest, LevelsOfLinesWhoseLastRunIsOneCharacter) {
  ExpectLevels({
      {"a", false, None, "0"},
      {"ש", false, None, "1"},
      {"a", true, None, "2"},
      {"abcש", false, None, "0001"},
      {"abc ש", false, None, "00001"},
      {"שלוםa", false, None, "11110"},
      {"שלום a", true, None, "111112"},
      {"abc ש", true, None, "22211"},
      {"שלום 1", false, None, "111112"},
      {"abc ١", false, None, "00002"},
      // A trailer of one character ends the text it follows on that text's side.
      {"שלום.", false, 8, "11111"},
      {"שלום…", false, 8, "11111"},
      {"abc.", true, 3, "2222"},
      {"abc שלום.", false, 12, "000011111"},
      {"שלום abc.", true, 12, "111112222"},
      // Without the trailer the same point takes the paragraph's side.
      {"שלום.", false, None, "11110"},
      {"abc.", true, None, "2221"},
  });
}

TEST(BidiTest, VisualOrderReversesFromTheHighestLevelDown) {
  const struct {
    std::vector<std::uint8_t> Levels;
    std::vector<std::size_t> Order;
  } Cases[] = {
      {{}, {}},
      {{0, 0, 0}, {0, 1, 2}},
      {{0, 1, 1, 0}, {0, 2, 1, 3}},
      {{1, 1, 1}, {2, 1, 0}},
      // A number inside right-to-left text keeps its own order.
      {{1, 1, 2, 2, 1}, {4, 2, 3, 1, 0}},
      {{0, 1, 2, 2, 1, 0}, {0, 4, 2, 3, 1, 5}},
      // Even levels only: nothing reads from right to left.
      {{2, 2, 4, 4}, {0, 1, 2, 3}},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(VisualOrder(C.Levels), C.Order) << ::testing::PrintToString(C.Levels);
}

TEST(BidiTest, RightToLeftIsFoundOnlyWhereItCanReorder) {
  const struct {
    std::string Text;
    bool Found;
  } Cases[] = {
      {"plain Latin, digits 123 and (brackets)", false},
      {"Ünïcödé ß Ωμέγα Кириллица 日本語", false},
      {"a שלום", true},
      {"مرحبا", true},
      {"١٢٣", true},                 // Arabic-Indic digits
      {"abc\u200F", true},           // right-to-left mark
      {"abc\u202Edef\u202C", true},  // right-to-left override
      {"\xff\xfe", false},
  };
  for (const auto& C : Cases) EXPECT_EQ(HasRightToLeft(C.Text), C.Found) << C.Text;
}

}  // namespace
}  // namespace decor::platform
