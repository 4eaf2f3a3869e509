/*
 * Manages the children of a windowed control: who they are, how Tab moves through them and where
 * aligned ones lie. Two lists are kept in step by InsertControl and RemoveControl: one of all
 * children in order of insertion, one of the windowed children in tab order. AlignControls deals
 * out the client area from the first list, while SelectNext walks the tab stops gathered from
 * both. Font and colour changes are passed down to each child.
 */
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Exception.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QRegion>
#include <algorithm>

namespace decor::platform {

struct TWinControl::Impl {
  std::vector<TControl*> FControls;
  // Windowed children in tab order.
  std::vector<TControl*> FTabList;
  // The place last asked for, -1 for none. It is kept as given, so that a place set before there
  // is a parent can be applied by InsertControl.
  int FTabOrder = -1;
  bool FTabStop = false;
  int FBorderWidth = 0;
  // Set during AlignControls, so that a call back into it from a child's SetBounds returns at
  // once.
  bool FAligning = false;
  // Marked by InvalidateRect and painted by the next Update.
  QRegion Pending;
};

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, new ControlWidget) {}

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget)
    : TControl(AOwner, Widget), FImpl(std::make_unique<Impl>()) {}

TWinControl::~TWinControl() {
  // Children go with their parent, as their widgets do.
  while (!FImpl->FControls.empty()) delete FImpl->FControls.back();
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount())
    throw EInvalidOperation("Control index " + std::to_string(Index) + " out of range (" +
                            std::to_string(ControlCount()) + " controls) in " + Name());
  return FImpl->FControls[static_cast<std::size_t>(Index)];
}

void TWinControl::InsertControl(TControl* C) {
  AccessibleOrderChanged();
  FImpl->FControls.push_back(C);
  if (auto* W = dynamic_cast<TWinControl*>(C)) {
    FImpl->FTabList.push_back(C);
    // SetTabOrder moves the child from the end of the list to its stored place, which works only
    // if its Parent is already set.
    if (W->FImpl->FTabOrder >= 0) W->SetTabOrder(W->FImpl->FTabOrder);
  }
}

void TWinControl::RemoveControl(TControl* C) {
  AccessibleOrderChanged();
  FImpl->FControls.erase(std::remove(FImpl->FControls.begin(), FImpl->FControls.end(), C),
                         FImpl->FControls.end());
  FImpl->FTabList.erase(std::remove(FImpl->FTabList.begin(), FImpl->FTabList.end(), C),
                        FImpl->FTabList.end());
  if (C->Align() != alNone) AlignControls();
}

int TWinControl::TabOrder() const {
  if (!Parent()) return FImpl->FTabOrder;
  const auto& List = Parent()->FImpl->FTabList;
  return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int Value) {
  AccessibleOrderChanged();
  FImpl->FTabOrder = Value;
  if (!Parent()) return;
  auto& List = Parent()->FImpl->FTabList;
  // Taken out first, so Value counts places among the others: moving A to 1 in A, B, C gives B, A,
  // C. A negative or too large Value means the end.
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
  const int Place =
      Value < 0 || Value > static_cast<int>(List.size()) ? static_cast<int>(List.size()) : Value;
  List.insert(List.begin() + Place, this);
}

void TWinControl::SetTabStop(bool Value) {
  FImpl->FTabStop = Value;
  TabStopChanged();
}

std::vector<TControl*> TWinControl::ChildrenInTabOrder() const {
  std::vector<TControl*> Result;
  for (TControl* C : FImpl->FControls)
    if (!dynamic_cast<TWinControl*>(C) && C->TabStop()) Result.push_back(C);
  // Controls without a window have no place in the tab list, so those that are tab stops come
  // first, in order of insertion.
  Result.insert(Result.end(), FImpl->FTabList.begin(), FImpl->FTabList.end());
  return Result;
}

void TWinControl::CollectTabStops(std::vector<TControl*>& List) const {
  for (TControl* C : ChildrenInTabOrder()) {
    // A control that cannot take the focus is skipped with everything inside it. One that is
    // merely no tab stop is left out itself, but its children are still collected.
    if (!C->CanFocus()) continue;
    auto* W = dynamic_cast<TWinControl*>(C);
    if (!W || W->FImpl->FTabStop) List.push_back(C);
    if (W) W->CollectTabStops(List);
  }
}

void TWinControl::SelectNext(TControl* Current, bool GoForward) {
  std::vector<TControl*> Stops;
  CollectTabStops(Stops);
  if (Stops.empty()) return;
  const auto Count = static_cast<std::ptrdiff_t>(Stops.size());
  const std::ptrdiff_t At = std::find(Stops.begin(), Stops.end(), Current) - Stops.begin();
  std::ptrdiff_t Next;
  // Current is not among the stops, so the walk enters at the first or, going back, at the last.
  if (At == Count)
    Next = GoForward ? 0 : Count - 1;
  else
    Next = (At + (GoForward ? 1 : Count - 1)) % Count;
  ControlAccess::TabInto(*Stops[static_cast<std::size_t>(Next)], !GoForward);
}

void TWinControl::InvalidateRect(const TRect& R) {
  FImpl->Pending += QRect(R.Left, R.Top, R.Width(), R.Height());
  ControlAccess::Widget(*this)->update(QRect(R.Left, R.Top, R.Width(), R.Height()));
}

void TWinControl::Update() {
  QRegion Region;
  // Emptied before painting, so an area marked while painting waits for the next Update instead of
  // being lost.
  std::swap(Region, FImpl->Pending);
  if (!Region.isEmpty()) ControlAccess::Widget(*this)->repaint(Region);
  TControl::Update();
}

void TWinControl::SetBorderWidth(int Value) {
  FImpl->FBorderWidth = Value;
  AlignControls();
  Invalidate();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* C : FImpl->FControls) C->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* C : FImpl->FControls) C->ParentColorChanged();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  AlignControls();
}

void TWinControl::AlignControls() {
  // While loading, children carry their stored positions; aligning waits for Loaded so that
  // the stacking order comes from those positions, not from the order of creation.
  if (FImpl->FAligning || ComponentState().Contains(csLoading)) return;
  FImpl->FAligning = true;
  // What is left to hand out. Tops and bottoms take the full width first, then lefts and rights
  // the height between them, and client controls get the rest. In 200 by 100, a top of 20 and a
  // left of 50 leave the client 150 by 80 at (50, 20).
  TRect Area = AlignArea();
  InflateRect(Area, -FImpl->FBorderWidth, -FImpl->FBorderWidth);

  auto Aligned = [this](TAlign A) {
    std::vector<TControl*> List;
    // Hidden children take no space.
    for (TControl* C : FImpl->FControls)
      if (C->Align() == A && C->Visible()) List.push_back(C);
    return List;
  };

  auto Tops = Aligned(alTop);
  // Sorting by present position keeps the stacking the same from one pass to the next; equal
  // positions stay in order of insertion.
  std::stable_sort(Tops.begin(), Tops.end(),
                   [](TControl* A, TControl* B) { return A->Top() < B->Top(); });
  for (TControl* C : Tops) {
    C->SetBounds(Area.Left, Area.Top, Area.Width(), C->Height());
    // The height is read again after SetBounds, so the next control starts below what this one
    // really takes up.
    Area.Top += C->Height();
  }
  auto Bottoms = Aligned(alBottom);
  // The one whose stored bottom edge is lowest goes lowest.
  std::stable_sort(Bottoms.begin(), Bottoms.end(), [](TControl* A, TControl* B) {
    return A->Top() + A->Height() > B->Top() + B->Height();
  });
  for (TControl* C : Bottoms) {
    Area.Bottom -= C->Height();
    C->SetBounds(Area.Left, Area.Bottom, Area.Width(), C->Height());
  }
  auto Lefts = Aligned(alLeft);
  std::stable_sort(Lefts.begin(), Lefts.end(),
                   [](TControl* A, TControl* B) { return A->Left() < B->Left(); });
  for (TControl* C : Lefts) {
    C->SetBounds(Area.Left, Area.Top, C->Width(), Area.Height());
    Area.Left += C->Width();
  }
  auto Rights = Aligned(alRight);
  std::stable_sort(Rights.begin(), Rights.end(), [](TControl* A, TControl* B) {
    return A->Left() + A->Width() > B->Left() + B->Width();
  });
  for (TControl* C : Rights) {
    Area.Right -= C->Width();
    C->SetBounds(Area.Right, Area.Top, C->Width(), Area.Height());
  }
  // Client controls do not shrink Area: several of them get the same rectangle and overlap.
  for (TControl* C : Aligned(alClient))
    C->SetBounds(Area.Left, Area.Top, Area.Width(), Area.Height());
  FImpl->FAligning = false;
}

int TWinControl::ControlCount() const { return static_cast<int>(FImpl->FControls.size()); }
int TWinControl::BorderWidth() const { return FImpl->FBorderWidth; }
bool TWinControl::TabStop() const { return FImpl->FTabStop; }

}  // namespace decor::platform
