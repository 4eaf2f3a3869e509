// Tabs in formatted captions: a tab advances to the next stop (every 8 widths of "x" of its
// run's font), the stops counted from the start of the visual line, whatever tags split the
// line into runs; measuring, wrapping, links and the formatted ellipsis count the expanded tab.

#include <DecorLabel/platform/graphics/Bitmap.h>

#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

class TabsTest : public DecorLabelTest {
 protected:
  TabsTest() {
    Form.Show();
    Label.SetColor(clWhite);
  }

  TBitmap Picture(const std::string& Caption, int Width = 400) {
    Place(0, 0, Width, 2 * LineHeight() + 4, Caption);
    return RenderControl(Label);
  }

  int Stop() { return 8 * TextWidthIn("x"); }
};

// The same text split into runs at different places draws the same picture.
TEST_F(TabsTest, TagsSplittingALineDoNotMoveItsTabStops) {
  const struct {
    std::string OneRun, Split;
  } Cases[] = {
      {"<I></I>ab<TAB>c", "ab<TAB><I></I>c"},
      {"<I></I>ab<TAB>c", "a<I></I>b<TAB>c"},
      {"<I></I>ab<TAB>c", "ab<I></I><TAB>c"},
      {"<I></I>abcdefghijklmnopqrstu<TAB>x<TAB>y",
       "abcdefghij<I></I>klmnopqrstu<TAB><I></I>x<TAB><I></I>y"},
      {"<I></I><TAB><TAB>z", "<TAB><I></I><TAB><I></I>z"},
  };
  for (const auto& C : Cases) {
    for (TAlignment Alignment : {taLeftJustify, taCenter, taRightJustify}) {
      Label.SetAlignment(Alignment);
      const TBitmap One = Picture(C.OneRun);
      const TBitmap Split = Picture(C.Split);
      EXPECT_EQ(DifferingPixels(One, Split), 0) << C.Split << " alignment " << Alignment;
    }
  }
}

// "ab<TAB><B>c</B>": the bold c starts at the first stop, one pixel in from the label's left.
TEST_F(TabsTest, ARunBehindATabStartsAtTheStop) {
  const TBitmap With = Picture("ab<TAB><B>c</B>");
  const TBitmap Without = Picture("ab<TAB><B></B>");
  TInk C;
  ForEachPixel(With, WholeOf(With), [&](int X, int Y, TColor Color) {
    if (Color != Without.Pixel(X, Y)) C.Add(X, Y);
  });
  ASSERT_FALSE(C.Empty());
  EXPECT_GE(C.Left, 1 + Stop());
  EXPECT_LE(C.Left, 1 + Stop() + 2);  // the glyph's left bearing
  // Measured the same way: the label is as wide as the stop plus the c.
  Label.SetCaption("ab<TAB><B>c</B>");
  EXPECT_EQ(Measure().Right, Stop() + TextWidthIn("c", {fsBold}) + 3);
}

// A link behind a tab reacts where it is drawn.
TEST_F(TabsTest, ALinkBehindATabIsWhereItIsDrawn) {
  Picture("ab<TAB><A NAME=x>link</A>");
  ASSERT_EQ(Label.AnchorCount(), 1);
  EXPECT_EQ(Label.Anchor(0).Rect.Left, 1 + Stop());
  EXPECT_EQ(Label.Anchor(0).Rect.Width(), TextWidthIn("link", {fsUnderline}));
}

// Wrapping counts the expanded tab: a word that fits behind the blank of an unexpanded tab
// but not behind the stop goes to the next line.
TEST_F(TabsTest, WrappingCountsTheExpandedTab) {
  const int Width = 1 + Stop() / 2 + TextWidthIn("word") + 3;
  ASSERT_GT(Stop() / 2, TextWidthIn("a "));
  Label.SetWordWrap(true);
  Place(0, 0, Width, 100, "a<TAB><A NAME=x>word</A>");
  Draw();
  ASSERT_EQ(RecordCount(), 1);
  EXPECT_EQ(Record(0).Rect.Top, LineHeight());
  EXPECT_EQ(Record(0).Rect.Left, 1);
}

// Under FormattedEllipsis the room for "..." counts the expanded tab: nothing is drawn beyond
// the label's text area, and the "..." shows.
TEST_F(TabsTest, EllipsisRoomCountsTheExpandedTab) {
  Label.SetFormattedEllipsis(true);
  const int Width = Stop() + TextWidthIn("cdefgh", {fsBold});
  const TBitmap Cut = Picture("ab<TAB><B>cdefghijklmnop</B>", Width);
  const TInk Ink = FindInk(Cut, clWhite);
  ASSERT_FALSE(Ink.Empty());
  EXPECT_LE(Ink.Right, Width - 2);
  // What follows "ab" starts at the stop.
  const int AfterAb = 1 + TextWidthIn("ab") + 1;
  EXPECT_GE(FindInk(Cut, clWhite, TRect{AfterAb, 0, Width, Cut.Height()}).Left, 1 + Stop());
  Label.SetFormattedEllipsis(false);
  const TBitmap Uncut = Picture("ab<TAB><B>cdefghijklmnop</B>", Width);
  EXPECT_GT(DifferingPixels(Cut, Uncut), 0);
}

}  // namespace
}  // namespace decor::test
