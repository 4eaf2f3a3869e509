#pragma once
// What a control with links tells screen readers: its text, and each link as a child that
// can be pressed. A control implements IAccessibleLinks; the platform hands it to the
// desktop's accessibility interfaces.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>

#include <string>
#include <vector>

namespace decor::platform {

class TControl;

// What a control with links of its own tells screen readers: its text, its links, which one has the
// focus, and how to press one.
class DECORLABEL_PLATFORM_EXPORT IAccessibleLinks {
 public:
  // A link as screen readers meet it.
  struct TLink {
    std::string Name;          // the text shown for it
    std::string Description;   // the address it leads to; empty for a link only named
    std::vector<TRect> Rects;  // where it is drawn, in the control's client coordinates
    // Its bytes [TextBegin, TextEnd) in AccessibleText(); both npos when it is not found there.
    std::size_t TextBegin = std::string::npos;
    std::size_t TextEnd = std::string::npos;
  };

  // The control's whole text as plain text (no markup).
  virtual std::string AccessibleText() = 0;
  // The links, in drawing order.
  virtual std::vector<TLink> AccessibleLinks() = 0;
  // Index of the link that has the keyboard focus (the control having it); -1 when none.
  virtual int AccessibleFocusedLink() const = 0;
  // Presses link Index, as a click on it does.
  virtual void AccessibleActivateLink(int Index) = 0;

 protected:
  ~IAccessibleLinks() = default;
};

// Tells screen readers that the keyboard focus moved to link Index of Control (nothing when
// none is listening).
DECORLABEL_PLATFORM_EXPORT void NotifyAccessibleLinkFocus(TControl& Control, int Index);
// Tells screen readers that Control's name and text changed (its caption, or what its caption
// shows); they read its text and its links again.
DECORLABEL_PLATFORM_EXPORT void NotifyAccessibleTextChanged(TControl& Control);
// Tells screen readers that Control's links changed: Removed links from link First on went,
// and Added new ones took their place (a link renamed is one gone and one new). Announced
// from the event loop (a control learns of its links while it paints).
DECORLABEL_PLATFORM_EXPORT void NotifyAccessibleLinksChanged(TControl& Control, std::size_t First,
                                                             std::size_t Removed,
                                                             std::size_t Added);

}  // namespace decor::platform
