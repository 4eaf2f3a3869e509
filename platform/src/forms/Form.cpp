#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace decor::platform {

struct TForm::Impl {
  TComponentRef<TWinControl> FActiveControl;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  int FHelpContext = 0;
  TFormKind FKind = fkWindow;
  int FPixelsPerInch = 96;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
};

namespace {

// Buttons of a form, depth first in creation order.
void CollectButtons(TWinControl& Parent, std::vector<TButton*>& Buttons) {
  for (int I = 0; I < Parent.ControlCount(); ++I) {
    TControl* C = Parent.Controls(I);
    if (auto* B = dynamic_cast<TButton*>(C)) Buttons.push_back(B);
    if (auto* W = dynamic_cast<TWinControl*>(C)) CollectButtons(*W, Buttons);
  }
}

// A button that Enter or Escape may press: one that could take the focus now, so not one on
// a hidden page or inside a disabled container.
bool Usable(const TButton* B) { return B->CanFocus(); }

// A form shown while another of the program's windows is active (a dialog, a status window)
// belongs to that window, else to the main form: the window system keeps it on its owner (on
// Wayland, where the compositor places windows, it is the owner's child; on X11, transient for
// it). The main form belongs to nobody.
void KeepOnOwnerWindow(QWidget& W, const TForm& Form) {
  if (Application.MainForm() == &Form) return;
  QWidget* Owner = QApplication::activeWindow();
  if (!Owner || Owner == &W) {
    TForm* Main = Application.MainForm();
    Owner = Main ? ControlAccess::Widget(*Main) : nullptr;
  }
  if (!Owner || Owner == &W || !Owner->isVisible()) return;
  W.winId();  // the native window, which takes the owner, exists from here on (the visible
              // owner's exists already)
  if (W.windowHandle() && Owner->windowHandle())
    W.windowHandle()->setTransientParent(Owner->windowHandle());
}

}  // namespace

namespace {

// The nested loops of the forms shown modally now, innermost last.
struct TModalLoop {
  const TForm* Form;
  QEventLoop* Loop;
};

std::vector<TModalLoop>& ModalLoops() {
  static std::vector<TModalLoop> Loops;
  return Loops;
}

}  // namespace

void QuitModalLoops() {
  for (const TModalLoop& Modal : ModalLoops()) Modal.Loop->quit();
}

void FormWidget::closeEvent(QCloseEvent* Event) {
  Event->ignore();
  auto* Form = dynamic_cast<TForm*>(ControlAccess::FromWidget(this));
  if (!Form) return;
  // Without a system menu there is no close box to close with.
  if (Form->Modal() && !Form->BorderIcons().Contains(biSystemMenu)) return;
  Guarded([&] { Form->Close(); });
}

void FormWidget::keyPressEvent(QKeyEvent* Event) {
  auto* Form = dynamic_cast<TForm*>(ControlAccess::FromWidget(this));
  const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
  const bool Escape = Event->key() == Qt::Key_Escape;
  if (!Form || !(Enter || Escape) || Event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
    ControlWidget::keyPressEvent(Event);
    return;
  }
  std::vector<TButton*> Buttons;
  CollectButtons(*Form, Buttons);
  TButton* Target = nullptr;
  for (TButton* B : Buttons) {
    if (!Usable(B)) continue;
    if (Enter && B->Focused()) {
      Target = B;
      break;
    }
    if (!Target && ((Enter && B->Default()) || (Escape && B->Cancel()))) Target = B;
  }
  if (!Target) {
    Event->ignore();
    return;
  }
  Event->accept();
  Guarded([&] { Target->Click(); });
}

bool FormWidget::focusNextPrevChild(bool Next) {
  auto* Form = dynamic_cast<TForm*>(ControlAccess::FromWidget(this));
  if (!Form) return ControlWidget::focusNextPrevChild(Next);
  TControl* Current = ControlAccess::FromFocus(focusWidget());
  Guarded([&] { Form->SelectNext(Current, Next); });
  return true;
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, new FormWidget), FImpl(std::make_unique<Impl>()) {
  TControl::SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  ControlAccess::Widget(*this)->setAttribute(Qt::WA_DeleteOnClose, false);
  SetBorderStyle(bsSizeable);
  TForm::TextChanged();
}

TForm::~TForm() {
  if (FImpl->FModal) SetModalResult(mrCancel);
}

int TForm::FrameX() const { return FImpl->FBorderStyle == bsNone ? 0 : FrameWidth; }
int TForm::FrameY() const { return FImpl->FBorderStyle == bsNone ? 0 : FrameHeight; }

int TForm::ClientWidth() const { return Width() - FrameX(); }
int TForm::ClientHeight() const { return Height() - FrameY(); }
void TForm::SetClientWidth(int Value) { SetWidth(Value + FrameX()); }
void TForm::SetClientHeight(int Value) { SetHeight(Value + FrameY()); }

void TForm::SetBorderStyle(TFormBorderStyle Value) {
  const int OldClientWidth = ClientWidth(), OldClientHeight = ClientHeight();
  FImpl->FBorderStyle = Value;
  // The client area keeps its size; the outer size follows the frame.
  SetBounds(Left(), Top(), OldClientWidth + FrameX(), OldClientHeight + FrameY());
  SetBorderIcons(FImpl->FBorderIcons);
}

void TForm::SetBorderIcons(TBorderIcons Value) {
  FImpl->FBorderIcons = Value;
  QWidget* W = ControlAccess::Widget(*this);
  const bool WasVisible = W->isVisible();
  Qt::WindowFlags Flags = Qt::Window;
  switch (FImpl->FBorderStyle) {
    case bsNone: Flags |= Qt::FramelessWindowHint; break;
    case bsDialog:
    case bsSingle:
      Flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::MSWindowsFixedSizeDialogHint;
      if (Value.Contains(biSystemMenu))
        Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
    case bsSizeable:
      Flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (Value.Contains(biSystemMenu))
        Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (Value.Contains(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
      if (Value.Contains(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  W->setWindowFlags(Flags);
  if (FImpl->FBorderStyle == bsSizeable)
    W->setMinimumSize(0, 0), W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  else
    W->setFixedSize(ClientWidth(), ClientHeight());
  if (WasVisible) W->show();
}

void TForm::TextChanged() {
  // A window without a caption is called by the program's name, in its title bar and by
  // screen readers, as desktops call it.
  ControlAccess::Widget(*this)->setWindowTitle(Caption().empty()
                                                   ? QGuiApplication::applicationDisplayName()
                                                   : QString::fromStdString(Caption()));
}

void TForm::Resized() {
  QWidget* W = ControlAccess::Widget(*this);
  if (FImpl->FBorderStyle != bsSizeable) W->setFixedSize(ClientWidth(), ClientHeight());
  TWinControl::Resized();
}

void TForm::PlaceForShow() {
  if (FImpl->FPosition == poScreenCenter && Screen.Width() > 0)
    SetBounds((Screen.Width() - Width()) / 2, (Screen.Height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool Value) {
  QWidget* W = ControlAccess::Widget(*this);
  if (Value && !W->isVisible()) {
    PlaceForShow();
    KeepOnOwnerWindow(*W, *this);
  }
  TControl::SetVisible(Value);
  W->setVisible(Value);
  if (!Value) return;
  W->activateWindow();
  // The focus is placed as soon as the window shows, so keys sent right away reach a control,
  // and it is shown from the start rather than only after the first Tab: the user sees where
  // keys go, and what Enter presses also where no button is the default. (Showing the window
  // clears the attribute: it is set once the window shows.)
  FocusFirst();
  W->setAttribute(Qt::WA_KeyboardFocusChange);
}

TWinControl* TForm::ActiveControl() const { return FImpl->FActiveControl.Get(); }

void TForm::SetActiveControl(TWinControl* Value) {
  FImpl->FActiveControl.Set(Value);
  if (Value && Visible() && Value->CanFocus()) Value->SetFocus();
}

void TForm::FocusFirst() {
  TWinControl* Wanted = ActiveControl();
  if (Wanted && Wanted->CanFocus()) {
    Wanted->SetFocus();
    return;
  }
  if (!ControlAccess::FromFocus(ControlAccess::Widget(*this)->focusWidget()))
    SelectNext(nullptr, true);
}

TModalResult TForm::ShowModal() {
  if (FImpl->FModal) throw EInvalidOperation("Form " + Name() + " is already shown modally");
  QWidget* W = ControlAccess::Widget(*this);
  // The window that has the keyboard gets it back when the dialog closes, as the desktop's
  // own dialogs do; a window manager may otherwise leave no window active.
  const QPointer<QWidget> Before(QApplication::activeWindow());
  FImpl->FModalResult = mrNone;
  FImpl->FModal = true;
  W->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  QPointer<QWidget> Alive(W);
  QEventLoop Loop;
  ModalLoops().push_back({this, &Loop});
  // A handler may free the form while it is shown (its destructor ends the loop).
  const TComponentGuard Form(this);
  while (Form.Alive() && FImpl->FModalResult == mrNone && !Application.Terminated()) Loop.exec();
  std::erase_if(ModalLoops(), [&Loop](const TModalLoop& Modal) { return Modal.Loop == &Loop; });
  if (!Form.Alive()) return mrCancel;
  if (FImpl->FModalResult == mrNone) FImpl->FModalResult = mrCancel;
  FImpl->FModal = false;
  if (Alive) {
    W->hide();
    W->setWindowModality(Qt::NonModal);
  }
  TControl::SetVisible(false);
  if (Before && Before != W && Before->isVisible()) Before->activateWindow();
  return FImpl->FModalResult;
}

bool TForm::Active() const { return ControlAccess::Widget(*this)->isActiveWindow(); }

void TForm::SetModalResult(TModalResult Value) {
  FImpl->FModalResult = Value;
  if (!FImpl->FModal || Value == mrNone) return;
  for (const TModalLoop& Modal : ModalLoops())
    if (Modal.Form == this) Modal.Loop->quit();
}

void TForm::Close() {
  if (FImpl->FModal) {
    SetModalResult(mrCancel);
    return;
  }
  Hide();
  if (Application.MainForm() == this) Application.Terminate();
}

void TForm::Release() {
  if (FImpl->FModal) SetModalResult(mrCancel);
  QWidget* W = ControlAccess::Widget(*this);
  // Queued behind the events being handled; the guard covers a form freed before then.
  QTimer::singleShot(0, W, [Form = TComponentGuard(this), this] {
    if (Form.Alive()) delete this;
  });
}

TFormBorderStyle TForm::BorderStyle() const { return FImpl->FBorderStyle; }
TBorderIcons TForm::BorderIcons() const { return FImpl->FBorderIcons; }
TPosition TForm::Position() const { return FImpl->FPosition; }
void TForm::SetPosition(TPosition Value) { FImpl->FPosition = Value; }
int TForm::HelpContext() const { return FImpl->FHelpContext; }
void TForm::SetHelpContext(int Value) { FImpl->FHelpContext = Value; }
TFormKind TForm::Kind() const { return FImpl->FKind; }
void TForm::SetKind(TFormKind Value) { FImpl->FKind = Value; }
int TForm::PixelsPerInch() const { return FImpl->FPixelsPerInch; }
void TForm::SetPixelsPerInch(int Value) { FImpl->FPixelsPerInch = Value; }
TModalResult TForm::ModalResult() const { return FImpl->FModalResult; }
bool TForm::Modal() const { return FImpl->FModal; }

}  // namespace decor::platform
