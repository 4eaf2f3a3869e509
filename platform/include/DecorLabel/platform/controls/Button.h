#pragma once
// TButton: a push button; TBitBtn: a push button with a glyph.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <memory>

namespace decor::platform {

// A push button; Enter and Escape press a form's default and cancel buttons.
class DECORLABEL_PLATFORM_EXPORT TButton : public TWinControl {
 public:
  // 75 x 25. The caption's "&" marks the accelerator letter (Alt with it presses the button).
  explicit TButton(TComponent* AOwner);
  ~TButton() override;

  // Enter presses the default button of a form while the button can take the focus (shown,
  // on the shown page, enabled) and the focused control does not use Enter itself: a memo
  // breaks the line, another focused button presses itself.
  bool Default() const;
  void SetDefault(bool Value);
  // Escape presses the cancel button of a form.
  bool Cancel() const;
  void SetCancel(bool Value);
  // A pressed button with a modal result other than mrNone ends its form's modal loop.
  TModalResult ModalResult() const;
  void SetModalResult(TModalResult Value);

  // Sets the parent form's ModalResult, then raises OnClick.
  void Click() override;

 protected:
  // Shows the new caption, its accelerator letter underlined.
  void TextChanged() override;

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// A push button with a glyph beside its caption.
class DECORLABEL_PLATFORM_EXPORT TBitBtn : public TButton {
 public:
  // Owned by AOwner; no glyph until Glyph() is loaded.
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  // Drawn left of the caption, its lower-left pixel's colour transparent.
  TBitmap& Glyph();

 private:
  void ApplyGlyph();
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
