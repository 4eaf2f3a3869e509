#pragma once
// Platform-internal: what MessageBeep calls instead of sounding (the test support sets it).

#include <functional>

namespace decor::platform {

// Empty: MessageBeep sounds the desktop's beep.
std::function<void(unsigned Type)>& BeepHook();

}  // namespace decor::platform
