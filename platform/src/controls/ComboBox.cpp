/*
 * An editable combo box whose items live in FItems, while the Qt widget holds a copy for display.
 * ItemsChanged, the string list's callback, refills that copy. The edit line is the one record of
 * the choice: Text reads it, ItemIndex looks it up among the items, and SetItemIndex writes the
 * item's text into it.
 */
#include <DecorLabel/platform/controls/ComboBox.h>

#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace decor::platform {

struct TComboBox::Impl {
  std::unique_ptr<TStrings> FItems;
  int FDropDownCount = 8;
  int FItemHeight = 13;
};

namespace {

QComboBox* Combo(const TComboBox& C) { return static_cast<QComboBox*>(ControlAccess::Widget(C)); }

// Rows of the open list as high as the control's ItemHeight.
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(const TComboBox& Owner, QObject* Parent)
      : QStyledItemDelegate(Parent), FOwner(Owner) {}
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
    // Asked for at layout time, so the control's current height counts, not the one at
    // construction.
    Size.setHeight(FOwner.ItemHeight());
    return Size;
  }

 private:
  const TComboBox& FOwner;
};

}  // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new QComboBox), FImpl(std::make_unique<Impl>()) {
  FImpl->FItems = std::make_unique<TOwnedStringList>([this] { ItemsChanged(); });
  SetBounds(Left(), Top(), 145, 21);
  SetTabStop(true);
  QComboBox* W = Combo(*this);
  W->setEditable(true);
  // The list holds what the program put there; Enter does not add the typed text.
  W->setInsertPolicy(QComboBox::NoInsert);
  W->setFocusPolicy(Qt::StrongFocus);
  W->setMaxVisibleItems(FImpl->FDropDownCount);
  // The view does not take ownership of a delegate, so the widget is made its parent.
  W->view()->setItemDelegate(new RowDelegate(*this, W));
  W->lineEdit()->setText(QString());
  const auto Changed = [this] {
    Guarded([this] {
      if (OnChange) OnChange(this);
    });
  };
  // textEdited comes from typing and activated from picking a row, so SetText and SetItemIndex do
  // not raise OnChange.
  QObject::connect(W->lineEdit(), &QLineEdit::textEdited, W, Changed);
  QObject::connect(W, &QComboBox::activated, W, Changed);
}

TComboBox::~TComboBox() = default;

std::string TComboBox::Text() const { return Combo(*this)->currentText().toStdString(); }

void TComboBox::SetText(const std::string& Value) {
  Combo(*this)->setEditText(QString::fromStdString(Value));
}

// Nothing is stored, so typing the exact text of an item counts as choosing it.
int TComboBox::ItemIndex() const { return FImpl->FItems->IndexOf(Text()); }

void TComboBox::SetItemIndex(int Value) {
  CheckItemIndex(Value, FImpl->FItems->Count(), Name());
  // A negative index that passes the check empties the edit line.
  SetText(Value < 0 ? std::string() : FImpl->FItems->Strings(Value));
}

void TComboBox::SetDropDownCount(int Value) {
  // At least one row: 0 and -5 both become 1.
  FImpl->FDropDownCount = Value < 1 ? 1 : Value;
  Combo(*this)->setMaxVisibleItems(FImpl->FDropDownCount);
}

void TComboBox::SetItemHeight(int Value) {
  FImpl->FItemHeight = Value < 1 ? 1 : Value;
  // Makes the view lay its rows out again, which asks RowDelegate for the new height.
  Combo(*this)->view()->doItemsLayout();
}

void TComboBox::ItemsChanged() {
  QComboBox* W = Combo(*this);
  // Refilling the list would show its first item; the edit field keeps what it showed.
  const QString Shown = W->currentText();
  // Keeps the combo box's own signals quiet until return, while the refill moves its current
  // index.
  const QSignalBlocker Blocker(W);
  W->clear();
  for (int I = 0; I < FImpl->FItems->Count(); ++I)
    W->addItem(QString::fromStdString(FImpl->FItems->Strings(I)));
  // With "Red" shown and new items "Blue" and "Green", findText gives -1 and setting that index
  // clears the edit line, so the text must be put back afterwards.
  W->setCurrentIndex(W->findText(Shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
  W->setEditText(Shown);
}

TStrings& TComboBox::Items() { return *FImpl->FItems; }
void TComboBox::SetItems(const TStrings& Value) { FImpl->FItems->Assign(Value); }
int TComboBox::DropDownCount() const { return FImpl->FDropDownCount; }
int TComboBox::ItemHeight() const { return FImpl->FItemHeight; }

}  // namespace decor::platform
