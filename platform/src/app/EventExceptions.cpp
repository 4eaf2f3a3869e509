// Exceptions raised by handlers inside Qt's event delivery go to the application's exception
// handling (Guarded in ControlPrivate.h), never through Qt.

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>

#include "ControlPrivate.h"

namespace decor::platform {

int& HandlerDepth() {
  static int Depth = 0;
  return Depth;
}

void HandleEventException(const std::exception& E) { Application.HandleException(E); }

void HandleUnknownEventException() {
  Application.HandleException(Exception("Unknown exception in an event handler"));
}

}  // namespace decor::platform
