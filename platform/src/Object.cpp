#include <DecorLabel/platform/Object.h>

#include <DecorLabel/platform/Exception.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace decor::platform {

namespace {

// The readable class name of an object's dynamic type, for error messages.
std::string ClassNameOf(const TObject& Object) {
  const char* Mangled = typeid(Object).name();
  int Status = 0;
  const std::unique_ptr<char, decltype(&std::free)> Demangled(
      abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), &std::free);
  return Status == 0 && Demangled ? std::string(Demangled.get()) : std::string(Mangled);
}

}  // namespace

void TPersistent::Assign(const TPersistent& Source) {
  throw EConvertError("Cannot assign a " + ClassNameOf(Source) + " to a " + ClassNameOf(*this));
}

}  // namespace decor::platform
