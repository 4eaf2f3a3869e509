#pragma once
// Application helpers: the program folder, the help folder and the application-wide cursor.

#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/utils/Export.h>

#include <string>

namespace decor {

// Path with one "/" appended unless it is empty or already ends in "/".
DECORLABEL_UTILS_EXPORT std::string AddSlash(const std::string& Path);

// The folder of the running program, in its case on disk, ending in "/".
DECORLABEL_UTILS_EXPORT std::string ExeDir();

// Sets the application-wide cursor to Cursor and returns the shape in force before.
DECORLABEL_UTILS_EXPORT platform::TCursor SwapCursor(platform::TCursor Cursor);
// SwapCursor(crHourGlass) and SwapCursor(crDefault).
DECORLABEL_UTILS_EXPORT platform::TCursor CursorHourGlass();
DECORLABEL_UTILS_EXPORT platform::TCursor CursorDefault();

// ExeDir() followed by "help/": set when the program starts, emptied when it ends.
extern DECORLABEL_UTILS_EXPORT std::string HelpDir;

}  // namespace decor
