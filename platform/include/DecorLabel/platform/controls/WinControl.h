#pragma once
// TWinControl: a control that holds other controls and lays out their Align settings.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/Control.h>

#include <memory>
#include <vector>

namespace decor::platform {

// A control with a window of its own that holds other controls, aligns them and takes part in the
// tab order.
class DECORLABEL_PLATFORM_EXPORT TWinControl : public TControl {
 public:
  // Owned by AOwner; a plain container without a tab stop.
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // Children in stacking order: a later one lies above an earlier one.
  int ControlCount() const;
  TControl* Controls(int Index) const;

  // Marks R (client coordinates) for painting; Update paints it at once.
  void InvalidateRect(const TRect& R);
  void Update() override;

  // Space kept free inside the client area on every side (as by a panel's border).
  int BorderWidth() const;
  void SetBorderWidth(int Value);

  // Stacks the aligned children: alTop from the top in the order of their Top, alBottom from
  // the bottom with the lowest stored bottom edge lowest, alLeft/alRight likewise, and alClient
  // takes what is left. Runs when the control is resized, when a child's Align changes, and
  // once loading ends (not while loading).
  void AlignControls();

  // Place among the windowed siblings in keyboard focus order: Tab moves forward through it,
  // Shift+Tab back, depth first into containers. A new child comes last; setting a place
  // moves the siblings after it along (out of range: last). -1 before the control has a parent
  // and no place was set.
  int TabOrder() const;
  void SetTabOrder(int Value);
  // Whether Tab stops at this control; off for plain containers, on for controls that take input.
  bool TabStop() const override;
  void SetTabStop(bool Value);

  // Moves the focus to the tab stop after (GoForward) or before Current among the controls
  // inside this one, wrapping around; from the first (or last) one when Current is nullptr.
  // In each container, the tab stops without a window of their own (a label with links) come
  // first, in creation order, then the windowed ones in TabOrder.
  void SelectNext(TControl* Current, bool GoForward);

 protected:
  // A control backed by Widget, a widget of the platform's own kind, which the control owns.
  TWinControl(TComponent* AOwner, QWidget* Widget);
  // The area children are aligned in, before BorderWidth is taken off.
  virtual TRect AlignArea() const { return ClientRect(); }
  void Resized() override { AlignControls(); }
  void Loaded() override;
  void FontChanged() override;
  void ColorChanged() override;

 private:
  friend class TControl;
  friend struct ControlAccess;
  void InsertControl(TControl* C);
  void RemoveControl(TControl* C);

  // The children in tab order: the tab stops without a window of their own first, in creation
  // order, then the windowed ones by TabOrder.
  DECORLABEL_PLATFORM_NO_EXPORT std::vector<TControl*> ChildrenInTabOrder() const;
  // Adds the controls inside this one that Tab stops at now, depth first in tab order.
  void CollectTabStops(std::vector<TControl*>& List) const;

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
