// Single-line edits (edit boxes, the edit line of combo boxes) on the desktop's accessibility
// interfaces: what Qt's own description of a line edit tells, but with the text pieces cut by
// our boundaries (Qt's own search never came back from the end of some texts). Everything is
// read from and done through the line edit's public interface; the text, cursor and selection
// events come from the line edit itself.

#include "AccessibilityPrivate.h"
#include "TextPieces.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace decor::platform {

namespace {

class EditAccessible : public QAccessibleWidget,
                       public TextPiecesInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(QLineEdit* W) : QAccessibleWidget(W, QAccessible::EditableText) {}

  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State S = QAccessibleWidget::state();
    S.readOnly = Line()->isReadOnly();
    S.editable = !S.readOnly;
    S.passwordEdit = Line()->echoMode() != QLineEdit::Normal;
    S.selectableText = true;
    return S;
  }
  // The value is the text as shown (a password field's mask, or nothing); an edit without a
  // description of its own is described by its placeholder. The name (from the label whose
  // control it is) is the widget's.
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Value) return Line()->displayText();
    const QString Own = QAccessibleWidget::text(Kind);
    return Kind == QAccessible::Description && Own.isEmpty() ? Line()->placeholderText() : Own;
  }
  void setText(QAccessible::Text Kind, const QString& Text) override {
    if (Kind == QAccessible::Value && !Line()->isReadOnly()) Line()->setText(Text);
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  // The text interface: one selection at most.
  void selection(int Index, int* Start, int* End) const override {
    const bool Has = Index == 0 && Line()->hasSelectedText();
    *Start = Has ? Line()->selectionStart() : 0;
    *End = Has ? Line()->selectionEnd() : 0;
  }
  int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) Line()->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index != 0) return;
    const auto [From, To] = Clamped(Start, End, static_cast<int>(Line()->text().size()));
    Line()->setSelection(From, To - From);
  }
  int cursorPosition() const override { return Line()->cursorPosition(); }
  void setCursorPosition(int Position) override { Line()->setCursorPosition(Position); }
  QString text(int Start, int End) const override {
    const QString Shown = PieceText();
    const auto [From, To] = Clamped(Start, End, static_cast<int>(Shown.size()));
    return Shown.mid(From, To - From);
  }
  int characterCount() const override { return static_cast<int>(PieceText().size()); }
  // Where a character is drawn: measured with the line edit's font from the caret, wherever
  // the text is scrolled to.
  QRect characterRect(int Offset) const override {
    const QString Shown = PieceText();
    if (Offset < 0 || Offset >= Shown.size()) return {};
    const QRect Caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics Metrics(Line()->font());
    const int Cursor = std::min(Line()->cursorPosition(), static_cast<int>(Shown.size()));
    const int Left = Caret.center().x() + Metrics.horizontalAdvance(Shown.left(Offset)) -
                     Metrics.horizontalAdvance(Shown.left(Cursor));
    const TPiece Char = PieceNear(Shown, QAccessible::CharBoundary, TSide::At, Offset);
    const int Width = Metrics.horizontalAdvance(Shown.mid(Char.Begin, Char.End - Char.Begin));
    return QRect(Line()->mapToGlobal(QPoint(Left, Caret.top())), QSize(Width, Caret.height()));
  }
  int offsetAtPoint(const QPoint& Point) const override {
    const QPoint Local = Line()->mapFromGlobal(Point);
    return Line()->rect().contains(Local) ? Line()->cursorPositionAt(Local) : -1;
  }
  void scrollToSubstring(int Start, int) override { Line()->setCursorPosition(Start); }
  // The text has no attributes of its own: one run.
  QString attributes(int Offset, int* Start, int* End) const override {
    const int Count = characterCount();
    const bool Inside = Offset >= 0 && Offset < Count;
    *Start = Inside ? 0 : -1;
    *End = Inside ? Count : -1;
    return {};
  }

  // The editable text interface: as if typed (the line edit's checks and change signals
  // apply); a read-only edit refuses.
  void deleteText(int Start, int End) override { Replace(Start, End, {}); }
  void insertText(int Offset, const QString& Text) override { Replace(Offset, Offset, Text); }
  void replaceText(int Start, int End, const QString& Text) override { Replace(Start, End, Text); }

 protected:
  // The text a reader reads: a password field's is empty, as with Qt's own line edit (its
  // value is the mask shown).
  QString PieceText() const override {
    return Line()->echoMode() == QLineEdit::Normal ? Line()->text() : QString();
  }

 private:
  // Start and End (-1: Count) within a text of Count characters, End not before Start.
  static std::pair<int, int> Clamped(int Start, int End, int Count) {
    Start = std::clamp(Start, 0, Count);
    return {Start, std::clamp(End < 0 ? Count : End, Start, Count)};
  }
  void Replace(int Start, int End, const QString& Text) {
    if (Line()->isReadOnly()) return;
    // A password field is edited at offsets into its text, which it does not read out.
    const auto [From, To] = Clamped(Start, End, static_cast<int>(Line()->text().size()));
    Line()->setCursorPosition(From);
    if (To > From) Line()->setSelection(From, To - From);
    Line()->insert(Text);
  }
};

}  // namespace

QAccessibleInterface* EditAccessibleFor(QObject* Object) {
  auto* W = qobject_cast<QLineEdit*>(Object);
  return W ? new EditAccessible(W) : nullptr;
}

}  // namespace decor::platform
