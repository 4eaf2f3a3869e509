#pragma once
// Application helpers: the program folder, the help folder and the application-wide cursor.

#include <DecorLabel/platform/Types.h>

#include <string>

namespace decor {

// Path with one "/" appended unless it is empty or already ends in "/".
std::string AddSlash(const std::string& Path);

// The folder of the running program, in its case on disk, ending in "/".
std::string ExeDir();

// Sets the application-wide cursor to Cursor and returns the shape in force before.
platform::TCursor SwapCursor(platform::TCursor Cursor);
// SwapCursor(crHourGlass) and SwapCursor(crDefault).
platform::TCursor CursorHourGlass();
platform::TCursor CursorDefault();

// ExeDir() followed by "help/": set when the program starts, emptied when it ends.
extern std::string HelpDir;

}  // namespace decor
