// Keyboard focus of a control, and what a control does with the keys and requests that
// reach it while it has the focus.

#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/core/Exception.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

namespace decor::platform {

bool TControl::CanFocus() const {
  return FImpl->FWidget->isVisible() && FImpl->FWidget->isEnabled();
}

void TControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus the hidden or disabled control " + Name());
  // In a window that is not active Qt moves the focus without telling the widgets: the
  // control that had it repaints without its focus marks all the same.
  TControl* Previous = ControlAccess::FromFocus(FImpl->FWidget->window()->focusWidget());
  FImpl->FWidget->setFocus(Qt::OtherFocusReason);
  if (Previous && Previous != this) Previous->Invalidate();
  Invalidate();
}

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
