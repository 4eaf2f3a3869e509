#pragma once
// The desktop's rule for a double click: a second press soon enough after the first and near
// enough to it. Controls that count a third press (a triple click) follow the same rule.

#include <DecorLabel/platform/Export.h>

namespace decor::platform {

// The longest time in milliseconds between the presses of a double click.
DECORLABEL_PLATFORM_EXPORT int DoubleClickTime();
// How far in pixels the pointer may move between the presses of a double click.
DECORLABEL_PLATFORM_EXPORT int DoubleClickDistance();

}  // namespace decor::platform
