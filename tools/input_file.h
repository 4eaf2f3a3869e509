#pragma once
// The tool's inputs, read whole: regular files and standard input, never anything that could
// be read for ever or block until someone writes (devices, pipes named as files, folders).

#include <DecorLabel/platform/core/Exception.h>

#include <cstddef>
#include <string>

namespace decor {

// An input that cannot be read; the message names it and says why.
class EInputError : public platform::Exception {
 public:
  using Exception::Exception;
};

// The largest input read.
inline constexpr std::size_t MaxInputBytes = 16 * 1024 * 1024;

// Keeps standard input's number from a file opened later when standard input is closed, so
// that InputText("-") reports it closed; call before anything opens a file.
void HoldStandardInput();

// The text of the regular file at Path, or of standard input for "-"; raises EInputError for
// anything else, a read error or more than MaxInputBytes.
std::string InputText(const std::string& Path);

}  // namespace decor
