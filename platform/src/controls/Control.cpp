/*
 * Gives each control its behaviour on top of a Qt widget that it owns. State lives in Impl;
 * setters store a value there, push it to the widget where it shows and, where layout depends on
 * it, have the parent align its children again. One map leads from a widget back to its control,
 * which is how the event filter and the paint code find whom to call; the constructor adds the
 * link and the destructor removes it. The widget starts hidden, SetParent places it in the
 * parent's widget, and colour and font then follow the parent until the program sets its own.
 */
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "AccessibilityPrivate.h"
#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "Cursors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include <unordered_map>

namespace decor::platform {

namespace {

// The widgets that stand for controls. Never freed: widgets may go after static objects do.
std::unordered_map<const QObject*, TWidgetLink>& WidgetLinks() {
  static auto* Links = new std::unordered_map<const QObject*, TWidgetLink>;
  return *Links;
}

}  // namespace

TWidgetLink* ControlAccess::Link(const QObject* W) {
  const auto It = WidgetLinks().find(W);
  return It == WidgetLinks().end() ? nullptr : &It->second;
}

TControl* ControlAccess::FromWidget(const QObject* W) {
  const TWidgetLink* L = Link(W);
  return L ? L->Control : nullptr;
}

TControl* ControlAccess::FromFocus(const QWidget* Focus) {
  for (const QWidget* W = Focus; W; W = W->parentWidget())
    if (TControl* C = FromWidget(W)) return C;
  return nullptr;
}

void ControlAccess::Attach(TControl& C, QWidget* W) {
  WidgetLinks()[W] = TWidgetLink{&C, false};
  // A widget that Qt deletes takes its link along (its control would have ended it first).
  QObject::connect(W, &QObject::destroyed, [W] { WidgetLinks().erase(W); });
  ForwardEvents(W);
  // Without tracking, Qt reports moves only while a button is down, and hovering would not reach
  // MouseMove.
  W->setMouseTracking(true);
}

void ControlAccess::Detach(const TControl& C) { WidgetLinks().erase(C.FImpl->FWidget); }

bool ControlAccess::AnyAlive() { return !WidgetLinks().empty(); }

void ControlAccess::Paint(TControl& C, QPainter& Painter, const QRect& Area) {
  if (auto* G = dynamic_cast<TGraphicControl*>(&C)) {
    TCanvasBinding Binding(G->Canvas(), Painter, Area);
    G->Paint();
    return;
  }
  // Plain containers and forms show their colour.
  Painter.fillRect(QRect(0, 0, C.FImpl->FWidget->width(), C.FImpl->FWidget->height()),
                   ToQColor(C.Color()));
}

void ControlAccess::RefreshColors(TControl& C) {
  C.ApplyColor();
  C.ApplyFont();
  C.Invalidate();
}

void ControlAccess::TakeWindowSize(TControl& C) {
  // Only the client area is the widget's; the frame around it keeps its size.
  const int NewWidth = C.FImpl->FWidth - C.ClientWidth() + C.FImpl->FWidget->width();
  // With FHeight 300, ClientHeight 280 and a widget now 330 high, the frame's 20 stay and the new
  // height is 350.
  const int NewHeight = C.FImpl->FHeight - C.ClientHeight() + C.FImpl->FWidget->height();
  // A resize made by ApplyGeometry ends here: the fields already hold the new size, so Resized
  // does not run twice.
  if (NewWidth == C.FImpl->FWidth && NewHeight == C.FImpl->FHeight) return;
  C.FImpl->FWidth = NewWidth;
  C.FImpl->FHeight = NewHeight;
  C.Resized();
}

TControl::TControl(TComponent* AOwner) : TControl(AOwner, new ControlWidget) {}

TControl::TControl(TComponent* AOwner, QWidget* Widget)
    : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->FWidget = Widget;
  ControlAccess::Attach(*this, FImpl->FWidget);
  FImpl->FWidget->hide();
  FImpl->FFont.OnChange = [this](TObject*) {
    if (!FImpl->FApplyingParentFont) FImpl->FParentFont = false;
    ApplyFont();
    FontChanged();
  };
  ApplyFont();
}

TControl::~TControl() {
  if (FImpl->FParent) FImpl->FParent->RemoveControl(this);
  FImpl->FParent = nullptr;
  // Unlinked before the widget is hidden or deleted, so that events Qt sends meanwhile find no
  // control and the filter passes them by.
  ControlAccess::Detach(*this);
  // deleteLater needs an application whose event loop carries it out; with no handler running, or
  // no application, the widget is deleted at once.
  if (HandlerDepth() > 0 && QCoreApplication::instance()) {
    FImpl->FWidget->hide();
    FImpl->FWidget->deleteLater();
  } else {
    delete FImpl->FWidget;
  }
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FImpl->FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot be its own parent: " + Name());
  if (FImpl->FParent) FImpl->FParent->RemoveControl(this);
  FImpl->FParent = AParent;
  if (FImpl->FParent) {
    // Qt hides a widget and moves it to (0, 0) when its parent changes, so ApplyGeometry and
    // setVisible must come after this call.
    FImpl->FWidget->setParent(ControlAccess::Widget(*FImpl->FParent));
    FImpl->FParent->InsertControl(this);
    ApplyGeometry();
    ParentFontChanged();
    ParentColorChanged();
    FImpl->FWidget->setVisible(FImpl->FVisible);
    if (FImpl->FAlign != alNone) FImpl->FParent->AlignControls();
    NameByGroupBox(*this);
  } else {
    // A Qt widget without a parent is a window of its own, so it is hidden first to keep it off
    // the screen.
    FImpl->FWidget->hide();
    FImpl->FWidget->setParent(nullptr);
  }
}

// Negative sizes become 0 before the comparison, so setting width -5 on a control already 0 wide
// changes nothing. Such a call returns early and does not ask the parent to align again.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  if (ALeft == FImpl->FLeft && ATop == FImpl->FTop && AWidth == FImpl->FWidth &&
      AHeight == FImpl->FHeight)
    return;
  const bool SizeChanged = AWidth != FImpl->FWidth || AHeight != FImpl->FHeight;
  // Compared before the fields are overwritten, like SizeChanged; afterwards a move could no
  // longer be told.
  if (ALeft != FImpl->FLeft || ATop != FImpl->FTop) AccessibleOrderChanged();
  FImpl->FLeft = ALeft;
  FImpl->FTop = ATop;
  FImpl->FWidth = AWidth;
  FImpl->FHeight = AHeight;
  ApplyGeometry();
  if (SizeChanged) Resized();
  if (FImpl->FParent && FImpl->FAlign != alNone) FImpl->FParent->AlignControls();
}

// For a window, move places the outer frame while resize sets the area inside it, hence the client
// size; setGeometry would place the inside at FLeft and FTop instead.
void TControl::ApplyGeometry() {
  if (FImpl->FWidget->isWindow()) {
    FImpl->FWidget->move(FImpl->FLeft, FImpl->FTop);
    FImpl->FWidget->resize(ClientWidth(), ClientHeight());
  } else {
    FImpl->FWidget->setGeometry(FImpl->FLeft, FImpl->FTop, FImpl->FWidth, FImpl->FHeight);
  }
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FImpl->FAlign) return;
  FImpl->FAlign = Value;
  // Asked even when the value becomes alNone, as the space the control held may go to its
  // siblings.
  if (FImpl->FParent) FImpl->FParent->AlignControls();
}

// Without a parent the value is only stored, since showing the widget would open it as a window;
// SetParent applies it later.
void TControl::SetVisible(bool Value) {
  FImpl->FVisible = Value;
  if (FImpl->FParent) FImpl->FWidget->setVisible(Value);
  if (FImpl->FParent && FImpl->FAlign != alNone) FImpl->FParent->AlignControls();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FImpl->FEnabled) return;
  FImpl->FEnabled = Value;
  FImpl->FWidget->setEnabled(Value);
  EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetColor(TColor Value) {
  FImpl->FColor = Value;
  FImpl->FParentColor = false;
  ColorChanged();
}

void TControl::SetParentColor(bool Value) {
  FImpl->FParentColor = Value;
  if (Value) ParentColorChanged();
}

void TControl::ColorChanged() {
  ApplyColor();
  Invalidate();
}

// Changes only the background roles in a copy of the palette, so the text colours set by ApplyFont
// survive.
void TControl::ApplyColor() {
  QPalette P = FImpl->FWidget->palette();
  P.setColor(QPalette::Window, ToQColor(FImpl->FColor));
  P.setColor(QPalette::Base, ToQColor(FImpl->FColor));
  FImpl->FWidget->setPalette(P);
}

void TControl::ParentColorChanged() {
  if (!FImpl->FParentColor || !FImpl->FParent) return;
  // Written straight to the field, as SetColor would clear FParentColor and end the following.
  FImpl->FColor = FImpl->FParent->Color();
  ColorChanged();
}

void TControl::SetParentFont(bool Value) {
  FImpl->FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FImpl->FParentFont || !FImpl->FParent) return;
  // Assign triggers OnChange, which applies the font; the flag keeps that from clearing
  // FParentFont, or the first inherited font would be the last.
  FImpl->FApplyingParentFont = true;
  FImpl->FFont.Assign(FImpl->FParent->Font());
  FImpl->FApplyingParentFont = false;
}

void TControl::ApplyFont() {
  FImpl->FWidget->setFont(ToQFont(FImpl->FFont));
  QPalette P = FImpl->FWidget->palette();
  const QColor Text = ToQColor(FImpl->FFont.Color());
  P.setColor(QPalette::WindowText, Text);
  P.setColor(QPalette::Text, Text);
  P.setColor(QPalette::ButtonText, Text);
  FImpl->FWidget->setPalette(P);
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetHint(const std::string& Value) { FImpl->FHint = Value; }

void TControl::SetShowHint(bool Value) {
  FImpl->FShowHint = Value;
  FImpl->FParentShowHint = false;
}

void TControl::SetParentShowHint(bool Value) { FImpl->FParentShowHint = Value; }

// Climbs while controls follow their parents: a button and its panel that both follow a form with
// FShowHint true show hints, whatever their own flags. A control without a parent uses its own
// flag.
bool TControl::EffectiveShowHint() const {
  if (FImpl->FParentShowHint && FImpl->FParent) return FImpl->FParent->EffectiveShowHint();
  return FImpl->FShowHint;
}

void TControl::SetCursor(TCursor Value) {
  FImpl->FCursor = Value;
  FImpl->FWidget->setCursor(ToQtCursor(Value));
}

void TControl::SetCaption(const std::string& Value) {
  if (Value == FImpl->FCaption) return;
  FImpl->FCaption = Value;
  TextChanged();
  NotifyAccessibleTextChanged(*this);
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
  const QPoint Global = FImpl->FWidget->mapToGlobal(QPoint(Point.X, Point.Y));
  return {Global.x(), Global.y()};
}

// Only schedules a paint, and several calls before the next one are merged; Repaint paints before
// it returns.
void TControl::Invalidate() { FImpl->FWidget->update(); }

void TControl::Repaint() { FImpl->FWidget->repaint(); }

namespace {

// A window just shown can paint only once the window system has exposed it, which it reports
// through the event queue. Waits for that (a second at most), leaving user input queued.
void WaitUntilExposed(QWidget* Window) {
  const QWindow* Handle = Window->windowHandle();
  if (!Handle || Handle->isExposed()) return;
  QElapsedTimer Waited;
  Waited.start();
  while (!Handle->isExposed() && Waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // processEvents returns at once when the queue is empty, so the short sleep keeps the loop
    // from using a whole processor.
    if (!Handle->isExposed()) QThread::msleep(1);
  }
}

}  // namespace

// Paints what Invalidate left pending in the whole window, not just in this control; a hidden
// window is left alone.
void TControl::Update() {
  QWidget* Window = FImpl->FWidget->window();
  if (!Window->isVisible()) return;
  WaitUntilExposed(Window);
  // Widgets paint through their window's pending update request; deliver it now.
  QCoreApplication::sendPostedEvents(Window, QEvent::UpdateRequest);
}

void TControl::BringToFront() { FImpl->FWidget->raise(); }

// The event filter calls this and the mouse methods below. A handler may free the control, so
// nothing may touch its members after the call.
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

TWinControl* TControl::Parent() const { return FImpl->FParent; }
int TControl::Left() const { return FImpl->FLeft; }
int TControl::Top() const { return FImpl->FTop; }
int TControl::Width() const { return FImpl->FWidth; }
int TControl::Height() const { return FImpl->FHeight; }
void TControl::SetLeft(int Value) { SetBounds(Value, FImpl->FTop, FImpl->FWidth, FImpl->FHeight); }
void TControl::SetTop(int Value) { SetBounds(FImpl->FLeft, Value, FImpl->FWidth, FImpl->FHeight); }
void TControl::SetWidth(int Value) { SetBounds(FImpl->FLeft, FImpl->FTop, Value, FImpl->FHeight); }
void TControl::SetHeight(int Value) { SetBounds(FImpl->FLeft, FImpl->FTop, FImpl->FWidth, Value); }
TRect TControl::BoundsRect() const {
  return Bounds(FImpl->FLeft, FImpl->FTop, FImpl->FWidth, FImpl->FHeight);
}
int TControl::ClientWidth() const { return FImpl->FWidth; }
int TControl::ClientHeight() const { return FImpl->FHeight; }
TAlign TControl::Align() const { return FImpl->FAlign; }
bool TControl::Visible() const { return FImpl->FVisible; }
bool TControl::Enabled() const { return FImpl->FEnabled; }
TColor TControl::Color() const { return FImpl->FColor; }
bool TControl::ParentColor() const { return FImpl->FParentColor; }
// Changes made through this reference reach OnChange and so end following the parent's font.
TFont& TControl::Font() { return FImpl->FFont; }
const TFont& TControl::Font() const { return FImpl->FFont; }
void TControl::SetFont(const TFont& Value) { FImpl->FFont.Assign(Value); }
bool TControl::ParentFont() const { return FImpl->FParentFont; }
const std::string& TControl::Hint() const { return FImpl->FHint; }
std::string TControl::HintAt(const TPoint&) { return FImpl->FHint; }
bool TControl::ShowHint() const { return FImpl->FShowHint; }
bool TControl::ParentShowHint() const { return FImpl->FParentShowHint; }
TCursor TControl::Cursor() const { return FImpl->FCursor; }
const std::string& TControl::Caption() const { return FImpl->FCaption; }

}  // namespace decor::platform
