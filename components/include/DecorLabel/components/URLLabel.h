#pragma once
// TURLLabel: a label that looks and acts like a hyperlink and opens its command when clicked.

#include <DecorLabel/components/Export.h>
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/Label.h>

#include <memory>
#include <string>

namespace decor {

// A label that is one link: a click opens its command through the desktop.
class DECORLABEL_COMPONENTS_EXPORT TURLLabel : public platform::TLabel,
                                               public platform::IAccessibleLinks {
 public:
  // Underlined, in clHighlight, with the hand cursor.
  explicit TURLLabel(platform::TComponent* AOwner);
  ~TURLLabel() override;

  // The target handed to the desktop opener on a click: a web or mailto: address, a file:
  // address or a path. Empty: a click only raises OnClick.
  const std::string& URLCommand() const;
  // Changes the command; the hint follows when it still showed the old command. While the
  // label is being loaded the command is stored with no side effect.
  void SetURLCommand(const std::string& Value);

  // Raises OnClick first, then opens the command (unless OnClick freed the label).
  void Click() override;
  // The pointer over the label shows the hot colour; leaving restores the remembered one.
  // Neither raises OnMouseEnter / OnMouseLeave.
  void MouseEnter() override;
  void MouseLeave() override;

  // Tab stops at the label unless TabStop is turned off (on by default); while it has the
  // focus it is framed, and Enter or Space clicks it.
  bool TabStop() const override;
  void SetTabStop(bool Value);
  // Reached by Tab, it tells screen readers that its link has the focus.
  void TabEntered(bool Backward) override;

  // Screen readers: the label is one link, its caption as name and its command as description.
  std::string AccessibleText() override { return Caption(); }
  std::vector<TLink> AccessibleLinks() override;
  int AccessibleFocusedLink() const override { return Focused() ? 0 : -1; }
  void AccessibleActivateLink(int Index) override;

 protected:
  void Paint() override;
  // Its one link is a new one, named by the new caption: screen readers are told.
  void TextChanged() override;
  void KeyDown(platform::TKeyCode& Key, platform::TShiftState Shift) override;
  // Remembers the colour and, unless designing or a hint is set, shows the command as hint.
  void Loaded() override;

 private:
  struct DECORLABEL_COMPONENTS_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor
