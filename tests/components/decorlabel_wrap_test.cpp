// Word wrapping of formatted TDecorLabel captions, observed through the anchor records: each
// record holds the rectangle of the text drawn for one visual-line piece of a link.

#include <string>
#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

const TFontStyles Link{fsUnderline};

class WrapTest : public DecorLabelTest {
 protected:
  // A left-aligned, word-wrapping label without margin whose wrapping limit lies at Limit.
  void PlaceWithLimit(int Limit, const std::string& Caption) {
    Place(0, 0, Limit + 3, 300, Caption);
    Label.SetWordWrap(true);
  }

  // Record Index was drawn on visual line Line (of the label's font) from x = Left, Width wide,
  // its last run in Style.
  void ExpectPiece(int Index, int Line, int Left, int Width, const std::string& Name,
                   TFontStyles Style = Link) {
    ASSERT_LT(Index, Label.AnchorCount());
    const TAnchorInfo& A = Label.Anchor(Index);
    const int Top = Line * LineHeight();
    EXPECT_EQ(A.Rect, (TRect{Left, Top, Left + Width, Top + LineHeight(Style)})) << "record " << Index;
    EXPECT_EQ(A.Name, Name) << "record " << Index;
  }
};

TEST_F(WrapTest, CutsAfterABreakCharacter) {
  PlaceWithLimit(TextWidthIn("alpha-be", Link), "<A x=y>alpha-beta</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 2);
  ExpectPiece(0, 0, 1, TextWidthIn("alpha-", Link), "X");
  ExpectPiece(1, 1, 1, TextWidthIn("beta", Link), "X");
  EXPECT_EQ(Label.Anchor(1).Value, "y");
}

TEST_F(WrapTest, TheMarginMovesTheLimitInOnBothSides) {
  // A run fits when it ends at x <= Width - InnerSpace - 3; lines start at InnerSpace.
  const int Whole = TextWidthIn("alpha beta", Link);
  struct TCase {
    int Margin;
    int Spare;  // pixels of the label's width beyond what the whole run needs
    bool Cut;
  };
  const std::vector<TCase> Cases = {
      {0, 0, false}, {0, -1, true}, {1, 0, false}, {1, -1, true},
      {3, 0, false}, {3, -1, true}, {3, -3, true}, {10, 0, false}, {10, -1, true},
  };
  for (const TCase& C : Cases) {
    const std::string Name = "margin " + std::to_string(C.Margin) + ", spare " + std::to_string(C.Spare);
    Place(0, 0, 2 * C.Margin + Whole + 3 + C.Spare, 300, "<A x=y>alpha beta</A>");
    Label.SetWordWrap(true);
    Label.SetInnerSpace(static_cast<std::uint8_t>(C.Margin));
    Draw();
    ASSERT_EQ(Label.AnchorCount(), C.Cut ? 2 : 1) << Name;
    const int Left = C.Margin + 1;
    const int FirstWidth = TextWidthIn(C.Cut ? "alpha " : "alpha beta", Link);
    EXPECT_EQ(Label.Anchor(0).Rect, (TRect{Left, C.Margin, Left + FirstWidth, C.Margin + LineHeight()})) << Name;
    if (C.Cut) {
      const int Top = C.Margin + LineHeight();
      EXPECT_EQ(Label.Anchor(1).Rect, (TRect{Left, Top, Left + TextWidthIn("beta", Link), Top + LineHeight()}))
          << Name;
    }
  }
}

TEST_F(WrapTest, BlankAtTheCutIsNotMeasuredAndDoesNotMoveOn) {
  PlaceWithLimit(TextWidthIn("alpha be", Link), "<A x=y>alpha beta</A>");
  Label.SetAlignment(taRightJustify);
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 2);
  // Aligned by the width measured without the blank; drawn with it.
  const int X = Label.Width() - TextWidthIn("alpha", Link) - 1;
  ExpectPiece(0, 0, X, TextWidthIn("alpha ", Link), "X");
  ExpectPiece(1, 1, Label.Width() - TextWidthIn("beta", Link) - 1, TextWidthIn("beta", Link), "X");
}

TEST_F(WrapTest, RunAsWideAsTheLimitIsNotCut) {
  PlaceWithLimit(TextWidthIn("alpha beta", Link), "<A x=y>alpha beta</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  ExpectPiece(0, 0, 1, TextWidthIn("alpha beta", Link), "X");

  Label.SetWidth(Label.Width() - 1);
  Draw();
  EXPECT_EQ(Label.AnchorCount(), 2);
}

TEST_F(WrapTest, HardBreakBeforeTheFirstOverflowingCharacter) {
  PlaceWithLimit(TextWidthIn("xxx", Link), "<A x=y>xxxxxxxx</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 3);
  ExpectPiece(0, 0, 1, TextWidthIn("xxx", Link), "X");
  ExpectPiece(1, 1, 1, TextWidthIn("xxx", Link), "X");
  ExpectPiece(2, 2, 1, TextWidthIn("xx", Link), "X");
}

TEST_F(WrapTest, HardBreakKeepsMultiByteCharactersWhole) {
  PlaceWithLimit(TextWidthIn("\xC3\xA4\xC3\xA4\xC3\xA4", Link),
                 "<A x=y>\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 2);
  ExpectPiece(0, 0, 1, TextWidthIn("\xC3\xA4\xC3\xA4\xC3\xA4", Link), "X");
  ExpectPiece(1, 1, 1, TextWidthIn("\xC3\xA4\xC3\xA4", Link), "X");
}

TEST_F(WrapTest, LabelNarrowerThanACharacterShowsOneCharacterALine) {
  // Nothing past the right edge is cut off: every character gets a line of its own, the
  // first one of a line even when it alone is wider than the label.
  for (const int Limit : {0, TextWidthIn("x", Link) - 1}) {
    PlaceWithLimit(Limit, "<A x=y>xxx</A>");
    Draw();
    ASSERT_EQ(Label.AnchorCount(), 3) << "limit " << Limit;
    for (int I = 0; I < 3; ++I) ExpectPiece(I, I, 1, TextWidthIn("x", Link), "X");
  }
  // Words of several characters, behind a style tag: one character a line, no line for the
  // blank between them.
  PlaceWithLimit(0, "<B>ab cd</B><A x=y>e</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  ExpectPiece(0, 4, 1, TextWidthIn("e", Link), "X");
}

TEST_F(WrapTest, RunWithoutBreakMovesWholeWhenItDoesNotBeginTheLine) {
  PlaceWithLimit(TextWidthIn("cdefgh", Link), "<A a=1>ab</A><A b=2>cdefgh</A>");
  Draw();
  // The second anchor's start tag ends the first line; its piece there would hold no text
  // and is no link, so the piece on the second line begins the link.
  ASSERT_EQ(Label.AnchorCount(), 2);
  ExpectPiece(0, 0, 1, TextWidthIn("ab", Link), "A");
  ExpectPiece(1, 1, 1, TextWidthIn("cdefgh", Link), "B");
  EXPECT_FALSE(Label.Anchor(1).Continued);
}

TEST_F(WrapTest, TagBehindACutRunWaitsForTheNextLine) {
  PlaceWithLimit(TextWidthIn("aaaaaa bbb") - 1, "aaaaaa bbb<A x=1>ccc</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  ExpectPiece(0, 1, 1 + TextWidthIn("bbb"), TextWidthIn("ccc", Link), "X");
}

TEST_F(WrapTest, AnchorHoldingATagKeepsItsLastRun) {
  Place(0, 0, 300, 40, "<A x=1>ab<B>cd</B></A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TFontStyles BoldLink{fsUnderline, fsBold};
  ExpectPiece(0, 0, 1 + TextWidthIn("ab", Link), TextWidthIn("cd", BoldLink), "X", BoldLink);
}

TEST_F(WrapTest, WithoutWordWrapNothingIsCut) {
  Place(0, 0, 20, 40, "<A x=1>alpha beta gamma</A>");
  Draw();
  ASSERT_EQ(Label.AnchorCount(), 1);
  ExpectPiece(0, 0, 1, TextWidthIn("alpha beta gamma", Link), "X");
}

// A tab is as wide as DrawText expands it, for the line's alignment and for the link's area.
TEST_F(WrapTest, LineWidthAndLinkCountExpandedTabs) {
  Place(0, 0, 300, 40, "<A x=1>a\tb</A>");
  Label.SetAlignment(taRightJustify);
  Draw();
  TRect Expanded{};
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetStyle(Link);
  DrawText(Label.Canvas(), "a\tb", -1, Expanded, DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
  ASSERT_GT(Expanded.Right, TextWidthIn("a\tb", Link));
  ASSERT_EQ(Label.AnchorCount(), 1);
  ExpectPiece(0, 0, 300 - Expanded.Right - 1, Expanded.Right, "X");
}

TEST_F(WrapTest, LineOfBlanksCutAwayIsOneLineHigh) {
  // The blank at the cut is all that stays on the first line: an empty text is measured there.
  PlaceWithLimit(TextWidthIn("bbbbbb"), " bbbbbb<B></B>");
  EXPECT_EQ(Measure().Bottom, 2 * LineHeight() + 2);
}

TEST_F(WrapTest, LineOfTagsOnlyIsOneLineOfItsFontHigh) {
  Place(0, 0, 200, 300, "a\r<BIG>\rb");
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetSize(Label.Font().Size() + 2);
  const int Big = Label.Canvas().TextHeight("Wg");
  EXPECT_EQ(Measure().Bottom, LineHeight() + 2 * Big + 2);
}

TEST_F(WrapTest, WrappingMakesProgressWhenTheLineStartsRightOfTheMargin) {
  Place(0, 0, 40 + 3 + TextWidthIn("xx", Link), 300, "<A x=1>xxxxxxxxxx</A>");
  Label.SetWordWrap(true);
  TRect R{40, 0, Label.Width(), 300};
  Label.DoDrawText(R, DT_EXPANDTABS | DT_WORDBREAK);
  ASSERT_EQ(RecordCount(), 5);
  for (int I = 0; I < 5; ++I) EXPECT_EQ(Record(I).Rect.Width(), TextWidthIn("xx", Link)) << I;
}

// Scripts written without blanks break between their characters where the line-breaking
// rules allow it (never before "。" or after "「"), also next to a Latin word.
TEST_F(WrapTest, ScriptsWithoutBlanksBreakBetweenCharacters) {
  Label.Font().SetName("Noto Sans CJK JP");
  const struct {
    std::string Caption, LimitText;
    std::vector<std::string> Pieces;
  } Cases[] = {
      {"<A x=y>日本語の文章です。</A>", "日本語の", {"日本語の", "文章で", "す。"}},
      {"<A x=y>中文「句子」</A>", "中文「", {"中文", "「句", "子」"}},
      {"<A x=y>한국어문장</A>", "한국어", {"한국어", "문장"}},
      {"<A x=y>ab日本</A>", "ab日", {"ab日", "本"}},
  };
  for (const auto& C : Cases) {
    // The limit text just fits behind the one-pixel indent of a left-aligned line.
    PlaceWithLimit(TextWidthIn(C.LimitText, Link) + 1, C.Caption);
    Draw();
    ASSERT_EQ(RecordCount(), static_cast<int>(C.Pieces.size())) << C.Caption;
    for (int I = 0; I < RecordCount(); ++I) {
      const std::string& Piece = C.Pieces[static_cast<std::size_t>(I)];
      EXPECT_EQ(Record(I).Text, Piece) << C.Caption << " piece " << I;
      ExpectPiece(I, I, 1, TextWidthIn(Piece, Link), "X");
    }
  }
}

}  // namespace
}  // namespace decor::test
