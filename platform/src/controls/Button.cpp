#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/forms/Form.h>

#include "BitmapPrivate.h"
#include "ControlPrivate.h"

#include <QPushButton>

namespace decor::platform {

namespace {

QPushButton* PushButton(const TButton& B) {
  return static_cast<QPushButton*>(ControlAccess::Widget(B));
}

TForm* ParentForm(TControl* C) {
  while (C && !dynamic_cast<TForm*>(C)) C = C->Parent();
  return static_cast<TForm*>(C);
}

}  // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new QPushButton) {
  SetBounds(Left(), Top(), 75, 25);
  QPushButton* W = PushButton(*this);
  W->setAutoDefault(false);
  W->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  QObject::connect(W, &QPushButton::clicked, W, [this] { Guarded([this] { Click(); }); });
}

void TButton::SetDefault(bool Value) {
  FDefault = Value;
  PushButton(*this)->setDefault(Value);
}

void TButton::Click() {
  if (FModalResult != mrNone)
    if (TForm* Form = ParentForm(Parent())) Form->SetModalResult(FModalResult);
  TWinControl::Click();
}

void TButton::TextChanged() { PushButton(*this)->setText(QString::fromStdString(Caption())); }

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
  FGlyph.OnChange = [this](TObject*) { ApplyGlyph(); };
}

TBitBtn::~TBitBtn() { FGlyph.OnChange = nullptr; }

void TBitBtn::ApplyGlyph() {
  QPushButton* W = PushButton(*this);
  if (FGlyph.Empty()) {
    W->setIcon(QIcon());
    return;
  }
  const QPixmap Pixmap = TransparentPixmap(FGlyph);
  W->setIcon(QIcon(Pixmap));
  W->setIconSize(Pixmap.size());
}

}  // namespace decor::platform
