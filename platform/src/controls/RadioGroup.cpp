#include <DecorLabel/platform/controls/RadioGroup.h>

#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <vector>

namespace decor::platform {

struct TRadioGroup::Impl {
  std::unique_ptr<TStrings> FItems;
  int FItemIndex = -1;
  int FColumns = 1;
  // The items' buttons, in the group that keeps one of them checked.
  QButtonGroup FGroup;
  std::vector<QRadioButton*> FButtons;
  // Set while a click of the user raises OnClick; a click on the frame selects nothing.
  bool FUserChanged = false;
};

namespace {

// An item's button: the arrow keys select the next (Down, Right) or previous (Up, Left) item
// of the group, wrapping around, whatever the window's activation state.
class RadioItem : public QRadioButton {
 public:
  RadioItem(const QString& Text, QWidget* Parent) : QRadioButton(Text, Parent) {}

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const int Key = Event->key();
    const bool Back = Key == Qt::Key_Up || Key == Qt::Key_Left;
    const QButtonGroup* Group = group();
    if (!Group || !(Back || Key == Qt::Key_Down || Key == Qt::Key_Right)) {
      QRadioButton::keyPressEvent(Event);
      return;
    }
    const auto Buttons = Group->buttons();
    const auto Count = Buttons.size();
    const auto Next = (Buttons.indexOf(this) + (Back ? Count - 1 : 1)) % Count;
    QAbstractButton* Target = Buttons[Next];
    Target->setFocus(Back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    Target->click();
  }
};

}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->FItems = std::make_unique<TOwnedStringList>([this] { BuildButtons(); });
  SetTabStop(true);
  FImpl->FGroup.setExclusive(true);
  QObject::connect(&FImpl->FGroup, &QButtonGroup::idClicked, [this](int Id) {
    Guarded([&] {
      if (Id == FImpl->FItemIndex) return;
      FImpl->FItemIndex = Id;
      ShowSelection();
      FImpl->FUserChanged = true;
      Click();
    });
  });
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetItemIndex(int Value) {
  if (ComponentState().Contains(csLoading)) {
    FImpl->FItemIndex = Value;
    return;
  }
  CheckItemIndex(Value, FImpl->FItems->Count(), Name());
  FImpl->FItemIndex = Value;
  ShowSelection();
}

void TRadioGroup::Loaded() {
  TGroupBox::Loaded();
  SetItemIndex(FImpl->FItemIndex);
}

void TRadioGroup::SetColumns(int Value) {
  FImpl->FColumns = Value < 1 ? 1 : Value;
  ArrangeButtons();
}

void TRadioGroup::Click() {
  if (!FImpl->FUserChanged) return;
  FImpl->FUserChanged = false;
  TGroupBox::Click();
}

void TRadioGroup::Resized() {
  TGroupBox::Resized();
  ArrangeButtons();
}

void TRadioGroup::FontChanged() {
  TGroupBox::FontChanged();
  ArrangeButtons();
}

void TRadioGroup::BuildButtons() {
  QWidget* W = ControlAccess::Widget(*this);
  for (QRadioButton* B : FImpl->FButtons) {
    FImpl->FGroup.removeButton(B);
    delete B;
  }
  FImpl->FButtons.clear();
  for (int I = 0; I < FImpl->FItems->Count(); ++I) {
    auto* B = new RadioItem(LiteralMnemonicText(FImpl->FItems->Strings(I)), W);
    B->setFocusPolicy(Qt::StrongFocus);
    FImpl->FGroup.addButton(B, I);
    FImpl->FButtons.push_back(B);
    B->show();
  }
  if (FImpl->FItemIndex >= FImpl->FItems->Count() && !ComponentState().Contains(csLoading))
    FImpl->FItemIndex = -1;
  ArrangeButtons();
  ShowSelection();
}

void TRadioGroup::ArrangeButtons() {
  const int Count = static_cast<int>(FImpl->FButtons.size());
  if (Count == 0) return;
  // Rows of equal height below the caption line; what does not divide evenly is split above
  // the first and below the last row.
  const int PerColumn = (Count + FImpl->FColumns - 1) / FImpl->FColumns;
  const int ColumnWidth = (Width() - 10) / FImpl->FColumns;
  const int Space = Height() - CaptionHeight() - 5;
  const int RowHeight = Space / PerColumn;
  const int Top = CaptionHeight() + 1 + (Space % PerColumn) / 2;
  for (int I = 0; I < Count; ++I)
    FImpl->FButtons[static_cast<std::size_t>(I)]->setGeometry(
        8 + I / PerColumn * ColumnWidth, Top + I % PerColumn * RowHeight, ColumnWidth, RowHeight);
}

void TRadioGroup::ShowSelection() {
  QWidget* W = ControlAccess::Widget(*this);
  // While loading, the index may still wait for its item.
  const int Shown =
      FImpl->FItemIndex < static_cast<int>(FImpl->FButtons.size()) ? FImpl->FItemIndex : -1;
  if (Shown < 0) {
    // An exclusive group keeps one button checked; clearing needs it lifted for a moment.
    FImpl->FGroup.setExclusive(false);
    for (QRadioButton* B : FImpl->FButtons) B->setChecked(false);
    FImpl->FGroup.setExclusive(true);
  } else {
    FImpl->FButtons[static_cast<std::size_t>(Shown)]->setChecked(true);
  }
  // Focusing the group focuses its selected button (the first when none is selected).
  const bool HasButtons = !FImpl->FButtons.empty();
  W->setFocusProxy(HasButtons ? FImpl->FButtons[static_cast<std::size_t>(std::max(Shown, 0))]
                              : nullptr);
}

TStrings& TRadioGroup::Items() { return *FImpl->FItems; }
void TRadioGroup::SetItems(const TStrings& Value) { FImpl->FItems->Assign(Value); }
int TRadioGroup::ItemIndex() const { return FImpl->FItemIndex; }
int TRadioGroup::Columns() const { return FImpl->FColumns; }

}  // namespace decor::platform
