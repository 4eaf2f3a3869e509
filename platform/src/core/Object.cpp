/*
 * Makes readable type names for error texts and gives TPersistent an Assign that always throws, so
 * a class becomes assignable only by overriding it.
 */
#include <DecorLabel/platform/core/Object.h>

#include <DecorLabel/platform/core/Exception.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace decor::platform {

std::string DemangledName(const std::type_info& Type) {
  const char* Mangled = Type.name();
  int Status = 0;
  // __cxa_demangle returns memory from malloc, so the pointer must release it with free, not
  // delete.
  const std::unique_ptr<char, decltype(&std::free)> Demangled(
      abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), &std::free);
  return Status == 0 && Demangled ? std::string(Demangled.get()) : std::string(Mangled);
}

void TPersistent::Assign(const TPersistent& Source) {
  throw EConvertError("Cannot assign a " + DemangledName(typeid(Source)) + " to a " +
                      DemangledName(typeid(*this)));
}

}  // namespace decor::platform
