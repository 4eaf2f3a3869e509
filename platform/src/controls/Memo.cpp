#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace decor::platform {

namespace {

// Ctrl+Tab belongs to the page control around the memo, not into the text.
class MemoWidget : public QPlainTextEdit {
 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
    if (Tab && Event->modifiers() & Qt::ControlModifier) {
      Event->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(Event);
  }
};

QPlainTextEdit* Editor(const TMemo& M) {
  return static_cast<QPlainTextEdit*>(ControlAccess::Widget(M));
}

Qt::ScrollBarPolicy Policy(bool Shown) {
  return Shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

}  // namespace

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, new MemoWidget),
      FLines(std::make_unique<TOwnedStringList>([this] { LinesChanged(); })) {
  SetBounds(Left(), Top(), 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  QPlainTextEdit* W = Editor(*this);
  W->setFocusPolicy(Qt::StrongFocus);
  W->setTabChangesFocus(true);
  SetScrollBars(FScrollBars);
  SetWordWrap(FWordWrap);
  QObject::connect(W, &QPlainTextEdit::textChanged, W,
                   [this] { Guarded([this] { EditorChanged(); }); });
}

TMemo::~TMemo() = default;

void TMemo::SetScrollBars(TScrollStyle Value) {
  FScrollBars = Value;
  QPlainTextEdit* W = Editor(*this);
  W->setHorizontalScrollBarPolicy(Policy(Value == ssHorizontal || Value == ssBoth));
  W->setVerticalScrollBarPolicy(Policy(Value == ssVertical || Value == ssBoth));
}

void TMemo::SetWordWrap(bool Value) {
  FWordWrap = Value;
  Editor(*this)->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SelectAll() { Editor(*this)->selectAll(); }

// The editor's last line, when empty, is where a final line break leads, not a line of the
// list; so a list whose last line is empty shows one more break.
void TMemo::LinesChanged() {
  if (FSyncing) return;
  QStringList Shown;
  for (int I = 0; I < FLines->Count(); ++I) Shown << QString::fromStdString(FLines->Strings(I));
  QString Text = Shown.join(QLatin1Char('\n'));
  if (!Shown.isEmpty() && Shown.last().isEmpty()) Text += QLatin1Char('\n');
  QPlainTextEdit* W = Editor(*this);
  if (W->toPlainText() == Text) return;
  {
    const QScopedValueRollback<bool> Syncing(FSyncing, true);
    const QSignalBlocker Blocker(W);
    W->setPlainText(Text);
  }
  Change();
}

void TMemo::EditorChanged() {
  if (FSyncing) return;
  TStringList Shown;
  const QTextDocument* Document = Editor(*this)->document();
  for (QTextBlock B = Document->begin(); B.isValid(); B = B.next())
    if (B.next().isValid() || !B.text().isEmpty()) Shown.Add(B.text().toStdString());
  {
    const QScopedValueRollback<bool> Syncing(FSyncing, true);
    FLines->Assign(Shown);
  }
  Change();
}

void TMemo::Change() {
  if (ComponentState().Contains(csLoading)) return;
  if (OnChange) OnChange(this);
}

}  // namespace decor::platform
