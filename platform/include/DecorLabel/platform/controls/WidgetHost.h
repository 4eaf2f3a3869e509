#pragma once
// TWidgetHost: a windowed control inside a Qt widget of the program's, so that controls of
// ours can live in any Qt layout without a form of ours around them.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>

#include <memory>

class QWidget;

namespace decor::platform {

// Controls of ours inside a Qt widget; see the file's description.
class DECORLABEL_PLATFORM_EXPORT TWidgetHost : public TWinControl {
 public:
  // Places the host in Container (a widget of the program's, which must outlive the host),
  // filling it, following its size, its background colour, and its font and text colour as
  // the host's Font (which its controls follow while their ParentFont is on). Raises
  // EInvalidOperation without a QApplication or a container. In a Qt window, Tab follows Qt's
  // focus chain: controls given to the host before Container joins the window come where
  // Container does.
  explicit TWidgetHost(QWidget* Container);
  ~TWidgetHost() override;

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
