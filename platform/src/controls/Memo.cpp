/*
 * Keeps a list of lines and a plain text editor equal, whichever of the two changes. Changes to
 * the list reach LinesChanged, which rewrites the editor; typing reaches EditorChanged, which
 * refills the list. Each holds FSyncing while it writes to the other side, and then reports once
 * through Change. Text, SetText and SetLines work on the list alone and rely on this path to reach
 * the editor.
 */
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace decor::platform {

struct TMemo::Impl {
  std::unique_ptr<TStrings> FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  // Set while the lines and the editor are brought in step, so that neither echoes.
  bool FSyncing = false;
};

namespace {

// Ctrl+Tab belongs to the page control around the memo, not into the text.
class MemoWidget : public QPlainTextEdit {
 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
    if (Tab && Event->modifiers() & Qt::ControlModifier) {
      // An ignored key event is passed by Qt to the parent widget, which is how it reaches the
      // page control.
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
    : TWinControl(AOwner, new MemoWidget), FImpl(std::make_unique<Impl>()) {
  FImpl->FLines = std::make_unique<TOwnedStringList>([this] { LinesChanged(); });
  SetBounds(Left(), Top(), 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  QPlainTextEdit* W = Editor(*this);
  W->setFocusPolicy(Qt::StrongFocus);
  W->setTabChangesFocus(true);
  // The two setters are called with the fields' own defaults because Qt's editor starts with
  // different scroll bar settings.
  SetScrollBars(FImpl->FScrollBars);
  SetWordWrap(FImpl->FWordWrap);
  QObject::connect(W, &QPlainTextEdit::textChanged, W,
                   [this] { Guarded([this] { EditorChanged(); }); });
}

TMemo::~TMemo() = default;

void TMemo::SetScrollBars(TScrollStyle Value) {
  FImpl->FScrollBars = Value;
  QPlainTextEdit* W = Editor(*this);
  W->setHorizontalScrollBarPolicy(Policy(Value == ssHorizontal || Value == ssBoth));
  W->setVerticalScrollBarPolicy(Policy(Value == ssVertical || Value == ssBoth));
}

void TMemo::SetWordWrap(bool Value) {
  FImpl->FWordWrap = Value;
  Editor(*this)->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SelectAll() { Editor(*this)->selectAll(); }

// The editor's last line, when empty, is where a final line break leads, not a line of the
// list; so a list whose last line is empty shows one more break.
void TMemo::LinesChanged() {
  if (FImpl->FSyncing) return;
  QStringList Shown;
  for (int I = 0; I < FImpl->FLines->Count(); ++I)
    Shown << QString::fromStdString(FImpl->FLines->Strings(I));
  QString Text = Shown.join(QLatin1Char('\n'));
  // The lines "a" and "" join to "a" and one break, and get a second one. EditorChanged then sees
  // three blocks, drops the empty last one and finds the same two lines.
  if (!Shown.isEmpty() && Shown.last().isEmpty()) Text += QLatin1Char('\n');
  QPlainTextEdit* W = Editor(*this);
  // Replacing equal text would lose the cursor position and the undo history for nothing.
  if (W->toPlainText() == Text) return;
  {
    const QScopedValueRollback<bool> Syncing(FImpl->FSyncing, true);
    const QSignalBlocker Blocker(W);
    W->setPlainText(Text);
  }
  // Called after FSyncing is restored, so that an OnChange handler that edits the lines again is
  // not ignored.
  Change();
}

void TMemo::EditorChanged() {
  if (FImpl->FSyncing) return;
  TStringList Shown;
  const QTextDocument* Document = Editor(*this)->document();
  // An empty last block is left out, so an empty editor gives a list with no lines rather than one
  // empty line.
  for (QTextBlock B = Document->begin(); B.isValid(); B = B.next())
    if (B.next().isValid() || !B.text().isEmpty()) Shown.Add(B.text().toStdString());
  {
    const QScopedValueRollback<bool> Syncing(FImpl->FSyncing, true);
    FImpl->FLines->Assign(Shown);
  }
  Change();
}

void TMemo::Change() {
  // Values set while the form loads are not reported as changes.
  if (ComponentState().Contains(csLoading)) return;
  if (OnChange) OnChange(this);
}

TStrings& TMemo::Lines() { return *FImpl->FLines; }
void TMemo::SetLines(const TStrings& Value) { FImpl->FLines->Assign(Value); }
std::string TMemo::Text() const { return FImpl->FLines->Text(); }
void TMemo::SetText(const std::string& Value) { FImpl->FLines->SetText(Value); }
TScrollStyle TMemo::ScrollBars() const { return FImpl->FScrollBars; }
bool TMemo::WordWrap() const { return FImpl->FWordWrap; }

}  // namespace decor::platform
