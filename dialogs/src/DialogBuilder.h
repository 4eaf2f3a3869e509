#pragma once
// Building blocks shared by the message dialog and the input dialogs: the form, a line of
// formatted text that may widen the form, a bitmap button, and the modal run.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/forms/Form.h>

#include <functional>
#include <memory>
#include <string>

namespace decor {

// A dialog form owned by the application (freed by the caller, also when building fails),
// centred on the screen, with a dialog border, ClientWidth wide and provisionally 600 high.
std::unique_ptr<platform::TForm> NewDialogForm(int ClientWidth, const std::string& Caption);

// A word-wrapped formatted label at (Left, Top), as wide as the form's room right of Left
// less 10, showing Text in the form's font changed by Style (when given). A label that reads
// back wider than that room widens the form to hold it and 10 pixels beside it.
TDecorLabel& AddTextLine(platform::TForm& Form, int Left, int Top, const std::string& Text,
                         const std::function<void(platform::TFont&)>& Style = {});

// What a button does: its modal result, and whether Enter (Default) or Escape (Cancel)
// presses it.
struct TButtonRole {
  platform::TModalResult Result;
  bool Default;
  bool Cancel;
};

// A bitmap button at Top with Caption and the glyph of the resource Glyph; its left edge and
// size are the caller's.
platform::TBitBtn& AddButton(platform::TForm& Form, int Top, const std::string& Caption,
                             const std::string& Glyph, const TButtonRole& Role);

// Shows Form modally with the default cursor and gives the caller's cursor back afterwards.
platform::TModalResult RunModal(platform::TForm& Form);

}  // namespace decor
