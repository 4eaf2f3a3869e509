// Qt's events on the widgets of controls, handed to the controls: input through an event
// filter on every control's widget, painting through the control widget's paint event.

#include <DecorLabel/platform/controls/Control.h>

#include "ControlPrivate.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace decor::platform {

namespace {

TShiftState ShiftFrom(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  TShiftState S;
  if (Modifiers & Qt::ShiftModifier) S.Include(ssShift);
  if (Modifiers & Qt::AltModifier) S.Include(ssAlt);
  if (Modifiers & Qt::ControlModifier) S.Include(ssCtrl);
  if (Buttons & Qt::LeftButton) S.Include(ssLeft);
  if (Buttons & Qt::RightButton) S.Include(ssRight);
  if (Buttons & Qt::MiddleButton) S.Include(ssMiddle);
  return S;
}

TMouseButton ButtonFrom(Qt::MouseButton B) {
  if (B == Qt::RightButton) return mbRight;
  if (B == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// The key code of a Qt key; 0 for keys that controls are not told about.
TKeyCode KeyCodeFrom(int Key) {
  switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_F10: return VK_F10;
    default:
      // Blank, digits and letters carry their ASCII codes in both numberings.
      return Key >= Qt::Key_Space && Key <= Qt::Key_Z ? static_cast<TKeyCode>(Key) : TKeyCode{0};
  }
}

// A hint as tooltip text that shows exactly the hint: escaped, so nothing in it is markup,
// its own line breaks kept, and no wrapping of its lines (an address would break at "/").
QString PlainTooltip(const std::string& Hint) {
  QString Text = QString::fromStdString(Hint).toHtmlEscaped();
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
  return QStringLiteral("<p style='white-space:pre'>") + Text + QStringLiteral("</p>");
}

// Forwards the input events of every control's widget to the control.
class ControlEventFilter : public QObject {
 public:
  bool eventFilter(QObject* Object, QEvent* Event) override {
    // Looked up once per event; the link may go with its control, so it is used only before
    // any handler runs.
    TWidgetLink* Link = ControlAccess::Link(Object);
    TControl* C = Link ? Link->Control : nullptr;
    if (!C) return false;
    auto* W = static_cast<QWidget*>(Object);
    // A handler may free its control; the event then ends here, unseen by the widget.
    const TComponentGuard Alive(C);
    switch (Event->type()) {
      case QEvent::Enter: Guarded([&] { C->MouseEnter(); }); return !Alive.Alive();
      case QEvent::Leave: Guarded([&] { C->MouseLeave(); }); return !Alive.Alive();
      case QEvent::MouseMove: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        Guarded([&] { C->MouseMove(ShiftFrom(M->modifiers(), M->buttons()), P.x(), P.y()); });
        return !Alive.Alive();
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        TShiftState Shift = ShiftFrom(M->modifiers(), M->buttons());
        // Qt tells of a double click after its second press, while the button is still down;
        // its release is no second click.
        if (Event->type() == QEvent::MouseButtonDblClick)
          Shift.Include(ssDouble);
        else if (M->button() == Qt::LeftButton)
          Link->LeftPressed = true;
        Guarded([&] { C->MouseDown(ButtonFrom(M->button()), Shift, P.x(), P.y()); });
        return !Alive.Alive();
      }
      case QEvent::MouseButtonRelease: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        const bool Pressed = Link->LeftPressed;
        if (M->button() == Qt::LeftButton) Link->LeftPressed = false;
        Guarded([&] {
          C->MouseUp(ButtonFrom(M->button()), ShiftFrom(M->modifiers(), M->buttons()), P.x(),
                     P.y());
        });
        if (!Alive.Alive()) return true;
        // Widgets with a click of their own (buttons) report it themselves.
        if (Pressed && M->button() == Qt::LeftButton && W->rect().contains(P) &&
            dynamic_cast<PaintsControl*>(W))
          Guarded([&] { C->Click(); });
        return !Alive.Alive();
      }
      case QEvent::KeyPress: {
        auto* K = static_cast<QKeyEvent*>(Event);
        TKeyCode Key = KeyCodeFrom(K->key());
        if (!Key) return false;
        // Shift+Tab arrives as a back-tab key, whatever the modifiers say.
        TShiftState Shift = ShiftFrom(K->modifiers(), Qt::NoButton);
        if (K->key() == Qt::Key_Backtab) Shift.Include(ssShift);
        Guarded([&] { ControlAccess::KeyDown(*C, Key, Shift); });
        // A control that handled the key clears it.
        return !Alive.Alive() || Key == 0;
      }
      case QEvent::FocusIn: {
        // Qt's own Tab order brought the focus (a control in a Qt layout, outside our forms,
        // whose Tab goes through SelectNext): the control hears of it as from SelectNext,
        // which tells the controls it focuses itself.
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
        if ((Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason) &&
            !ControlAccess::TabbingInto())
          Guarded([&] { ControlAccess::TabEntered(*C, Reason == Qt::BacktabFocusReason); });
        if (!Alive.Alive()) return true;
        if (dynamic_cast<TGraphicControl*>(C)) W->update();
        return false;
      }
      case QEvent::FocusOut:
        // Graphic controls draw their focus marks themselves.
        if (dynamic_cast<TGraphicControl*>(C)) W->update();
        return false;
      case QEvent::ContextMenu: {
        auto* M = static_cast<QContextMenuEvent*>(Event);
        const TPoint Pos = M->reason() == QContextMenuEvent::Keyboard
                               ? TPoint{-1, -1}
                               : TPoint{M->pos().x(), M->pos().y()};
        bool Handled = false;
        Guarded([&] { ControlAccess::ContextPopup(*C, Pos, Handled); });
        return !Alive.Alive() || Handled;
      }
      case QEvent::ToolTip: {
        // Asked each time the mouse rests, so the text follows it from one part to the next.
        auto* H = static_cast<QHelpEvent*>(Event);
        std::string Text;
        if (C->EffectiveShowHint())
          Guarded([&] { Text = ControlAccess::HintAt(*C, TPoint{H->pos().x(), H->pos().y()}); });
        if (!Alive.Alive()) return true;
        if (!Text.empty())
          QToolTip::showText(H->globalPos(), PlainTooltip(Text), W);
        else
          QToolTip::hideText();
        return true;
      }
      case QEvent::Resize:
        // A window resized by the user; its position stays the one the program set, as
        // window managers report frame positions in their own ways.
        if (W->isWindow()) ControlAccess::TakeWindowSize(*C);
        return false;
      default: return false;
    }
  }
};

}  // namespace

void ForwardEvents(QWidget* Widget) {
  static ControlEventFilter* Filter = new ControlEventFilter;
  Widget->installEventFilter(Filter);
}

void PaintControl(QWidget* W, QPaintEvent* Event) {
  TControl* C = ControlAccess::FromWidget(W);
  if (!C) return;
  if (auto* G = dynamic_cast<TGraphicControl*>(C)) {
    const TComponentGuard Alive(G);
    Guarded([&] { ControlAccess::PreparePaint(*G); });
    if (!Alive.Alive()) return;  // a handler freed the control
  }
  QPainter Painter(W);
  Guarded([&] { ControlAccess::Paint(*C, Painter, Event->rect()); });
}

}  // namespace decor::platform
