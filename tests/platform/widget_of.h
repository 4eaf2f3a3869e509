#pragma once
// The widget of a control as Qt finds it on the screen: the innermost one where the control
// shows, on its form's window.

#include <DecorLabel/platform/controls/Control.h>

#include <QApplication>
#include <QWidget>

namespace decor::test {

inline QWidget* WidgetOf(platform::TControl& Control) {
  const platform::TPoint Middle =
      Control.ClientToScreen({Control.Width() / 2, Control.Height() / 2});
  for (QWidget* Top : QApplication::topLevelWidgets())
    if (Top->isVisible())
      if (QWidget* W = Top->childAt(Top->mapFromGlobal(QPoint(Middle.X, Middle.Y)))) return W;
  return nullptr;
}

}  // namespace decor::test
