#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>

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
  W->setMouseTracking(true);
}

void ControlAccess::Detach(const TControl& C) { WidgetLinks().erase(C.FWidget); }

bool ControlAccess::AnyAlive() { return !WidgetLinks().empty(); }

void ControlAccess::Paint(TControl& C, QPainter& Painter, const QRect& Area) {
  if (auto* G = dynamic_cast<TGraphicControl*>(&C)) {
    TCanvasBinding Binding(G->FCanvas, Painter, Area);
    G->Paint();
    return;
  }
  // Plain containers and forms show their colour.
  Painter.fillRect(QRect(0, 0, C.FWidget->width(), C.FWidget->height()), ToQColor(C.Color()));
}

void ControlAccess::RefreshColors(TControl& C) {
  C.ApplyColor();
  C.ApplyFont();
  C.Invalidate();
}

void ControlAccess::TakeWindowSize(TControl& C) {
  // Only the client area is the widget's; the frame around it keeps its size.
  const int NewWidth = C.FWidth - C.ClientWidth() + C.FWidget->width();
  const int NewHeight = C.FHeight - C.ClientHeight() + C.FWidget->height();
  if (NewWidth == C.FWidth && NewHeight == C.FHeight) return;
  C.FWidth = NewWidth;
  C.FHeight = NewHeight;
  C.Resized();
}

TControl::TControl(TComponent* AOwner) : TControl(AOwner, new ControlWidget) {}

TControl::TControl(TComponent* AOwner, QWidget* Widget)
    : TComponent(AOwner), FWidget(Widget), FColor(clBtnFace) {
  ControlAccess::Attach(*this, FWidget);
  FWidget->hide();
  FFont.OnChange = [this](TObject*) {
    if (!FApplyingParentFont) FParentFont = false;
    ApplyFont();
    FontChanged();
  };
  ApplyFont();
}

TControl::~TControl() {
  if (FParent) FParent->RemoveControl(this);
  FParent = nullptr;
  ControlAccess::Detach(*this);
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
    FWidget->setParent(FParent->FWidget);
    FParent->InsertControl(this);
    ApplyGeometry();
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
  if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool Value) {
  FVisible = Value;
  if (FParent) FWidget->setVisible(Value);
  if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  FWidget->setEnabled(Value);
  EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetColor(TColor Value) {
  FColor = Value;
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

void TControl::ApplyColor() {
  QPalette P = FWidget->palette();
  P.setColor(QPalette::Window, ToQColor(FColor));
  P.setColor(QPalette::Base, ToQColor(FColor));
  FWidget->setPalette(P);
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  FColor = FParent->Color();
  ColorChanged();
}

void TControl::SetParentFont(bool Value) {
  FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FApplyingParentFont = true;
  FFont.Assign(FParent->Font());
  FApplyingParentFont = false;
}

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
  NotifyAccessibleTextChanged(*this);
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
  const QPoint Global = FWidget->mapToGlobal(QPoint(Point.X, Point.Y));
  return {Global.x(), Global.y()};
}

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
