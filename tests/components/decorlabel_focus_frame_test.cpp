// The focus frame of a formatted label's focused link holds the whole link: every pixel the
// frame adds lies outside the link's text as the canvas measures it, and the frame goes round
// it on all four sides, at whatever scale Qt paints (the suite runs this at 1, 1.5 and 2).

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

struct TFrameCase {
  const char* Caption;
  const char* LinkText;
  int FontHeight;
};

class FocusFrameTest : public DecorLabelTest, public ::testing::WithParamInterface<TFrameCase> {};

TEST_P(FocusFrameTest, TheFrameGoesRoundTheLinkOutsideItsText) {
  const TFrameCase& Case = GetParam();
  Label.Font().SetHeight(Case.FontHeight);
  Place(10, 10, 400, 60, Case.Caption);
  auto* Before = new TEdit(&Form);
  Before->SetParent(&Form);
  Before->SetBounds(10, 100, 100, 24);
  Form.Show();
  Before->SetFocus();
  ProcessEvents();
  const TBitmap Plain = RenderControl(Label);
  SimulateKey(Form, vkTab);  // labels come first in the tab order: round to the label
  ProcessEvents();
  ASSERT_TRUE(Label.Focused());
  ASSERT_EQ(Label.FocusedLink(), 0);
  const TBitmap Framed = RenderControl(Label);

  // The link's text where the layout put it, as wide and high as the canvas measures it.
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TRect At = Label.Anchor(0).Bounds;
  const int Width = TextWidthIn(Case.LinkText, {fsUnderline});
  const int Height = LineHeight({fsUnderline});
  ASSERT_EQ(At.Width(), Width);
  // In device pixels, those wholly inside it (at 1.5 a pixel may hold the edges of both).
  const double Ratio = static_cast<double>(Framed.Width()) / Label.Width();
  const auto Up = [Ratio](int Logical) { return static_cast<int>(std::ceil(Logical * Ratio)); };
  const auto Down = [Ratio](int Logical) { return static_cast<int>(std::floor(Logical * Ratio)); };
  const TRect Text = Rect(Up(At.Left), Up(At.Top), Down(At.Left + Width), Down(At.Top + Height));

  TRect Frame = Rect(Framed.Width(), Framed.Height(), -1, -1);  // bounds of the added pixels
  int Inside = 0;
  for (int Y = 0; Y < Framed.Height(); ++Y)
    for (int X = 0; X < Framed.Width(); ++X) {
      if (Framed.Pixel(X, Y) == Plain.Pixel(X, Y)) continue;
      Frame = Rect(std::min(Frame.Left, X), std::min(Frame.Top, Y), std::max(Frame.Right, X + 1),
                   std::max(Frame.Bottom, Y + 1));
      if (X >= Text.Left && X < Text.Right && Y >= Text.Top && Y < Text.Bottom) ++Inside;
    }
  EXPECT_EQ(Inside, 0) << "frame pixels on the link's text";
  EXPECT_LT(Frame.Left, Text.Left);
  EXPECT_LT(Frame.Top, Text.Top);
  EXPECT_GT(Frame.Right, Text.Right);
  EXPECT_GT(Frame.Bottom, Text.Bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Links, FocusFrameTest,
    ::testing::Values(
        TFrameCase{"A line above,<BR>click to <A NAME=d>details and settings</A> for more",
                   "details and settings", -11},
        TFrameCase{"A line above,<BR>click to <A NAME=d>details and settings</A> for more",
                   "details and settings", -20},
        TFrameCase{"A line above,<BR>more at <A HREF=https://example.org>web</A> pages", "web",
                   -13}));

}  // namespace
}  // namespace decor::test
