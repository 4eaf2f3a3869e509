#pragma once
// The list of the classes a form description may name, with their properties (type and
// default) and events, as Markdown: docs/form-classes.md is this text.

#include <string>

namespace decor {

// Needs the application initialised and every class registered.
std::string FormClassList();

}  // namespace decor
