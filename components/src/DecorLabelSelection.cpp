// TDecorLabel selection: what is selected of the plain caption, where it is drawn, and the
// program's access to it.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include "CaptionDocument.h"
#include "DecorLabelImpl.h"

#include <algorithm>

namespace decor {

using namespace platform;

namespace {

// The byte where character Index (a code point) of Text begins; Text's end past its last.
std::size_t ByteOfCharacter(std::string_view Text, long long Index) {
  std::size_t Pos = 0;
  // An Index of zero or less leaves the loop at once and gives byte 0.
  for (; Index > 0 && Pos < Text.size(); --Index) Pos += Utf8CharLength(Text, Pos);
  return std::min(Pos, Text.size());
}

// How many characters (code points) the bytes [0, Pos) of Text hold.
int CharactersBefore(std::string_view Text, std::size_t Pos) {
  int Count = 0;
  // A character counts once its first byte lies before Pos, so a Pos inside a character includes
  // that character.
  for (std::size_t At = 0; At < Pos && At < Text.size(); At += Utf8CharLength(Text, At)) ++Count;
  return Count;
}

}  // namespace

// The plain caption is built from FLayout.Text on the first call and kept in FPlainText; later
// calls return the same string for as long as FPlainText holds one.
const std::string& TDecorLabel::Impl::PlainText() {
  if (!FPlainText) FPlainText = PlainCaption(FLayout.Text);
  return *FPlainText;
}

void TDecorLabel::Impl::Select(std::size_t Anchor, std::size_t Caret) {
  const std::string& Text = PlainText();
  // Whole grapheme clusters: a selection edge never splits one.
  const auto Edge = [&](std::size_t Pos) {
    // The text's end is a valid edge but begins no cluster, so it skips the lookup. Any other
    // offset moves back to its cluster's start: in "e" plus a two-byte combining accent, offsets 1
    // and 2 become 0.
    Pos = std::min(Pos, Text.size());
    return Pos == Text.size() ? Pos : GraphemeAt(Text, Pos).Start;
  };
  const TSelection New{Edge(Anchor), Edge(Caret)};
  if (New.Anchor == FSelection.Anchor && New.Caret == FSelection.Caret) return;
  // Swapping the ends, say anchor 2 and caret 5 to 5 and 2, covers the same bytes: the new
  // direction is stored, but nothing is repainted or announced.
  const bool Changed = New.Begin() != FSelection.Begin() || New.End() != FSelection.End();
  // Only the lines whose highlight changes are painted again.
  std::vector<TRect> Dirty = SelectionRects();
  // SelectionRects reads FSelection, so the old rectangles must be gathered before this assignment
  // and the new ones after it.
  FSelection = New;
  if (!Changed) return;
  for (const TRect& R : SelectionRects()) Dirty.push_back(R);
  if (FLabel.Parent())
    for (TRect R : Dirty) {
      // The rectangles are relative to the label, while the parent expects its own coordinates.
      OffsetRect(R, FLabel.Left(), FLabel.Top());
      FLabel.Parent()->InvalidateRect(R);
    }
  NotifyAccessibleSelectionChanged(FLabel);
}

std::vector<TRect> TDecorLabel::Impl::SelectionRects() {
  std::vector<TRect> Rects;
  if (FSelection.Empty() || !FPlacement.Valid) return Rects;
  const std::size_t Begin = FSelection.Begin();
  const std::size_t End = FSelection.End();
  for (const TPlacedRun& Run : FPlacement.Runs) {
    const TPlainSpan Span = PlainSpanOf(Run);
    // Spans are half-open: a run over [3, 7) has no part in a selection that begins at 7.
    if (Span.Begin == Span.End || Span.End <= Begin || Span.Begin >= End) continue;
    const TPlacedLine& Line = FPlacement.Lines[Run.Line];
    // A Literal run keeps these bounds and is highlighted whole, even when only part of its span
    // is selected.
    int Left = Run.Rect.Left;
    int Right = Run.Rect.Left + Run.Width;
    if (!Run.Literal) {
      const std::vector<int>& Edges = EdgesOf(Run);
      const auto EdgeAt = [&](std::size_t Plain) {
        // Edges is indexed by the byte within the run, and a negative entry marks no edge. With a
        // span from 10, Plain 12 gives B = 2; if Edges[2] is negative and Edges[1] is 8, the
        // result is Run.Rect.Left + 8.
        std::size_t B = std::clamp(Plain, Span.Begin, Span.End) - Span.Begin;
        while (B > 0 && Edges[B] < 0) --B;
        return Run.Rect.Left + Edges[B];
      };
      const int A = EdgeAt(Begin);
      const int Z = EdgeAt(End);
      // The later offset may lie further left, as in right-to-left text, so the two are sorted.
      Left = std::min(A, Z);
      Right = std::max(A, Z);
    }
    if (Right <= Left) continue;
    // Pieces of one line next to each other make one rectangle.
    if (!Rects.empty() && Rects.back().Top == Line.Top && Rects.back().Right == Left)
      Rects.back().Right = Right;
    else
      Rects.push_back({Left, Line.Top, Right, Line.Top + Line.Height});
  }
  return Rects;
}

bool TDecorLabel::Selectable() const { return FImpl->FSelectable; }

void TDecorLabel::SetSelectable(bool Value) {
  if (FImpl->FSelectable == Value) return;
  FImpl->FSelectable = Value;
  // Select doesn't check FSelectable, so it can still clear the selection here.
  if (!Value) FImpl->Select(0, 0);
  TabStopChanged();
}

std::string TDecorLabel::SelectedText() {
  if (FImpl->FSelection.Empty()) return {};
  const std::string& Text = FImpl->PlainText();
  // Both ends are clamped because substr throws when its start lies past the text's end.
  const std::size_t Begin = std::min(FImpl->FSelection.Begin(), Text.size());
  return Text.substr(Begin, std::min(FImpl->FSelection.End(), Text.size()) - Begin);
}

void TDecorLabel::SelectAll() {
  if (!FImpl->FSelectable || !FImpl->CurrentPlacement()) return;
  FImpl->Select(0, FImpl->PlainText().size());
}

void TDecorLabel::SetSelection(int Start, int Length) {
  if (!FImpl->FSelectable || !FImpl->CurrentPlacement()) return;
  const std::string& Text = FImpl->PlainText();
  const std::size_t Begin = ByteOfCharacter(Text, std::max(Start, 0));
  // The sum is taken in long long because two large ints would overflow. In "aéb", Start 1 and
  // Length 1 give bytes 1 to 3.
  const std::size_t End = Length <= 0 ? Begin : ByteOfCharacter(Text, static_cast<long long>(std::max(Start, 0)) + Length);
  FImpl->Select(Begin, End);
}

int TDecorLabel::SelStart() {
  return FImpl->FSelection.Empty() ? 0 : CharactersBefore(FImpl->PlainText(), FImpl->FSelection.Begin());
}

int TDecorLabel::SelLength() {
  if (FImpl->FSelection.Empty()) return 0;
  const std::string& Text = FImpl->PlainText();
  return CharactersBefore(Text, FImpl->FSelection.End()) - CharactersBefore(Text, FImpl->FSelection.Begin());
}

// The offsets are bytes of the plain caption, not characters as in SelStart; on false both
// arguments stay untouched.
bool TDecorLabel::AccessibleSelection(std::size_t& Begin, std::size_t& End) {
  if (FImpl->FSelection.Empty()) return false;
  Begin = FImpl->FSelection.Begin();
  End = FImpl->FSelection.End();
  return true;
}

void TDecorLabel::SetAccessibleSelection(std::size_t Begin, std::size_t End) {
  if (!FImpl->FSelectable || !FImpl->CurrentPlacement()) return;
  // Begin becomes the anchor and End the caret; Select clamps both and accepts them in either
  // order.
  FImpl->Select(Begin, End);
}

}  // namespace decor
