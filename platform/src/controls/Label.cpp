/*
 * Draws a caption, sizes the label to it and lends the caption to another control as accessible
 * name and Alt shortcut. Painting and measuring share DoDrawText, so both see the same text and
 * flags. Setters that affect the size go through AdjustBounds, which waits until loading is over.
 * NameFocusControl brings the shortcut, buddy and name in step whenever the caption, the
 * accelerator setting or the focus control changes.
 */
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "AccessibilityPrivate.h"
#include "CanvasPrivate.h"
#include "ControlPrivate.h"

#include <QKeySequence>
#include <QShortcut>

namespace decor::platform {

struct TCustomLabel::Impl {
  bool FAutoSize = true;
  bool FWordWrap = false;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FShowAccelChar = true;
  bool FTransparent = false;
  TComponentRef<TControl> FFocusControl;
};

namespace {

// The name of the shortcut of a label's accelerator, a child of its widget.
const QString AcceleratorShortcut = QStringLiteral("decorlabel-accelerator");

}  // namespace

// The widget has to be a QLabel, because NameFocusControl casts it to one to set the buddy.
TCustomLabel::TCustomLabel(TComponent* AOwner)
    : TGraphicControl(AOwner, new LabelWidget), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 65, 17);
}

void TCustomLabel::SetAutoSize(bool Value) {
  if (Value == FImpl->FAutoSize) return;
  FImpl->FAutoSize = Value;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool Value) {
  if (Value == FImpl->FWordWrap) return;
  FImpl->FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment Value) {
  if (Value == FImpl->FAlignment) return;
  FImpl->FAlignment = Value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout Value) {
  if (Value == FImpl->FLayout) return;
  FImpl->FLayout = Value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
  if (Value == FImpl->FShowAccelChar) return;
  FImpl->FShowAccelChar = Value;
  AdjustBounds();
  Invalidate();
  NameFocusControl();
}

void TCustomLabel::SetTransparent(bool Value) {
  if (Value == FImpl->FTransparent) return;
  FImpl->FTransparent = Value;
  Invalidate();
}

// Used for drawing and measuring only: the accelerator and the accessible name read Caption
// directly.
std::string TCustomLabel::GetLabelText() { return Caption(); }

// With DT_CALCRECT nothing is drawn and R comes back as the size of the text; otherwise R is where
// the text goes.
void TCustomLabel::DoDrawText(TRect& R, unsigned Flags) {
  std::string Text = GetLabelText();
  // An empty caption (or a lone accelerator mark) still measures one line high.
  if ((Flags & DT_CALCRECT) && (Text.empty() || (FImpl->FShowAccelChar && Text == "&")))
    Text += ' ';
  if (!FImpl->FShowAccelChar) Flags |= DT_NOPREFIX;
  // Sized to its text, the label holds the ink of a final italic letter.
  Flags = DrawTextBiDiModeFlags(Flags) | DT_HOLDINK;
  TCanvas& C = Canvas();
  C.SetFont(Font());
  if (!Enabled()) {
    // Disabled text is embossed: a highlight copy one pixel down and right, then the shadow copy
    // over it. R is moved back in between, so a measurement ends at its original corner.
    OffsetRect(R, 1, 1);
    C.Font().SetColor(clBtnHighlight);
    DrawText(C, Text, -1, R, Flags);
    OffsetRect(R, -1, -1);
    C.Font().SetColor(clBtnShadow);
  }
  DrawText(C, Text, -1, R, Flags);
}

void TCustomLabel::Paint() {
  TCanvas& C = Canvas();
  if (!FImpl->FTransparent) {
    C.Brush().SetColor(Color());
    C.Brush().SetStyle(bsSolid);
    C.FillRect(ClientRect());
  }
  C.Brush().SetStyle(bsClear);
  TRect R = ClientRect();
  unsigned DrawStyle = DT_EXPANDTABS | (FImpl->FWordWrap ? DT_WORDBREAK : 0);
  if (FImpl->FAlignment == taRightJustify) DrawStyle |= DT_RIGHT;
  if (FImpl->FAlignment == taCenter) DrawStyle |= DT_CENTER;
  if (FImpl->FLayout != tlTop) {
    TRect CalcRect = R;
    DoDrawText(CalcRect, DrawStyle | DT_CALCRECT);
    // In a label 41 high with text 13 high, Room is 28: the text moves down 28 at the bottom or 14
    // in the centre. Text taller than the label gives a negative Room and moves up, out of the
    // top.
    const int Room = Height() - CalcRect.Bottom;
    OffsetRect(R, 0, FImpl->FLayout == tlBottom ? Room : Room / 2);
  }
  DoDrawText(R, DrawStyle);
}

TRect TCustomLabel::MeasureText(int Width) {
  // Starts at the origin, so Right and Bottom of the result are the width and height. With word
  // wrap, Width is where lines break; the label's bounds stay as they are.
  TRect R = Rect(0, 0, Width, ClientHeight());
  DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (FImpl->FWordWrap ? DT_WORDBREAK : 0));
  return R;
}

void TCustomLabel::AdjustBounds() {
  if (ComponentState().Contains(csLoading) || !FImpl->FAutoSize) return;
  TRect R = ClientRect();
  DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (FImpl->FWordWrap ? DT_WORDBREAK : 0));
  int X = Left();
  // Right-justified text keeps its right edge in place: with Left 10, Width 65 and a text 40 wide,
  // X becomes 35 and the edge stays at 75.
  if (FImpl->FAlignment == taRightJustify) X += Width() - R.Right;
  SetBounds(X, Top(), R.Right, R.Bottom);
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TCustomLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
  NameFocusControl();
}

void TCustomLabel::NameFocusControl() {
  QWidget* Own = ControlAccess::Widget(*this);
  auto* Shortcut = Own->findChild<QShortcut*>(AcceleratorShortcut, Qt::FindDirectChildrenOnly);
  TControl* Named = FocusControl();
  // Qt's description of the named control finds its label by this.
  static_cast<QLabel*>(Own)->setBuddy(Named ? ControlAccess::Widget(*Named) : nullptr);
  const char32_t Key = Accelerator();
  // Without an accelerator the control still gets its name below; without a control there is
  // nothing left to name.
  if (!Named || !Key) {
    delete Shortcut;
    if (!Named) return;
  } else {
    // A shortcut, as Qt's own labels have for their buddies: offered the key before the
    // focused control, which would otherwise type the letter.
    if (!Shortcut) {
      Shortcut = new QShortcut(Own);
      Shortcut->setObjectName(AcceleratorShortcut);
      Shortcut->setContext(Qt::WindowShortcut);
      QObject::connect(Shortcut, &QShortcut::activated, Own, [this] {
        // The target is looked up at each key press, so the shortcut follows a later change of
        // focus control. CanFocus is asked first because moving the focus to a hidden or disabled
        // control raises an exception.
        TControl* Target = FocusControl();
        if (Target && Target->CanFocus()) Guarded([&] { ControlAccess::FocusByShortcut(*Target); });
      });
    }
    // Qt's key codes for letters are those of the capitals, so an accelerator n becomes Alt+N.
    Shortcut->setKey(
        QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(QChar::toUpper(Key)))));
  }
  // A label that shows formatted text names it by its text as read, without the markup.
  auto* Formatted = dynamic_cast<IAccessibleLinks*>(this);
  QWidget* W = ControlAccess::Widget(*Named);
  W->setAccessibleName(Formatted ? QString::fromStdString(Formatted->AccessibleText())
                                 : CaptionAsRead(Caption(), FImpl->FShowAccelChar));
  // Marks the name as not the group box's, so NameByGroupBox leaves it alone.
  W->setProperty(NamedByGroupBox, false);
}

TControl* TCustomLabel::FocusControl() const { return FImpl->FFocusControl.Get(); }

void TCustomLabel::SetFocusControl(TControl* Value) {
  // The control named before is called by its own name again.
  if (TControl* Old = FocusControl(); Old && Old != Value) {
    // The name must be emptied first: NameByGroupBox fills in a group's caption only where no
    // other name stands.
    ControlAccess::Widget(*Old)->setAccessibleName({});
    NameByGroupBox(*Old);
  }
  FImpl->FFocusControl.Set(Value);
  AccessibleOrderChanged();
  NameFocusControl();
}

char32_t TCustomLabel::Accelerator() const {
  return FImpl->FShowAccelChar ? AcceleratorOf(QString::fromStdString(Caption())) : 0;
}

bool TCustomLabel::AutoSize() const { return FImpl->FAutoSize; }
bool TCustomLabel::WordWrap() const { return FImpl->FWordWrap; }
TAlignment TCustomLabel::Alignment() const { return FImpl->FAlignment; }
TTextLayout TCustomLabel::Layout() const { return FImpl->FLayout; }
bool TCustomLabel::ShowAccelChar() const { return FImpl->FShowAccelChar; }
bool TCustomLabel::Transparent() const { return FImpl->FTransparent; }

TCustomLabel::~TCustomLabel() = default;

}  // namespace decor::platform
