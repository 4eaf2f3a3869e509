/*
 * Assembles dialogs from parts: a caller creates the form, adds text lines and buttons, sets the
 * final height in place of the provisional 600, and then runs it modally. Labels and buttons are
 * created with the form as owner, which frees them with it. Text goes in before buttons are
 * spaced, because a line may widen the form.
 */
#include "DialogBuilder.h"

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/utils/qtool.h>

namespace decor {

using namespace platform;

std::unique_ptr<TForm> NewDialogForm(int ClientWidth, const std::string& Caption) {
  auto Form = std::make_unique<TForm>(&Application);
  Form->SetPosition(poScreenCenter);
  Form->SetClientWidth(ClientWidth);
  Form->SetClientHeight(600);
  Form->SetBorderStyle(bsDialog);
  Form->SetCaption(Caption);
  return Form;
}

TDecorLabel& AddTextLine(TForm& Form, int Left, int Top, const std::string& Text,
                         const std::function<void(TFont&)>& Style) {
  auto* Label = new TDecorLabel(&Form);
  Label->SetParent(&Form);
  Label->SetWordWrap(true);
  Label->SetLeft(Left);
  Label->SetTop(Top);
  if (Style) Style(Label->Font());
  // Set before the caption: the label measures its text wrapped to this width.
  Label->SetWidth(Form.ClientWidth() - Label->Left() - 10);
  Label->SetCaption(Text);
  // With a form 400 wide and Left 10 the room is 380; a label that comes out 450 wide makes the
  // form 10 + 450 + 10 = 470.
  if (Form.ClientWidth() - Label->Left() - 10 < Label->Width())
    Form.SetClientWidth(Label->Left() + Label->Width() + 10);
  return *Label;
}

TBitBtn& AddButton(TForm& Form, int Top, const std::string& Caption, const std::string& Glyph,
                   const TButtonRole& Role) {
  auto* Button = new TBitBtn(&Form);
  Button->SetParent(&Form);
  Button->Glyph().LoadFromResourceName(Glyph);
  Button->SetCaption(Caption);
  Button->SetTop(Top);
  Button->SetModalResult(Role.Result);
  Button->SetDefault(Role.Default);
  Button->SetCancel(Role.Cancel);
  return *Button;
}

TModalResult RunModal(TForm& Form) {
  const TCursor Saved = CursorDefault();
  const TModalResult Result = Form.ShowModal();
  SwapCursor(Saved);
  return Result;
}

}  // namespace decor
