// Selecting a formatted label's text on a real X screen (run under Xvfb by
// scripts/run-on-xvfb.sh): the X server's pointer drags and clicks on the text (xdotool), Ctrl+C
// comes from its keyboard, and another program (xclip) reads the X clipboard.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/forms/Form.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace decor::test {
namespace {

using namespace decor::platform;

// Seconds to wait for the X server's events and the other program: only a failure waits this
// long.
constexpr double Patience = 60;

// Starts Command in the background: the test handles events meanwhile (the clipboard's owner
// must answer the reader).
void Start(const std::string& Command) {
  ASSERT_EQ(std::system((Command + " &").c_str()), 0) << Command;
}

std::string FileText(const std::string& Path) {
  std::ifstream In(Path);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

class SelectionScreenTest : public ::testing::Test {
 protected:
  SelectionScreenTest() : Label(*new TDecorLabel(&Form)) {
    Form.SetBorderStyle(bsNone);
    Form.SetBounds(60, 50, 400, 100);
    Label.SetParent(&Form);
    Label.Font().SetHeight(-20);
    Label.SetSelectable(true);
    Label.SetCaption("alpha <B>beta</B> gamma");
    Label.SetLeft(10);
    Label.SetTop(10);
    Form.Show();
    ProcessEvents();
  }

  // Just inside the left or the right edge of the character at byte Offset, on the screen.
  TPoint OnScreen(int Offset, bool Right) {
    const TRect R = AccessibleCharacterRect(Label, Offset);
    return Label.ClientToScreen({Right ? R.Right - 1 : R.Left + 1, (R.Top + R.Bottom) / 2});
  }

  TForm Form{nullptr};
  TDecorLabel& Label;
};

TEST_F(SelectionScreenTest, ADragSelectsAndCtrlCPutsTheTextOnTheXClipboard) {
  const TPoint From = OnScreen(2, false);
  const TPoint To = OnScreen(9, true);
  Start("xdotool mousemove " + std::to_string(From.X) + " " + std::to_string(From.Y) +
        " mousedown 1 mousemove " + std::to_string(To.X) + " " + std::to_string(To.Y) +
        " mouseup 1");
  ASSERT_TRUE(WaitUntil([&] { return Label.SelectedText() == "pha beta"; }, Patience))
      << "selected: '" << Label.SelectedText() << "'";
  ASSERT_TRUE(WaitUntil([&] { return Label.Focused(); }, Patience)) << "the press did not focus the label";

  Start("xdotool key ctrl+c");
  const std::string Out = testing::TempDir() + "selection_clipboard.txt";
  std::remove(Out.c_str());
  // The reader asks when the copy has reached the clipboard.
  ASSERT_TRUE(WaitUntil([] { return Clipboard().AsText() == "pha beta"; }, Patience));
  Start("xclip -o -selection clipboard > " + Out);
  EXPECT_TRUE(WaitUntil([&] { return FileText(Out) == "pha beta"; }, Patience))
      << "another program read '" << FileText(Out) << "'";
}

// The X server's double click selects the word under the pointer, its triple click the line.
TEST_F(SelectionScreenTest, DoubleAndTripleClicksSelectAWordAndALine) {
  const TPoint Beta = OnScreen(7, false);
  const std::string At = std::to_string(Beta.X) + " " + std::to_string(Beta.Y);
  Start("xdotool mousemove " + At + " click --repeat 2 --delay 80 1");
  EXPECT_TRUE(WaitUntil([&] { return Label.SelectedText() == "beta"; }, Patience))
      << "selected: '" << Label.SelectedText() << "'";
  // On another word, too far from the last clicks to continue them: three clicks of their own.
  const TPoint Gamma = OnScreen(13, false);
  Start("xdotool mousemove " + std::to_string(Gamma.X) + " " + std::to_string(Gamma.Y) +
        " click --repeat 3 --delay 80 1");
  EXPECT_TRUE(WaitUntil([&] { return Label.SelectedText() == "alpha beta gamma"; }, Patience))
      << "selected: '" << Label.SelectedText() << "'";
}

}  // namespace
}  // namespace decor::test
