#pragma once
// What the form description reader and writer agree on beyond the class registry.

#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/text/Font.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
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

// The values a description may give property P: its own range, and for a position or size only
// what a window system shows.
inline std::pair<long long, long long> ReadableRange(const TPropertyInfo& P) {
  if (!P.Scaled) return {P.Min, P.Max};
  return {std::max<long long>(P.Min, -MaxFormCoordinate), std::min<long long>(P.Max, MaxFormCoordinate)};
}
// A font's Height in a description.
inline constexpr std::pair<long long, long long> FontHeightRange = {-MaxFontPixelSize, MaxFontPixelSize};

// Value, meant for TextPPI, at ScreenPPI: rounded half away from zero; beyond 32 bits it stops at
// their limit.
inline long long ScaledValue(long long Value, int TextPPI, int ScreenPPI) {
  const double Scaled = std::round(static_cast<double>(Value) * ScreenPPI / TextPPI);
  return static_cast<long long>(
      std::clamp(Scaled, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace decor::platform
