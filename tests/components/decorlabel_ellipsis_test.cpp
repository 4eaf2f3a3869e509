// FormattedEllipsis: a formatted caption that does not fit ends its last visible line with
// "..." in the style of the run where it is cut; the rendering is compared with a label that
// draws the expected text itself, the label made just wide enough for the expected line.

#include <DecorLabel/platform/Testing.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

struct TSegment {
  std::string Text;
  TFontStyles Style;
};

struct TEllipsisCase {
  const char* Name;
  bool Ellipsis;
  bool Wrap;
  std::string Caption;
  // What a label without the ellipsis draws for the same picture ("<I></I>" only splits a
  // run where the ellipsis starts one of its own).
  std::string Expected;
  // The line the label is made exactly wide enough for; empty: a wide label.
  std::vector<TSegment> Line;
  int Lines;  // how many lines high the label is
  // A caption whose picture must differ (empty: none).
  std::string Unlike;
  std::uint8_t Margin = 0;  // InnerSpace
  bool Text3D = false;
  TEllipsisType Type = etNone;
  int Narrower = 0;     // pixels taken off the width made for Line
  int ExtraHeight = 1;  // pixels beyond the height of Lines lines
};

class EllipsisTest : public DecorLabelTest {
 protected:
  EllipsisTest() : Reference(*new TDecorLabel(&Form)) {
    Reference.SetParent(&Form);
    for (TDecorLabel* L : {&Label, &Reference}) {
      L->SetColor(clWhite);
      L->Font().SetColor(clBlack);
    }
  }

  // Places both labels alike and renders Reference with Caption.
  TBitmap RenderReference(const std::string& Caption) {
    Reference.SetAutoSize(false);
    Reference.SetWordWrap(Label.WordWrap());
    Reference.SetInnerSpace(Label.InnerSpace());
    Reference.SetShowText3D(Label.ShowText3D());
    Reference.SetBounds(Label.Left(), Label.Top(), Label.Width(), Label.Height());
    Reference.SetCaption(Caption);
    return RenderControl(Reference);
  }

  // A left-aligned line starts one pixel inside the margin and may end two pixels before it.
  int WidthFor(const std::vector<TSegment>& Line) {
    int Width = 3 + 2 * Label.InnerSpace();
    for (const TSegment& S : Line) Width += TextWidthIn(S.Text, S.Style);
    return Width;
  }

  TDecorLabel& Reference;
};

const std::vector<TEllipsisCase> Cases = {
    {"width overflow without wrap", true, false, "Plain <B>bold words</B>",
     "Plain <B>bold w<I></I>...</B>", {{"Plain ", {}}, {"bold w", {fsBold}}, {"...", {fsBold}}}, 1,
     "Plain <B>bold w</B><I></I>..."},
    {"height overflow with word wrap", true, true, "first\r<B>second</B> part\rthird",
     "first\r<B>second</B> part<I></I>...", {}, 2, "first\r<B>second</B> part"},
    {"cut inside an anchor", true, false, "Go <A HREF=x>somewhere</A> now",
     "Go <A HREF=x>some<I></I>...</A>", {{"Go ", {}}, {"some", {fsUnderline}}, {"...", {fsUnderline}}}, 1,
     "Go <A HREF=x>some</A>..."},
    {"a cut run keeps a character narrower than the dots", true, false, "Go <B>iambic</B>",
     "Go <B>i<I></I>...</B>", {{"Go ", {}}, {"i", {fsBold}}, {"...", {fsBold}}}, 1, "Go <B>...</B>"},
    {"a larger size with no text before the hidden lines", true, true, "one\rtwo<BIG>\rthree",
     "one\rtwo<I></I>...", {{"two", {}}, {"...", {}}}, 2, ""},
    {"a larger size with room for its dots", true, true, "one\rtwo<BIG>\rthree",
     "one\rtwo<BIG><I></I>...", {}, 2, "one\rtwo<I></I>..."},
    {"a caption that fits", true, false, "<B>all</B> of it\rnext", "<B>all</B> of it\rnext",
     {{"all", {fsBold}}, {" of it", {}}}, 2, ""},
    {"width overflow inside a margin", true, false, "<I>slanted <B>and bold</B></I>",
     "<I>slanted <B>and<U></U>...</B></I>", {{"slanted ", {fsItalic}}, {"and", {fsBold, fsItalic}}, {"...", {fsBold, fsItalic}}},
     1, "", 3},
    {"height overflow inside a margin", true, true, "one\r<COLOR=clRed>two</COLOR>\rthree",
     "one\r<COLOR=clRed>two</COLOR><I></I>...", {}, 2, "", 4},
    {"width overflow with its 3D shadow", true, false, "Plain <B>bold words</B>",
     "Plain <B>bold w<I></I>...</B>", {{"Plain ", {}}, {"bold w", {fsBold}}, {"...", {fsBold}}}, 1,
     "Plain <B>bold w</B><I></I>...", 0, true},
    {"a path keeps its last component", true, false, "<B>Run</B> C:\\Program Files\\LabelDemo.exe",
     "<B>Run</B> C:\\Prog...\\LabelDemo.exe", {{"Run", {fsBold}}, {" C:\\Prog...\\LabelDemo.exe", {}}}, 1,
     "", 0, false, etPath},
    {"a path whose last component does not fit", true, false, "<B>Run</B> C:\\Program Files\\LabelDemo.exe",
     "<B>Run</B> C:\\Pro<I></I>...", {{"Run", {fsBold}}, {" C:\\Pro", {}}, {"...", {}}}, 1, "", 0, false, etPath},
    {"a path whose last component follows a tag", true, false, "<B>C:\\Program Files\\Label</B>Demo.exe",
     "<B>C:\\Prog<I></I>...</B>", {{"C:\\Prog", {fsBold}}, {"...", {fsBold}}}, 1, "", 0, false, etPath},
    {"a path on a line cut for height", true, true, "one\r<B>C:\\dir\\file</B>\rthree",
     "one\r<B>C:\\dir\\file</B>...", {}, 2, "", 0, false, etPath},
    // One pixel less than the cut line needs: one character fewer before the dots.
    {"one pixel too narrow for the cut", true, false, "Plain <B>bold words</B>", "Plain <B>bold <I></I>...</B>",
     {{"Plain ", {}}, {"bold w", {fsBold}}, {"...", {fsBold}}}, 1, "Plain <B>bold w<I></I>...</B>", 0, false, etNone, 1},
    // Exactly as high as its lines: nothing is cut; one pixel less: the second line goes.
    {"exactly high enough", true, true, "first\r<B>second</B>", "first\r<B>second</B>", {}, 2, "", 0, false,
     etNone, 0, 0},
    {"one pixel too low", true, true, "first\r<B>second</B>", "first<I></I>...", {}, 2, "first\r<B>second</B>", 0,
     false, etNone, 0, -1},
    {"off", false, false, "Plain <B>bold words</B>\rsecond", "Plain <B>bold words</B>\rsecond",
     {{"Plain ", {}}, {"bold w", {fsBold}}, {"...", {fsBold}}}, 1, ""},
};

TEST_F(EllipsisTest, CutLinesEndInTheStyleOfTheCutRun) {
  for (const TEllipsisCase& C : Cases) {
    Label.SetWordWrap(C.Wrap);
    Label.SetFormattedEllipsis(C.Ellipsis);
    Label.SetInnerSpace(C.Margin);
    Label.SetShowText3D(C.Text3D);
    Label.SetEllipsisType(C.Type);
    const int Width = C.Line.empty() ? 200 : WidthFor(C.Line) - C.Narrower;
    Place(0, 0, Width, C.Lines * LineHeight() + 2 * C.Margin + C.ExtraHeight, C.Caption);
    const TBitmap Image = RenderControl(Label);
    ASSERT_FALSE(FindInk(Image).Empty()) << C.Name;
    EXPECT_EQ(DifferingPixels(Image, RenderReference(C.Expected)), 0) << C.Name;
    if (C.Expected != C.Caption) {
      EXPECT_GT(DifferingPixels(Image, RenderReference(C.Caption)), 0) << C.Name;
    }
    if (!C.Unlike.empty()) {
      EXPECT_GT(DifferingPixels(Image, RenderReference(C.Unlike)), 0) << C.Name;
    }
  }
}

TEST_F(EllipsisTest, IsOffByDefault) { EXPECT_FALSE(Label.FormattedEllipsis()); }

TEST_F(EllipsisTest, AnAnchorCutByTheEllipsisIsClickableUpToTheCut) {
  Label.SetFormattedEllipsis(true);
  const int Start = 1 + TextWidthIn("Go ");
  const int Cut = Start + TextWidthIn("some", {fsUnderline});
  Place(0, 0, WidthFor({{"Go ", {}}, {"some", {fsUnderline}}, {"...", {fsUnderline}}}), LineHeight() + 1,
        "Go <A HREF=x>somewhere</A> <A NAME=later>now</A>");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);  // the link behind the cut is not drawn
  EXPECT_EQ(Label.Anchor(0).Rect, (TRect{Start, 0, Cut, LineHeight()}));
  EXPECT_EQ(Label.Anchor(0).Text, "some");
  SimulateMouseMove(Label, Cut - 1, LineHeight() / 2);
  EXPECT_EQ(Label.HotAnchor(), 0);
  SimulateMouseMove(Label, Cut + 1, LineHeight() / 2);  // on the "..."
  EXPECT_EQ(Label.HotAnchor(), -1);
}

TEST_F(EllipsisTest, AnAnchorWhollyBehindTheCutIsNotALink) {
  Label.SetFormattedEllipsis(true);
  // The dots take the place where the link would start.
  Place(0, 0, WidthFor({{"Go ", {}}, {"...", {fsUnderline}}}), LineHeight() + 1,
        "Go <A HREF=x>somewhere</A>");
  RenderControl(Label);
  EXPECT_EQ(Label.AnchorCount(), 0);
  EXPECT_FALSE(Label.TabStop());  // no link to step through
  // One character wider, its first letter shows and it is a link again.
  Label.SetWidth(Label.Width() + TextWidthIn("s", {fsUnderline}));
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  EXPECT_EQ(Label.Anchor(0).Text, "s");
  EXPECT_TRUE(Label.TabStop());
}

// The links a label reports are those of its size now, also when only its height changed
// since it was last drawn: a line that no longer fits shows no link.
TEST_F(EllipsisTest, LinksFollowAHeightChangeBeforeTheNextPaint) {
  Label.SetFormattedEllipsis(true);
  Label.SetWordWrap(true);
  Place(0, 0, 200, 2 * LineHeight() + 1, "<A HREF=a>one</A>\r<A HREF=b>two</A>");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 2);
  Label.SetHeight(LineHeight() + 1);
  EXPECT_EQ(Label.AnchorCount(), 1);
  Label.SetHeight(2 * LineHeight() + 1);
  EXPECT_EQ(Label.AnchorCount(), 2);
}

TEST_F(EllipsisTest, HiddenTextShowsTheWholeCaptionAsTheHint) {
  Form.Show();
  Label.SetShowHint(true);
  Label.SetWordWrap(true);
  Place(0, 0, 200, LineHeight() + 1, "one\r<B>two</B> <A HREF=x>three</A>");
  RenderControl(Label);
  EXPECT_EQ(DisplayedHint(Label), "");  // off: nothing shown
  Label.SetFormattedEllipsis(true);
  RenderControl(Label);
  EXPECT_EQ(DisplayedHint(Label), "one\ntwo three");
  // Once it fits, the hint goes again.
  Label.SetBounds(0, 0, 200, 2 * LineHeight() + 1);
  RenderControl(Label);
  EXPECT_EQ(DisplayedHint(Label), "");
  // Turned off, the hint it set goes.
  Label.SetBounds(0, 0, 200, LineHeight() + 1);
  RenderControl(Label);
  Label.SetFormattedEllipsis(false);
  EXPECT_EQ(DisplayedHint(Label), "");
  Label.SetFormattedEllipsis(true);
  // A Hint of its own stays.
  Label.SetHint("own");
  Label.SetBounds(0, 0, 200, LineHeight() + 1);
  RenderControl(Label);
  EXPECT_EQ(DisplayedHint(Label), "own");
}

}  // namespace
}  // namespace decor::test
