#pragma once
// Key codes that controls see in KeyDown: the virtual-key numbers of the desktop keyboard
// (letters and digits are their upper-case ASCII codes).

#include <cstdint>

namespace decor::platform {

// A key's virtual-key number.
using TKeyCode = std::uint16_t;

// The keys by name.
constexpr TKeyCode VK_TAB = 0x09;
constexpr TKeyCode VK_RETURN = 0x0D;
constexpr TKeyCode VK_ESCAPE = 0x1B;
constexpr TKeyCode VK_SPACE = 0x20;
constexpr TKeyCode VK_END = 0x23;
constexpr TKeyCode VK_HOME = 0x24;
constexpr TKeyCode VK_LEFT = 0x25;
constexpr TKeyCode VK_UP = 0x26;
constexpr TKeyCode VK_RIGHT = 0x27;
constexpr TKeyCode VK_DOWN = 0x28;
constexpr TKeyCode VK_DELETE = 0x2E;
constexpr TKeyCode VK_APPS = 0x5D;  // the context menu key
constexpr TKeyCode VK_F10 = 0x79;

}  // namespace decor::platform
