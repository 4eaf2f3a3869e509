#pragma once
// TButton: a push button; TBitBtn: a push button with a glyph.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

namespace decor::platform {

// A push button; Enter and Escape press a form's default and cancel buttons.
class DECORLABEL_PLATFORM_EXPORT TButton : public TWinControl {
 public:
  // 75 x 25. The caption's "&" marks the accelerator letter (Alt with it presses the button).
  explicit TButton(TComponent* AOwner);

  // Enter presses the default button of a form while the button can take the focus (shown,
  // on the shown page, enabled) and the focused control does not use Enter itself: a memo
  // breaks the line, another focused button presses itself.
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  // Escape presses the cancel button of a form.
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  // A pressed button with a modal result other than mrNone ends its form's modal loop.
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  // Sets the parent form's ModalResult, then raises OnClick.
  void Click() override;

 protected:
  // Shows the new caption, its accelerator letter underlined.
  void TextChanged() override;

 private:
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
};

// A push button with a glyph beside its caption.
class DECORLABEL_PLATFORM_EXPORT TBitBtn : public TButton {
 public:
  // Owned by AOwner; no glyph until Glyph() is loaded.
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  // Drawn left of the caption, its lower-left pixel's colour transparent.
  TBitmap& Glyph() { return FGlyph; }

 private:
  void ApplyGlyph();
  TBitmap FGlyph;
};

}  // namespace decor::platform
