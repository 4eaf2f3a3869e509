// TDecorLabel links under the mouse: hot anchor, hand cursor, click.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Screen.h>
#include <DecorLabel/platform/Shell.h>
#include <DecorLabel/platform/WinControl.h>

namespace decor {

using namespace platform;

void TDecorLabel::MouseMove(TShiftState Shift, int X, int Y) {
  const int Old = FHotAnchor;
  FHotAnchor = -1;
  for (int I = 0; I < FAnchors.Count(); ++I) {
    const TRect& R = FAnchors.Items(I)->Rect;
    // Strict on every side: a point on an edge is outside.
    if (R.Left < X && X < R.Right && R.Top < Y && Y < R.Bottom) {
      FHotAnchor = I;
      break;
    }
  }
  Screen.SetCursor(FHotAnchor != -1 ? crHandPoint : Cursor());
  if (Old != FHotAnchor) {
    // Each repaint rebuilds the records, so the new one is looked up after the old is painted.
    if (Old != -1) RepaintAnchor(Old);
    if (FHotAnchor != -1) RepaintAnchor(FHotAnchor);
  }
  TLabel::MouseMove(Shift, X, Y);
}

void TDecorLabel::RepaintAnchor(int Index) {
  if (Index >= FAnchors.Count() || !Parent()) return;
  TRect R = FAnchors.Items(Index)->Rect;
  OffsetRect(R, Left(), Top());
  Parent()->InvalidateRect(R);
  Parent()->Update();
}

void TDecorLabel::MouseLeave() {
  Screen.SetCursor(Cursor());
  if (FHotAnchor == -1) return;
  FHotAnchor = -1;
  Repaint();
}

void TDecorLabel::Click() {
  if (FHotAnchor != -1 && FHotAnchor < FAnchors.Count()) {
    Screen.SetCursor(Cursor());
    FCurAnchor = FAnchors.Items(FHotAnchor);
    // Copies: opening the target or the handler may repaint the label, which frees the records.
    const std::string Name = FCurAnchor->Name;
    const std::string Value = FCurAnchor->Value;
    if (Name == "HREF") {
      ShellExecute(Application.Handle(), "open", Value, "", "", SW_SHOWNORMAL);
    } else if (OnAnchorClick) {
      const TComponentGuard Alive(this);
      OnAnchorClick(this, Value);
      if (!Alive.Alive()) return;  // the handler freed the label (or its form)
    }
  }
  TLabel::Click();
}

}  // namespace decor
