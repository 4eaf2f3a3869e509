#pragma once
// Platform-internal: the system colours taken from the desktop's palette, while
// Application.UseDesktopColors() is on.

#include <DecorLabel/platform/core/Types.h>

#include <cstddef>

namespace decor::platform {

// How many system colours there are (clSystemColor + 0 up to this count).
constexpr std::size_t SystemColorCount = 31;

// The desktop's value for system colour Index (0x00BBGGRR) into Color; false while desktop
// colours are off or when Index names no system colour.
bool DesktopSystemColor(unsigned Index, TColor& Color);

// Turns desktop colours on or off while the windowing system is up (nothing before): reads
// the desktop's palette, follows its changes and repaints every control with the colours now
// in force.
void EnableDesktopColors(bool Value);

}  // namespace decor::platform
