#include <DecorLabel/platform/controls/RadioGroup.h>

#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <vector>

namespace decor::platform {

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

struct TRadioGroup::Buttons {
  QButtonGroup Group;
  std::vector<QRadioButton*> List;
  // Set while a click of the user raises OnClick; a click on the frame selects nothing.
  bool UserChanged = false;
};

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner),
      FItems(std::make_unique<TOwnedStringList>([this] { BuildButtons(); })),
      FButtons(std::make_unique<Buttons>()) {
  SetTabStop(true);
  FButtons->Group.setExclusive(true);
  QObject::connect(&FButtons->Group, &QButtonGroup::idClicked, [this](int Id) {
    Guarded([&] {
      if (Id == FItemIndex) return;
      FItemIndex = Id;
      ShowSelection();
      FButtons->UserChanged = true;
      Click();
    });
  });
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetItemIndex(int Value) {
  if (ComponentState().Contains(csLoading)) {
    FItemIndex = Value;
    return;
  }
  CheckItemIndex(Value, FItems->Count(), Name());
  FItemIndex = Value;
  ShowSelection();
}

void TRadioGroup::Loaded() {
  TGroupBox::Loaded();
  SetItemIndex(FItemIndex);
}

void TRadioGroup::SetColumns(int Value) {
  FColumns = Value < 1 ? 1 : Value;
  ArrangeButtons();
}

void TRadioGroup::Click() {
  if (!FButtons->UserChanged) return;
  FButtons->UserChanged = false;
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
  for (QRadioButton* B : FButtons->List) {
    FButtons->Group.removeButton(B);
    delete B;
  }
  FButtons->List.clear();
  for (int I = 0; I < FItems->Count(); ++I) {
    auto* B = new RadioItem(LiteralMnemonicText(FItems->Strings(I)), W);
    B->setFocusPolicy(Qt::StrongFocus);
    FButtons->Group.addButton(B, I);
    FButtons->List.push_back(B);
    B->show();
  }
  if (FItemIndex >= FItems->Count() && !ComponentState().Contains(csLoading)) FItemIndex = -1;
  ArrangeButtons();
  ShowSelection();
}

void TRadioGroup::ArrangeButtons() {
  const int Count = static_cast<int>(FButtons->List.size());
  if (Count == 0) return;
  // Rows of equal height below the caption line; what does not divide evenly is split above
  // the first and below the last row.
  const int PerColumn = (Count + FColumns - 1) / FColumns;
  const int ColumnWidth = (Width() - 10) / FColumns;
  const int Space = Height() - CaptionHeight() - 5;
  const int RowHeight = Space / PerColumn;
  const int Top = CaptionHeight() + 1 + (Space % PerColumn) / 2;
  for (int I = 0; I < Count; ++I)
    FButtons->List[static_cast<std::size_t>(I)]->setGeometry(
        8 + I / PerColumn * ColumnWidth, Top + I % PerColumn * RowHeight, ColumnWidth, RowHeight);
}

void TRadioGroup::ShowSelection() {
  QWidget* W = ControlAccess::Widget(*this);
  // While loading, the index may still wait for its item.
  const int Shown = FItemIndex < static_cast<int>(FButtons->List.size()) ? FItemIndex : -1;
  if (Shown < 0) {
    // An exclusive group keeps one button checked; clearing needs it lifted for a moment.
    FButtons->Group.setExclusive(false);
    for (QRadioButton* B : FButtons->List) B->setChecked(false);
    FButtons->Group.setExclusive(true);
  } else {
    FButtons->List[static_cast<std::size_t>(Shown)]->setChecked(true);
  }
  // Focusing the group focuses its selected button (the first when none is selected).
  const bool HasButtons = !FButtons->List.empty();
  W->setFocusProxy(HasButtons ? FButtons->List[static_cast<std::size_t>(std::max(Shown, 0))]
                              : nullptr);
}

}  // namespace decor::platform
