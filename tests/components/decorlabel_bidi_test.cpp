// Right-to-left and mixed captions: a line split into runs by its tags is shown in the order
// of the same line without tags; links react where they are drawn; the formatted ellipsis
// ends right-to-left text on its reading side.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <string>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

class BidiTest : public DecorLabelTest {
 protected:
  BidiTest() {
    Form.Show();
    Label.SetColor(clWhite);
    Label.SetWordWrap(false);
  }

  TBitmap Picture(const std::string& Caption, int Width = 400) {
    Place(0, 0, Width, 2 * LineHeight() + 4, Caption);
    return RenderControl(Label);
  }
};

// Each pair is one caption: drawn as one run (an empty tag in front keeps it on the
// formatted path) and split by tags, at every alignment.
TEST_F(BidiTest, TagsSplittingARightToLeftLineKeepItsOrder) {
  const struct {
    std::string OneRun, Split;
  } Cases[] = {
      {"<U></U>שלום עולם", "שלום <U></U>עולם"},
      {"<U></U>שלום עולם טוב", "ש<U></U>לום עו<U></U>לם טוב"},
      {"<U></U>مرحبا بالعالم", "مرحبا <U></U>بالعالم"},
      // Left-to-right text and numbers around and inside right-to-left text.
      {"<B></B>abc שלום עולם 123 def", "abc <B></B>שלום עולם <B></B>123 def"},
      {"<B></B>abc שלום 2026 עולם", "abc שלום 20<B></B>26 עולם"},
      {"<B></B>مرحبا ١٢٣ بالعالم", "مرحبا <B></B>١٢٣ <B></B>بالعالم"},
      // Brackets keep their sides (mirrored inside right-to-left text).
      {"<I></I>(שלום) x", "(שלום<I></I>) x"},
      {"<I></I>x (שלום עולם)", "x (שלום <I></I>עולם)"},
      // A run holding both directions is cut where its direction changes.
      {"<I></I>שלום abc עולם", "<I></I>שלום abc עולם<I></I>"},
      {"<I></I>abc שלום def עולם", "abc ש<I></I>לום def עולם"},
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

// "שלום <A>עולם</A> טוב" reads from the right: the link is the middle word, behind " טוב".
TEST_F(BidiTest, ALinkReactsWhereItIsDrawn) {
  std::string Clicked;
  Label.OnAnchorClick = [&](TObject*, const std::string& Name) { Clicked = Name; };
  const TBitmap Drawn = Picture("שלום <A NAME=w>עולם</A> טוב");
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TRect Link = Label.Anchor(0).Rect;
  EXPECT_EQ(Link.Left, 1 + TextWidthIn(" טוב"));
  EXPECT_EQ(Link.Width(), TextWidthIn("עולם", {fsUnderline}));
  // The link's colour is drawn inside its rectangle and nowhere else.
  const TInk LinkInk = InkOf(Drawn, ColorToRGB(clHighlight));
  ASSERT_FALSE(LinkInk.Empty());
  EXPECT_GE(LinkInk.Left, Link.Left);
  EXPECT_LE(LinkInk.Right, Link.Right);
  // The mouse over the first drawn word (logically the last) is over no link; over the
  // middle one it is.
  const int Y = Link.Top + Link.Height() / 2;
  SimulateMouseMove(Label, 2, Y);
  SimulateClick(Label, 2, Y);
  EXPECT_EQ(Clicked, "");
  SimulateMouseMove(Label, (Link.Left + Link.Right) / 2, Y);
  SimulateClick(Label, (Link.Left + Link.Right) / 2, Y);
  EXPECT_EQ(Clicked, "w");
}

// A link of left-to-right text inside a right-to-left paragraph piece: mixed runs keep their
// link rectangle on the link's text.
TEST_F(BidiTest, ALinkInsideRightToLeftTextFollowsIt) {
  const TBitmap Drawn = Picture("abc שלום <A NAME=w>עולם</A>");
  ASSERT_EQ(Label.AnchorCount(), 1);
  // Visually "abc " then "עולם" then " שלום" (the link is the leftmost Hebrew word).
  EXPECT_EQ(Label.Anchor(0).Rect.Left, 1 + TextWidthIn("abc "));
  const TInk LinkInk = InkOf(Drawn, ColorToRGB(clHighlight));
  ASSERT_FALSE(LinkInk.Empty());
  EXPECT_GE(LinkInk.Left, Label.Anchor(0).Rect.Left);
  EXPECT_LE(LinkInk.Right, Label.Anchor(0).Rect.Right);
}

// Cut by the formatted ellipsis, right-to-left text ends at its left: the "..." stands there,
// as in the same text written with the dots in front.
TEST_F(BidiTest, TheEllipsisEndsRightToLeftTextOnItsReadingSide) {
  Label.SetFormattedEllipsis(true);
  // Room for "שלום " and the dots exactly, not for the next letter.
  const int Width = TextWidthIn("שלום ") + TextWidthIn("...") + 3;
  const TBitmap Cut = Picture("<B></B>שלום עולם טוב", Width);
  Label.SetFormattedEllipsis(false);
  const TBitmap Expected = Picture("<B></B>... שלום", Width);
  EXPECT_EQ(DifferingPixels(Cut, Expected), 0);
  // Left-to-right text keeps its dots on the right.
  Label.SetFormattedEllipsis(true);
  const int LatinWidth = TextWidthIn("abcd ") + TextWidthIn("...") + 3;
  const TBitmap LatinCut = Picture("<B></B>abcd efgh", LatinWidth);
  Label.SetFormattedEllipsis(false);
  EXPECT_EQ(DifferingPixels(LatinCut, Picture("<B></B>abcd ...", LatinWidth)), 0);
}

}  // namespace
}  // namespace decor::test
