#pragma once
// Driving the modal dialogs of the dialogs module in tests: each dialog that comes up is
// handed to the next step, and the controls the dialog was built from are found on its form.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/core/System.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace decor::test {

using TStep = std::function<void(platform::TForm& Form)>;

// Runs Call, which shows modal dialogs, and hands the n-th dialog to Steps[n]. A dialog that
// a step leaves open (a failed assertion returns early) is closed with mrAbort, which no
// dialog of the module gives, so that a failing test ends instead of hanging. Expects as many
// dialogs as steps.
template <class F>
auto RunDialogs(F&& Call, std::vector<TStep> Steps) {
  std::size_t Shown = 0;
  platform::SetModalHook([&](platform::TForm& Form) {
    if (Shown < Steps.size())
      Steps[Shown](Form);
    else
      ADD_FAILURE() << "Unexpected dialog \"" << Form.Caption() << "\"";
    ++Shown;
    if (Form.ModalResult() == platform::mrNone) Form.SetModalResult(platform::mrAbort);
  });
  struct Unhook {
    ~Unhook() { platform::SetModalHook(nullptr); }
  } Guard;
  auto Result = Call();
  EXPECT_EQ(Shown, Steps.size()) << "number of dialogs shown";
  return Result;
}

// The controls of a kind on a form, in the order of creation.
template <class T>
std::vector<T*> ControlsOf(platform::TWinControl& Parent) {
  std::vector<T*> Found;
  for (int I = 0; I < Parent.ControlCount(); ++I)
    if (auto* C = dynamic_cast<T*>(Parent.Controls(I))) Found.push_back(C);
  return Found;
}

inline std::vector<TDecorLabel*> Labels(platform::TForm& Form) { return ControlsOf<TDecorLabel>(Form); }
inline std::vector<platform::TBitBtn*> Buttons(platform::TForm& Form) {
  return ControlsOf<platform::TBitBtn>(Form);
}

// Presses the button whose accelerator is Letter. The button animates its press and
// reports the click a moment later; this waits for that however long a busy machine takes
// (a press that never arrives ends in the test's ctest timeout).
inline void PressAccelerator(platform::TForm& Form, char Letter) {
  platform::SimulateAltKey(Form, Letter);
  while (Form.ModalResult() == platform::mrNone) {
    platform::ProcessEvents();
    platform::Sleep(5);
  }
}

// Presses a button as the user does.
inline void Press(platform::TButton& Button) { platform::SimulateClick(Button, 5, 5); }

// The line height of Font, as the labels measure it.
inline int TextHeight(const platform::TFont& Font) {
  platform::TCanvas Canvas;
  Canvas.SetFont(Font);
  return Canvas.TextHeight("W");
}

inline int TextWidth(const platform::TFont& Font, const std::string& Text) {
  platform::TCanvas Canvas;
  Canvas.SetFont(Font);
  return Canvas.TextWidth(Text);
}

}  // namespace decor::test
