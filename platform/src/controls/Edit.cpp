#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "ControlPrivate.h"

#include <QLineEdit>

namespace decor::platform {

struct TEdit::Impl {
  char FPasswordChar = 0;
};

namespace {

QLineEdit* LineEdit(const TEdit& E) { return static_cast<QLineEdit*>(ControlAccess::Widget(E)); }

// Pixels between the frame and the text, on either side, beyond what the style gives.
constexpr int TextMargin = 2;

}  // namespace

TEdit::TEdit(TComponent* AOwner)
    : TWinControl(AOwner, new QLineEdit), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 121, 21);
  SetColor(clWindow);
  QLineEdit* W = LineEdit(*this);
  W->setFocusPolicy(Qt::StrongFocus);
  // The style alone starts the text right at the frame; the usual edit box keeps a margin.
  W->setTextMargins(TextMargin, 0, TextMargin, 0);
  SetTabStop(true);
  QObject::connect(W, &QLineEdit::textChanged, W, [this] {
    Guarded([this] {
      if (OnChange) OnChange(this);
    });
  });
}

std::string TEdit::Text() const { return LineEdit(*this)->text().toStdString(); }

void TEdit::SetText(const std::string& Value) {
  LineEdit(*this)->setText(QString::fromStdString(Value));
}

void TEdit::SetPasswordChar(char Value) {
  FImpl->FPasswordChar = Value;
  QLineEdit* W = LineEdit(*this);
  if (Value == 0) {
    W->setEchoMode(QLineEdit::Normal);
    W->setStyleSheet(QString());
    return;
  }
  // Qt's password mode shows the style's own mask character; the style sheet property names
  // the one to show instead. The byte is taken as a Latin-1 character.
  const int Code = QChar::fromLatin1(Value).unicode();
  W->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; "
                                  "lineedit-password-mask-delay: 0; }")
                       .arg(Code));
  W->setEchoMode(QLineEdit::Password);
}

void TEdit::SelectAll() { LineEdit(*this)->selectAll(); }

std::string TEdit::SelText() const { return LineEdit(*this)->selectedText().toStdString(); }

char TEdit::PasswordChar() const { return FImpl->FPasswordChar; }

TEdit::~TEdit() = default;

}  // namespace decor::platform
