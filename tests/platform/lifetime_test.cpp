// A program's own handlers free controls and forms, and programs end in more than one way:
// none of it may touch freed memory (these tests run under AddressSanitizer too).

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace decor::platform;

namespace {

// A shown form with a label and a button, each freed by the test through its handlers.
struct Window {
  TForm* Form = new TForm(nullptr);
  TLabel* Label = new TLabel(Form);
  TButton* Button = new TButton(Form);

  Window() {
    Form->SetBounds(0, 0, 300, 200);
    Label->SetParent(Form);
    Label->SetCaption("Label");
    Button->SetParent(Form);
    Button->SetTop(50);
    Form->Show();
    ProcessEvents();
  }
};

struct FreeCase {
  const char* Name;
  // Hooks a handler that frees something; returns the component that must be gone after it.
  std::function<TComponent*(Window&)> Arm;
  // Raises the handler as a user would.
  std::function<void(Window&)> Fire;
};

void ClickLabel(Window& W) { SimulateClick(*W.Label, 5, 5); }
void ClickButton(Window& W) { SimulateClick(*W.Button, 5, 5); }

TEST(LifetimeTest, ControlOrFormFreedInsideItsOwnHandlerIsGoneAndNothingTouchesIt) {
  const FreeCase Cases[] = {
      {"label freed by its OnClick",
       [](Window& W) {
         W.Label->OnClick = [L = W.Label](TObject*) { delete L; };
         return static_cast<TComponent*>(W.Label);
       },
       ClickLabel},
      {"label freed by its OnMouseDown",
       [](Window& W) {
         W.Label->OnMouseDown = [L = W.Label](TObject*, TMouseButton, TShiftState, int, int) {
           delete L;
         };
         return static_cast<TComponent*>(W.Label);
       },
       ClickLabel},
      {"label freed by its OnMouseMove",
       [](Window& W) {
         W.Label->OnMouseMove = [L = W.Label](TObject*, TShiftState, int, int) { delete L; };
         return static_cast<TComponent*>(W.Label);
       },
       [](Window& W) { SimulateMouseMove(*W.Label, 3, 3); }},
      {"form freed by a label's OnClick",
       [](Window& W) {
         W.Label->OnClick = [F = W.Form](TObject*) { delete F; };
         return static_cast<TComponent*>(W.Form);
       },
       ClickLabel},
      {"button freed by its OnClick",
       [](Window& W) {
         W.Button->OnClick = [B = W.Button](TObject*) { delete B; };
         return static_cast<TComponent*>(W.Button);
       },
       ClickButton},
      {"form freed by a button's OnClick",
       [](Window& W) {
         W.Button->OnClick = [F = W.Form](TObject*) { delete F; };
         return static_cast<TComponent*>(W.Form);
       },
       ClickButton},
      {"form released by a button's OnClick",
       [](Window& W) {
         W.Button->OnClick = [F = W.Form](TObject*) { F->Release(); };
         return static_cast<TComponent*>(W.Form);
       },
       ClickButton},
  };
  for (const FreeCase& C : Cases) {
    auto* W = new Window;
    const TComponentGuard Form(W->Form);
    const TComponentGuard Freed(C.Arm(*W));
    C.Fire(*W);
    ProcessEvents();
    EXPECT_FALSE(Freed.Alive()) << C.Name;
    if (Form.Alive()) delete W->Form;
    delete W;
  }
}

TEST(LifetimeTest, ReleaseWaitsUntilTheHandlersHaveReturned) {
  Window W;
  const TComponentGuard Form(W.Form);
  bool AliveAfterRelease = false;
  W.Button->OnClick = [&](TObject*) {
    W.Form->Release();
    AliveAfterRelease = Form.Alive();
  };
  ClickButton(W);
  EXPECT_TRUE(AliveAfterRelease);
  ProcessEvents();
  EXPECT_FALSE(Form.Alive());
}

TEST(LifetimeTest, ModalFormFreedOrReleasedByItsButtonEndsWithCancel) {
  const std::function<void(TForm*)> Ends[] = {[](TForm* F) { delete F; },
                                              [](TForm* F) { F->Release(); }};
  for (const auto& End : Ends) {
    auto* Form = new TForm(nullptr);
    auto* Button = new TButton(Form);
    Button->SetParent(Form);
    Button->SetModalResult(mrOk);
    Button->OnClick = [Form, &End](TObject*) { End(Form); };
    const TComponentGuard Alive(Form);
    SetModalHook([Button](TForm&) { SimulateClick(*Button, 5, 5); });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    SetModalHook(nullptr);
    ProcessEvents();
    EXPECT_FALSE(Alive.Alive());
  }
}

// Runs the ending probe in Mode; its exit status, or -1 when a signal ended it.
int RunProbe(const std::string& Mode) {
  const int Status = std::system((std::string(DECOR_ENDING_PROBE) + " " + Mode).c_str());
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

TEST(LifetimeTest, ProgramEndsCleanlyWithOrWithoutFinalize) {
  const struct {
    const char* Mode;
    int ExitStatus;
  } Cases[] = {
      {"finalize", 0},                  // Finalize, then return from main
      {"return", 0},                    // return from main without Finalize
      {"exit-in-handler", 3},           // std::exit(3) from an OnClick
      {"form-outlives-finalize", 0},    // a form on main's stack freed after Finalize
      {"clipboard-after-finalize", 0},  // the clipboard's message names Finalize
  };
  for (const auto& C : Cases) EXPECT_EQ(RunProbe(C.Mode), C.ExitStatus) << C.Mode;
}

}  // namespace
