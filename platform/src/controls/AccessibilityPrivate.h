#pragma once
// Platform-internal: the accessibility of controls with links.

class QAccessibleInterface;
class QObject;

namespace decor::platform {

// Hands the widgets of controls to the desktop's accessibility interfaces; once, when the
// windowing system starts.
void InstallAccessibility();

// The description of a page control's tab bar (Object); null for any other object.
QAccessibleInterface* PageTabsAccessibleFor(QObject* Object);

}  // namespace decor::platform
