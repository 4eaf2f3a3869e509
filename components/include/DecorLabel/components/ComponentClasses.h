#pragma once
#include <DecorLabel/components/Export.h>
// The components of this layer in the class registry, so that form descriptions can name them.

namespace decor {

// Registers TDecorLabel and TURLLabel with their published properties and events. Call it
// before reading a form description that uses them; calling it again changes nothing.
DECORLABEL_COMPONENTS_EXPORT void RegisterComponentClasses();

}  // namespace decor
