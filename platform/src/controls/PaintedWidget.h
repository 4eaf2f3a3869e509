#pragma once
// The widget of a windowed control that draws itself on its own canvas.

#include "CanvasPrivate.h"
#include "ControlPrivate.h"

#include <QPaintEvent>

namespace decor::platform {

// Paints through TOwner's own Paint, with TOwner's canvas bound to the widget.
template <class TOwner>
class CanvasPaintedWidget : public ControlWidget {
 protected:
  void paintEvent(QPaintEvent* Event) override {
    auto* Owner = dynamic_cast<TOwner*>(ControlAccess::FromWidget(this));
    if (!Owner) return;
    QPainter Painter(this);
    TCanvasBinding Binding(Owner->Canvas(), Painter, Event->rect());
    Guarded([&] { Owner->Paint(); });
  }
};

}  // namespace decor::platform
