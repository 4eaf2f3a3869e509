/*
 * ShowInfo keeps one status window, reachable through InfoForm: a text builds it or changes the
 * one already there and leaves the wait cursor on, while an empty text frees it and sets the
 * default cursor. ShowErr takes that window down, beeps and opens a modal error dialog, and can
 * ask the application to end afterwards. Window, cursor, beep hook and termination flag are
 * global, so the fixture resets them around each test. Painted results are checked by finding
 * text-coloured pixels inside the panel's bevel.
 */
#include "dialog_test_support.h"
#include "support/pixels.h"

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/System.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace decor {
namespace {

using namespace platform;
using test::Buttons;
using test::Labels;
using test::Press;
using test::RunDialogs;

// Every test starts and ends with no status window, the default cursor, no beep hook.
class StatusWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen.SetCursor(crDefault); }
  void TearDown() override {
    ShowInfo("", nullptr);
    // A TErrLog made in the test body is gone by now, and the hook it installed still points to
    // it.
    SetBeepHook(nullptr);
    // Left set, the flag would make ShowErr in a later test skip its dialog.
    Application.CancelTerminate();
  }
};

using ShowErrTest = StatusWindowTest;

TPanel& PanelOf(TForm& Form) {
  auto Panels = test::ControlsOf<TPanel>(Form);
  if (Form.ControlCount() != 1 || Panels.size() != 1)
    throw Exception("the status window should hold exactly one panel");
  return *Panels[0];
}

std::unique_ptr<TForm> FormAt(int Left, int Top, int Width, int Height) {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(Left, Top, Width, Height);
  return Form;
}

TEST_F(StatusWindowTest, EmptyTextWithoutWindowOnlySetsTheDefaultCursor) {
  Screen.SetCursor(crHourGlass);
  ShowInfo("", nullptr);
  EXPECT_EQ(InfoForm, nullptr);
  EXPECT_EQ(Screen.Cursor(), crDefault);
}

TEST_F(StatusWindowTest, TextBuildsABorderlessWindowWithARaisedPanel) {
  auto Main = FormAt(100, 80, 400, 300);
  ShowInfo("Loading...", Main.get());
  ASSERT_NE(InfoForm, nullptr);
  TForm& W = *InfoForm;
  EXPECT_EQ(W.Owner(), &Application);
  EXPECT_TRUE(W.Visible());
  EXPECT_EQ(W.BorderStyle(), bsNone);
  EXPECT_TRUE(W.BorderIcons().Empty());
  EXPECT_EQ(W.Caption(), "");
  // Centred on the form: (400 - 250) / 2 + 100 = 175 and (300 - 50) / 2 + 80 = 205.
  EXPECT_EQ(W.BoundsRect(), Bounds((400 - 250) / 2 + 100, (300 - 50) / 2 + 80, 250, 50));
  TPanel& Panel = PanelOf(W);
  EXPECT_EQ(Panel.Align(), alClient);
  EXPECT_EQ(Panel.BoundsRect(), Rect(0, 0, 250, 50));
  EXPECT_EQ(Panel.BevelOuter(), bvRaised);
  EXPECT_EQ(Panel.BevelWidth(), 2);
  EXPECT_EQ(Panel.Caption(), "Loading...");
  EXPECT_EQ(Screen.Cursor(), crHourGlass);
  EXPECT_EQ(DisplayedCursor(Panel), crHourGlass);
}

// The caller blocks the event queue right after ShowInfo, so the screen must show the window
// by then: its raised bevel and its text, as last painted, with no event handled since.
TEST_F(StatusWindowTest, WindowIsPaintedBeforeShowInfoReturns) {
  // The first text goes through building the window, the second through changing an existing one;
  // both must paint before returning.
  for (const char* Text : {"Loading...", "Final..."}) {
    SCOPED_TRACE(Text);
    ShowInfo(Text, nullptr);
    TPanel& Panel = PanelOf(*InfoForm);
    const TBitmap Shown = ScreenImage(Panel);
    ASSERT_EQ(Shown.Width(), 250);
    ASSERT_EQ(Shown.Height(), 50);
    EXPECT_EQ(Shown.Pixel(1, 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Shown.Pixel(248, 48), ColorToRGB(clBtnShadow));
    const TRect Ink =
        test::InkOf(Shown, ColorToRGB(Panel.Font().Color()), Rect(2, 2, 248, 48)).Box();
    EXPECT_LE(Ink.Width(), test::TextWidth(Panel.Font(), Text));
    // The measured width can include blank space beside the outer letters, so the ink may be up to
    // 3 pixels narrower: a width of 60 accepts 57 to 60.
    EXPECT_GE(Ink.Width(), test::TextWidth(Panel.Font(), Text) - 3) << "the new text is on screen";
  }
}

// The text is drawn plain and centred in the panel, inside its two-pixel raised bevel, and
// a new text is drawn when it changes.
TEST_F(StatusWindowTest, PanelShowsTheTextPlainAndCentred) {
  ShowInfo("<B>Loading</B>...", nullptr);
  TPanel& Panel = PanelOf(*InfoForm);
  const TColor Ink = ColorToRGB(Panel.Font().Color());
  TBitmap R = RenderControl(Panel);
  ASSERT_EQ(R.Width(), 250);
  EXPECT_EQ(R.Pixel(0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(R.Pixel(1, 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(R.Pixel(249, 49), ColorToRGB(clBtnShadow));
  EXPECT_EQ(R.Pixel(248, 48), ColorToRGB(clBtnShadow));
  TRect Text = test::InkOf(R, Ink, Rect(2, 2, 248, 48)).Box();
  // Measured with the tags as ordinary characters; had they been interpreted, the ink would be far
  // narrower than this.
  const int Width = test::TextWidth(Panel.Font(), "<B>Loading</B>...");
  EXPECT_LE(Text.Width(), Width);
  EXPECT_GE(Text.Width(), Width - 3) << "the tags are drawn as text";
  // Half of 250 and half of 50. The vertical tolerance is wider because letters don't fill their
  // line evenly above and below the middle.
  EXPECT_NEAR((Text.Left + Text.Right) / 2.0, 125, 2.0);
  EXPECT_NEAR((Text.Top + Text.Bottom) / 2.0, 25, 4.0);

  ShowInfo("Final...", nullptr);
  // R is a snapshot, so the panel, which the second text reuses, is rendered again.
  R = RenderControl(Panel);
  Text = test::InkOf(R, Ink, Rect(2, 2, 248, 48)).Box();
  EXPECT_LE(Text.Width(), test::TextWidth(Panel.Font(), "Final..."));
  EXPECT_GE(Text.Width(), test::TextWidth(Panel.Font(), "Final...") - 3);
}

TEST_F(StatusWindowTest, ASecondTextKeepsTheWindowAndItsPlace) {
  auto Main = FormAt(100, 80, 400, 300);
  auto Other = FormAt(500, 500, 300, 200);
  ShowInfo("Loading...", Main.get());
  TForm* First = InfoForm;
  const TRect Placed = First->BoundsRect();
  // Centred on Other, the window would move to (300 - 250) / 2 + 500 = 525 and (200 - 50) / 2 +
  // 500 = 575. The form passed counts only when the window is built.
  ShowInfo("Final...", Other.get());
  EXPECT_EQ(InfoForm, First);
  EXPECT_EQ(InfoForm->BoundsRect(), Placed);
  EXPECT_EQ(PanelOf(*InfoForm).Caption(), "Final...");
  EXPECT_TRUE(InfoForm->Visible());
  EXPECT_EQ(Screen.Cursor(), crHourGlass);
}

// Outer sizes, halves truncated toward zero: a form smaller than the window is overlapped by
// the window on both sides.
TEST_F(StatusWindowTest, PlacementOnAForm) {
  struct Case {
    const char* Name;
    TRect Form;
    int Left, Top;
  };
  // For the odd case, (351 - 250) / 2 is 50 and (101 - 50) / 2 is 25, giving 60 and 45. For the
  // smaller form, -49 / 2 is -24 and -19 / 2 is -9; rounding down would give -25 and -10.
  const std::vector<Case> Cases = {
      {"large form", Bounds(100, 80, 400, 300), 175, 205},
      {"odd differences", Bounds(10, 20, 351, 101), 60, 45},
      {"smaller form", Bounds(300, 300, 201, 31), 300 - 24, 300 - 9},
      {"form at negative position", Bounds(-100, -40, 150, 40), -100 - 50, -40 - 5},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto Form = FormAt(C.Form.Left, C.Form.Top, C.Form.Width(), C.Form.Height());
    ShowInfo("Working", Form.get());
    ASSERT_NE(InfoForm, nullptr);
    EXPECT_EQ(InfoForm->BoundsRect(), Bounds(C.Left, C.Top, 250, 50));
    // Without this the next case would find the window still at this case's place.
    ShowInfo("", nullptr);
  }
}

TEST_F(StatusWindowTest, WithoutAFormTheWindowIsCentredOnTheScreen) {
  ShowInfo("Working", nullptr);
  ASSERT_NE(InfoForm, nullptr);
  EXPECT_EQ(InfoForm->Position(), poScreenCenter);
  EXPECT_EQ(InfoForm->Left(), (Screen.Width() - 250) / 2);
  EXPECT_EQ(InfoForm->Top(), (Screen.Height() - 50) / 2);
}

// The demo's sequence: on the main form, then without a form, then taken down.
TEST_F(StatusWindowTest, EmptyTextTakesTheWindowDown) {
  auto Main = FormAt(100, 80, 400, 300);
  ShowInfo("Loading...", Main.get());
  const TRect Placed = InfoForm->BoundsRect();
  ShowInfo("Final...", nullptr);
  EXPECT_EQ(InfoForm->BoundsRect(), Placed);
  // Counted while the window still exists. A null InfoForm alone wouldn't show that the window
  // also left its owner.
  const int Owned = Application.ComponentCount();
  ShowInfo("", nullptr);
  EXPECT_EQ(InfoForm, nullptr);
  EXPECT_EQ(Application.ComponentCount(), Owned - 1) << "the window is freed";
  EXPECT_EQ(Screen.Cursor(), crDefault);
  // A new text builds a new window, placed anew.
  ShowInfo("Again", nullptr);
  ASSERT_NE(InfoForm, nullptr);
  EXPECT_EQ(InfoForm->Left(), (Screen.Width() - 250) / 2);
}

// What happened, in order: beeps, dialogs shown, with what the status window was then.
struct TErrLog {
  std::vector<std::string> Events;
  TErrLog() {
    // The hook captures this, so the log must stay at its address for as long as a beep can reach
    // the hook.
    SetBeepHook([this](unsigned Type) { Events.push_back("beep " + std::to_string(Type)); });
  }
};

// Checks the error dialog (caption, icon, one OK button, its lines with the first bold when
// there are two) and closes it with OK.
test::TStep ErrorDialog(TErrLog& Log, std::vector<std::string> Lines) {
  return [&Log, Lines](TForm& F) {
    // The state is recorded while the dialog is up, since InfoForm and the termination flag may be
    // different once ShowErr has returned.
    Log.Events.push_back(std::string("dialog") + (InfoForm ? " with status window" : "") +
                         (Application.Terminated() ? " while ending" : ""));
    EXPECT_EQ(F.Caption(), "Error");
    EXPECT_EQ(test::ControlsOf<TImage>(F).size(), 1u);
    EXPECT_EQ(Screen.Cursor(), crDefault);
    auto L = Labels(F);
    ASSERT_EQ(L.size(), Lines.size());
    for (std::size_t I = 0; I < L.size(); ++I) {
      EXPECT_EQ(L[I]->Caption(), Lines[I]);
      EXPECT_EQ(L[I]->Font().Style(), Lines.size() == 2 && I == 0 ? TFontStyles{fsBold} : TFontStyles{});
    }
    auto B = Buttons(F);
    ASSERT_EQ(B.size(), 1u);
    EXPECT_EQ(B[0]->Caption(), "&Ok");
    Press(*B[0]);
  };
}

TEST_F(ShowErrTest, MessageBelowTheHeadlineOrAlone) {
  struct Case {
    const char* Name;
    std::string Headline;
    // Hands the exception to a callback as a std::exception reference, so one loop covers
    // different types without slicing them; the temporary lives until the callback returns.
    std::function<void(const std::function<void(const std::exception&)>&)> Raise;
    std::vector<std::string> Lines;
  };
  // A carriage return parts the fixed heading from the message, and an empty message drops the
  // return too. Tags in a message stay in the caption.
  const std::vector<Case> Cases = {
      {"no headline", "", [](auto& Report) { Report(EDivByZero()); },
       {"Error description:\rDivision by zero"}},
      {"headline", "Error during calculation.", [](auto& Report) { Report(EDivByZero()); },
       {"Error during calculation.", "Error description:\rDivision by zero"}},
      {"other exception", "", [](auto& Report) { Report(std::runtime_error("plain failure")); },
       {"Error description:\rplain failure"}},
      {"derived exception with tags", "",
       [](auto& Report) { Report(EConvertError("<B>12abc</B> is no number")); },
       {"Error description:\r<B>12abc</B> is no number"}},
      {"empty message", "", [](auto& Report) { Report(Exception("")); }, {"Error description:"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    ShowInfo("Working", nullptr);
    Screen.SetCursor(crHourGlass);
    TErrLog Log;
    C.Raise([&](const std::exception& E) {
      RunDialogs([&] { ShowErr(C.Headline, E, false); return 0; }, {ErrorDialog(Log, C.Lines)});
    });
    // A bare "dialog" entry means the status window was already gone when the dialog opened; the
    // beep came first.
    EXPECT_EQ(Log.Events, (std::vector<std::string>{"beep 48", "dialog"}));
    EXPECT_EQ(InfoForm, nullptr);
    EXPECT_EQ(Screen.Cursor(), crDefault);
    EXPECT_FALSE(Application.Terminated());
  }
}

TEST_F(ShowErrTest, TerminateAsksTheApplicationToEndOnceTheDialogIsClosed) {
  TErrLog Log;
  RunDialogs([&] { ShowErr("Fatal.", EDivByZero(), true); return 0; },
             {ErrorDialog(Log, {"Fatal.", "Error description:\rDivision by zero"})});
  // The entry lacks "while ending": the flag is still clear while the dialog is open and is set
  // once it has closed.
  EXPECT_EQ(Log.Events, (std::vector<std::string>{"beep 48", "dialog"}));
  EXPECT_TRUE(Application.Terminated());
}

TEST_F(ShowErrTest, WhileTheApplicationIsEndingOnlyTheStatusWindowGoes) {
  for (bool Terminate : {false, true}) {
    SCOPED_TRACE(Terminate);
    ShowInfo("Working", nullptr);
    Application.Terminate();
    TErrLog Log;
    // The empty step list stands for no dialog at all; ShowErr must return after taking down the
    // status window, whatever Terminate says.
    RunDialogs([&] { ShowErr("Headline", EDivByZero(), Terminate); return 0; }, {});
    EXPECT_TRUE(Log.Events.empty());
    EXPECT_EQ(InfoForm, nullptr);
    EXPECT_EQ(Screen.Cursor(), crDefault);
    EXPECT_TRUE(Application.Terminated());
    Application.CancelTerminate();
  }
}

}  // namespace
}  // namespace decor
