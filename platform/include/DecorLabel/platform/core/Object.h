#pragma once
// Root classes of the object model.

#include <DecorLabel/platform/Export.h>
#include <string>
#include <typeinfo>

namespace decor::platform {

// The readable C++ name of a type ("decor::platform::TLabel"), for error messages.
DECORLABEL_PLATFORM_EXPORT std::string DemangledName(const std::type_info& Type);

// The root of every class of the library: not copyable, freed through a virtual destructor.
class DECORLABEL_PLATFORM_EXPORT TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An object whose state can be copied from another of a compatible class.
class DECORLABEL_PLATFORM_EXPORT TPersistent : public TObject {
 public:
  // Copies Source into this object; raises EConvertError when the classes do not fit.
  virtual void Assign(const TPersistent& Source);
};

}  // namespace decor::platform
