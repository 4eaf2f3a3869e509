#pragma once
// TForm: a top-level window, shown normally or modally.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>

#include <memory>
#include <string>

namespace decor::platform {

// A form's frame (none, fixed, sizeable, a dialog's), the buttons of its title bar, and where it
// first shows (where its Left and Top say, or in the middle of the screen).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition { poDesigned, poScreenCenter };
// What a form is to screen readers: a window (a dialog while modal), a message that they read
// whole when it shows (its lines however short), or a status that they announce as it shows.
enum TFormKind { fkWindow, fkMessage, fkStatus };

// A top-level window that holds controls; shown modeless (Show) or modal (ShowModal), or read from
// a form description.
class DECORLABEL_PLATFORM_EXPORT TForm : public TWinControl {
 public:
  // A hidden, sizeable 320 x 240 form (outer size) at (0, 0) with a system menu and the
  // clBtnFace colour.
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // Width and Height are the outer size, frame and title bar included; the client size is
  // smaller by the frame of the border style (none for bsNone).
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int Value) override;
  void SetClientHeight(int Value) override;

  // The frame; a change keeps the client size.
  TFormBorderStyle BorderStyle() const;
  void SetBorderStyle(TFormBorderStyle Value);
  // Empty: no system menu and no close box in the title bar.
  TBorderIcons BorderIcons() const;
  void SetBorderIcons(TBorderIcons Value);
  TPosition Position() const;
  void SetPosition(TPosition Value);
  int HelpContext() const;
  void SetHelpContext(int Value);
  // fkWindow by default.
  TFormKind Kind() const;
  void SetKind(TFormKind Value);
  // The screen resolution the form's positions, sizes and font heights are meant for
  // (default 96); reading a form description at another one scales them and sets this.
  int PixelsPerInch() const;
  void SetPixelsPerInch(int Value);

  // Raised once a form description has been read: every component created and loaded.
  TNotifyEvent OnCreate;

  // Showing a poScreenCenter form centres it on the screen first.
  void SetVisible(bool Value) override;

  // Shows the form modally and runs a nested message loop until ModalResult is set (by a
  // button, Enter or Escape) or the form is closed through its title bar (mrCancel). The first
  // tab stop takes the focus unless a control of the form has it, and the focus is shown.
  TModalResult ShowModal();
  TModalResult ModalResult() const;
  void SetModalResult(TModalResult Value);
  bool Modal() const;
  // Whether the form's window is the active one: the one keys go to.
  bool Active() const;
  // The control that takes the focus when the form is shown (none by default: then its first
  // tab stop does); set while the form is shown, it takes the focus at once. Nothing once
  // that control is freed.
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* Value);

  // Closes the form: a modal form ends with mrCancel, a normal one is hidden.
  void Close();
  // Frees the form once the handlers now running have returned (from the message loop), so a
  // handler of the form or of one of its controls may end the form's life safely. A modal form
  // ends with mrCancel. Freeing the form earlier cancels the request.
  void Release();

  // Frame sizes added to the client area by a framed border style.
  static constexpr int FrameWidth = 8;
  static constexpr int FrameHeight = 27;

 protected:
  void TextChanged() override;
  void Resized() override;

 private:
  friend struct ControlAccess;
  int FrameX() const;
  int FrameY() const;
  void PlaceForShow();

  // Gives the focus to ActiveControl, or to the first tab stop when no control has it.
  void FocusFirst();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
