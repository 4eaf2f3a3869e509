/*
 * Push buttons over QPushButton, plain or with a picture. The widget's clicked signal runs Click
 * through Guarded, which passes the button's modal result to the enclosing form and then goes on
 * to the inherited Click. Caption, default state and glyph are pushed into the widget when they
 * change.
 */
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/forms/Form.h>

#include "BitmapPrivate.h"
#include "ControlPrivate.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace decor::platform {

struct TBitBtn::Impl {
  TBitmap FGlyph;
};

struct TButton::Impl {
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
};

namespace {

// A push button that shows the focus apart from being the default: some styles (Fusion) draw
// both as the same outline, so the focused one also gets the style's focus frame inside.
class ButtonWidget : public QPushButton {
 protected:
  void paintEvent(QPaintEvent* Event) override {
    QPushButton::paintEvent(Event);
    if (!hasFocus()) return;
    QStyleOptionButton Button;
    initStyleOption(&Button);
    QStyleOptionFocusRect Frame;
    // Assigning through the base class copies the button's state, palette and direction but leaves
    // the frame option's own type and version, which styles check before casting.
    Frame.QStyleOption::operator=(Button);
    Frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &Button, this);
    QStylePainter Painter(this);
    Painter.drawPrimitive(QStyle::PE_FrameFocusRect, Frame);
  }
};

QPushButton* PushButton(const TButton& B) {
  return static_cast<QPushButton*>(ControlAccess::Widget(B));
}

TForm* ParentForm(TControl* C) {
  while (C && !dynamic_cast<TForm*>(C)) C = C->Parent();
  // The loop stops at a form or at null, so the cast is sound and a button outside a form yields
  // null.
  return static_cast<TForm*>(C);
}

}  // namespace

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, new ButtonWidget), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 75, 25);
  QPushButton* W = PushButton(*this);
  // In a dialog Qt would otherwise let a focused button take over as the default; here SetDefault
  // decides.
  W->setAutoDefault(false);
  W->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  QObject::connect(W, &QPushButton::clicked, W, [this] { Guarded([this] { Click(); }); });
}

void TButton::SetDefault(bool Value) {
  FImpl->FDefault = Value;
  PushButton(*this)->setDefault(Value);
}

void TButton::Click() {
  // The form gets the result before the inherited Click runs; mrNone leaves the form untouched.
  if (FImpl->FModalResult != mrNone)
    if (TForm* Form = ParentForm(Parent())) Form->SetModalResult(FImpl->FModalResult);
  TWinControl::Click();
}

void TButton::TextChanged() { PushButton(*this)->setText(QString::fromStdString(Caption())); }

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->FGlyph.OnChange = [this](TObject*) { ApplyGlyph(); };
}

// The callback captures this, so it is cut off before the members and the base class's widget go.
TBitBtn::~TBitBtn() { FImpl->FGlyph.OnChange = nullptr; }

void TBitBtn::ApplyGlyph() {
  QPushButton* W = PushButton(*this);
  if (FImpl->FGlyph.Empty()) {
    W->setIcon(QIcon());
    return;
  }
  const QPixmap Pixmap = TransparentPixmap(FImpl->FGlyph);
  W->setIcon(QIcon(Pixmap));
  // Without this a picture larger than the style's icon size would be shrunk to it.
  W->setIconSize(Pixmap.size());
}

bool TButton::Default() const { return FImpl->FDefault; }
bool TButton::Cancel() const { return FImpl->FCancel; }
void TButton::SetCancel(bool Value) { FImpl->FCancel = Value; }
TModalResult TButton::ModalResult() const { return FImpl->FModalResult; }
void TButton::SetModalResult(TModalResult Value) { FImpl->FModalResult = Value; }

TBitmap& TBitBtn::Glyph() { return FImpl->FGlyph; }

TButton::~TButton() = default;

}  // namespace decor::platform
