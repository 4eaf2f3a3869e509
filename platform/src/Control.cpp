/*
 * Binds each control to a Qt widget that it owns. Setters store a value in the control and push it
 * on to the widget, while one shared event filter turns the widget's events into calls on the
 * control. The way back from widget to control is a pointer kept in a widget property, which the
 * destructor clears so that late events find nothing. Font, colour and hint display follow the
 * parent until they are set directly. A control without a parent stays hidden; joining one applies
 * its geometry, inherited looks, visibility and alignment, in that order.
 */
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Control.h>
#include <DecorLabel/platform/WinControl.h>

#include "CanvasPrivate.h"
#include "ControlPrivate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace decor::platform {

namespace {

// Widget property that holds the control's address: written by Attach, read by FromWidget, emptied
// by the destructor.
constexpr const char* ControlProperty = "decorControl";

// Buttons are those held down at the event. Qt leaves the button just let go out of a release
// event, so MouseUp gets a left release without ssLeft.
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
  // Escaping comes first, as it would otherwise also escape the break tags inserted below.
  QString Text = QString::fromStdString(Hint).toHtmlEscaped();
  // Pairs are folded before single carriage returns, or one CR LF line end would give two breaks.
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
  return QStringLiteral("<p style='white-space:pre'>") + Text + QStringLiteral("</p>");
}

// Forwards the input events of every control's widget to the control.
class ControlEventFilter : public QObject {
 public:
  // Returning true keeps an event from the widget, false lets it through. An object without a
  // control, such as a widget whose control is already destroyed, keeps Qt's normal handling.
  bool eventFilter(QObject* Object, QEvent* Event) override {
    TControl* C = ControlAccess::FromWidget(Object);
    if (!C) return false;
    auto* W = static_cast<QWidget*>(Object);
    // A handler may free its control; the event then ends here, unseen by the widget.
    const TComponentGuard Alive(C);
    switch (Event->type()) {
      case QEvent::Enter:
        Guarded([&] { C->MouseEnter(); });
        return !Alive.Alive();
      case QEvent::Leave:
        Guarded([&] { C->MouseLeave(); });
        return !Alive.Alive();
      case QEvent::MouseMove: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        Guarded([&] { C->MouseMove(ShiftFrom(M->modifiers(), M->buttons()), P.x(), P.y()); });
        return !Alive.Alive();
      }
      case QEvent::MouseButtonPress: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        // Remembered on the widget, so that a release counts as a click only after a left press on
        // the same widget.
        if (M->button() == Qt::LeftButton) W->setProperty("decorPressed", true);
        Guarded([&] {
          C->MouseDown(ButtonFrom(M->button()), ShiftFrom(M->modifiers(), M->buttons()), P.x(), P.y());
        });
        return !Alive.Alive();
      }
      // MouseUp runs before Click. A click needs an earlier left press and a release inside the
      // widget; dragging out before letting go gives MouseUp alone.
      case QEvent::MouseButtonRelease: {
        auto* M = static_cast<QMouseEvent*>(Event);
        const QPoint P = M->position().toPoint();
        const bool Pressed = W->property("decorPressed").toBool();
        // Reset before any handler runs, because W may be gone afterwards.
        if (M->button() == Qt::LeftButton) W->setProperty("decorPressed", false);
        Guarded([&] {
          C->MouseUp(ButtonFrom(M->button()), ShiftFrom(M->modifiers(), M->buttons()), P.x(), P.y());
        });
        // Both C and W may be dangling here, so the click test below must not be reached.
        if (!Alive.Alive()) return true;
        // Widgets with a click of their own (buttons) report it themselves.
        if (Pressed && M->button() == Qt::LeftButton && W->rect().contains(P) &&
            dynamic_cast<ControlWidget*>(W))
          Guarded([&] { C->Click(); });
        return !Alive.Alive();
      }
      case QEvent::KeyPress: {
        auto* K = static_cast<QKeyEvent*>(Event);
        TKeyCode Key = KeyCodeFrom(K->key());
        // Keys without a code go straight to the widget, and KeyDown is not called.
        if (!Key) return false;
        // Shift+Tab arrives as a back-tab key, whatever the modifiers say.
        TShiftState Shift = ShiftFrom(K->modifiers(), Qt::NoButton);
        if (K->key() == Qt::Key_Backtab) Shift.Include(ssShift);
        Guarded([&] { ControlAccess::KeyDown(*C, Key, Shift); });
        // Key was not zero before the call, so zero means that it was cleared on the way. The
        // widget then never sees the key: a cleared VK_TAB, for instance, does not move the focus.
        return !Alive.Alive() || Key == 0;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        // Graphic controls draw their focus marks themselves.
        if (dynamic_cast<TGraphicControl*>(C)) W->update();
        return false;
      case QEvent::ContextMenu: {
        auto* M = static_cast<QContextMenuEvent*>(Event);
        // A menu asked for by keyboard has no mouse position, which (-1, -1) signals; otherwise
        // the position is relative to the widget.
        const TPoint Pos = M->reason() == QContextMenuEvent::Keyboard ? TPoint{-1, -1}
                                                                       : TPoint{M->pos().x(), M->pos().y()};
        bool Handled = false;
        Guarded([&] { ControlAccess::ContextPopup(*C, Pos, Handled); });
        return !Alive.Alive() || Handled;
      }
      case QEvent::ToolTip: {
        auto* H = static_cast<QHelpEvent*>(Event);
        // Worked out anew at each request, so a changed hint or ShowHint setting counts from the
        // next tooltip on.
        TooltipShown() = C->EffectiveShowHint() && !C->Hint().empty();
        if (TooltipShown())
          QToolTip::showText(H->globalPos(), PlainTooltip(C->Hint()), W);
        else
          QToolTip::hideText();
        // Handled in both cases, so Qt's own tooltip processing for the widget does not run.
        return true;
      }
      case QEvent::Resize:
        // A window resized by the user; its position stays the one the program set, as
        // window managers report frame positions in their own ways.
        if (W->isWindow()) ControlAccess::TakeWindowSize(*C);
        return false;
      default:
        return false;
    }
  }
};

// One filter without state serves all widgets. It is not deleted, so widgets destroyed late during
// exit can still refer to it.
ControlEventFilter& EventFilter() {
  static ControlEventFilter* Filter = new ControlEventFilter;
  return *Filter;
}

}  // namespace

// Outcome of the latest tooltip request: true if a hint was put up, false if there was none to
// show.
bool& TooltipShown() {
  static bool Shown = false;
  return Shown;
}

// Above zero, the control's destructor postpones deleting its widget.
int& HandlerDepth() {
  static int Depth = 0;
  return Depth;
}

void HandleEventException(const std::exception& E) { Application.HandleException(E); }

// For thrown values that are not a std::exception and so carry no message to pass on.
void HandleUnknownEventException() {
  Application.HandleException(Exception("Unknown exception in an event handler"));
}

Qt::CursorShape ToQtCursor(TCursor Cursor) {
  switch (Cursor) {
    case crIBeam: return Qt::IBeamCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// Does nothing once the control is destroyed, as its widget may live on for a while until
// deleteLater takes effect. The painter is declared outside the guarded call, so it outlives the
// canvas binding made in Paint.
void ControlWidget::paintEvent(QPaintEvent*) {
  TControl* C = ControlAccess::FromWidget(this);
  if (!C) return;
  QPainter Painter(this);
  Guarded([&] { ControlAccess::Paint(*C, Painter); });
}

// The property must hold a TControl pointer exactly, as Attach stores it: the cast from void*
// cannot adjust a pointer of another type. An unset or cleared property gives null.
TControl* ControlAccess::FromWidget(const QObject* W) {
  if (!W) return nullptr;
  return static_cast<TControl*>(W->property(ControlProperty).value<void*>());
}

// The focus may be on an inner widget that has no control of its own, so the search climbs to the
// nearest ancestor with one. Null if there is none.
TControl* ControlAccess::FromFocus(const QWidget* Focus) {
  for (const QWidget* W = Focus; W; W = W->parentWidget())
    if (TControl* C = FromWidget(W)) return C;
  return nullptr;
}

void ControlAccess::Attach(TControl& C, QWidget* W) {
  W->setProperty(ControlProperty, QVariant::fromValue<void*>(&C));
  W->installEventFilter(&EventFilter());
  // Without tracking, Qt reports mouse moves only while a button is held.
  W->setMouseTracking(true);
}

void ControlAccess::Paint(TControl& C, QPainter& Painter) {
  if (auto* G = dynamic_cast<TGraphicControl*>(&C)) {
    // The canvas has a painter only while this binding lives; outside it, drawing calls do
    // nothing. The previous painter comes back even if Paint throws.
    TCanvasBinding Binding(G->FCanvas, Painter);
    G->Paint();
    return;
  }
  // Plain containers and forms show their colour.
  Painter.fillRect(QRect(0, 0, C.FWidget->width(), C.FWidget->height()), ToQColor(C.Color()));
}

// Derives the palette again from the stored colours, for when the same TColor now yields another
// RGB value. Unlike SetColor, it leaves FParentColor as it is.
void ControlAccess::RefreshColors(TControl& C) {
  C.ApplyColor();
  C.ApplyFont();
  C.Invalidate();
}

// Inverse of ApplyGeometry for windows. With an outer width of 300 and a client width of 290, a
// widget now 390 wide gives 300 - 290 + 390 = 400.
void ControlAccess::TakeWindowSize(TControl& C) {
  // Only the client area is the widget's; the frame around it keeps its size.
  const int NewWidth = C.FWidth - C.ClientWidth() + C.FWidget->width();
  const int NewHeight = C.FHeight - C.ClientHeight() + C.FWidget->height();
  // A resize made by ApplyGeometry arrives here with the fields already up to date and ends, so
  // Resized is not called a second time.
  if (NewWidth == C.FWidth && NewHeight == C.FHeight) return;
  C.FWidth = NewWidth;
  C.FHeight = NewHeight;
  C.Resized();
}

TControl::TControl(TComponent* AOwner) : TControl(AOwner, new ControlWidget) {}

// Takes ownership of Widget, which the destructor deletes.
TControl::TControl(TComponent* AOwner, QWidget* Widget)
    : TComponent(AOwner), FWidget(Widget), FColor(clBtnFace) {
  ControlAccess::Attach(*this, FWidget);
  // A Qt widget without a parent would show up as a window of its own, so it waits for SetParent.
  FWidget->hide();
  FFont.OnChange = [this](TObject*) {
    // A direct change of the font ends following the parent's; a change copied from the parent,
    // marked by the flag, does not.
    if (!FApplyingParentFont) FParentFont = false;
    ApplyFont();
    FontChanged();
  };
  ApplyFont();
}

TControl::~TControl() {
  if (FParent) FParent->RemoveControl(this);
  FParent = nullptr;
  FWidget->setProperty(ControlProperty, QVariant());
  // The widget may be in the middle of delivering the event whose handler frees this control, so
  // deletion is left to the event loop. Without an application object there is no loop to do it.
  if (HandlerDepth() > 0 && QCoreApplication::instance()) {
    FWidget->hide();
    FWidget->deleteLater();
  } else {
    delete FWidget;
  }
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot be its own parent: " + Name());
  if (FParent) FParent->RemoveControl(this);
  FParent = AParent;
  if (FParent) {
    // Comes before ApplyGeometry, since the position is relative to the new parent and a widget
    // with a parent is no longer a window. Qt also hides a widget when its parent changes, hence
    // the setVisible below.
    FWidget->setParent(FParent->FWidget);
    FParent->InsertControl(this);
    ApplyGeometry();
    // Both calls read FParent and do nothing while it is null, so it has to be set by now.
    ParentFontChanged();
    ParentColorChanged();
    FWidget->setVisible(FVisible);
    if (FAlign != alNone) FParent->AlignControls();
  } else {
    FWidget->hide();
    FWidget->setParent(nullptr);
  }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  // Unchanged bounds neither call Resized nor make the parent align its controls again.
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  ApplyGeometry();
  if (SizeChanged) Resized();
  if (FParent && FAlign != alNone) FParent->AlignControls();
}

// Qt's resize leaves out a window's frame, so a window gets its client size, while a child widget
// gets the full bounds.
void TControl::ApplyGeometry() {
  if (FWidget->isWindow()) {
    FWidget->move(FLeft, FTop);
    FWidget->resize(ClientWidth(), ClientHeight());
  } else {
    FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
  }
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  FAlign = Value;
  // Needed for alNone too, as the other controls may have to take up the space given back.
  if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool Value) {
  FVisible = Value;
  // Without a parent the value is only stored; SetParent applies it later.
  if (FParent) FWidget->setVisible(Value);
  if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  // Qt disables child widgets along with this one, while their controls keep their own FEnabled.
  FWidget->setEnabled(Value);
  EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetColor(TColor Value) {
  FColor = Value;
  // Even setting the colour it already has detaches the control from its parent's colour.
  FParentColor = false;
  ColorChanged();
}

void TControl::SetParentColor(bool Value) {
  FParentColor = Value;
  if (Value) ParentColorChanged();
}

void TControl::ColorChanged() {
  ApplyColor();
  Invalidate();
}

// Edits a copy of the current palette, so the text colours set by ApplyFont survive.
void TControl::ApplyColor() {
  QPalette P = FWidget->palette();
  P.setColor(QPalette::Window, ToQColor(FColor));
  P.setColor(QPalette::Base, ToQColor(FColor));
  FWidget->setPalette(P);
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  // Written directly, because SetColor would clear FParentColor and stop the following.
  FColor = FParent->Color();
  ColorChanged();
}

void TControl::SetParentFont(bool Value) {
  FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  // Assign triggers FFont.OnChange, which would clear FParentFont without this flag.
  FApplyingParentFont = true;
  FFont.Assign(FParent->Font());
  FApplyingParentFont = false;
}

// A QFont has no colour, so the font's colour goes into the palette's text roles.
void TControl::ApplyFont() {
  FWidget->setFont(ToQFont(FFont));
  QPalette P = FWidget->palette();
  const QColor Text = ToQColor(FFont.Color());
  P.setColor(QPalette::WindowText, Text);
  P.setColor(QPalette::Text, Text);
  P.setColor(QPalette::ButtonText, Text);
  FWidget->setPalette(P);
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetHint(const std::string& Value) { FHint = Value; }

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  FParentShowHint = false;
}

void TControl::SetParentShowHint(bool Value) { FParentShowHint = Value; }

// Climbs until a control does not follow its parent or has none, and takes that one's FShowHint.
// The control's own value is ignored while it follows.
bool TControl::EffectiveShowHint() const {
  if (FParentShowHint && FParent) return FParent->EffectiveShowHint();
  return FShowHint;
}

void TControl::SetCursor(TCursor Value) {
  FCursor = Value;
  FWidget->setCursor(ToQtCursor(Value));
}

void TControl::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  TextChanged();
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
  const QPoint Global = FWidget->mapToGlobal(QPoint(Point.X, Point.Y));
  return {Global.x(), Global.y()};
}

// Only schedules a paint, and Qt merges repeated requests; Repaint paints a visible widget before
// it returns.
void TControl::Invalidate() { FWidget->update(); }

void TControl::Repaint() { FWidget->repaint(); }

namespace {

// A window just shown can paint only once the window system has exposed it, which it reports
// through the event queue. Waits for that (a second at most), leaving user input queued.
void WaitUntilExposed(QWidget* Window) {
  const QWindow* Handle = Window->windowHandle();
  if (!Handle || Handle->isExposed()) return;
  QElapsedTimer Waited;
  Waited.start();
  while (!Handle->isExposed() && Waited.elapsed() < 1000) {
    // Handles events for up to 20 ms, but returns early when none are left; the short sleep then
    // keeps the loop from spinning.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (!Handle->isExposed()) QThread::msleep(1);
  }
}

}  // namespace

void TControl::Update() {
  QWidget* Window = FWidget->window();
  if (!Window->isVisible()) return;
  WaitUntilExposed(Window);
  // Widgets paint through their window's pending update request; deliver it now.
  QCoreApplication::sendPostedEvents(Window, QEvent::UpdateRequest);
}

void TControl::BringToFront() { FWidget->raise(); }

// This and the mouse methods below touch no member after the handler returns, as it may have freed
// the control.
void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

}  // namespace decor::platform
