#pragma once
// TPopupMenu: a context menu of plain-text items, each with its click handler.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Component.h>

#include <functional>
#include <memory>
#include <string>

namespace decor::platform {

// A context menu of text items, each with its handler.
class DECORLABEL_PLATFORM_EXPORT TPopupMenu : public TComponent {
 public:
  // The handler of an item, raised when the item is picked.
  using TNotifyEvent = std::function<void(TObject* Sender)>;

  // Owned by AOwner; no items.
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // Adds an item at the end; Caption is shown as it stands ("&" marks no accelerator).
  // OnClick is called with the menu as sender when the user picks the item.
  void Add(const std::string& Caption, TNotifyEvent OnClick);
  // Removes every item (closing the menu when it is shown).
  void Clear();

  // Shows the menu with its top-left corner at screen point (X, Y) and returns at once; a
  // picked item's OnClick runs from the message loop.
  void Popup(int X, int Y);

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
