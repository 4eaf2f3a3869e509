#pragma once
// What the form description reader and writer agree on beyond the class registry.

#include <string>
#include <vector>

namespace decor::platform {

// The key of a component's children.
inline constexpr const char* ChildrenKey = "Controls";

// The members of a font's Style, by ordinal.
inline const std::vector<std::string>& FontStyleNames() {
  static const std::vector<std::string> Names = {"fsBold", "fsItalic", "fsUnderline",
                                                 "fsStrikeOut"};
  return Names;
}

// A component name is an identifier: a letter or "_", then letters, digits and "_".
inline bool IsComponentName(const std::string& Name) {
  auto Letter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; };
  if (Name.empty() || !Letter(Name[0])) return false;
  for (char C : Name)
    if (!Letter(C) && !(C >= '0' && C <= '9')) return false;
  return true;
}

}  // namespace decor::platform
