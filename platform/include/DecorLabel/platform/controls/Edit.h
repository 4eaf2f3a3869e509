#pragma once
// TEdit: a one-line text editor.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>

#include <memory>
#include <string>

namespace decor::platform {

// A one-line text field.
class DECORLABEL_PLATFORM_EXPORT TEdit : public TWinControl {
 public:
  // 121 x 21, empty, clWindow background, no password character.
  explicit TEdit(TComponent* AOwner);
  ~TEdit() override;

  // The text being edited, always plain text.
  std::string Text() const;
  void SetText(const std::string& Value);

  // 0: the text is shown as it is; otherwise this character is shown in place of every
  // character of the text (Text keeps the real one).
  char PasswordChar() const;
  void SetPasswordChar(char Value);

  // Selects the whole text, so that typing replaces it.
  void SelectAll();
  // The selected part of the text; empty when nothing is selected.
  std::string SelText() const;

  // Raised after the text changed, by the user or by SetText.
  TNotifyEvent OnChange;

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
