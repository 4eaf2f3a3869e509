// TDecorLabel links under the mouse: hot anchor, hand cursor, click.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Screen.h>
#include <DecorLabel/platform/Shell.h>
#include <DecorLabel/platform/WinControl.h>

namespace decor {

using namespace platform;

void TDecorLabel::MouseMove(TShiftState Shift, int X, int Y) {
  const int Old = FAnchor.Hot;
  FAnchor.Hot = AnchorAt(X, Y);
  Screen.SetCursor(FAnchor.Hot != -1 ? crHandPoint : Cursor());
  if (Old != FAnchor.Hot) {
    // Each repaint rebuilds the records, so the new one is looked up after the old is painted.
    if (Old != -1) RepaintAnchor(Old);
    if (FAnchor.Hot != -1) RepaintAnchor(FAnchor.Hot);
  }
  TLabel::MouseMove(Shift, X, Y);
}

int TDecorLabel::AnchorAt(int X, int Y) const {
  for (int I = 0; I < FAnchor.Records.Count(); ++I) {
    const TRect& R = FAnchor.Records.Items(I)->Rect;
    // Strict on every side: a point on an edge is outside.
    if (R.Left < X && X < R.Right && R.Top < Y && Y < R.Bottom) return I;
  }
  return -1;
}

void TDecorLabel::RepaintAnchor(int Index) {
  if (Index >= FAnchor.Records.Count() || !Parent()) return;
  TRect R = FAnchor.Records.Items(Index)->Rect;
  OffsetRect(R, Left(), Top());
  Parent()->InvalidateRect(R);
  Parent()->Update();
}

void TDecorLabel::MouseLeave() {
  Screen.SetCursor(Cursor());
  if (FAnchor.Hot == -1) return;
  FAnchor.Hot = -1;
  Repaint();
}

bool TDecorLabel::OpenTarget(std::string Name, std::string Value) {
  if (Name == "HREF") {
    ShellExecute(Application.Handle(), "open", Value, "", "", SW_SHOWNORMAL);
  } else if (OnAnchorClick) {
    const TComponentGuard Alive(this);
    OnAnchorClick(this, Value);
    return Alive.Alive();  // the handler may have freed the label (or its form)
  }
  return true;
}

void TDecorLabel::Click() {
  if (FAnchor.Hot != -1 && FAnchor.Hot < FAnchor.Records.Count()) {
    Screen.SetCursor(Cursor());
    FAnchor.Current = FAnchor.Records.Items(FAnchor.Hot);
    if (!OpenTarget(FAnchor.Current->Name, FAnchor.Current->Value)) return;
  }
  TLabel::Click();
}

}  // namespace decor
