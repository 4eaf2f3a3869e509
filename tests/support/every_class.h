#pragma once
// One component of every creatable registered class at its defaults, for round-trip tests of
// form descriptions.

#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>

#include <string>

namespace decor::test {

// Creates them owned by Form and named Default1, Default2, ...; controls go into Parent, a
// tab sheet into a page control of its own there.
inline void AddEveryRegisteredClass(platform::TForm& Form, platform::TWinControl& Parent) {
  using namespace platform;
  int Index = 0;
  for (const TClassInfo* Class : RegisteredClasses()) {
    // A form is only ever the root of a description.
    if (!Class->Create || Class->Type == typeid(TForm)) continue;
    TComponent* C = Class->Create(&Form);
    C->SetName("Default" + std::to_string(++Index));
    if (auto* Sheet = dynamic_cast<TTabSheet*>(C)) {
      auto* Pages = new TPageControl(&Form);
      Pages->SetName("Pages" + std::to_string(Index));
      Pages->SetParent(&Parent);
      Sheet->SetParent(Pages);
    } else if (auto* Control = dynamic_cast<TControl*>(C)) {
      Control->SetParent(&Parent);
    }
  }
}

}  // namespace decor::test
