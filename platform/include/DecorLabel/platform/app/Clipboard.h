#pragma once
// The desktop's clipboard, as plain text.

#include <DecorLabel/platform/Export.h>
#include <string>

namespace decor::platform {

// The desktop's clipboard, for text.
class DECORLABEL_PLATFORM_EXPORT TClipboard {
 public:
  // The clipboard's text; empty when it holds none.
  std::string AsText() const;
  // Puts Value on the clipboard as plain text (UTF-8).
  void SetAsText(const std::string& Value);
};

// The application's clipboard; usable once the application is initialized.
DECORLABEL_PLATFORM_EXPORT TClipboard& Clipboard();

}  // namespace decor::platform
