#pragma once
// Platform-internal glue between controls and the Qt widgets behind them.

#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <QCursor>
#include <QLabel>
#include <QWidget>

#include <vector>

namespace decor::platform {

// The state of a control (TControl's private side, which the platform's own code shares).
struct TControl::Impl {
  QWidget* FWidget = nullptr;
  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  TFont FFont;
  bool FParentFont = true;
  bool FApplyingParentFont = false;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  std::string FCaption;
};

// Marks the widget of a control that paints itself, whatever Qt class the widget is.
class PaintsControl {
 public:
  virtual ~PaintsControl() = default;
};
// Paints the control that W stands for.
void PaintControl(QWidget* W, QPaintEvent* Event);

// The widget of a control that paints itself (graphic controls, plain containers, forms).
class ControlWidget : public QWidget, public PaintsControl {
 public:
  explicit ControlWidget(QWidget* Parent = nullptr) : QWidget(Parent) {}

 protected:
  void paintEvent(QPaintEvent* Event) override { PaintControl(this, Event); }
};

// The widget of a label: a Qt label to the desktop (so the control a label names finds it as
// its label), drawn as the other controls that paint themselves. It never holds Qt's text.
class LabelWidget : public QLabel, public PaintsControl {
 protected:
  void paintEvent(QPaintEvent* Event) override { PaintControl(this, Event); }
};

// What the platform keeps for each widget that stands for a control.
struct TWidgetLink {
  TControl* Control = nullptr;
  // The left button went down on the widget and has not come up yet (a click in progress).
  bool LeftPressed = false;
};

struct ControlAccess {
  static QWidget* Widget(const TControl& C) { return C.FImpl->FWidget; }
  // The link of a widget that stands for a control, or nullptr.
  static TWidgetLink* Link(const QObject* W);
  // The control a widget stands for, or nullptr.
  static TControl* FromWidget(const QObject* W);
  // The control that a focused widget belongs to (it may be a part of the control, such as
  // a combo box's edit field), or nullptr.
  static TControl* FromFocus(const QWidget* Focus);
  // Links a widget to its control and installs the event forwarding; the control owns it.
  static void Attach(TControl& C, QWidget* W);
  // Ends the link of a control's widget, before the control goes.
  static void Detach(const TControl& C);
  // Parent's children in tab order (tab stops without a window first, then by TabOrder).
  static std::vector<TControl*> ChildrenInTabOrder(const TWinControl& Parent) {
    return Parent.ChildrenInTabOrder();
  }
  // Whether any control still has its widget.
  static bool AnyAlive();
  // A graphic control's preparation for the paint that follows.
  static void PreparePaint(TGraphicControl& C) { C.PreparePaint(); }
  // Paints a control's own content (graphic controls and plain containers).
  static void Paint(TControl& C, QPainter& Painter, const QRect& Area);
  // The control's own handling of a key and of a context menu request.
  static void KeyDown(TControl& C, TKeyCode& Key, TShiftState Shift) { C.KeyDown(Key, Shift); }
  static void TabEntered(TControl& C, bool Backward) { C.TabEntered(Backward); }
  // Focuses C as the next (or, Backward, the previous) stop of the tab order, and tells it so.
  static void TabInto(TControl& C, bool Backward);
  // Focuses C as a label's accelerator does: the focus is shown, an edit field selects its text.
  static void FocusByShortcut(TControl& C);
  // Whether TabInto is moving the focus now.
  static bool TabbingInto();
  static std::string HintAt(TControl& C, const TPoint& Pos) { return C.HintAt(Pos); }
  static void ContextPopup(TControl& C, const TPoint& Pos, bool& Handled) {
    C.ContextPopup(Pos, Handled);
  }
  // Gives the widget the control's colours as they resolve now, and repaints it.
  static void RefreshColors(TControl& C);
  // Takes the size of a window that the user or the window manager resized.
  static void TakeWindowSize(TControl& C);
};

// Hands the input events of Widget to its control (ControlEvents.cpp).
void ForwardEvents(QWidget* Widget);

// A text field (edit, memo) that no label names is called by the caption of the group box it
// sits in, as Qt calls a field in a group box; called when its parent or the caption changes.
void NameByGroupBox(TControl& Field);
// Set on a field's widget while its name is its group box's (a label naming it replaces it).
inline constexpr char NamedByGroupBox[] = "decorlabel-named-by-group-box";

// Runs Handler, handing any exception to the application's exception handling: exceptions
// never escape a Qt event handler.
template <class F>
void Guarded(F&& Handler);

// How many of our handlers are running inside Qt's event delivery. A control freed meanwhile
// hands its widget to Qt for deletion once the delivery has returned, as Qt goes on touching
// the receiver of an event after its handlers.
int& HandlerDepth();

void HandleEventException(const std::exception& E);
void HandleUnknownEventException();

template <class F>
void Guarded(F&& Handler) {
  struct TDepth {
    TDepth() { ++HandlerDepth(); }
    ~TDepth() { --HandlerDepth(); }
  } Depth;
  try {
    Handler();
  } catch (const std::exception& E) {
    HandleEventException(E);
  } catch (...) {
    HandleUnknownEventException();
  }
}

}  // namespace decor::platform
