/*
 * Checks DrawText by comparing its output with text placed by TextOut, pixel by pixel, and its
 * calculated rectangles with widths from a measuring canvas. The expected lines, cuts and
 * positions are worked out by helpers in the fixture, so no pixel sizes of a particular font are
 * written down. Many tests run each case twice, first with DT_CALCRECT for the rectangle and then
 * drawn for the picture. Two further tests count the characters processed to show that the cost
 * does not grow with the square of the text length.
 */
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/pixels.h"

namespace decor::platform {
namespace {

using decor::test::DifferingPixels;
using decor::test::FindInk;
using decor::test::Render;
using decor::test::TInk;

// Both pictures of a comparison use this size. It leaves room for the usual 400 pixel rectangle,
// so text that runs a little past the edge still shows up as a difference.
constexpr int ImageWidth = 420;
constexpr int ImageHeight = 120;

// Text placed with TextOut, the reference for what DrawText should draw.
struct TPlaced {
  int X;
  int Y;
  std::string Text;
};

// The measuring canvas and the bitmaps start with the same default font, which is what makes
// widths from TW valid for the drawn text. A test that changes the font has to change it on both
// sides.
class DrawTextTest : public testing::Test {
 protected:
  int TW(const std::string& S) { return FMeasure.TextWidth(S); }
  int LineHeight() { return FMeasure.TextHeight("x"); }

  // Formats Text in calculate mode into Bounds(Left, Top, Width, 100).
  TRect Measured(const std::string& Text, unsigned Format, int Width = 400, int Left = 0, int Top = 0) {
    // The height of 100 is only a starting value that DT_CALCRECT replaces. Left and top must
    // stay, so callers can pass an offset and read Right and Bottom as absolute positions.
    TRect R = Bounds(Left, Top, Width, 100);
    const int Returned = DrawText(FMeasure, Text, -1, R, Format | DT_CALCRECT);
    EXPECT_EQ(Returned, R.Bottom - R.Top) << "returned height of \"" << Text << '"';
    EXPECT_EQ(R.Left, Left);
    EXPECT_EQ(R.Top, Top);
    return R;
  }

  // The rectangle is a copy, so the caller can use its own again after the call.
  void Draw(TBitmap& B, const std::string& Text, TRect R, unsigned Format) {
    Render(B, ImageWidth, ImageHeight, [&](TCanvas& C) { DrawText(C, Text, -1, R, Format); });
  }

  void Place(TBitmap& B, const std::vector<TPlaced>& Pieces) {
    Render(B, ImageWidth, ImageHeight, [&](TCanvas& C) {
      for (const TPlaced& P : Pieces) C.TextOut(P.X, P.Y, P.Text);
    });
  }

  // Lines stacked from (Left, Top), each aligned in a rectangle Width wide as Format says.
  std::vector<TPlaced> Stacked(const std::vector<std::string>& Lines, int Left = 0, int Top = 0, int Width = 0,
                               unsigned Format = DT_LEFT) {
    std::vector<TPlaced> Pieces;
    int Y = Top;
    for (const std::string& L : Lines) {
      // DT_LEFT is zero and cannot be tested as a bit, so left is the starting value and the other
      // two replace it. Width matters only for those two, which is why it may default to 0.
      int X = Left;
      if (Format & DT_CENTER) X = Left + (Width - TW(L)) / 2;
      if (Format & DT_RIGHT) X = Left + Width - TW(L);
      Pieces.push_back({X, Y, L});
      Y += LineHeight();
    }
    return Pieces;
  }

  // Expects DrawText to draw exactly what TextOut draws for Pieces.
  void ExpectDrawnAs(const std::string& Name, const std::string& Text, TRect R, unsigned Format,
                     const std::vector<TPlaced>& Pieces) {
    // Compares the whole picture, so stray ink outside the expected lines fails the test as well.
    TBitmap Actual, Expected;
    Draw(Actual, Text, R, Format);
    Place(Expected, Pieces);
    EXPECT_EQ(DifferingPixels(Actual, Expected), 0) << Name;
  }

  int Widest(const std::vector<std::string>& Lines) {
    int W = 0;
    for (const std::string& L : Lines) W = std::max(W, TW(L));
    return W;
  }

  // What DT_END_ELLIPSIS should make of Text in Limit pixels: the longest start of it, cut
  // between UTF-8 characters, that fits together with "...".
  std::string EndElided(const std::string& Text, int Limit) {
    if (TW(Text) <= Limit) return Text;
    // Starts with the bare dots, which are the answer even when they are wider than Limit
    // themselves.
    std::string Best = "...";
    for (std::size_t K = 1; K < Text.size(); ++K) {
      // A cut before a continuation byte would split a character, so only positions where a
      // character starts are tried.
      if (IsUtf8Continuation(Text[K])) continue;
      const std::string Candidate = Text.substr(0, K) + "...";
      // The search goes on after a candidate that is too wide, so the result is the longest
      // fitting one and does not rely on widths growing with each character.
      if (TW(Candidate) <= Limit) Best = Candidate;
    }
    return Best;
  }

  // Has no bitmap behind it and serves for measuring alone. googletest builds a new fixture for
  // each test, so a font set here does not reach the next one.
  TCanvas FMeasure;
};

TEST_F(DrawTextTest, LineBreaksEndLines) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Lines;
  };
  // CR LF and LF CR each make one break, while two equal characters make two with an empty line
  // between. A break at the end still opens a line: "ab\r\n" is two lines high.
  const std::vector<TCase> Cases = {
      {"no break", "abc", {"abc"}},
      {"CR", "ab\rcde", {"ab", "cde"}},
      {"LF", "ab\ncde", {"ab", "cde"}},
      {"CR LF", "ab\r\ncde", {"ab", "cde"}},
      {"LF CR", "ab\n\rcde", {"ab", "cde"}},
      {"CR CR", "ab\r\rcde", {"ab", "", "cde"}},
      {"LF LF", "ab\n\ncde", {"ab", "", "cde"}},
      {"CR LF CR LF", "ab\r\n\r\ncde", {"ab", "", "cde"}},
      {"three lines", "Wide line\rx\r\nmiddle", {"Wide line", "x", "middle"}},
      {"trailing break", "ab\r\n", {"ab", ""}},
      {"leading break", "\nab", {"", "ab"}},
  };
  for (const TCase& C : Cases) {
    // The offset of 3 and 4 shows that the size is added to the rectangle's corner and not
    // reported from zero.
    const TRect R = Measured(C.Text, 0, 400, 3, 4);
    const int Lines = static_cast<int>(C.Lines.size());
    EXPECT_EQ(R.Bottom, 4 + Lines * LineHeight()) << C.Name;
    EXPECT_EQ(R.Right, 3 + Widest(C.Lines)) << C.Name;
    ExpectDrawnAs(C.Name, C.Text, Rect(3, 4, 400, 110), 0, Stacked(C.Lines, 3, 4));
  }
}

TEST_F(DrawTextTest, SingleLineDrawsBreaksAsBlanks) {
  const TRect R = Measured("ab\r\ncd\ref", DT_SINGLELINE);
  EXPECT_EQ(R.Bottom, LineHeight());
  // Each break character turns into a blank of its own, so CR LF gives two blanks and the lone CR
  // one.
  EXPECT_EQ(R.Right, TW("ab  cd ef"));
  ExpectDrawnAs("single line", "ab\r\ncd\ref", Rect(0, 0, 400, 100), DT_SINGLELINE, {{0, 0, "ab  cd ef"}});
}

TEST_F(DrawTextTest, EmptyTextIsOneLineHighAndNothingWide) {
  const TRect R = Measured("", 0, 50, 5, 7);
  EXPECT_EQ(R.Right, 5);
  EXPECT_EQ(R.Bottom, 7 + LineHeight());
  const TRect Wrapped = Measured("", DT_WORDBREAK, 50);
  EXPECT_EQ(Wrapped.Bottom, LineHeight());
  // An empty line never overflows, not even a rectangle without room.
  for (unsigned Ellipsis : {DT_END_ELLIPSIS, DT_PATH_ELLIPSIS}) {
    // A rectangle of width 0 would force the dots for any other text. Right stays at 5, so none
    // were added.
    const TRect Elided = Measured("", Ellipsis, 0, 5);
    EXPECT_EQ(Elided.Right, 5);
    EXPECT_EQ(Elided.Bottom, LineHeight());
  }
  TBitmap B;
  Draw(B, "", Rect(0, 0, 100, 100), DT_CENTER);
  EXPECT_EQ(FindInk(B).Count, 0);
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanks) {
  struct TCase {
    const char* Name;
    std::string Text;
    int Limit;
    std::vector<std::string> Lines;
  };
  // The exact width of two words is the boundary: at Pair two words share a line, and at one pixel
  // less each word gets its own.
  const int Pair = TW("xxxx xxxx");
  const int OneTwoLimit = std::max(TW("one two"), TW("three four"));
  // Makes sure that "three" cannot join the first line, or the expected split would depend on the
  // font.
  ASSERT_GT(TW("one two three"), OneTwoLimit);
  const std::string Long = "wwwwwwwwwwwwwwwwwwww";
  // The long word has to be wider than the limit used for it, or that case would not test an
  // overflowing word.
  ASSERT_GT(TW(Long), TW("ab cd"));
  const std::vector<TCase> Cases = {
      {"two per line", "xxxx xxxx xxxx xxxx", Pair, {"xxxx xxxx", "xxxx xxxx"}},
      {"one pixel short", "xxxx xxxx xxxx xxxx", Pair - 1, {"xxxx", "xxxx", "xxxx", "xxxx"}},
      {"three and one", "xxxx xxxx xxxx xxxx", TW("xxxx xxxx xxxx"), {"xxxx xxxx xxxx", "xxxx"}},
      {"different words", "one two three four", OneTwoLimit, {"one two", "three four"}},
      {"fits: narrower than the rectangle", "one two three four", 400, {"one two three four"}},
      {"exact fit", "xxxx", TW("xxxx"), {"xxxx"}},
      {"run of blanks at the break", "xxxx   xxxx", TW("xxxx"), {"xxxx", "xxxx"}},
      {"blanks inside a line stay", "xxxx   xxxx", 400, {"xxxx   xxxx"}},
      {"leading blanks stay", "  xxxx xxxx", TW("  xxxx"), {"  xxxx", "xxxx"}},
      {"trailing blanks that do not fit", "xxxx   ", TW("xxxx"), {"xxxx"}},
      {"trailing blanks that fit", "xxxx   ", 400, {"xxxx   "}},
      {"hard breaks still break", "one two\rthree", 400, {"one two", "three"}},
      {"word wider than the rectangle", "ab " + Long + " cd", TW("ab cd"), {"ab", Long, "cd"}},
  };
  for (const TCase& C : Cases) {
    const TRect R = Measured(C.Text, DT_WORDBREAK, C.Limit, 2);
    // Blanks at a wrap belong to neither line, so "xxxx   xxxx" gives two lines of "xxxx". Blanks
    // that start the text or fit on the line keep their width.
    const int Lines = static_cast<int>(C.Lines.size());
    EXPECT_EQ(R.Bottom, Lines * LineHeight()) << C.Name;
    EXPECT_EQ(R.Right, 2 + Widest(C.Lines)) << C.Name;
    // Drawn with DT_NOCLIP because the overlong word reaches past the limit and the reference text
    // from TextOut is not clipped.
    ExpectDrawnAs(C.Name, C.Text, Bounds(2, 0, C.Limit, 110), DT_WORDBREAK | DT_NOCLIP, Stacked(C.Lines, 2));
  }
}

TEST_F(DrawTextTest, WordTooWideForTheRectangleReportsAWiderRight) {
  const std::string Long = "Unbreakablewordthatisverylong";
  // Half the word's width, so the word cannot fit on any line. It moves below "a" as a whole,
  // which gives the two lines expected here, and is not broken up.
  const int Limit = TW(Long) / 2;
  const TRect R = Measured("a " + Long, DT_WORDBREAK, Limit, 10);
  EXPECT_EQ(R.Right, 10 + TW(Long));
  EXPECT_GT(R.Right, 10 + Limit);
  EXPECT_EQ(R.Bottom, 2 * LineHeight());
  // Drawn, it runs to the right edge and is clipped there.
  TBitmap B;
  Draw(B, "a " + Long, Bounds(10, 0, Limit, 100), DT_WORDBREAK);
  const TInk Ink = FindInk(B);
  EXPECT_LE(Ink.Right, 10 + Limit);
  // Allows two pixels, since the clip edge may fall in the gap between two strokes.
  EXPECT_GE(Ink.Right, 10 + Limit - 2);
}

TEST_F(DrawTextTest, TabsExpandToStopsOfEightX) {
  const int Stop = 8 * TW("x");
  // Eight x drawn together must measure exactly one stop. Otherwise the case of a text that ends
  // on a stop would test something else.
  ASSERT_EQ(TW("xxxxxxxx"), Stop);
  ASSERT_LT(TW("ab"), Stop);
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<TPlaced> Pieces;  // relative to the rectangle's left edge
  };
  // A tab always moves on: after eight x the text already stands at a stop, so "c" goes to the
  // second one and not to the same place. On a second line the counting starts again at the left
  // edge.
  const std::vector<TCase> Cases = {
      {"one tab", "ab\tc", {{0, 0, "ab"}, {Stop, 0, "c"}}},
      {"leading tab", "\tc", {{Stop, 0, "c"}}},
      {"two tabs", "ab\t\tc", {{0, 0, "ab"}, {2 * Stop, 0, "c"}}},
      {"text ending on a stop", "xxxxxxxx\tc", {{0, 0, "xxxxxxxx"}, {2 * Stop, 0, "c"}}},
      {"tab on the second line", "a\rb\tc", {{0, 0, "a"}, {0, LineHeight(), "b"}, {Stop, LineHeight(), "c"}}},
  };
  // Not a multiple of the stop width by design of the cases: the stops are expected at 15 plus a
  // multiple, so they count from the rectangle and not from the canvas.
  const int Left = 15;
  for (const TCase& C : Cases) {
    int Right = 0;
    std::vector<TPlaced> Pieces;
    for (const TPlaced& P : C.Pieces) {
      Right = std::max(Right, P.X + TW(P.Text));
      Pieces.push_back({Left + P.X, P.Y, P.Text});
    }
    const TRect R = Measured(C.Text, DT_EXPANDTABS, 400, Left);
    EXPECT_EQ(R.Right, Left + Right) << C.Name;
    ExpectDrawnAs(C.Name, C.Text, Rect(Left, 0, 400, 100), DT_EXPANDTABS, Pieces);
  }
  // Without DT_EXPANDTABS a tab is a blank.
  EXPECT_EQ(Measured("ab\tc", 0).Right, TW("ab c"));
  ExpectDrawnAs("unexpanded", "ab\tc", Rect(0, 0, 400, 100), 0, {{0, 0, "ab c"}});
}

// A text that goes on a line begun further left counts its tab stops from the line's start;
// TabbedWidth and TabbedOverflow measure it the same way.
TEST_F(DrawTextTest, TabOriginCountsStopsFromTheLineStart) {
  const int Stop = 8 * TW("x");
  const int Left = 40;
  // Origin is how far left of the rectangle the line began. With origin 10 the first stop lies at
  // Stop - 10 from the edge. If "ab" ends one pixel before a stop, the tab is one pixel wide. If
  // it ends exactly on one, "c" goes to the next, at 2 * Stop - (Stop - TW("ab")) = Stop +
  // TW("ab").
  const struct {
    int Origin;
    int CAt;  // where "c" of "ab\tc" starts, from the rectangle's left edge
  } Cases[] = {{0, Stop},
               {10, Stop - 10},
               {Stop - TW("ab") - 1, TW("ab") + 1},
               {Stop - TW("ab"), Stop + TW("ab")},
               {Stop, Stop},
               {3 * Stop + 5, Stop - 5}};
  for (const auto& C : Cases) {
    TRect R = Rect(Left, 0, 400, 100);
    DrawText(FMeasure, "ab\tc", -1, R, DT_EXPANDTABS | DT_CALCRECT, C.Origin);
    EXPECT_EQ(R.Right, Left + C.CAt + TW("c")) << C.Origin;
    EXPECT_EQ(FMeasure.TabbedWidth("ab\tc", C.Origin), C.CAt + TW("c")) << C.Origin;
    TBitmap Actual, Expected;
    Render(Actual, ImageWidth, ImageHeight, [&](TCanvas& Canvas) {
      TRect Box = Rect(Left, 0, 400, 100);
      DrawText(Canvas, "ab\tc", -1, Box, DT_EXPANDTABS, C.Origin);
    });
    Place(Expected, {{Left, 0, "ab"}, {Left + C.CAt, 0, "c"}});
    EXPECT_EQ(DifferingPixels(Actual, Expected), 0) << C.Origin;
    // The tab overflows as one character: a limit that ends before "c" keeps "ab" and the tab.
    const TCanvas::TOverflow Cut = FMeasure.TabbedOverflow("ab\tc", C.CAt, C.Origin);
    EXPECT_EQ(Cut.End, 4u) << C.Origin;
    EXPECT_EQ(Cut.LastStart, 3u) << C.Origin;
    const TCanvas::TOverflow AtTab = FMeasure.TabbedOverflow("ab\tc", C.CAt - 1, C.Origin);
    // One pixel less and the tab itself no longer fits, which ends at byte 3. The other branch
    // covers a limit that would already cut into "ab".
    EXPECT_EQ(AtTab.End, C.CAt - 1 < TW("ab") ? 2u : 3u) << C.Origin;
    // With room for everything, End is 0, the sign that nothing overflows.
    EXPECT_EQ(FMeasure.TabbedOverflow("ab\tc", C.CAt + TW("c"), C.Origin).End, 0u) << C.Origin;
  }
}

TEST_F(DrawTextTest, PrefixesAreRemovedAndMeasuredAsDisplayed) {
  struct TCase {
    std::string Text;
    unsigned Format;
    std::string Displayed;
  };
  // A pair gives one "&" and is read before a mark: in "&&&x" the first two make the "&" and the
  // third marks the x. With DT_NOPREFIX the text stays as written.
  const std::vector<TCase> Cases = {
      {"A&bc&&d", 0, "Abc&d"},
      {"A&bc&&d", DT_HIDEPREFIX, "Abc&d"},
      {"A&bc&&d", DT_NOPREFIX, "A&bc&&d"},
      {"ab&", 0, "ab"},
      {"&", 0, ""},
      {"&&", 0, "&"},
      {"&&&x", 0, "&x"},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(Measured(C.Text, C.Format).Right, TW(C.Displayed)) << '"' << C.Text << "\" format " << C.Format;
    // Drawn without its underline, it looks like the displayed text.
    ExpectDrawnAs(C.Text, C.Text, Rect(0, 0, 400, 100), C.Format | DT_HIDEPREFIX, {{0, 0, C.Displayed}});
  }
  // A lone "&" at the end of a line is dropped and marks nothing on the next one.
  const TRect R = Measured("ab&\r&cd", 0);
  EXPECT_EQ(R.Right, std::max(TW("ab"), TW("cd")));
  EXPECT_EQ(R.Bottom, 2 * LineHeight());
  ExpectDrawnAs("break after &", "ab&\rcd", Rect(0, 0, 400, 100), 0, Stacked({"ab", "cd"}));
}

TEST_F(DrawTextTest, PrefixUnderlinesTheNextCharacterOnly) {
  TBitmap Marked, Plain;
  Draw(Marked, "A&bc&&d", Rect(0, 0, 400, 100), 0);
  Draw(Plain, "Abc&d", Rect(0, 0, 400, 100), DT_NOPREFIX);
  // Widths of the growing start of the text give the columns where b and c begin and end.
  const int BLeft = TW("A"), BRight = TW("Ab"), CRight = TW("Abc");
  int UnderB = 0;
  for (int Y = 0; Y < ImageHeight; ++Y)
    for (int X = 0; X < ImageWidth; ++X) {
      // Both pictures hold the same glyphs, so whatever differs is the underline.
      if (Marked.Pixel(X, Y) == Plain.Pixel(X, Y)) continue;
      EXPECT_EQ(Marked.Pixel(X, Y), clBlack) << X << "," << Y;
      EXPECT_TRUE(X >= BLeft && X < BRight) << "underline pixel at " << X << "," << Y << " outside b";
      EXPECT_FALSE(X >= BRight && X < CRight) << "c underlined at " << X;
      EXPECT_GE(Y, FindInk(Plain).Top);
      ++UnderB;
    }
  // The line must run across nearly all of b, with one pixel allowed for rounding at its ends.
  EXPECT_GE(UnderB, BRight - BLeft - 1);

  // Every marked character gets its line.
  TBitmap Two, TwoPlain;
  Draw(Two, "&a&b", Rect(0, 0, 400, 100), 0);
  Draw(TwoPlain, "ab", Rect(0, 0, 400, 100), DT_NOPREFIX);
  // Split at the width of "a", so each half has to show a difference of its own. One line under
  // only the first or the last mark would fail.
  EXPECT_GT(DifferingPixels(Two, TwoPlain, Rect(0, 0, TW("a"), ImageHeight)), 0);
  EXPECT_GT(DifferingPixels(Two, TwoPlain, Rect(TW("a"), 0, ImageWidth, ImageHeight)), 0);
}

// Each marked character is drawn once more in an underlined font exactly where it stands,
// after tabs and wherever a wrap or an ellipsis leaves it: the picture is the displayed text
// with each marked character written over it in the underlined font at its prefix's width.
TEST_F(DrawTextTest, EveryMarkUnderlinesItsCharacterWhereItStands) {
  struct TCase {
    const char* Name;
    std::string Text;
    unsigned Format;
    int Width;
    // Per drawn line: its displayed text and the indices of its marked characters.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> Lines;
  };
  // Indices count bytes of the displayed text, without the prefixes. In "Millimeter & W" the
  // marked W is byte 13. The tab cases include a mark right behind two tabs.
  const std::vector<TCase> Cases = {
      {"marks along a line", "&M&i&l&lim&eter && &W", 0, 400, {{"Millimeter & W", {0, 1, 2, 3, 6, 13}}}},
      {"marks behind tabs", "&a\t&bc\t\t&W&W", DT_EXPANDTABS, 400, {{"a\tbc\t\tWW", {0, 2, 6, 7}}}},
      {"marks in wrapped lines", "&ab &c&d &e", DT_WORDBREAK, TW("ab cd") + 2,
       {{"ab cd", {0, 3, 4}}, {"e", {0}}}},
      {"an accented mark", "x&e\xCC\x81y", 0, 400, {{"xe\xCC\x81y", {1}}}},
  };
  for (const TCase& C : Cases) {
    TBitmap Expected;
    Render(Expected, ImageWidth, ImageHeight, [&](TCanvas& Canvas) {
      int Y = 0;
      for (const auto& [Line, Marks] : C.Lines) {
        TRect R = Bounds(0, Y, C.Width, LineHeight());
        // The plain line comes first, and the marked characters are written over it in the
        // underlined font. Their glyphs then fall on the same pixels and add only the line.
        DrawText(Canvas, Line, -1, R, (C.Format & DT_EXPANDTABS) | DT_NOPREFIX);
        Canvas.Font().SetStyle({fsUnderline});
        for (std::size_t M : Marks) {
          TRect Prefix = Bounds(0, Y, 400, 100);
          // The start of the line is measured with the same tab handling, so a character behind a
          // tab gets its real position.
          DrawText(FMeasure, Line.substr(0, M), -1, Prefix,
                   (C.Format & DT_EXPANDTABS) | DT_NOPREFIX | DT_CALCRECT);
          // Writes the whole cluster. For the accented case it runs from byte 1 to byte 4, so the
          // combining accent is drawn together with its e.
          Canvas.TextOut(Prefix.Width(), Y, Line.substr(M, GraphemeAt(Line, M).End - M));
        }
        // Back to the plain style, or the next line would be underlined from end to end.
        Canvas.Font().SetStyle({});
        Y += LineHeight();
      }
    });
    TBitmap Actual;
    Draw(Actual, C.Text, Bounds(0, 0, C.Width, ImageHeight), C.Format);
    EXPECT_EQ(DifferingPixels(Actual, Expected), 0) << C.Name;
  }
}

// Accelerator marks cost in step with the text as well: every mark of a line is placed in one
// walk along it and its cluster found by one finder, and a wrapped line hands each piece only
// its own marks. The work (characters measured and scanned) for four times the marks is at
// most six times as much, not the sixteen times of work that grows with the square.
TEST_F(DrawTextTest, ManyAcceleratorMarksTakeLinearWork) {
  struct TCase {
    const char* Name;
    std::string Unit;
    unsigned Format;
  };
  const std::vector<TCase> Cases = {
      {"marks, drawn", "&a", DT_LEFT},
      {"marks, drawn centred", "&a", DT_CENTER},
      {"marks behind tabs, drawn", "&a\t", DT_EXPANDTABS},
      {"marked words, wrapped and drawn", "&a&b ", DT_WORDBREAK},
      {"marked words, wrapped and measured", "&a&b ", DT_WORDBREAK | DT_CALCRECT},
      {"marks, drawn with end ellipsis", "&a", DT_END_ELLIPSIS},
  };
  TBitmap B;
  B.SetSize(300, 40);
  auto Work = [&](const std::string& Text, unsigned Format) {
    TRect R = Rect(0, 0, 300, 40);
    // The counters are running totals, so only the difference over one call tells its work.
    // Scanning is added to measuring because looking for clusters could be the part that grows too
    // fast.
    const long long Before = MeasuredTextLength() + ScannedTextLength();
    DrawText(B.Canvas(), Text, -1, R, Format);
    return MeasuredTextLength() + ScannedTextLength() - Before;
  };
  auto Repeated = [](const std::string& Unit, std::size_t Count) {
    std::string Text;
    for (std::size_t I = 0; I < Count; ++I) Text += Unit;
    return Text;
  };
  for (const TCase& C : Cases) {
    const long long Short = Work(Repeated(C.Unit, 2048), C.Format);
    const long long Long = Work(Repeated(C.Unit, 8192), C.Format);
    // From 2048 to 8192 units is four times the text. Linear work gives a factor near 4 and
    // quadratic work 16, so 6 leaves room for fixed costs and still tells them apart.
    EXPECT_LE(Long, 6 * Short) << C.Name << ": " << Short << " characters of work for 2048 units, "
                               << Long << " for 8192";
  }
}

TEST_F(DrawTextTest, EndEllipsisCutsWhatDoesNotFit) {
  const std::string Text = "The quick brown fox jumps over the lazy dog";
  // Covers a cut in the middle, a text one pixel too wide, exact fits of "The..." and "...", and a
  // limit one pixel too narrow even for the dots.
  for (int Limit : {TW(Text) / 2, TW(Text) - 1, TW("The..."), TW("..."), TW("...") - 1}) {
    const std::string Expected = EndElided(Text, Limit);
    ASSERT_TRUE(Expected.ends_with("...")) << Limit;
    const TRect R = Measured(Text, DT_END_ELLIPSIS, Limit);
    EXPECT_EQ(R.Right, TW(Expected)) << Limit;
    // Below the width of the dots they are still drawn whole, so the result may then be wider than
    // the limit.
    if (Limit >= TW("...")) {
      EXPECT_LE(R.Right, Limit);
    }
    ExpectDrawnAs(Expected, Text, Bounds(0, 0, Limit, 100), DT_END_ELLIPSIS | DT_NOCLIP, {{0, 0, Expected}});
  }
  // A line that fits is left alone, and each line is cut by itself.
  EXPECT_EQ(Measured(Text, DT_END_ELLIPSIS, TW(Text)).Right, TW(Text));
  const int Limit = TW(Text) / 2;
  ExpectDrawnAs("two lines", "short\r" + Text, Bounds(0, 0, Limit, 100), DT_END_ELLIPSIS,
                {{0, 0, "short"}, {0, LineHeight(), EndElided(Text, Limit)}});
}

TEST_F(DrawTextTest, EllipsisNeverCutsInsideACharacter) {
  // The literal is split after some escapes because a following e, 1 or c would be read as one
  // more hex digit.
  const std::string Text = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" "100 f\xC3\xBCr B\xC3\xBC" "cher \xC3\x84\xC3\x96\xC3\x9C";
  // Moves the limit in small steps from just above the dots to the full width, so that cuts fall
  // near characters of one, two and three bytes.
  for (int Limit = TW("...") + 1; Limit < TW(Text); Limit += 3) {
    const std::string Expected = EndElided(Text, Limit);
    EXPECT_EQ(Measured(Text, DT_END_ELLIPSIS, Limit).Right, TW(Expected)) << Limit;
    ExpectDrawnAs(Expected, Text, Bounds(0, 0, Limit, 100), DT_END_ELLIPSIS | DT_NOCLIP, {{0, 0, Expected}});
  }
  // A byte count that ends inside a character leaves the whole character out.
  TRect R = Rect(0, 0, 400, 100);
  // Two bytes cover "a" and the first half of a two-byte character. The second call stops after
  // three of four bytes, inside a three-byte one. Both must measure as just "a".
  DrawText(FMeasure, "a\xC3\xA9z", 2, R, DT_CALCRECT);
  EXPECT_EQ(R.Right, TW("a"));
  R = Rect(0, 0, 400, 100);
  DrawText(FMeasure, "a\xE2\x82\xAC", 3, R, DT_CALCRECT);
  EXPECT_EQ(R.Right, TW("a"));
}

TEST_F(DrawTextTest, PathEllipsisKeepsTheFileName) {
  struct TCase {
    std::string Text;
    std::string Shown;
  };
  const std::string Path = "C:\\path1\\path2\\sample.txt";
  const std::vector<TCase> Cases = {
      {Path, "C:\\path1\\...\\sample.txt"},
      {Path, "C:\\pat...\\sample.txt"},
      {Path, "...\\sample.txt"},
      {"/usr/share/doc/readme.txt", "/usr/sh.../readme.txt"},
      {"/usr/share/doc/readme.txt", ".../readme.txt"},
  };
  for (const TCase& C : Cases) {
    // Each limit is exactly the width of the expected text, so a result one character longer would
    // not fit. As the limit shrinks, the folders lose characters from their end while the last
    // separator and the file name stay.
    const int Limit = TW(C.Shown);
    EXPECT_EQ(Measured(C.Text, DT_PATH_ELLIPSIS, Limit).Right, Limit) << C.Shown;
    ExpectDrawnAs(C.Shown, C.Text, Bounds(0, 0, Limit, 100), DT_PATH_ELLIPSIS, {{0, 0, C.Shown}});
  }
  // A path that fits stays whole.
  EXPECT_EQ(Measured(Path, DT_PATH_ELLIPSIS, TW(Path)).Right, TW(Path));
  // When not even the file name fits after "...", its end is cut.
  const int Narrow = TW("...\\sample.txt") - 1;
  const std::string CutName = EndElided("...\\sample.txt", Narrow);
  EXPECT_EQ(Measured(Path, DT_PATH_ELLIPSIS, Narrow).Right, TW(CutName));
  ExpectDrawnAs(CutName, Path, Bounds(0, 0, Narrow, 100), DT_PATH_ELLIPSIS | DT_NOCLIP, {{0, 0, CutName}});
  // Without a separator the end is cut.
  const std::string Name = "averyveryverylongfilename.txt";
  const int Half = TW(Name) / 2;
  // With no separator there is no file name to protect, so the result is the same as for
  // DT_END_ELLIPSIS.
  ExpectDrawnAs(Name, Name, Bounds(0, 0, Half, 100), DT_PATH_ELLIPSIS | DT_NOCLIP, {{0, 0, EndElided(Name, Half)}});
}

TEST_F(DrawTextTest, HoldInkWidensAnItalicLineToTheInkOfItsLastCharacter) {
  struct TCase {
    const char* Name;
    TFontStyles Style;
    bool Widens;
  };
  const std::vector<TCase> Cases = {{"upright", {}, false}, {"italic", {fsItalic}, true}};
  for (const TCase& C : Cases) {
    // Set on the measuring canvas and again on the drawing one below, since the two do not share a
    // font.
    FMeasure.Font().SetHeight(-16);
    FMeasure.Font().SetStyle(C.Style);
    // The widest line ends in f, which leans past its advance width when italic. The short first
    // line shows that the widening is taken from the widest line.
    const std::string Lines = "a\rleaf";
    const int Advance = Measured(Lines, 0).Right;
    const int HeldInk = Measured(Lines, DT_HOLDINK).Right;
    // Drawn well inside a wide bitmap, the ink ends at the width measured with DT_HOLDINK.
    TBitmap B;
    Render(B, ImageWidth, ImageHeight, [&](TCanvas& Canvas) {
      Canvas.Font().SetHeight(-16);
      Canvas.Font().SetStyle(C.Style);
      TRect R = Bounds(0, 0, ImageWidth, ImageHeight);
      DrawText(Canvas, Lines, -1, R, DT_LEFT);
    });
    const TInk Ink = FindInk(B);
    EXPECT_EQ(Advance, TW("leaf")) << C.Name;
    // The text starts at column 0, so the right end of the ink compares directly with a width.
    // Upright text has no ink past its advance, and there the flag must change nothing.
    EXPECT_EQ(HeldInk, std::max(Advance, Ink.Right)) << C.Name;
    EXPECT_EQ(HeldInk > Advance, C.Widens) << C.Name;
  }
}

TEST_F(DrawTextTest, AlignmentPlacesEachLineByItself) {
  const std::vector<std::string> Lines = {"Hello", "a much wider line", "x"};
  const std::string Text = "Hello\ra much wider line\rx";
  const TRect R = Rect(20, 5, 320, 100);
  // Each line is placed by its own width, so the short lines of a centred text stand further in
  // than the long one.
  for (unsigned Format : {DT_LEFT, DT_CENTER, DT_RIGHT})
    ExpectDrawnAs("alignment " + std::to_string(Format), Text, R, Format,
                  Stacked(Lines, R.Left, R.Top, R.Width(), Format));
  // The offsets, read from the pixels.
  TBitmap Left, Centre, Right;
  Draw(Left, "Hello", R, DT_LEFT);
  Draw(Centre, "Hello", R, DT_CENTER);
  Draw(Right, "Hello", R, DT_RIGHT);
  // The same word has the same gap before its first stroke in all three pictures, so the
  // difference is the pure shift. For centring it is half the free width, rounded down.
  EXPECT_EQ(FindInk(Centre).Left - FindInk(Left).Left, (R.Width() - TW("Hello")) / 2);
  EXPECT_EQ(FindInk(Right).Left - FindInk(Left).Left, R.Width() - TW("Hello"));
}

TEST_F(DrawTextTest, VerticalAlignmentAppliesToSingleLines) {
  const TRect R = Rect(0, 10, 200, 70);
  const int H = LineHeight();
  struct TCase {
    const char* Name;
    unsigned Format;
    int Offset;
  };
  // Without DT_SINGLELINE the vertical flags have no effect, so the last two cases stay at the top
  // with offset 0.
  const std::vector<TCase> Cases = {
      {"top", DT_SINGLELINE, 0},
      {"centre", DT_SINGLELINE | DT_VCENTER, (R.Height() - H) / 2},
      {"bottom", DT_SINGLELINE | DT_BOTTOM, R.Height() - H},
      {"centre without single line", DT_VCENTER, 0},
      {"bottom without single line", DT_BOTTOM, 0},
  };
  for (const TCase& C : Cases) {
    TRect Drawn = R;
    TBitmap B;
    int Returned = 0;
    Render(B, ImageWidth, ImageHeight, [&](TCanvas& Canvas) { Returned = DrawText(Canvas, "Ag", -1, Drawn, C.Format); });
    // When drawing, the result counts from the rectangle's top to the bottom of the text, so it
    // includes the shift. The rectangle itself must come back unchanged.
    EXPECT_EQ(Returned, C.Offset + H) << C.Name;
    EXPECT_EQ(Drawn, R) << C.Name;
    TBitmap Expected;
    Place(Expected, {{0, R.Top + C.Offset, "Ag"}});
    EXPECT_EQ(DifferingPixels(B, Expected), 0) << C.Name;
  }
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  const std::string Text = "Clipped text that is long";
  // Half a line high and 50 wide, so the text is cut both at the bottom and on the right.
  const TRect R = Rect(10, 5, 60, 5 + LineHeight() / 2);
  TBitmap Clipped, Free;
  Render(Clipped, ImageWidth, ImageHeight, [&](TCanvas& C) {
    TRect D = R;
    DrawText(C, Text, -1, D, 0);
    // The clip ends with the call.
    C.TextOut(100, 40, "after");
  });
  TInk Ink = FindInk(Clipped);
  ASSERT_GT(Ink.Count, 0);
  EXPECT_GE(Ink.Left, R.Left);
  EXPECT_GE(Ink.Top, R.Top);
  EXPECT_GT(Ink.Right, 100) << "text drawn after the call is not clipped";
  // Looks only left of column 100, because the word drawn after the call to show that clipping has
  // ended starts there.
  const TInk Inside = FindInk(Clipped, clWhite, Rect(0, 0, 100, ImageHeight));
  EXPECT_GT(Inside.Count, 0);
  EXPECT_LE(Inside.Right, R.Right);
  EXPECT_LE(Inside.Bottom, R.Bottom);

  Draw(Free, Text, R, DT_NOCLIP);
  Ink = FindInk(Free);
  EXPECT_GT(Ink.Right, R.Right);
  EXPECT_GT(Ink.Bottom, R.Bottom);
}

TEST_F(DrawTextTest, SolidBrushFillsBehindEachLine) {
  TBitmap B;
  B.SetSize(200, 40);
  TCanvas& C = B.Canvas();
  // Setting a colour leaves the brush solid, so the line's cell is filled before the text is
  // drawn. The ink found below is this yellow cell and not just the glyphs.
  C.Brush().SetColor(clYellow);
  C.Font().SetColor(clBlue);
  TRect R = Rect(0, 0, 200, 40);
  DrawText(C, "Abc", -1, R, DT_CENTER);
  const int X = (200 - TW("Abc")) / 2;
  const TInk Cell = FindInk(B);
  // Only the cell of the line is filled, not the rectangle: it starts at half the free width and
  // is as wide as the text and one line high.
  EXPECT_EQ(Cell.Left, X);
  EXPECT_EQ(Cell.Right, X + TW("Abc"));
  EXPECT_EQ(Cell.Top, 0);
  EXPECT_EQ(Cell.Bottom, LineHeight());
}

TEST_F(DrawTextTest, WithoutADeviceItOnlyMeasures) {
  TCanvas C;
  TRect R = Rect(1, 2, 50, 60);
  // The canvas has no bitmap, so nothing can be drawn, but the height still comes back.
  // DT_CALCRECT is not given, so the rectangle stays as it was.
  EXPECT_EQ(DrawText(C, "one\rtwo", -1, R, DT_CENTER), 2 * LineHeight());
  EXPECT_EQ(R, Rect(1, 2, 50, 60));
}

TEST_F(DrawTextTest, CountLimitsTheText) {
  TRect R = Rect(0, 0, 400, 100);
  // Two characters end before the break, so the text is one line high. A count beyond the end, as
  // in the second call, takes the text as it is and reads no further.
  DrawText(FMeasure, "abc\rdef", 2, R, DT_CALCRECT);
  EXPECT_EQ(R.Right, TW("ab"));
  EXPECT_EQ(R.Bottom, LineHeight());
  R = Rect(0, 0, 400, 100);
  DrawText(FMeasure, "abc", 10, R, DT_CALCRECT);
  EXPECT_EQ(R.Right, TW("abc"));
}

// The work of measuring (characters handed to the font engine) when a text four times as long
// is drawn grows about four times (a little more where a search bisects the text), never
// the sixteen times of work that grows with the square of the length.
TEST_F(DrawTextTest, LongLinesTakeLinearWork) {
  auto Word = [](std::size_t Length) { return std::string(Length, 'm'); };
  auto Words = [](std::size_t Length) {
    std::string Text;
    while (Text.size() < Length) Text += "word ";
    return Text;
  };
  struct TCase {
    const char* Name;
    std::function<std::string(std::size_t)> Text;
    unsigned Format;
  };
  // One endless word and many short ones take different paths: the word offers no place to wrap,
  // so finding a cut in it is where repeated measuring would cost most.
  const std::vector<TCase> Cases = {
      {"one word, measured", Word, DT_CALCRECT},
      {"one word, wrapped", Word, DT_CALCRECT | DT_WORDBREAK},
      {"one word, end ellipsis", Word, DT_CALCRECT | DT_END_ELLIPSIS},
      {"one word, path ellipsis", Word, DT_CALCRECT | DT_PATH_ELLIPSIS},
      {"one word, drawn", Word, DT_LEFT},
      {"one word, drawn centred", Word, DT_CENTER},
      {"one word, drawn with end ellipsis", Word, DT_END_ELLIPSIS},
      {"words, measured", Words, DT_CALCRECT},
      {"words, wrapped", Words, DT_CALCRECT | DT_WORDBREAK},
      {"words, drawn", Words, DT_LEFT},
  };
  TBitmap B;
  B.SetSize(300, 40);
  auto Work = [&](const std::string& Text, unsigned Format) {
    TRect R = Rect(0, 0, 300, 40);
    const long long Before = MeasuredTextLength();
    DrawText(B.Canvas(), Text, -1, R, Format);
    return MeasuredTextLength() - Before;
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Both lengths are multiples of the five characters in "word ", so the texts are exactly 25000
    // and 100000 long.
    const long long Short = Work(C.Text(25000), C.Format);
    const long long Long = Work(C.Text(100000), C.Format);
    // Calculating needs the full text, so less work would mean that part was skipped. Plain
    // drawing into 300 pixels is given no such lower bound.
    if (C.Format & DT_CALCRECT) {
      EXPECT_GE(Short, 25000) << "the whole text is measured";
    }
    // Four times the text may cost up to eight times the work, which leaves room for a bisecting
    // search but not for the sixteen times of quadratic growth.
    EXPECT_LE(Long, 8 * Short) << "short text: " << Short << " characters measured";
  }
  TRect R = Rect(0, 0, 300, 40);
  DrawText(B.Canvas(), Word(100000), -1, R, DT_CALCRECT);
  // The long line must also be measured correctly, to its full width and not just as far as the
  // rectangle reaches.
  EXPECT_EQ(R.Right, TW(Word(100000)));
}

}  // namespace
}  // namespace decor::platform
