#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>

#include <algorithm>
#include <map>

namespace decor::platform {

namespace {

// Modules register from their start-up code, which may run before any static of this file
// is constructed; function-local statics are built on first use instead.
std::map<std::string, TResourceData>& ResourceRegistry() {
  static std::map<std::string, TResourceData> Registry;
  return Registry;
}

std::map<int, std::string>& StringTable() {
  static std::map<int, std::string> Table;
  return Table;
}

// Resource names are ASCII identifiers; only their ASCII letters fold.
std::string ResourceKey(const std::string& Name) {
  std::string Key = Name;
  std::transform(Key.begin(), Key.end(), Key.begin(), [](char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
  });
  return Key;
}

}  // namespace

void RegisterResource(const std::string& Name, const unsigned char* Data, std::size_t Size) {
  ResourceRegistry()[ResourceKey(Name)] = TResourceData{Data, Size};
}

TResourceData FindResource(const std::string& Name) {
  const auto& Registry = ResourceRegistry();
  auto It = Registry.find(ResourceKey(Name));
  if (It == Registry.end()) throw EResNotFound("Resource " + Name + " not found");
  return It->second;
}

void RegisterString(int Ident, const std::string& Text) { StringTable()[Ident] = Text; }

std::string LoadStr(int Ident) {
  const auto& Table = StringTable();
  auto It = Table.find(Ident);
  if (It == Table.end())
    throw EResNotFound("String resource " + std::to_string(Ident) + " not found");
  return It->second;
}

}  // namespace decor::platform
