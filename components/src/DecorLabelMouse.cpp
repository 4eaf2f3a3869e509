// TDecorLabel links under the mouse: hot anchor, hand cursor, click; a drag extends the
// selection.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/controls/WinControl.h>

#include "DecorLabelImpl.h"

#include <utility>

namespace decor {

using namespace platform;

void TDecorLabel::MouseMove(TShiftState Shift, int X, int Y) {
  if (FImpl->FPress.Selecting && Shift.Contains(ssLeft)) FImpl->DragSelection(X, Y);
  const int Old = FImpl->FAnchor.Hot;
  FImpl->FAnchor.Hot = FImpl->AnchorAt(X, Y);
  Screen.SetCursor(FImpl->FAnchor.Hot != -1 ? crHandPoint : Cursor());
  if (Old != FImpl->FAnchor.Hot) {
    // Only the pieces whose colour changes are painted again, from the placement.
    if (Old != -1) FImpl->RepaintAnchor(Old);
    if (FImpl->FAnchor.Hot != -1) FImpl->RepaintAnchor(FImpl->FAnchor.Hot);
  }
  TLabel::MouseMove(Shift, X, Y);
}

int TDecorLabel::Impl::AnchorAt(int X, int Y) const {
  for (int I = 0; I < FAnchor.Records.Count(); ++I) {
    const TRect& R = FAnchor.Records.Items(I)->Rect;
    // Strict on every side: a point on an edge is outside.
    if (R.Left < X && X < R.Right && R.Top < Y && Y < R.Bottom) return I;
  }
  return -1;
}

void TDecorLabel::Impl::RepaintAnchor(int Index) {
  if (Index >= FAnchor.Records.Count() || !FLabel.Parent()) return;
  TRect R = FAnchor.Records.Items(Index)->Rect;
  OffsetRect(R, FLabel.Left(), FLabel.Top());
  FLabel.Parent()->InvalidateRect(R);
  FLabel.Parent()->Update();
}

void TDecorLabel::MouseLeave() {
  Screen.SetCursor(Cursor());
  if (FImpl->FAnchor.Hot == -1) return;
  FImpl->FAnchor.Hot = -1;
  Repaint();
}

bool TDecorLabel::Impl::OpenTarget(std::string Name, std::string Value) {
  if (Name == "HREF") ShellExecute(Application.Handle(), "open", Value, "", "", SW_SHOWNORMAL);
  const TAnchorClickEvent& Event = Name == "HREF" ? FLabel.OnAnchorOpen : FLabel.OnAnchorClick;
  if (!Event) return true;
  const TComponentGuard Alive(&FLabel);
  Event(&FLabel, Value);
  return Alive.Alive();  // the handler may have freed the label (or its form)
}

void TDecorLabel::Click() {
  // The release decided which link this click is on (see MouseUp); once.
  const int Piece = std::exchange(FImpl->FPress.ClickPiece, -1);
  if (Piece != -1 && Piece < FImpl->FAnchor.Records.Count()) {
    Screen.SetCursor(Cursor());
    FImpl->FAnchor.Current = &FImpl->Piece(Piece);
    if (!FImpl->OpenTarget(FImpl->FAnchor.Current->Name, FImpl->FAnchor.Current->Value)) return;
  }
  TLabel::Click();
}

}  // namespace decor
