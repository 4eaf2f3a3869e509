// A formatted label's links on a real X screen (run under Xvfb by scripts/run-on-xvfb.sh): the
// pointer resting on an HREF link brings up the link's target in a tooltip, the tooltip
// follows the pointer onto another link, and it goes when the pointer rests on plain text.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/forms/Form.h>
#include <gtest/gtest.h>

#include <string>

namespace decor::test {
namespace {

using namespace decor::platform;

// Seconds to wait for the screen to change: the pointer's events, the desktop's pause before
// a tooltip and the drawing may each take seconds on a busy machine. Only a failure waits
// this long.
constexpr double Patience = 60;

const std::string FirstTarget = "http://one.example/first?a=1&b=2";
const std::string SecondTarget = "http://two.example/second";

class LinkTooltipScreenTest : public ::testing::Test {
 protected:
  LinkTooltipScreenTest() : Label(*new TDecorLabel(&Form)) {
    Form.SetBorderStyle(bsNone);
    Form.SetBounds(60, 50, 400, 100);
    Label.SetParent(&Form);
    Label.SetShowHint(true);
    Label.SetCaption("<A HREF=" + FirstTarget + ">first</A> and then <A HREF=" + SecondTarget +
                     ">second</A>");
    Label.SetLeft(10);
    Label.SetTop(10);
    Form.Show();
    ProcessEvents();
  }

  // The middle of the label's link Index, in the label's coordinates.
  TPoint OnLink(int Index) {
    const TRect R = Label.Anchor(Index).Rect;
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }

  // Rests the pointer at At of the label until the tooltip reads Text and the screen shows it
  // as the tooltip draws itself. A tooltip that went before the screen showed it (it stays
  // for some seconds only) is asked for again by resting a pixel further on; a failure says
  // what was seen.
  ::testing::AssertionResult TooltipAt(TPoint At, const std::string& Text) {
    constexpr int Tries = 3;
    for (int Try = 0; Try < Tries; ++Try) {
      MovePointer(Label, At.X + Try, At.Y);
      if (WaitUntil([&] { return ShownHint().Text == Text; }, Patience / Tries) &&
          WaitForHint(Patience / Tries).Text == Text)
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "after " << Patience << " s the screen shows no tooltip '" << Text
           << "'; the tooltip window reads '" << ShownHint().Text << "'";
  }

  TForm Form{nullptr};
  TDecorLabel& Label;
};

TEST_F(LinkTooltipScreenTest, TooltipShowsTheTargetOfTheLinkUnderThePointer) {
  ASSERT_EQ(Label.AnchorCount(), 2);
  // Coming from outside the label.
  MovePointer(Form, Form.Width() - 1, Form.Height() - 1);
  ProcessEvents();
  ASSERT_TRUE(TooltipAt(OnLink(0), FirstTarget));
  // Below the pointer, near it.
  const TPoint Pointer = Label.ClientToScreen(OnLink(0));
  const TRect Bounds = ShownHint().Bounds;
  EXPECT_GT(Bounds.Top, Pointer.Y);
  EXPECT_LE(Bounds.Top, Pointer.Y + 32);

  ASSERT_TRUE(TooltipAt(OnLink(1), SecondTarget));

  // Plain text between the links: the label has no Hint, so the tooltip goes.
  const TPoint OnText{(Label.Anchor(0).Rect.Right + Label.Anchor(1).Rect.Left) / 2, OnLink(0).Y};
  MovePointer(Label, OnText.X, OnText.Y);
  EXPECT_TRUE(WaitUntil([] { return ShownHint().Text.empty(); }, Patience))
      << "still shown: '" << ShownHint().Text << "'";
}

}  // namespace
}  // namespace decor::test
