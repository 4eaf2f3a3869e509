#pragma once
// TScreen: the application-wide mouse cursor and the size of the desktop.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>

#include <memory>

namespace decor::platform {

// The screen: its size, resolution and the cursor shown over the application; the one instance is
// Screen.
class DECORLABEL_PLATFORM_EXPORT TScreen {
 public:
  TScreen();
  ~TScreen();

  // The shape shown over every window of the application; crDefault lets each control
  // show its own Cursor.
  TCursor Cursor() const;
  void SetCursor(TCursor Value);

  // The size of the primary screen in pixels.
  int Width() const;
  int Height() const;

  // Logical dots per inch of the primary screen (96 without one, and on the offscreen
  // platform), unless set: a value set here wins, 0 measures again.
  int PixelsPerInch() const;
  void SetPixelsPerInch(int Value);

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// The screen.
extern DECORLABEL_PLATFORM_EXPORT TScreen Screen;

}  // namespace decor::platform
