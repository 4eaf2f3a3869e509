#pragma once
// Platform-internal: the accessibility of controls with links or their own text layout, of
// page tabs and of edits.

#include <DecorLabel/platform/controls/AccessibleTextLayout.h>

#include <QString>

#include <cstddef>

class QAccessibleInterface;
class QObject;

namespace decor::platform {

// Hands the widgets of controls to the desktop's accessibility interfaces; once, when the
// windowing system starts.
void InstallAccessibility();

// The description of a page control's tab bar (Object); null for any other object.
QAccessibleInterface* PageTabsAccessibleFor(QObject* Object);

// The description of a single-line edit (Object: an edit box, a combo box's edit line); null
// for any other object.
QAccessibleInterface* EditAccessibleFor(QObject* Object);

// The attributes of a run of text as the desktop's bridge passes them on to readers
// ("font-weight:700;font-style:italic;...", the names of its text attributes).
QString AttributesAsRead(const IAccessibleTextLayout::TTextAttributes& Attributes);

// Tells screen readers' view of containers that the order of their controls may have changed
// (a control placed, moved, added, removed, its tab order or tab stop, a label's control): the
// order is worked out again when next asked.
void AccessibleOrderChanged();

// Work done for screen readers since the program started, for tests of how it grows: the
// controls and widgets visited (and compared) while ordering containers' children, and the
// links gathered into their places in labels' text.
struct TAccessibleWork {
  std::size_t OrderVisits = 0;
  std::size_t LinkTexts = 0;
};
TAccessibleWork& AccessibleWork();

}  // namespace decor::platform
