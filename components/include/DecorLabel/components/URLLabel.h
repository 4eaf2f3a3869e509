#pragma once
// TURLLabel: a label that looks and acts like a hyperlink and opens its command when clicked.

#include <DecorLabel/platform/Label.h>

#include <string>

namespace decor {

class TURLLabel : public platform::TLabel {
 public:
  // Underlined, in clHighlight, with the hand cursor.
  explicit TURLLabel(platform::TComponent* AOwner);

  // The target handed to the desktop opener on a click: a web or mailto: address, a file:
  // address or a path. Empty: a click only raises OnClick.
  const std::string& URLCommand() const { return FURLCommand; }
  // Changes the command; the hint follows when it still showed the old command. While the
  // label is being loaded the command is stored with no side effect.
  void SetURLCommand(const std::string& Value);

  // Raises OnClick first, then opens the command (unless OnClick freed the label).
  void Click() override;
  // The pointer over the label shows the hot colour; leaving restores the remembered one.
  // Neither raises OnMouseEnter / OnMouseLeave.
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  // Remembers the colour and, unless designing or a hint is set, shows the command as hint.
  void Loaded() override;

 private:
  platform::TColor FSavedColor = 0;
  std::string FURLCommand;
  bool FWasLoaded = false;
};

}  // namespace decor
