// The input dialogs: one edit box below a formatted prompt, with OK and Cancel.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/core/SysUtils.h>

#include "DialogBuilder.h"
#include "DialogResources.h"

namespace decor {

using namespace platform;

bool ShowInput(const std::string& Caption, const std::string& Prompt, std::string& Value,
               int FormWidth, char PasswordChar) {
  EnsureDialogsStarted();
  const auto Form = NewDialogForm(FormWidth, Caption);
  // The prompt as passed: no trimming, no line prefixes.
  TDecorLabel& Label = AddTextLine(*Form, 10, 10, Prompt);
  int Y = 10 + Label.Height() + 10;

  // Created before the buttons, the edit box comes first in the tab order.
  auto* Edit = new TEdit(Form.get());
  Edit->SetParent(Form.get());
  Edit->SetLeft(10);
  Edit->SetWidth(Form->ClientWidth() - Edit->Left() - 10);
  Edit->SetTop(Y);
  Y += Edit->Height() + 10;
  Edit->SetPasswordChar(PasswordChar);
  Edit->SetText(Value);
  Edit->SelectAll();
  // Screen readers call the edit box by its prompt.
  Label.SetFocusControl(Edit);

  // The buttons keep the platform's default size and stay at the left.
  TBitBtn& Ok = AddButton(*Form, Y, LoadStr(sOk), "bmpOK", {mrOk, true, false});
  Ok.SetLeft(10);
  TBitBtn& Cancel = AddButton(*Form, Y, LoadStr(sCancel), "bmpCancel", {mrCancel, false, true});
  Cancel.SetLeft(Ok.Left() + Ok.Width() + 20);

  Y += Ok.Height() + 10;
  Form->SetClientHeight(Y);

  const bool Accepted = RunModal(*Form) == mrOk;
  if (Accepted) Value = Edit->Text();
  return Accepted;
}

bool InputStr(const std::string& Caption, const std::string& Prompt, std::string& Value) {
  return ShowInput(Caption, Prompt, Value, 350, 0);
}

bool InputPassword(const std::string& Prompt, std::string& Value) {
  EnsureDialogsStarted();
  return ShowInput(LoadStr(sInput), Prompt, Value, 188, '*');
}

bool InputInt(const std::string& Caption, const std::string& Prompt, int& Value) {
  EnsureDialogsStarted();
  // Every attempt starts from the unchanged value, not from the rejected text.
  for (;;) {
    std::string Text = IntToStr(Value);
    if (!ShowInput(Caption, Prompt, Text, 188, 0)) return false;
    try {
      Value = StrToInt(Text);
      return true;
    } catch (...) {
      DlgErr2(LoadStr(sInputError), LoadStr(sBadNumberFormat));
    }
  }
}

}  // namespace decor
