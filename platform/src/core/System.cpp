/*
 * Sounds beeps, pauses the calling thread and draws random numbers; a beep goes to the hook if one
 * is set, else to Qt, and is dropped when no application object exists.
 */
#include <DecorLabel/platform/core/System.h>

#include "SystemPrivate.h"

#include <QApplication>
#include <chrono>
#include <random>
#include <thread>

namespace decor::platform {

std::function<void(unsigned)>& BeepHook() {
  static std::function<void(unsigned)> Hook;
  return Hook;
}

void MessageBeep(unsigned Type) {
  if (BeepHook())
    BeepHook()(Type);
  else if (QApplication::instance())
    QApplication::beep();
}

void Sleep(unsigned Milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}

int Random(int Range) {
  if (Range <= 0) return 0;
  // Seeded once, on the first call with a positive Range, and shared by later calls without a
  // lock. Random(6) gives 0 to 5.
  static std::mt19937 Generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, Range - 1)(Generator);
}

}  // namespace decor::platform
