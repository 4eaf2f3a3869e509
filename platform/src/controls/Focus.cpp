// Keyboard focus of a control, and what a control does with the keys and requests that
// reach it while it has the focus.

#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/core/Exception.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QScopedValueRollback>

namespace decor::platform {

bool TControl::CanFocus() const {
  return FImpl->FWidget->isVisible() && FImpl->FWidget->isEnabled();
}

namespace {

// Set while the tab order moves the focus: the control hears of it from there, not from
// Qt's focus event as well.
bool TabbingIn = false;

void MoveFocus(TControl& C, Qt::FocusReason Reason) {
  if (!C.CanFocus())
    throw EInvalidOperation("Cannot focus the hidden or disabled control " + C.Name());
  QWidget* W = ControlAccess::Widget(C);
  // In a window that is not active Qt moves the focus without telling the widgets: the
  // control that had it repaints without its focus marks all the same.
  TControl* Previous = ControlAccess::FromFocus(W->window()->focusWidget());
  W->setFocus(Reason);
  if (Previous && Previous != &C) Previous->Invalidate();
  C.Invalidate();
}

}  // namespace

void TControl::SetFocus() { MoveFocus(*this, Qt::OtherFocusReason); }

void ControlAccess::TabInto(TControl& C, bool Backward) {
  // As Qt's own Tab does: the style draws the focus from now on (a frame, an outline), and an
  // edit field selects its text so that typing replaces it.
  ControlAccess::Widget(C)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  {
    const QScopedValueRollback<bool> Tabbing(TabbingIn, true);
    MoveFocus(C, Backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  }
  C.TabEntered(Backward);
}

void ControlAccess::FocusByShortcut(TControl& C) {
  ControlAccess::Widget(C)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  MoveFocus(C, Qt::ShortcutFocusReason);
}

bool ControlAccess::TabbingInto() { return TabbingIn; }

bool TControl::Focused() const {
  // The window may not be active (another application, or no window system): ask which
  // widget holds the focus within the window.
  return ControlAccess::FromFocus(FImpl->FWidget->window()->focusWidget()) == this;
}

void TControl::KeyDown(TKeyCode&, TShiftState) {}

void TControl::TabEntered(bool) {}

void TControl::TabStopChanged() {
  AccessibleOrderChanged();
  const Qt::FocusPolicy Policy = FImpl->FWidget->focusPolicy();
  FImpl->FWidget->setFocusPolicy(TabStop() ? Qt::FocusPolicy(Policy | Qt::TabFocus)
                                           : Qt::FocusPolicy(Policy & ~Qt::TabFocus));
}

void TControl::ContextPopup(const TPoint&, bool&) {}

}  // namespace decor::platform
