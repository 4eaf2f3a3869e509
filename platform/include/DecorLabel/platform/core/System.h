#pragma once
// Small system services: sounds, pauses and pseudo-random numbers.

#include <DecorLabel/platform/Export.h>
#include <cstdint>

namespace decor::platform {

// Message box flags: the kind of alert, which chooses its sound and icon.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// Plays the desktop's alert sound for the given kind.
DECORLABEL_PLATFORM_EXPORT void MessageBeep(unsigned Type);

// Blocks the calling thread for Milliseconds without handling any events.
DECORLABEL_PLATFORM_EXPORT void Sleep(unsigned Milliseconds);

// A pseudo-random integer R with 0 <= R < Range (0 when Range <= 0).
DECORLABEL_PLATFORM_EXPORT int Random(int Range);

}  // namespace decor::platform
