#pragma once
// The demo's built-in resources: its form description (F_MAIN) and program icon (MAINICON).

namespace decor::demo {

// Registers them with the platform's resources; generated at build time.
void RegisterDemoResources();

}  // namespace decor::demo
