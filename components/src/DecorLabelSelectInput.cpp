// TDecorLabel selection by the mouse and the keyboard: a press places the caret and a drag
// extends the selection, a double click takes a word and a triple click a drawn line; Shift
// with the arrows, Home and End moves the selection's end, Ctrl+A selects all, Ctrl+C copies.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/app/DoubleClick.h>
#include <DecorLabel/platform/text/Graphemes.h>
#include <DecorLabel/platform/text/Words.h>

#include "DecorLabelImpl.h"

#include <chrono>
#include <cstdlib>

namespace decor {

using namespace platform;

namespace {

long long NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int TDecorLabel::Impl::LinkAt(int X, int Y) const {
  const int Piece = AnchorAt(X, Y);
  if (Piece < 0) return -1;
  const std::vector<TLinkSpan> Links = LinkSpans();
  for (std::size_t I = 0; I < Links.size(); ++I)
    if (Piece >= Links[I].First && Piece < Links[I].First + Links[I].Count) return static_cast<int>(I);
  return -1;
}

std::pair<std::size_t, std::size_t> TDecorLabel::Impl::UnitAround(TSelectUnit Unit,
                                                                  std::size_t Offset) {
  switch (Unit) {
    case TSelectUnit::Character: break;
    case TSelectUnit::Word: {
      const TWord Word = WordAt(PlainText(), Offset);
      return {Word.Start, Word.End};
    }
    case TSelectUnit::Line: {
      // The lines come top to bottom in the caption's order: the last one that begins at or
      // before Offset holds it.
      std::pair<std::size_t, std::size_t> Range{Offset, Offset};
      for (const TPlacedLine& Line : FPlacement.Lines) {
        const std::size_t Begin = PlainOffset(Line.Begin);
        if (Begin > Offset) break;
        Range = {Begin, PlainOffset(Line.End)};
      }
      return Range;
    }
  }
  return {Offset, Offset};
}

void TDecorLabel::Impl::PressSelection(TShiftState Shift, int X, int Y) {
  if (!CurrentPlacement()) return;
  const TPoint At{X, Y};
  const long long Now = NowMilliseconds();
  TSelectUnit Unit = TSelectUnit::Character;
  if (Shift.Contains(ssDouble)) {
    Unit = TSelectUnit::Word;
    FPress.DoubleAt = Now;
    FPress.DoubleWhere = At;
  } else {
    // A press soon after a double click and near it is the third of a triple click.
    if (FPress.DoubleAt && Now - *FPress.DoubleAt <= DoubleClickTime() &&
        std::abs(X - FPress.DoubleWhere.X) <= DoubleClickDistance() &&
        std::abs(Y - FPress.DoubleWhere.Y) <= DoubleClickDistance())
      Unit = TSelectUnit::Line;
    FPress.DoubleAt.reset();
  }
  FPress.Selecting = true;
  FPress.Unit = Unit;
  const std::size_t Caret = OffsetAt(At, true);
  if (Unit == TSelectUnit::Character && Shift.Contains(ssShift)) {
    // The selection keeps its anchor; a drag goes on from there.
    FPress.Begin = FPress.End = FSelection.Anchor;
    Select(FSelection.Anchor, Caret);
    return;
  }
  // A word or a line is that of the character under the pointer (beside the text: the
  // caret's place).
  const std::size_t Under = Unit == TSelectUnit::Character ? std::string::npos : OffsetAt(At, false);
  const auto [Begin, End] = UnitAround(Unit, Under == std::string::npos ? Caret : Under);
  FPress.Begin = Begin;
  FPress.End = End;
  Select(Begin, End);
}

void TDecorLabel::Impl::DragSelection(int X, int Y) {
  const std::size_t Caret = OffsetAt(TPoint{X, Y}, true);
  if (FPress.Unit == TSelectUnit::Character) {
    Select(FPress.Begin, Caret);
    return;
  }
  // By words or lines: the press's unit stays selected whichever way the drag goes.
  const auto [Begin, End] = UnitAround(FPress.Unit, Caret);
  if (Begin < FPress.Begin)
    Select(FPress.End, Begin);
  else
    Select(FPress.Begin, std::max(End, FPress.End));
}

bool TDecorLabel::Impl::SelectionKey(TKeyCode Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return false;
  const bool Ctrl = Shift.Contains(ssCtrl);
  if (Ctrl && Key == 'A' && !Shift.Contains(ssShift)) {
    FLabel.SelectAll();
    return true;
  }
  if (Ctrl && Key == 'C') {
    CopySelection();
    return true;
  }
  if (!Shift.Contains(ssShift) || !CurrentPlacement()) return false;
  const std::string& Text = PlainText();
  const std::size_t Caret = FSelection.Caret;
  std::size_t To = Caret;
  if (Key == VK_LEFT && !Ctrl)
    To = Caret == 0 ? 0 : GraphemeAt(Text, Caret - 1).Start;
  else if (Key == VK_RIGHT && !Ctrl)
    To = GraphemeAt(Text, Caret).End;
  else if (Key == VK_HOME)
    To = Ctrl ? 0 : UnitAround(TSelectUnit::Line, Caret).first;
  else if (Key == VK_END)
    To = Ctrl ? Text.size() : UnitAround(TSelectUnit::Line, Caret).second;
  else
    return false;
  Select(FSelection.Anchor, To);
  return true;
}

void TDecorLabel::Impl::CopySelection() {
  if (!FSelection.Empty()) Clipboard().SetAsText(FLabel.SelectedText());
}

void TDecorLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    FImpl->FPress.Link = FImpl->LinkAt(X, Y);
    FImpl->FPress.ClickPiece = -1;
    if (FImpl->FSelectable) {
      if (CanFocus() && !Focused()) SetFocus();
      FImpl->PressSelection(Shift, X, Y);
    }
  }
  TLabel::MouseDown(Button, Shift, X, Y);
}

void TDecorLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    Impl::TPress& Press = FImpl->FPress;
    Press.Selecting = false;
    // A click activates a link only when pressed and released on it and nothing was selected:
    // a press on a link that ends elsewhere (or selects text) is no click on it.
    const int Link = FImpl->LinkAt(X, Y);
    Press.ClickPiece =
        Link != -1 && Link == Press.Link && FImpl->FSelection.Empty() ? FImpl->AnchorAt(X, Y) : -1;
    Press.Link = -1;
  }
  TLabel::MouseUp(Button, Shift, X, Y);
}

}  // namespace decor
