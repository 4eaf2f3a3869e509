// A formatted caption cut by FormattedEllipsis on a real X screen (run under Xvfb by
// scripts/run-on-xvfb.sh): the screen shows the label as it renders headless, the pointer
// resting on it brings up the whole caption in a tooltip after the desktop's pause, and the
// tooltip goes when the pointer leaves.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/pixels.h"

namespace decor::test {
namespace {

using namespace decor::platform;

// Seconds to wait for the screen to change: generous, since on a machine busy with other
// work the pointer's events, the desktop's pause and the drawing may each take seconds. Only
// a failure waits this long.
constexpr double Patience = 60;

class TooltipScreenTest : public ::testing::Test {
 protected:
  TooltipScreenTest() : Label(*new TDecorLabel(&Form)) {
    Form.SetBorderStyle(bsNone);
    Form.SetBounds(40, 30, 300, 100);
    Label.SetParent(&Form);
    Label.SetAutoSize(false);
    Label.SetBounds(10, 10, 180, 20);
    Label.SetShowHint(true);
    Label.SetFormattedEllipsis(true);
    Label.SetCaption("Saved to <B>/home/user/Documents/Reports</B> yesterday");
    Form.Show();
    ProcessEvents();
  }

  // Label's place on the screen.
  TRect LabelOnScreen() const {
    const TPoint At = Label.ClientToScreen(TPoint{0, 0});
    return Bounds(At.X, At.Y, Label.Width(), Label.Height());
  }

  // Rests the pointer on the label (coming from outside it) and waits until the screen shows
  // the tooltip. A tooltip that went again before the screen showed it (it stays for a few
  // seconds only) is brought back by coming again; a failure says what was seen.
  TShownHint HoverLabel() {
    constexpr int Tries = 3;
    for (int Try = 0; Try < Tries; ++Try) {
      MovePointer(Form, Form.Width() - 1, Form.Height() - 1);
      ProcessEvents();
      MovePointer(Label, 40, 10);
      TShownHint Hint = WaitForHint(Patience / Tries);
      if (!Hint.Text.empty()) return Hint;
    }
    TShownHint Seen = ShownHint();
    ADD_FAILURE() << "after " << Patience << " s the screen shows no tooltip over the label; "
                  << (Seen.Text.empty() ? "no tooltip window is shown"
                                        : "a tooltip window reads '" + Seen.Text +
                                              "' but the screen does not show it");
    return Seen;
  }

  TForm Form{nullptr};
  TDecorLabel& Label;
};

TEST_F(TooltipScreenTest, ScreenShowsTheCutLabelAsItRendersHeadless) {
  const TBitmap Expected = RenderControl(Label);
  // The window may take a moment to reach the screen.
  EXPECT_TRUE(WaitUntil(
      [&] { return DifferingPixels(DesktopImage(LabelOnScreen()), Expected) == 0; }, Patience))
      << DifferingPixels(DesktopImage(LabelOnScreen()), Expected) << " pixels differ";
  // The caption is cut: the same label with room for all of it draws more.
  Label.SetWidth(400);
  EXPECT_GT(DifferingPixels(RenderControl(Label), Expected), 0);
}

TEST_F(TooltipScreenTest, RestingPointerShowsTheWholeCaptionBelowIt) {
  const TShownHint Hint = HoverLabel();
  ASSERT_EQ(Hint.Text, "Saved to /home/user/Documents/Reports yesterday");
  const TPoint Pointer = Label.ClientToScreen(TPoint{40, 10});
  EXPECT_GT(Hint.Bounds.Top, Pointer.Y);
  EXPECT_LE(Hint.Bounds.Top, Pointer.Y + 32);
  EXPECT_GE(Hint.Bounds.Left, Pointer.X);
  EXPECT_LE(Hint.Bounds.Left, Pointer.X + 32);

  // What the tooltip window drew (and the screen shows): one background colour fills most
  // of it and its text's ink runs across most of its width.
  std::map<TColor, int> Counts;
  ForEachPixel(Hint.Image, WholeOf(Hint.Image), [&](int, int, TColor C) { ++Counts[C]; });
  const auto Face = std::max_element(Counts.begin(), Counts.end(), [](auto& A, auto& B) {
                      return A.second < B.second;
                    })->first;
  EXPECT_GT(Counts[Face], Hint.Image.Width() * Hint.Image.Height() / 2);
  const TRect Inside{2, 2, Hint.Image.Width() - 2, Hint.Image.Height() - 2};
  EXPECT_GT(FindInk(Hint.Image, Face, Inside).Box().Width(), Hint.Image.Width() / 2);
}

TEST_F(TooltipScreenTest, TooltipGoesWhenThePointerLeaves) {
  ASSERT_FALSE(HoverLabel().Text.empty());
  MovePointer(Form, 250, 80);
  EXPECT_TRUE(WaitUntil([] { return ShownHint().Text.empty(); }, Patience))
      << "still shown: '" << ShownHint().Text << "'";
}

}  // namespace
}  // namespace decor::test
