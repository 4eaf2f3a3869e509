#pragma once
// Opening documents and addresses with the desktop's programs.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>

#include <functional>
#include <string>

namespace decor::platform {

// How an opened program or document shows: in a normal window.
constexpr int SW_SHOWNORMAL = 1;

// Receives one target: a web or mailto: address, a file: address or a path. Returns whether
// the desktop accepted it.
using TShellOpener = std::function<bool(const std::string& Target)>;

// Replaces the opener (tests record requests instead of opening anything); an empty function
// restores the desktop opener. Returns the previous one.
DECORLABEL_PLATFORM_EXPORT TShellOpener SetShellOpener(TShellOpener Opener);

// "open" hands File to the opener as one argument, never through a command shell. A file:
// address with a relative path is resolved against the current folder; a bare path is opened
// as a local file. Other operations, and failures, do nothing. Returns whether it was accepted.
DECORLABEL_PLATFORM_EXPORT bool ShellExecute(THandle Owner, const std::string& Operation,
                                             const std::string& File, const std::string& Parameters,
                                             const std::string& Directory, int ShowCmd);

}  // namespace decor::platform
