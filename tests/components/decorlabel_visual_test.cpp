// What the formatted label puts on screen where lines of mixed styles and sizes meet: one line
// box per size, lines as high as their tallest run, and italic ink inside the measured width.

#include <DecorLabel/platform/Testing.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

class VisualTest : public DecorLabelTest {
 protected:
  VisualTest() {
    Label.SetColor(clWhite);
    Label.Font().SetColor(clBlack);
  }
  TInk InkOfLabel(const TRect& Area) { return FindInk(RenderControl(Label), clWhite, Area); }
};

struct TStyleCase {
  const char* Open;
  const char* Close;
  TFontStyles Style;
};
const std::vector<TStyleCase> Styles = {
    {"", "", {}},
    {"<B>", "</B>", {fsBold}},
    {"<I>", "</I>", {fsItalic}},
    {"<B><I>", "</I></B>", {fsBold, fsItalic}},
};

TEST_F(VisualTest, RunsOfEveryStyleOfOneSizeSitOnOneBaseline) {
  for (int Size : {8, 11, 16}) {
    Label.Font().SetHeight(-Size);
    // "x" has no descender: the ink of each run ends on the baseline.
    std::string Caption;
    std::vector<int> Starts;
    int X = 1;  // a left-aligned line starts one pixel in
    for (const TStyleCase& S : Styles) {
      Caption += std::string(S.Open) + "x  " + S.Close;
      Starts.push_back(X);
      X += TextWidthIn("x  ", S.Style);
    }
    Starts.push_back(X);
    Place(0, 0, X + 10, 3 * Size, Caption);
    const TBitmap Image = RenderControl(Label);
    const TInk Regular = FindInk(Image, clWhite, TRect{Starts[0], 0, Starts[1], Label.Height()});
    ASSERT_FALSE(Regular.Empty()) << Size;
    for (std::size_t I = 1; I < Styles.size(); ++I) {
      const TInk Run = FindInk(Image, clWhite, TRect{Starts[I], 0, Starts[I + 1], Label.Height()});
      EXPECT_EQ(Run.Bottom, Regular.Bottom) << Size << " px, " << Styles[I].Open;
    }
  }
}

TEST_F(VisualTest, LinesOfEveryStyleOfOneSizeAreEquallyHigh) {
  for (int Size : {8, 11, 16}) {
    Label.Font().SetHeight(-Size);
    for (const TStyleCase& S : Styles)
      EXPECT_EQ(LineHeight(S.Style), LineHeight()) << Size << " px, " << S.Open;
    // A regular line below a line of each style starts where the first line's box ends.
    Place(0, 0, 100, 4 * Size, "x\rx");
    const int Expected = InkOfLabel(Label.ClientRect()).Bottom;
    for (const TStyleCase& S : Styles) {
      Label.SetCaption(std::string(S.Open) + "x" + S.Close + "\rx");
      EXPECT_EQ(InkOfLabel(Label.ClientRect()).Bottom, Expected) << Size << " px, " << S.Open;
    }
  }
}

TEST_F(VisualTest, AVisualLineIsAsHighAsItsTallestRun) {
  // Auto-sized, "Bigger" keeps its descenders although a smaller run ends the line.
  Label.SetAutoSize(true);
  Label.SetCaption("<BIG>Bigger</BIG>");
  const TInk Alone = InkOfLabel(Label.ClientRect());
  const int AloneHeight = Label.Height();
  Label.SetCaption("<BIG>Bigger</BIG> small");
  EXPECT_EQ(Label.Height(), AloneHeight);
  const TInk Mixed = InkOfLabel(TRect{0, 0, Alone.Right, Label.Height()});
  EXPECT_EQ(Mixed.Top, Alone.Top);
  EXPECT_EQ(Mixed.Bottom, Alone.Bottom) << "the descenders of \"gg\"";

  // The smaller run shares the line's top edge; the next line starts below the tallest run.
  Label.SetCaption("small\r<BIG>Bigger</BIG> small\rx");
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetSize(Label.Font().Size() + 2);
  const int BigHeight = Label.Canvas().TextHeight("");
  EXPECT_EQ(Label.Height(), 2 * LineHeight() + BigHeight + 2);
  const TInk Last = InkOfLabel(TRect{0, LineHeight() + BigHeight, Label.Width(), Label.Height()});
  EXPECT_FALSE(Last.Empty());
}

TEST_F(VisualTest, AnAutoSizedItalicLabelHoldsTheInkOfItsLastCharacter) {
  struct TCase {
    const char* Caption;
    bool Formatted;
  };
  const std::vector<TCase> Cases = {{"leaf", false}, {"<I>leaf</I>", true}};
  for (int Size : {11, 16, 24}) {
    for (const TCase& C : Cases) {
      Label.Font().SetHeight(-Size);
      Label.Font().SetStyle(C.Formatted ? TFontStyles{} : TFontStyles{fsItalic});
      Label.SetAutoSize(true);
      Label.SetCaption(C.Caption);
      const int AutoWidth = Label.Width();
      // The same text in a label far wider than it: nothing of it is cut.
      Label.SetAutoSize(false);
      Label.SetWidth(AutoWidth + 40);
      const TInk Free = InkOfLabel(Label.ClientRect());
      ASSERT_FALSE(Free.Empty());
      EXPECT_LE(Free.Right, AutoWidth) << Size << " px, " << C.Caption;
    }
  }
  // Upright text keeps its advance width.
  Label.Font().SetHeight(-11);
  Label.Font().SetStyle({});
  Label.SetAutoSize(true);
  Label.SetCaption("leaf");
  EXPECT_EQ(Label.Width(), TextWidthIn("leaf"));
}

}  // namespace
}  // namespace decor::test
