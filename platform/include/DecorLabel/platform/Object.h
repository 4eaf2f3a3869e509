#pragma once
// Root classes of the object model.

#include <string>
#include <typeinfo>

namespace decor::platform {

// The readable C++ name of a type ("decor::platform::TLabel"), for error messages.
std::string DemangledName(const std::type_info& Type);

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An object whose state can be copied from another of a compatible class.
class TPersistent : public TObject {
 public:
  // Copies Source into this object; raises EConvertError when the classes do not fit.
  virtual void Assign(const TPersistent& Source);
};

}  // namespace decor::platform
