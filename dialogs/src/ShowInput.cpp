// The input dialogs: one edit box below a formatted prompt, with OK and Cancel.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Button.h>
#include <DecorLabel/platform/Edit.h>
#include <DecorLabel/platform/Resources.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qtool.h>

#include <memory>

namespace decor {

using namespace platform;

bool ShowInput(const std::string& Caption, const std::string& Prompt, std::string& Value,
               int FormWidth, char PasswordChar) {
  // Owned by the application as every run-time form; freed here, also when building fails.
  auto Form = std::make_unique<TForm>(&Application);
  Form->SetPosition(poScreenCenter);
  Form->SetClientWidth(FormWidth);
  Form->SetClientHeight(600);
  Form->SetBorderStyle(bsDialog);
  Form->SetCaption(Caption);

  auto* Label = new TDecorLabel(Form.get());
  Label->SetParent(Form.get());
  Label->SetWordWrap(true);
  Label->SetLeft(10);
  Label->SetTop(10);
  Label->SetWidth(Form->ClientWidth() - Label->Left() - 10);
  Label->SetCaption(Prompt);
  int Y = 10 + Label->Height() + 10;
  if (Form->ClientWidth() - Label->Left() - 10 < Label->Width())
    Form->SetClientWidth(Label->Left() + Label->Width() + 10);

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

  auto* Ok = new TBitBtn(Form.get());
  Ok->SetParent(Form.get());
  Ok->SetTop(Y);
  Ok->SetLeft(10);
  Ok->SetCaption(LoadStr(65324));
  Ok->Glyph().LoadFromResourceName("bmpOK");
  Ok->SetDefault(true);
  Ok->SetModalResult(mrOk);

  auto* Cancel = new TBitBtn(Form.get());
  Cancel->SetParent(Form.get());
  Cancel->SetTop(Y);
  Cancel->SetLeft(Ok->Left() + Ok->Width() + 20);
  Cancel->SetCaption(LoadStr(65327));
  Cancel->Glyph().LoadFromResourceName("bmpCancel");
  Cancel->SetCancel(true);
  Cancel->SetModalResult(mrCancel);

  Y += Ok->Height() + 10;
  Form->SetClientHeight(Y);

  const TCursor Saved = CursorDefault();
  const bool Accepted = Form->ShowModal() == mrOk;
  SwapCursor(Saved);
  if (Accepted) Value = Edit->Text();
  return Accepted;
}

bool InputStr(const std::string& Caption, const std::string& Prompt, std::string& Value) {
  return ShowInput(Caption, Prompt, Value, 350, 0);
}

bool InputPassword(const std::string& Prompt, std::string& Value) {
  return ShowInput(LoadStr(65322), Prompt, Value, 188, '*');
}

bool InputInt(const std::string& Caption, const std::string& Prompt, int& Value) {
  // Every attempt starts from the unchanged value, not from the rejected text.
  for (;;) {
    std::string Text = IntToStr(Value);
    if (!ShowInput(Caption, Prompt, Text, 188, 0)) return false;
    try {
      Value = StrToInt(Text);
      return true;
    } catch (...) {
      DlgErr2(LoadStr(65317), LoadStr(65318));
    }
  }
}

}  // namespace decor
