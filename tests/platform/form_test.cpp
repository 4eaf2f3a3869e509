/*
 * Drives forms with simulated clicks and keys and checks their sizes, their placement, the result
 * a modal dialog ends with, which button Enter reaches, and which window a dialog belongs to.
 * Modal tests install a hook before ShowModal; the hook acts on the form once it is shown and has
 * to bring about its end, because ShowModal returns only then. The modal hook and Application are
 * shared by the whole program, so a test that changes them puts them back before it finishes.
 */
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/forms/Form.h>

#include "form_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

// A dialog with an OK (default) and a Cancel (cancel) button.
struct Dialog {
  // Owns the dialog. The buttons are created with this form as their owner, so the plain pointers
  // below are valid only as long as it lives.
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TButton* Ok = nullptr;
  TButton* Cancel = nullptr;

  explicit Dialog(TFormBorderStyle Style = bsDialog) {
    Form->SetBorderStyle(Style);
    Form->SetClientWidth(300);
    Form->SetClientHeight(100);
    Ok = Add("&Ok", mrOk, 10);
    Cancel = Add("&Cancel", mrCancel, 100);
  }
  // Result is what ShowModal returns when this button is pressed, so the tests tell from the
  // returned value which button ended the dialog.
  TButton* Add(const std::string& Caption, TModalResult Result, int Left) {
    auto* B = new TButton(Form.get());
    B->SetParent(Form.get());
    B->SetCaption(Caption);
    B->SetLeft(Left);
    B->SetModalResult(Result);
    return B;
  }
};

// Runs Form modally with Action applied once it is up.
TModalResult RunModal(TForm& Form, std::function<void(TForm&)> Action) {
  // The hook must be in place before ShowModal, which blocks until the form is closed. It is
  // cleared afterwards so that a later modal form does not run an Action whose captured variables
  // are gone.
  SetModalHook(std::move(Action));
  const TModalResult Result = Form.ShowModal();
  SetModalHook(nullptr);
  return Result;
}

TEST(FormTest, OuterSizeIsClientSizePlusTheFrame) {
  TForm Framed(nullptr);
  Framed.SetBorderStyle(bsDialog);
  Framed.SetClientWidth(400);
  Framed.SetClientHeight(85);
  EXPECT_EQ(Framed.Width(), 400 + TForm::FrameWidth);
  EXPECT_EQ(Framed.Height(), 85 + TForm::FrameHeight);
  // Without a border there is no frame to add, so the outer bounds and the client area are the
  // same 250 by 50.
  TForm Bare(nullptr);
  Bare.SetBorderStyle(bsNone);
  Bare.SetBounds(0, 0, 250, 50);
  EXPECT_EQ(Bare.ClientWidth(), 250);
  EXPECT_EQ(Bare.ClientHeight(), 50);
}

TEST(FormTest, ModalResultComesFromTheWayTheDialogEnds) {
  struct Case {
    const char* Name;
    // May be empty, so the loop tests it before the call; calling an empty std::function throws.
    std::function<void(Dialog&)> Setup;
    std::function<void(Dialog&)> Act;
    TModalResult Expected;
  };
  const std::vector<Case> Cases = {
      {"OK clicked", {}, [](Dialog& D) { SimulateClick(*D.Ok, 5, 5); }, mrOk},
      {"Cancel clicked", {}, [](Dialog& D) { SimulateClick(*D.Cancel, 5, 5); }, mrCancel},
      {"Enter presses the default button", [](Dialog& D) { D.Ok->SetDefault(true); },
       [](Dialog& D) { SimulateKey(*D.Form, vkReturn); }, mrOk},
      {"Escape presses the cancel button", [](Dialog& D) { D.Cancel->SetCancel(true); },
       [](Dialog& D) { SimulateKey(*D.Form, vkEscape); }, mrCancel},
      {"Enter presses the focused button, not the default",
       [](Dialog& D) { D.Ok->SetDefault(true); },
       [](Dialog& D) {
         // The focus moves to Cancel while OK stays the default button, so the result tells which
         // of the two took Enter.
         D.Cancel->SetFocus();
         SimulateKey(*D.Form, vkReturn);
       },
       mrCancel},
      {"Alt with the accelerator letter", {}, [](Dialog& D) { SimulateAltKey(*D.Form, 'c'); },
       mrCancel},
      {"close box", {}, [](Dialog& D) { SimulateCloseBox(*D.Form); }, mrCancel},
  };
  for (const Case& C : Cases) {
    Dialog D;
    SCOPED_TRACE(C.Name);
    if (C.Setup) C.Setup(D);
    EXPECT_EQ(RunModal(*D.Form, [&](TForm&) { C.Act(D); }), C.Expected) << C.Name;
  }
}

TEST(FormTest, EscapeWithoutACancelButtonDoesNothing) {
  Dialog D;
  std::vector<std::string> Seen;
  const TModalResult Result = RunModal(*D.Form, [&](TForm& F) {
    SimulateKey(F, vkEscape);
    Seen.push_back(F.ModalResult() == mrNone ? "still open" : "closed");
    // Escape has left the dialog open, so OK is clicked to end the modal loop; without it
    // ShowModal would not return.
    SimulateClick(*D.Ok, 5, 5);
  });
  EXPECT_EQ(Seen, std::vector<std::string>{"still open"});
  EXPECT_EQ(Result, mrOk);
}

TEST(FormTest, WithoutSystemMenuTheCloseBoxIsGone) {
  Dialog D;
  D.Form->SetBorderIcons({});
  // Starts empty rather than as "open", so a hook that never ran would fail the check below.
  std::string State;
  const TModalResult Result = RunModal(*D.Form, [&](TForm& F) {
    SimulateCloseBox(F);
    State = F.ModalResult() == mrNone ? "open" : "closed";
    SimulateClick(*D.Ok, 5, 5);
  });
  EXPECT_EQ(State, "open");
  EXPECT_EQ(Result, mrOk);
}

TEST(FormTest, ScreenCenterPlacesTheFormWhenShown) {
  TForm F(nullptr);
  F.SetPosition(poScreenCenter);
  F.SetBounds(0, 0, 200, 100);
  F.Show();
  EXPECT_EQ(F.Left(), (Screen.Width() - 200) / 2);
  EXPECT_EQ(F.Top(), (Screen.Height() - 100) / 2);
}

TEST(FormTest, TerminateEndsAModalLoopWithCancel) {
  Dialog D;
  const TModalResult Result = RunModal(*D.Form, [](TForm&) { Application.Terminate(); });
  // The request to terminate outlives the dialog because Application is global, so it is withdrawn
  // before other tests start their own loops.
  Application.CancelTerminate();
  EXPECT_EQ(Result, mrCancel);
}

// Two pages: an edit box on the first, and a default button with an edit box, a memo and
// another button on the second, as on the demo's dialogs page.
struct DefaultButtonForm : test::TShownForm {
  // Member initialisers run after the TShownForm constructor, so the form already exists and is
  // shown when the page control and its sheets are created on it.
  TPageControl* Pages = Add<TPageControl>(nullptr, Rect(0, 0, 400, 300));
  TTabSheet* First = new TTabSheet(Form.get());
  TTabSheet* Second = new TTabSheet(Form.get());
  TEdit* FirstEdit = nullptr;
  TButton* Default = nullptr;
  TButton* Other = nullptr;
  TEdit* Edit = nullptr;
  TMemo* Memo = nullptr;
  std::vector<std::string> Pressed;

  DefaultButtonForm() {
    First->SetParent(Pages);
    Second->SetParent(Pages);
    FirstEdit = Add<TEdit>(First, Rect(5, 5, 100, 26));
    Default = Add<TButton>(Second, Rect(5, 5, 80, 30));
    Default->SetDefault(true);
    Other = Add<TButton>(Second, Rect(90, 5, 165, 30));
    Edit = Add<TEdit>(Second, Rect(5, 40, 100, 61));
    Memo = Add<TMemo>(Second, Rect(5, 70, 200, 150));
    // The handlers hold this, so the object must stay where it was built while its buttons can
    // still be pressed.
    Default->OnClick = [this](TObject*) { Pressed.push_back("default"); };
    Other->OnClick = [this](TObject*) { Pressed.push_back("other"); };
  }
};

TEST(FormTest, EnterPressesTheDefaultButtonOnlyWhileItCanTakeTheFocus) {
  struct Case {
    const char* Name;
    std::function<TWinControl*(DefaultButtonForm&)> Setup;  // gives the control to focus
    std::vector<std::string> Pressed;
  };
  const std::vector<Case> Cases = {
      {"default button on the hidden page", [](DefaultButtonForm& F) { return F.FirstEdit; }, {}},
      {"its page shown, an edit box focused",
       [](DefaultButtonForm& F) {
         F.Pages->SetActivePage(F.Second);
         return F.Edit;
       },
       {"default"}},
      {"the memo takes Enter for a new line",
       [](DefaultButtonForm& F) {
         F.Pages->SetActivePage(F.Second);
         return F.Memo;
       },
       {}},
      {"another focused button takes Enter",
       [](DefaultButtonForm& F) {
         F.Pages->SetActivePage(F.Second);
         return F.Other;
       },
       {"other"}},
      {"the default button focused",
       [](DefaultButtonForm& F) {
         F.Pages->SetActivePage(F.Second);
         return F.Default;
       },
       {"default"}},
      {"the default button disabled",
       [](DefaultButtonForm& F) {
         F.Pages->SetActivePage(F.Second);
         F.Default->SetEnabled(false);
         return F.Edit;
       },
       {}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    DefaultButtonForm F;
    C.Setup(F)->SetFocus();
    SimulateKey(*F.Form, vkReturn);
    EXPECT_EQ(F.Pressed, C.Pressed);
    // The memo starts without lines, and Enter gives it one when it has the focus. In the other
    // cases the count stays 0, which shows that the key did not reach the memo as well.
    EXPECT_EQ(F.Memo->Lines().Count(), F.Memo->Focused() ? 1 : 0) << "Enter in the memo breaks the line";
  }
}

// Terminate without Run used to stop every later event loop of the program, so the next modal
// form never saw its buttons.
TEST(FormTest, ModalFormAfterACancelledTerminateStillRuns) {
  {
    Dialog D;
    RunModal(*D.Form, [](TForm&) { Application.Terminate(); });
    Application.CancelTerminate();
  }
  Dialog D;
  EXPECT_EQ(RunModal(*D.Form, [&](TForm&) { SimulateClick(*D.Ok, 5, 5); }), mrOk);
}

}  // namespace

// A dialog belongs to the window that is active when it is shown, so the window system keeps
// it on that window (on Wayland as its child); one shown from a dialog belongs to the dialog.
TEST(FormTest, DialogsAreKeptOnTheWindowThatShowsThem) {
  TForm Main(nullptr);
  Main.SetCaption("Main");
  Main.Show();
  // Ownership follows the active window, so the test cannot go on until Main is active; a dialog
  // shown earlier might find no window to belong to.
  ASSERT_TRUE(WaitUntil([&] { return Main.Active(); }, 5));
  EXPECT_EQ(OwnerWindowOf(Main), nullptr);
  TForm First(nullptr), Second(nullptr);
  TForm* FirstOwner = nullptr;
  TForm* SecondOwner = nullptr;
  // One hook serves both dialogs. Showing Second from inside it runs the hook again, nested, and
  // the address of Shown tells the two calls apart.
  SetModalHook([&](TForm& Shown) {
    if (&Shown == &First) {
      FirstOwner = OwnerWindowOf(First);
      // First has to be active before Second is shown, or Second could be given to Main.
      WaitUntil([&] { return First.Active(); }, 5);
      Second.ShowModal();
    } else {
      SecondOwner = OwnerWindowOf(Second);
    }
    // Ends the loop of the dialog the hook was called for: first that of Second, which lets the
    // outer call return from ShowModal, then that of First.
    Shown.SetModalResult(mrOk);
  });
  First.ShowModal();
  SetModalHook(nullptr);
  EXPECT_EQ(FirstOwner, &Main);
  EXPECT_EQ(SecondOwner, &First);
}
