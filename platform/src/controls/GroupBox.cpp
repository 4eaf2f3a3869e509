/*
 * Draws a titled frame around child controls and keeps them clear of it. The caption's height
 * drives both the painting and the area left for aligned children, so a font change aligns them
 * again. The caption also serves as the accessible name of edits and memos inside, refreshed
 * whenever it changes.
 */
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "PaintedWidget.h"

#include <QWidget>

namespace decor::platform {

struct TGroupBox::Impl {
  TCanvas FCanvas;
};

TGroupBox::TGroupBox(TComponent* AOwner)
    : TWinControl(AOwner, new CanvasPaintedWidget<TGroupBox>), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 185, 105);
}

void NameByGroupBox(TControl& Field) {
  if (!dynamic_cast<TEdit*>(&Field) && !dynamic_cast<TMemo*>(&Field)) return;
  QWidget* W = ControlAccess::Widget(Field);
  const bool Ours = W->property(NamedByGroupBox).toBool();
  // A name that the group box did not give, such as one from a label, wins and stays. One it did
  // give is replaced, or cleared once the field has left the group or the caption is empty.
  if (!Ours && !W->accessibleName().isEmpty()) return;
  auto* Group = dynamic_cast<TGroupBox*>(Field.Parent());
  const QString Name = Group ? CaptionAsRead(Group->Caption(), true).trimmed() : QString();
  W->setAccessibleName(Name);
  W->setProperty(NamedByGroupBox, !Name.isEmpty());
}

void TGroupBox::TextChanged() {
  Invalidate();
  for (int I = 0; I < ControlCount(); ++I) NameByGroupBox(*Controls(I));
}

int TGroupBox::CaptionHeight() const {
  // Measured on a canvas of its own, so the painting canvas keeps its state, and with a fixed
  // text, so an empty caption still has a height.
  TCanvas C;
  C.SetFont(Font());
  return C.TextHeight("0");
}

TRect TGroupBox::AlignArea() const {
  TRect R = ClientRect();
  R.Top += CaptionHeight();
  InflateRect(R, -FrameInset, -FrameInset);
  return R;
}

void TGroupBox::FontChanged() {
  TWinControl::FontChanged();
  AlignControls();
}

void TGroupBox::Paint() {
  TCanvas& C = FImpl->FCanvas;
  C.SetFont(Font());
  const TRect R = ClientRect();
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(Color());
  C.FillRect(R);
  // An etched frame whose top edge runs through the middle of the caption line.
  const int Top = CaptionHeight() / 2 - 1;
  const int Right = R.Right - 1, Bottom = R.Bottom - 1;
  C.Pen().SetColor(clBtnShadow);
  C.Polyline({{0, Top}, {Right - 1, Top}, {Right - 1, Bottom - 1}, {0, Bottom - 1}, {0, Top}});
  C.Pen().SetColor(clBtnHighlight);
  C.Polyline({{1, Top + 1}, {Right, Top + 1}, {Right, Bottom}, {1, Bottom}, {1, Top + 1}});
  if (Caption().empty()) return;
  // The caption interrupts the frame: drawn on the box colour, 8 pixels in.
  TRect TextRect = Rect(8, 0, R.Right - 8, CaptionHeight());
  // DT_CALCRECT shrinks the rectangle to the text, so the fill below erases only that stretch of
  // the frame.
  DrawText(C, Caption(), -1, TextRect, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  C.FillRect(TextRect);
  C.Brush().SetStyle(bsClear);
  DrawText(C, Caption(), -1, TextRect, DT_SINGLELINE | DT_NOPREFIX);
}

TCanvas& TGroupBox::Canvas() { return FImpl->FCanvas; }

TGroupBox::~TGroupBox() = default;

}  // namespace decor::platform
