#pragma once
// Platform-internal: the accessibility of controls with links.

namespace decor::platform {

// Hands the widgets of controls to the desktop's accessibility interfaces; once, when the
// windowing system starts.
void InstallAccessibility();

}  // namespace decor::platform
