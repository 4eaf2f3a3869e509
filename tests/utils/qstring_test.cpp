/*
 * Checks the byte-string helpers against tables of inputs and expected results. Each test fills a
 * local table and runs one loop over it; a failed EXPECT_EQ does not end the loop, so a single run
 * reports every mismatching row under its name. No state passes from one row or test to the next,
 * so a new rule can be pinned down by adding a row. Positions count bytes from 1, not characters,
 * and 0 stands for not found.
 */
#include <DecorLabel/utils/qstring.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor {
namespace {

// The position returned refers to the whole text, not to Start: "b" in "abcb" from 3 gives 4, not
// 2. A Start below 1 acts as 1, a match right at Start counts, and a Start past the end gives 0.
// An empty pattern is never found, even in an empty text, unlike with std::string::find.
TEST(FindPos, StartPositionAndCaseSwitch) {
  struct Case {
    const char* Name;
    std::string Pattern, Text;
    int Start;
    bool CaseSensitive;
    int Expected;
  };
  // The escaped rows show where bytes and characters differ. É is C3 89 and é is C3 A9, so the one
  // matches the other only when case is ignored, and a "b" behind é stands at 3, not 2. A lone A9
  // is not reported although that byte stands at position 2, because it lies inside a character.
  // The literal before "b" is split since the hex escape would otherwise take the b as a further
  // digit.
  const std::vector<Case> Cases = {
      {"from 3 finds the later b", "b", "abcb", 3, true, 4},
      {"start 0 counts as 1", "b", "abcb", 0, true, 2},
      {"negative start counts as 1", "b", "abcb", -5, true, 2},
      {"start on the match", "b", "abcb", 4, true, 4},
      {"start beyond the end", "b", "abcb", 5, true, 0},
      {"start far beyond the end", "b", "abcb", 1000, true, 0},
      {"capital pattern, case-insensitive", "B", "abc", 1, false, 2},
      {"capital pattern, case-sensitive", "B", "abc", 1, true, 0},
      {"capital text, case-insensitive", "b", "ABC", 1, false, 2},
      {"tag in other case", "<color=", "x<Color=Red>", 1, false, 2},
      {"empty pattern", "", "abc", 1, false, 0},
      {"empty text", "a", "", 1, false, 0},
      {"both empty", "", "", 1, true, 0},
      {"pattern longer than the tail", "cb", "abcb", 4, true, 0},
      {"multi-byte letter, case-insensitive", "\xC3\x89", "x\xC3\xA9", 1, false, 2},  // É in xé
      {"multi-byte letter, case-sensitive", "\xC3\x89", "x\xC3\xA9", 1, true, 0},
      {"start in the middle of a character", "\xA9", "\xC3\xA9", 2, true, 0},
      {"position after a multi-byte letter keeps counting bytes", "b", "\xC3\xA9" "b", 1, false, 3},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(FindPos(C.Pattern, C.Text, C.Start, C.CaseSensitive), C.Expected) << C.Name;
}

// A case-insensitive search folds a long text piece by piece as far as it goes; an occurrence
// or a letter of several bytes on the edge between two pieces folds and is found as in the
// whole text.
TEST(FindPos, LongTextFoldsTheSameAcrossItsPieces) {
  // Holds none of the letters x, y and z, so the part inserted below is the only possible
  // occurrence.
  const std::string Run(1000, 'a');
  // At is the number of bytes before the occurrence, which therefore begins at position At + 1.
  // The range moves it across the edge behind byte 256: with At = 254 the three letters take bytes
  // 255 to 257.
  for (std::size_t At = 240; At < 272; ++At) {
    const std::string Text = Run.substr(0, At) + "xYz" + Run;
    EXPECT_EQ(FindPos("XyZ", Text, 1, false), static_cast<int>(At) + 1) << At;
    // A later start must not shift the result, which still counts from the beginning of the text.
    EXPECT_EQ(FindPos("xyz", Text, 100, false), static_cast<int>(At) + 1) << At;
  }
  struct Case {
    const char* Name;
    std::string Pattern, Text;
    int Expected;
  };
  const std::string Pad(255, 'a');  // ends one byte before the first piece does
  // Behind Pad a letter's lead byte is byte 256 and the rest of it begins at 257, hence the
  // expected 256. A lone lead byte gives 0 where folding the whole letter changes that byte, so
  // folding the two halves separately would show up here. In the last row the text has 2001 bytes
  // and "ab" begins at 2000.
  const std::vector<Case> Cases = {
      {"two-byte letter across the edge", "\xC3\x89", Pad + "\xC3\xA9", 256},  // É in é
      // ÿ upper-cases to Ÿ (C5 B8): its lead byte changes with the byte behind it.
      {"lead byte that folds with the next piece", "\xC3", Pad + "\xC3\xBF", 0},
      {"letter whose lead byte folds", "\xC5\xB8", Pad + "\xC3\xBF" + Pad, 256},
      // Georgian small an (E2 B4 80) upper-cases to capital an (E1 82 A0).
      {"three-byte letter across the edge", "\xE1\x82\xA0", Pad + "\xE2\xB4\x80", 256},
      {"lead byte of a three-byte letter that folds", "\xE2", Pad + "\xE2\xB4\x80", 0},
      {"four-byte letter across the edge", "\xF0\x90\x90\x80", Pad + "\xF0\x90\x90\xA8", 256},
      {"no occurrence in a long text", "b", Run + Run + Run, 0},
      {"occurrence at the very end", "ab", Run + Run + "B", 2000},
  };
  for (const Case& C : Cases) EXPECT_EQ(FindPos(C.Pattern, C.Text, 1, false), C.Expected) << C.Name;
}

// An empty result is ambiguous: it comes from an empty piece ("a;;c", 2) as well as from an index
// beyond the last piece ("a;b;c", 4). A text made up only of blank codes yields nothing even for
// index 1, yet blanks are kept once the text holds anything else, so "  ;  " still has two blanks
// as its second piece.
TEST(GetToken, PiecesCountedFromOne) {
  struct Case {
    const char* Name;
    std::string Text, Separator;
    std::uint8_t Index;
    bool CaseSensitive;
    std::string Expected;
  };
  // Case changes the number of pieces: "aXbxc" split at "x" is a, b, c when case is ignored, but
  // aXb, c when it counts, so "c" is piece 3 in one row and piece 2 in the other. An empty
  // separator splits nowhere and leaves the whole text as piece 1.
  const std::vector<Case> Cases = {
      {"second piece", "a;b;c", ";", 2, false, "b"},
      {"last piece runs to the end", "a;b;c", ";", 3, false, "c"},
      {"beyond the pieces", "a;b;c", ";", 4, false, ""},
      {"far beyond the pieces", "a;b;c", ";", 255, false, ""},
      {"index 0 is index 1", "a;b;c", ";", 0, false, "a"},
      {"index 1", "a;b;c", ";", 1, false, "a"},
      {"adjacent separators give an empty piece", "a;;c", ";", 2, false, ""},
      {"piece after an empty one", "a;;c", ";", 3, false, "c"},
      {"spaces only", "   ", ";", 1, false, ""},
      {"blank codes only", " \t\r\n", ";", 1, false, ""},
      {"blank text, index 0", "\r\n", "\r\n", 0, false, ""},
      {"blank text with a separator, index 2", " \t ", "\t", 2, false, ""},
      {"blank pieces around a separator are kept", "  ;  ", ";", 2, false, "  "},
      {"pieces are not trimmed", "  x", ";", 1, false, "  x"},
      {"inner piece not trimmed", "a; b ;c", ";", 2, false, " b "},
      {"no separator, index 2", " NAME", "=", 2, false, ""},
      {"no separator, index 1", " NAME", "=", 1, false, " NAME"},
      {"multi-byte separator", "one\r\ntwo\r\nthree", "\r\n", 2, false, "two"},
      {"separator in other case, insensitive", "aXbxc", "x", 3, false, "c"},
      {"separator in other case, sensitive", "aXbxc", "x", 2, true, "c"},
      {"case kept in the result", "Name=Value", "=", 2, false, "Value"},
      {"empty separator, index 1", "abc", "", 1, false, "abc"},
      {"empty separator, index 0", "abc", "", 0, false, "abc"},
      {"empty separator, index 2", "abc", "", 2, false, ""},
      {"empty text", "", ";", 1, false, ""},
      {"trailing separator gives an empty last piece", "a;", ";", 2, false, ""},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(GetToken(C.Text, C.Separator, C.Index, C.CaseSensitive), C.Expected) << C.Name;
}

// An empty result means that no complete pair was found, while a pair with nothing between still
// returns the start marker. The end marker must begin behind the start marker: in "aba", "ab"
// takes bytes 1 and 2, so the "ba" at byte 2 does not count.
TEST(CopyBetween, KeepsStartMarkerAndDropsEndMarker) {
  const std::string Line = "This is the last line and has parameter p1: <VAR>p1</VAR>.";
  struct Case {
    const char* Name;
    std::string Start, End, Text;
    bool CaseSensitive;
    std::string Expected;
  };
  // The returned marker is copied from the text, not from the argument, so searching for "<var>"
  // gives "<VAR>p1".
  const std::vector<Case> Cases = {
      {"parameter", "<VAR>", "</VAR>", Line, false, "<VAR>p1"},
      {"markers in other case", "<var>", "</var>", Line, false, "<VAR>p1"},
      {"markers in other case, sensitive", "<var>", "</var>", Line, true, ""},
      {"end marker missing", "<VAR>", "</VAR>", "a <VAR>p1 b", false, ""},
      {"end marker only before the start", "<VAR>", "</VAR>", "</VAR> a <VAR>p1", false, ""},
      {"start marker missing", "<VAR>", "</VAR>", "a p1</VAR>", false, ""},
      {"empty between", "<VAR>", "</VAR>", "<VAR></VAR>", false, "<VAR>"},
      {"first pair only", "<", ">", "x<a>y<b>", false, "<a"},
      {"end marker overlapping the start is not behind it", "ab", "ba", "aba", true, ""},
      {"empty start marker", "", ">", "a>b", false, ""},
      {"empty end marker", "<", "", "a<b", false, ""},
      {"empty text", "<", ">", "", false, ""},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(CopyBetween(C.Start, C.End, C.Text, C.CaseSensitive), C.Expected) << C.Name;
}

// Deletion goes on until no occurrence is left, including those formed by closing a gap: "aabb"
// loses its middle "ab", becomes "ab" and then empty.
TEST(DeleteAll, RemovesEveryOccurrenceIncludingJoinedOnes) {
  struct Case {
    const char* Name;
    std::string Pattern, Text;
    bool CaseSensitive;
    std::string Expected;
  };
  const std::vector<Case> Cases = {
      {"joined occurrence removed too", "ab", "aabb", true, ""},
      {"deeply nested", "ab", "aaabbbX", true, "X"},
      {"several", "^", "a^b^^c", true, "abc"},
      {"case-insensitive", "x", "aXbxc", false, "abc"},
      {"case-sensitive", "x", "aXbxc", true, "aXbc"},
      {"case of the rest kept", "<br>", "One<BR>Two", false, "OneTwo"},
      {"absent", "q", "abc", true, "abc"},
      {"empty pattern leaves the text", "", "abc", true, "abc"},
      {"empty text", "a", "", true, ""},
      {"whole text", "abc", "abc", true, ""},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(DeleteAll(C.Pattern, C.Text, C.CaseSensitive), C.Expected) << C.Name;
}

// Inserted text is never searched again, which lets "a" be replaced by "aa" without running
// forever. For "abb" with "ab" to "xa" the result "xab" keeps an "ab", as its a was inserted. An
// empty new part is no substitute for DeleteAll: "aabb" stays at "ab" here.
TEST(ReplaceSub, ResumesBehindTheInsertedPart) {
  struct Case {
    const char* Name;
    std::string Old, New, Text;
    bool ReplaceAll, CaseSensitive;
    std::string Expected;
  };
  const std::vector<Case> Cases = {
      {"new part containing the old part ends", "a", "aa", "aXa", true, true, "aaXaa"},
      {"first only", "a", "aa", "aXa", false, true, "aaXa"},
      {"carriage return pairs", "\r\r", "\r \r", "\r\r\r", true, true, "\r \r\r"},
      {"empty new part deletes all", "ab", "", "xabyabz", true, true, "xyz"},
      {"empty new part deletes the first", "ab", "", "xabyabz", false, true, "xyabz"},
      {"empty new part does not remove joined parts", "ab", "", "aabb", true, true, "ab"},
      {"case-insensitive", "<var>", "#", "1<VAR>2<Var>3", true, false, "1#2#3"},
      {"case-sensitive", "<var>", "#", "1<VAR>2<var>3", true, true, "1<VAR>2#3"},
      {"absent", "q", "z", "abc", true, true, "abc"},
      {"empty old part leaves the text", "", "z", "abc", true, true, "abc"},
      {"empty text", "a", "b", "", true, true, ""},
      {"occurrence beginning in the inserted part stays", "ab", "xa", "abb", true, true, "xab"},
      {"longer new part", "-", "<->", "a-b-c", true, true, "a<->b<->c"},
      {"case of the rest kept", "x", "Y", "AxBXc", true, false, "AYBYc"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(ReplaceSub(C.Old, C.New, C.Text, C.ReplaceAll, C.CaseSensitive), C.Expected)
        << C.Name;
}

// Unlike CopyBetween, a missing or empty marker leaves the text as it is instead of giving an
// empty result.
TEST(ReplaceBetween, ReplacesMarkedStretches) {
  const std::string Text = "1<VAR>a</VAR>2<VAR>b</VAR>3";
  struct Case {
    const char* Name;
    std::string Start, End, New, Text;
    // WithEnd tells whether the end marker is replaced along with the stretch; without it
    // "<VAR>a</VAR>" becomes "X</VAR>".
    bool WithEnd, ReplaceAll, CaseSensitive;
    std::string Expected;
  };
  // When a start marker has no end behind it, replacements already made are kept and the rest is
  // copied unchanged: "1<VAR>a</VAR>2<VAR>b<VAR>c" gives "1X2<VAR>b<VAR>c".
  const std::vector<Case> Cases = {
      {"first with end marker", "<VAR>", "</VAR>", "X", Text, true, false, false,
       "1X2<VAR>b</VAR>3"},
      {"all with end marker", "<VAR>", "</VAR>", "X", Text, true, true, false, "1X2X3"},
      {"first without end marker", "<VAR>", "</VAR>", "X", Text, false, false, false,
       "1X</VAR>2<VAR>b</VAR>3"},
      {"all without end marker", "<VAR>", "</VAR>", "X", Text, false, true, false,
       "1X</VAR>2X</VAR>3"},
      {"markers in other case", "<var>", "</var>", "X", Text, true, true, false, "1X2X3"},
      {"markers in other case, sensitive", "<var>", "</var>", "X", Text, true, true, true, Text},
      {"missing end marker stops even in replace-all mode", "<VAR>", "</VAR>", "X",
       "1<VAR>a</VAR>2<VAR>b<VAR>c", true, true, false, "1X2<VAR>b<VAR>c"},
      {"first start marker without end leaves later ones", "<VAR>", "</VAR>", "X",
       "1<VAR>a", true, true, false, "1<VAR>a"},
      {"new part containing the start marker ends", "<", ">", "<>", "a<b>c<d>", true, true, true,
       "a<>c<>"},
      {"empty new part", "(", ")", "", "a(b)c(d)e", true, true, true, "ace"},
      {"empty start marker", "", ")", "X", "a(b)c", true, true, true, "a(b)c"},
      {"empty end marker", "(", "", "X", "a(b)c", true, true, true, "a(b)c"},
      {"case of the rest kept", "<b>", "</b>", "x", "Aa<B>q</B>Zz", true, false, false, "AaxZz"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(ReplaceBetween(C.Start, C.End, C.New, C.Text, C.WithEnd, C.ReplaceAll,
                             C.CaseSensitive),
              C.Expected)
        << C.Name;
}

}  // namespace
}  // namespace decor
