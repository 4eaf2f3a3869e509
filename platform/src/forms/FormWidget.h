#pragma once
// The top-level widget of a form: title bar close box and the dialog keys.

#include "ControlPrivate.h"

namespace decor::platform {

class FormWidget : public ControlWidget {
 public:
  FormWidget() = default;

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  // Tab and Shift+Tab follow the controls' TabOrder, not the order Qt created widgets in.
  bool focusNextPrevChild(bool Next) override;
};

// Ends the message loops of the forms shown modally now (each then sees the ending program).
void QuitModalLoops();

}  // namespace decor::platform
