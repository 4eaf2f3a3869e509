#include <DecorLabel/utils/qtool.h>

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/core/SysUtils.h>

namespace decor {

// Constant-initialised (empty) before any dynamic initialiser of any file runs.
std::string HelpDir;

namespace {

// Sets HelpDir at start-up and empties it at the end. Defined after HelpDir, so it is
// constructed after it and destroyed before it. Application.ExeName keeps no object state,
// (a static member), so it answers even before the Application object of another file is
// constructed.
struct THelpDirLifetime {
  THelpDirLifetime() { HelpDir = ExeDir() + "help/"; }
  ~THelpDirLifetime() { HelpDir.clear(); }
  THelpDirLifetime(const THelpDirLifetime&) = delete;
  THelpDirLifetime& operator=(const THelpDirLifetime&) = delete;
};

const THelpDirLifetime HelpDirLifetime;

}  // namespace

std::string AddSlash(const std::string& Path) {
  if (!Path.empty() && Path.back() != platform::PathDelim) return Path + platform::PathDelim;
  return Path;
}

std::string ExeDir() {
  // No case change: file systems here tell "Dir" from "dir".
  return AddSlash(platform::ExtractFilePath(platform::Application.ExeName()));
}

platform::TCursor SwapCursor(platform::TCursor Cursor) {
  const platform::TCursor Previous = platform::Screen.Cursor();
  platform::Screen.SetCursor(Cursor);
  return Previous;
}

platform::TCursor CursorHourGlass() { return SwapCursor(platform::crHourGlass); }

platform::TCursor CursorDefault() { return SwapCursor(platform::crDefault); }

}  // namespace decor
