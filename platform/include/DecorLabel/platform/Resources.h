#pragma once
// Resources built into the program: named binary data (bitmaps) and numbered strings.

#include <cstddef>
#include <string>

namespace decor::platform {

struct TResourceData {
  const unsigned char* Data = nullptr;
  std::size_t Size = 0;
};

// Registers named data; names match without regard to letter case. A module registers its
// resources when it starts; the data must outlive the program.
void RegisterResource(const std::string& Name, const unsigned char* Data, std::size_t Size);
// The data registered under Name; raises EResNotFound naming the resource when there is none.
TResourceData FindResource(const std::string& Name);

// The string table: registers / loads a string by its identifier. LoadStr raises
// EResNotFound naming the identifier when it is not registered.
void RegisterString(int Ident, const std::string& Text);
std::string LoadStr(int Ident);

}  // namespace decor::platform
