/*
 * Draws a bevelled frame and a centred caption on a windowed control, and keeps aligned children
 * inside that frame. The widget's paint event binds the canvas to itself and then calls Paint.
 * Paint and AlignArea both work from the same bevel fields, so a bevel setter has the children
 * aligned again as well as the panel redrawn.
 */
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "PaintedWidget.h"

namespace decor::platform {

struct TPanel::Impl {
  TCanvas FCanvas;
  TPanelBevel FBevelOuter = bvRaised;
  int FBevelWidth = 1;
};

namespace {

// Width rings of a 3D frame inside R, R shrinking by one pixel per ring: the top and left
// edges in TopColor, the bottom and right ones (corners included) in BottomColor.
void Frame3D(TCanvas& C, TRect& R, TColor TopColor, TColor BottomColor, int Width) {
  // Stops early once R has no area left, so a width too large for the panel draws no inside-out
  // rings.
  for (; Width > 0 && R.Width() > 0 && R.Height() > 0; --Width) {
    const int Right = R.Right - 1, Bottom = R.Bottom - 1;
    C.Pen().SetColor(TopColor);
    C.Polyline({{R.Left, Bottom}, {R.Left, R.Top}, {Right, R.Top}});
    C.Pen().SetColor(BottomColor);
    C.Polyline({{Right, R.Top}, {Right, Bottom}, {R.Left - 1, Bottom}});
    InflateRect(R, -1, -1);
  }
}

}  // namespace

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner, new CanvasPaintedWidget<TPanel>), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 185, 41);
}

void TPanel::SetBevelOuter(TPanelBevel Value) {
  FImpl->FBevelOuter = Value;
  AlignControls();
  Invalidate();
}

void TPanel::SetBevelWidth(int Value) {
  FImpl->FBevelWidth = Value < 1 ? 1 : Value;
  AlignControls();
  Invalidate();
}

TRect TPanel::AlignArea() const {
  TRect R = ClientRect();
  // With the default width of 1, a client area of 185 by 41 leaves 183 by 39. AlignControls takes
  // the border width off after that.
  if (FImpl->FBevelOuter != bvNone) InflateRect(R, -FImpl->FBevelWidth, -FImpl->FBevelWidth);
  return R;
}

void TPanel::Paint() {
  TCanvas& C = FImpl->FCanvas;
  TRect R = ClientRect();
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(Color());
  C.FillRect(R);
  if (FImpl->FBevelOuter != bvNone) {
    const bool Raised = FImpl->FBevelOuter == bvRaised;
    Frame3D(C, R, Raised ? clBtnHighlight : clBtnShadow, Raised ? clBtnShadow : clBtnHighlight,
            FImpl->FBevelWidth);
  }
  if (Caption().empty()) return;
  C.SetFont(Font());
  C.Brush().SetStyle(bsClear);
  const unsigned Flags = DT_CENTER | DT_EXPANDTABS | DT_NOPREFIX;
  TRect TextRect = R;
  // DT_CALCRECT only measures, putting the text's size into TextRect. With R from 1 to 40 and text
  // 13 high, Top is 1 + (39 - 13) / 2 = 14.
  DrawText(C, Caption(), -1, TextRect, Flags | DT_CALCRECT);
  const int Top = R.Top + (R.Height() - TextRect.Height()) / 2;
  TextRect = Rect(R.Left, Top, R.Right, Top + TextRect.Height());
  DrawText(C, Caption(), -1, TextRect, Flags);
}

TPanelBevel TPanel::BevelOuter() const { return FImpl->FBevelOuter; }
int TPanel::BevelWidth() const { return FImpl->FBevelWidth; }
TCanvas& TPanel::Canvas() { return FImpl->FCanvas; }

TPanel::~TPanel() = default;

}  // namespace decor::platform
