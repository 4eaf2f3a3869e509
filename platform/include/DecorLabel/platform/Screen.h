#pragma once
// TScreen: the application-wide mouse cursor and the size of the desktop.

#include <DecorLabel/platform/Types.h>

namespace decor::platform {

class TScreen {
 public:
  // The shape shown over every window of the application; crDefault lets each control
  // show its own Cursor.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  int Width() const;
  int Height() const;

 private:
  TCursor FCursor = crDefault;
};

extern TScreen Screen;

}  // namespace decor::platform
