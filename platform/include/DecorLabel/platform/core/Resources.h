#pragma once
// Resources built into the program: named binary data (bitmaps) and numbered strings.

#include <DecorLabel/platform/Export.h>
#include <cstddef>
#include <string>

namespace decor::platform {

// The bytes of a resource built into the program: where they lie and how many.
struct DECORLABEL_PLATFORM_EXPORT TResourceData {
  // The first byte and the number of bytes.
  const unsigned char* Data = nullptr;
  std::size_t Size = 0;
};

// Registers named data; names match without regard to letter case. A module registers its
// resources when it starts; the data must outlive the program.
DECORLABEL_PLATFORM_EXPORT void RegisterResource(const std::string& Name, const unsigned char* Data,
                                                 std::size_t Size);
// The data registered under Name; raises EResNotFound naming the resource when there is none.
DECORLABEL_PLATFORM_EXPORT TResourceData FindResource(const std::string& Name);

// The string table: registers / loads a string by its identifier. LoadStr raises
// EResNotFound naming the identifier when it is not registered.
DECORLABEL_PLATFORM_EXPORT void RegisterString(int Ident, const std::string& Text);
DECORLABEL_PLATFORM_EXPORT std::string LoadStr(int Ident);

}  // namespace decor::platform
