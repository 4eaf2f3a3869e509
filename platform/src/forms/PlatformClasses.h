#pragma once
// The platform's own classes in the class registry, and the identifiers that form
// descriptions use for numbers without a type of their own.

#include <string>
#include <string_view>
#include <vector>

namespace decor::platform {

// Registers TControl, TWinControl, TForm, TLabel, TEdit, TPanel, TButton and TImage.
void RegisterPlatformClasses();

struct TIdent {
  std::string_view Name;
  int Value;
};

// crDefault, crArrow, crIBeam, crHourGlass, crHandPoint.
const std::vector<TIdent>& CursorIdents();
// ANSI_CHARSET, DEFAULT_CHARSET, ..., EASTEUROPE_CHARSET, OEM_CHARSET.
const std::vector<TIdent>& CharsetIdents();

}  // namespace decor::platform
