/*
 * Drives controls as a user would and reads back what they show. Most input is built as Qt events
 * and sent straight to a widget, so the handlers have run when the call returns; accelerators go
 * through Qt's test keyboard instead, and MovePointer moves the real cursor. Keys go to the focus
 * widget of the target's window, which need not be the target, so a test sets the focus first.
 * What depends on the window system arrives later, and WaitUntil keeps events flowing until it
 * does. The modal hook is shared by the whole process and stays installed until it is replaced or
 * cleared.
 */
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>

#include "BitmapPrivate.h"
#include "ControlPrivate.h"
#include "Cursors.h"
#include "SystemPrivate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolTip>

namespace decor::platform {

// Grabs the control's rectangle out of its top-level window as the screen has it, so anything
// drawn over the control is in the picture too. The offset is relative to that window: a control
// at (10, 20) in a panel at (5, 5) is read from (15, 25).
TBitmap ScreenImage(TControl& Control) {
  const QWidget* W = ControlAccess::Widget(Control);
  const QWidget* Window = W->window();
  const QPoint At = W->mapTo(Window, QPoint(0, 0));
  QScreen* Display = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
  TBitmap Bitmap;
  BitmapAccess::TakeImage(
      Bitmap,
      Display->grabWindow(Window->winId(), At.x(), At.y(), W->width(), W->height()).toImage());
  return Bitmap;
}

namespace {

QWidget* WidgetOf(TControl& C) { return ControlAccess::Widget(C); }

// Carries over the three keyboard modifiers only; a mouse button in Shift, such as ssLeft, is left
// for the caller to handle.
Qt::KeyboardModifiers ModifiersFrom(TShiftState Shift) {
  Qt::KeyboardModifiers M;
  if (Shift.Contains(ssShift)) M |= Qt::ShiftModifier;
  if (Shift.Contains(ssAlt)) M |= Qt::AltModifier;
  if (Shift.Contains(ssCtrl)) M |= Qt::ControlModifier;
  return M;
}

// Button is the one that changed and Buttons are those held afterwards: a left press passes left
// for both, its release passes left and none, and a move passes none and whatever is held.
void SendMouse(QWidget* W, QEvent::Type Type, QPoint P, Qt::MouseButton Button,
               Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
  QMouseEvent Event(Type, QPointF(P), QPointF(W->mapToGlobal(P)), Button, Buttons, Modifiers);
  QApplication::sendEvent(W, &Event);
}

void ClickWidget(QWidget* W, QPoint P) {
  // A press from the window system focuses the innermost widget that takes the focus on a
  // click; sent events skip that step, so it is taken here.
  for (QWidget* F = W; F; F = F->parentWidget()) {
    // The policy is a set of bits: StrongFocus contains ClickFocus and passes, while TabFocus and
    // NoFocus do not, and the walk goes on to the parent.
    if (F->isEnabled() && F->focusPolicy() & Qt::ClickFocus) {
      F->setFocus(Qt::MouseFocusReason);
      break;
    }
    // The window itself has been tried by now. Going further would let a click in a dialog move
    // the focus in the window that owns it.
    if (F->isWindow()) break;
  }
  SendMouse(W, QEvent::MouseButtonPress, P, Qt::LeftButton, Qt::LeftButton, {});
  SendMouse(W, QEvent::MouseButtonRelease, P, Qt::LeftButton, Qt::NoButton, {});
}

// The widget that receives keys in Target's window, which becomes the active window as it
// would under the user's hands (shortcuts only reach the active window).
QWidget* KeyTarget(TControl& Target) {
  QWidget* Window = WidgetOf(Target)->window();
  if (QApplication::activeWindow() != Window) {
    // Activation takes effect through events, so they are processed before the focus is read.
    Window->activateWindow();
    QCoreApplication::processEvents();
  }
  // A window remembers its focus widget even while it is not active. With none, the window itself
  // takes the keys.
  QWidget* Focus = Window->focusWidget();
  return Focus ? Focus : Window;
}

// Press and release both go to W, even when the press moves the focus elsewhere.
void SendKey(QWidget* W, int Key, Qt::KeyboardModifiers Modifiers, const QString& Text) {
  QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Text);
  QApplication::sendEvent(W, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, Text);
  QApplication::sendEvent(W, &Release);
}

// Deletes the tooltip windows now, instead of after the fading delay of a hidden tooltip.
void CloseTooltips() {
  // The tooltip class is private to Qt, so its windows can only be recognised by class name.
  for (QWidget* W : QApplication::allWidgets())
    if (W->inherits("QTipLabel")) delete W;
}

// The text of the tooltip on the screen as the user reads it: tooltips are set as escaped
// plain text.
std::string ReadableTooltip() {
  // Loading the text as HTML and reading it back as plain text undoes the escaping: "a &lt; b"
  // comes out as "a < b".
  QTextDocument Document;
  Document.setHtml(QToolTip::text());
  return Document.toPlainText().toStdString();
}

// Hands each form shown modally to the hook once its nested loop runs: a modal form's window
// is shown right before the loop starts, so a call queued then runs inside the loop.
struct TModalWatcher : QObject {
  std::function<void(TForm&)> Hook;

  // Installed on the application, this sees the events of all its objects, so it returns false
  // throughout to let them go on to their receivers.
  bool eventFilter(QObject* Object, QEvent* Event) override {
    if (Event->type() != QEvent::Show) return false;
    auto* Form = dynamic_cast<TForm*>(ControlAccess::FromWidget(Object));
    if (!Form || !Form->Modal()) return false;
    // The form's widget is the timer's context, so the call is dropped if the widget is destroyed
    // first. The hook is tested when the timer fires because it may have been cleared since.
    QTimer::singleShot(0, static_cast<QWidget*>(Object), [this, Form] {
      if (Hook) Hook(*Form);
    });
    return false;
  }
};

// Created on first use and never deleted, so the filter stays valid while the program shuts down.
TModalWatcher& ModalWatcher() {
  static TModalWatcher* Watcher = new TModalWatcher;
  return *Watcher;
}

}  // namespace

// The event goes to the control's own widget, not to a child under the point. With ssLeft in Shift
// it is a drag; other buttons are not reported as held.
void SimulateMouseMove(TControl& Control, int X, int Y, TShiftState Shift) {
  QWidget* W = WidgetOf(Control);
  const Qt::MouseButtons Buttons = Shift.Contains(ssLeft) ? Qt::LeftButton : Qt::NoButton;
  SendMouse(W, QEvent::MouseMove, QPoint(X, Y), Qt::NoButton, Buttons, ModifiersFrom(Shift));
}

// Reports the pointer at the control's top left corner; the real cursor stays where it is.
void SimulateMouseEnter(TControl& Control) {
  QWidget* W = WidgetOf(Control);
  QEnterEvent Event(QPointF(0, 0), QPointF(0, 0), QPointF(W->mapToGlobal(QPoint(0, 0))));
  QApplication::sendEvent(W, &Event);
}

void SimulateMouseLeave(TControl& Control) {
  QEvent Event(QEvent::Leave);
  QApplication::sendEvent(WidgetOf(Control), &Event);
}

// The click lands on the innermost child at the point, as a real one would, with the point
// converted to that child's coordinates: for a direct child at (30, 10), a click at (35, 12)
// becomes (5, 2).
void SimulateClick(TControl& Control, int X, int Y) {
  QWidget* W = WidgetOf(Control);
  QPoint P(X, Y);
  if (QWidget* Inner = W->childAt(P)) {
    P = Inner->mapFrom(W, P);
    W = Inner;
  }
  ClickWidget(W, P);
}

void SimulateKey(TControl& Target, TKey Key, TShiftState Shift) {
  const Qt::KeyboardModifiers Modifiers = ModifiersFrom(Shift);
  const auto Send = [&](int QtKey, const QString& Text) {
    // Modifiers other than Shift make a key that types nothing.
    SendKey(KeyTarget(Target), QtKey, Modifiers,
            Modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString() : Text);
  };
  switch (Key) {
    case vkReturn: Send(Qt::Key_Return, "\r"); break;
    case vkEscape: Send(Qt::Key_Escape, QString(QChar(27))); break;
    // Qt reports Shift+Tab as a key of its own, Backtab, so sending Tab with the Shift modifier
    // would not look like the real key.
    case vkTab: Send(Shift.Contains(ssShift) ? Qt::Key_Backtab : Qt::Key_Tab, "\t"); break;
    case vkSpace: Send(Qt::Key_Space, " "); break;
    case vkUp: Send(Qt::Key_Up, {}); break;
    case vkDown: Send(Qt::Key_Down, {}); break;
    case vkLeft: Send(Qt::Key_Left, {}); break;
    case vkRight: Send(Qt::Key_Right, {}); break;
    case vkDelete: Send(Qt::Key_Delete, {}); break;
  }
}

// The letter is lowered, so 'F' and 'f' press the same key. The cast to unsigned char is needed
// because tolower is undefined for negative values.
void SimulateAltKey(TControl& Target, char Letter) {
  // Accelerators are shortcuts: Qt's test keyboard offers the key to the shortcut map first,
  // as the window system's key path does, and delivers it as a key press only when no
  // shortcut took it.
  QTest::keyClick(KeyTarget(Target), static_cast<char>(std::tolower(static_cast<unsigned char>(Letter))),
                  Qt::AltModifier);
}

// The receiver is looked up once, so the whole text goes to it even if a key moves the focus. Each
// event carries one UTF-16 unit as its text and key code 0, so handlers that look for a particular
// key do not react.
void SimulateTyping(TControl& Target, const std::string& Text) {
  QWidget* W = KeyTarget(Target);
  for (const QChar Ch : QString::fromStdString(Text)) SendKey(W, 0, {}, QString(Ch));
}

// The focus is set first because KeyTarget returns the focus widget, not Editor. Ctrl+A then
// selects everything, which is what makes the single Delete clear it all.
void SimulateClearText(TWinControl& Editor) {
  Editor.SetFocus();
  QWidget* W = KeyTarget(Editor);
  SendKey(W, Qt::Key_A, Qt::ControlModifier, QString());
  SendKey(W, Qt::Key_Delete, {}, QString());
}

void SimulateComboPick(TComboBox& Combo, int Index) {
  auto* W = static_cast<QComboBox*>(WidgetOf(Combo));
  // Checked before the popup opens, so a bad index leaves the combo box closed.
  if (Index < 0 || Index >= W->count())
    throw EInvalidOperation("No item " + std::to_string(Index) + " in combo box " + Combo.Name());
  // The list must be on screen before its row is located, since the click goes to the middle of
  // that row. Item views take mouse input through their viewport, hence the receiver.
  W->showPopup();
  QAbstractItemView* List = W->view();
  ClickWidget(List->viewport(), List->visualRect(List->model()->index(Index, 0)).center());
}

// A sent right click does not bring about a context menu request, so the request is sent
// separately after it. Unlike SimulateClick, this neither looks for a child under the point nor
// moves the focus.
void SimulateContextClick(TControl& Control, int X, int Y) {
  QWidget* W = WidgetOf(Control);
  const QPoint P(X, Y);
  SendMouse(W, QEvent::MouseButtonPress, P, Qt::RightButton, Qt::RightButton, {});
  SendMouse(W, QEvent::MouseButtonRelease, P, Qt::RightButton, Qt::NoButton, {});
  QContextMenuEvent Request(QContextMenuEvent::Mouse, P, W->mapToGlobal(P));
  QApplication::sendEvent(W, &Request);
}

void SimulateClickItem(TRadioGroup& Group, int Index) {
  // Index counts direct child buttons only, so buttons nested deeper do not shift it.
  const auto Buttons = WidgetOf(Group)->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
  if (Index < 0 || Index >= Buttons.size())
    throw EInvalidOperation("No item " + std::to_string(Index) + " in radio group " + Group.Name());
  QAbstractButton* B = Buttons[Index];
  ClickWidget(B, B->rect().center());
}

// Only the close event is sent, without QWidget::close, so what becomes of the window is up to the
// form's handling of it.
void SimulateCloseBox(TForm& Form) {
  QWidget* W = WidgetOf(Form);
  QCloseEvent Event;
  QApplication::sendEvent(W, &Event);
}

void SetBeepHook(std::function<void(unsigned Type)> Hook) { BeepHook() = std::move(Hook); }

std::string DisplayedHint(TControl& Control) {
  // A hidden tooltip lingers for a moment; closing every tooltip window first leaves a
  // visible one only when this request showed it.
  CloseTooltips();
  QWidget* W = WidgetOf(Control);
  QHelpEvent Event(QEvent::ToolTip, QPoint(1, 1), W->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(W, &Event);
  if (!QToolTip::isVisible()) return {};
  const std::string Shown = ReadableTooltip();
  CloseTooltips();
  return Shown;
}

namespace {

// The visible tooltip window, or null.
QWidget* ShownTooltip() {
  if (!QToolTip::isVisible()) return nullptr;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->inherits("QTipLabel") && W->isVisible()) return W;
  return nullptr;
}

// What the screen shows in Area; a null image when the platform cannot read it.
QImage ScreenArea(const QRect& Area) {
  // Window 0 stands for the whole screen. A failed or clipped grab, or one in scaled device
  // pixels, differs in size from Area and gives a null image.
  const QPixmap Shot =
      QGuiApplication::primaryScreen()->grabWindow(0, Area.x(), Area.y(), Area.width(), Area.height());
  if (Shot.size() != Area.size()) return {};
  // One fixed pixel format lets two images be compared without differences in alpha or storage.
  return Shot.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TShownHint ShownHint() {
  QWidget* W = ShownTooltip();
  if (!W) return {};
  const QRect R = W->geometry();
  TShownHint Shown{ReadableTooltip(), Bounds(R.x(), R.y(), R.width(), R.height()), {}};
  // The widget is rendered afresh rather than read from the screen, so windows covering it do not
  // show.
  BitmapAccess::TakeImage(Shown.Image, W->grab().toImage());
  return Shown;
}

// A tooltip counts as shown once the screen pixels equal its own rendering, so one still fading in
// is waited for. If the screen cannot be read the two never match, and the wait ends in an empty
// hint.
TShownHint WaitForHint(double Seconds) {
  const bool OnScreen = WaitUntil(
      [] {
        QWidget* W = ShownTooltip();
        return W && ScreenArea(W->geometry()) ==
                        W->grab().toImage().convertToFormat(QImage::Format_RGB32);
      },
      Seconds);
  return OnScreen ? ShownHint() : TShownHint{};
}

// Moves the real cursor, so the resulting mouse events come from the window system and need
// ProcessEvents or WaitUntil to arrive.
void MovePointer(TControl& Control, int X, int Y) {
  QWidget* W = WidgetOf(Control);
  QCursor::setPos(W->screen(), W->mapToGlobal(QPoint(X, Y)));
}

TBitmap DesktopImage(const TRect& Area) {
  const QImage Shot = ScreenArea(QRect(Area.Left, Area.Top, Area.Width(), Area.Height()));
  if (Shot.isNull())
    throw EInvalidOperation("The screen cannot be read at " + std::to_string(Area.Left) + "," +
                            std::to_string(Area.Top) + " size " + std::to_string(Area.Width()) +
                            "x" + std::to_string(Area.Height()) + " on platform " +
                            QGuiApplication::platformName().toStdString());
  TBitmap Bitmap;
  BitmapAccess::TakeImage(Bitmap, std::move(Shot));
  return Bitmap;
}

// Events are processed before each test, and the condition is tested at least once, even with zero
// Seconds. Testing it ahead of the clock means a condition that comes true just at the limit still
// counts.
bool WaitUntil(const std::function<bool()>& Condition, double Seconds) {
  QElapsedTimer Clock;
  Clock.start();
  // Whole milliseconds: 0.25 seconds gives 250.
  const auto Limit = static_cast<qint64>(Seconds * 1000);
  for (;;) {
    ProcessEvents();
    if (Condition()) return true;
    if (Clock.elapsed() >= Limit) return false;
    QThread::msleep(10);
  }
}

// An override cursor applies to the whole application and hides the widget's own, so it is asked
// first. A widget without a cursor reports the one it inherits from its parent.
TCursor DisplayedCursor(TControl& Control) {
  if (const QCursor* Override = QGuiApplication::overrideCursor())
    return FromQtCursor(Override->shape());
  return FromQtCursor(WidgetOf(Control)->cursor().shape());
}

// Installing the same filter again does not make it run twice, so one hook can directly replace
// another. The application object must already exist.
void SetModalHook(std::function<void(TForm& Form)> Hook) {
  if (Hook) {
    ModalWatcher().Hook = std::move(Hook);
    QCoreApplication::instance()->installEventFilter(&ModalWatcher());
  } else {
    QCoreApplication::instance()->removeEventFilter(&ModalWatcher());
    ModalWatcher().Hook = nullptr;
  }
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Notes the bounding rectangle of each paint event and lets the painting go on. Right and bottom
// are exclusive: x 10 with width 5 gives 15, where QRect::right() would say 14.
struct TRepaintRecorder::TFilter : QObject {
  explicit TFilter(TRepaintRecorder& ARecorder) : Recorder(ARecorder) {}
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) {
      const QRect R = static_cast<QPaintEvent*>(Event)->rect();
      Recorder.Areas.push_back(TRect{R.x(), R.y(), R.x() + R.width(), R.y() + R.height()});
    }
    return false;
  }
  TRepaintRecorder& Recorder;
};

TRepaintRecorder::TRepaintRecorder(TControl& Control) : FFilter(std::make_unique<TFilter>(*this)) {
  ControlAccess::Widget(Control)->installEventFilter(FFilter.get());
}

// Defined here, where TFilter is complete, so that unique_ptr can delete it. Destroying the filter
// also takes it off the widget.
TRepaintRecorder::~TRepaintRecorder() = default;

}  // namespace decor::platform
