// TDecorLabel characters: where each character of the plain caption is drawn, read from the
// placement, for screen readers, hit-testing and the selection.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/text/CaretPlaces.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace decor {

using namespace platform;

// LayOutLinks may place the caption anew, so take references into FPlacement after this call, and
// read Valid only once it has returned.
bool TDecorLabel::Impl::CurrentPlacement() {
  LayOutLinks();
  return FPlacement.Valid;
}

TDecorLabel::Impl::TPlainSpan TDecorLabel::Impl::PlainSpanOf(const TPlacedRun& Run) {
  // Both ends stay npos, so Holds refuses every offset and callers can skip the run by comparing
  // Begin with End.
  if (Run.Source == NoTag) return {};
  const std::size_t Begin = PlainOffset(Run.Source);
  // A literal marker counts as one plain byte whatever its drawn text. From plain byte 10, a
  // literal run spans [10, 11), an ordinary run of three bytes [10, 13).
  return {Begin, Begin + (Run.Literal ? 1 : Run.Text.size())};
}

const std::vector<int>& TDecorLabel::Impl::EdgesOf(const TPlacedRun& Run) {
  // Empty means not measured yet. The canvas may hold another font by now, so the run's own is
  // applied for measuring and SavedFont puts the old one back.
  if (Run.Edges.empty()) {
    TCanvas& C = FLabel.Canvas();
    TFontRecall SavedFont(C.Font());
    Run.Font.ApplyTo(C.Font());
    Run.Edges = ClusterEdges(C, Run.Text, Run.Format, Run.TabOrigin);
  }
  return Run.Edges;
}

const std::vector<std::pair<std::size_t, int>>& TDecorLabel::Impl::PlainRuns() {
  // Runs come in the caption's order (a line's pieces in their run's order), so the plain
  // bytes they draw ascend.
  std::vector<std::pair<std::size_t, int>>& Starts = FPlacement.PlainRuns;
  if (Starts.empty())
    for (std::size_t I = 0; I < FPlacement.Runs.size(); ++I)
      if (const TPlainSpan Span = PlainSpanOf(FPlacement.Runs[I]); Span.Begin != Span.End)
        Starts.emplace_back(Span.Begin, static_cast<int>(I));
  return Starts;
}

int TDecorLabel::Impl::RunAt(std::size_t Offset) {
  // The last run that begins by Offset is the one that may hold it.
  const auto& Starts = PlainRuns();
  // With runs starting at 0, 5 and 9, offset 6 finds the 9 and steps back to the 5. If that run
  // ends at 8, offset 8 lies in the gap behind it and gives -1.
  auto It = std::upper_bound(Starts.begin(), Starts.end(), Offset,
                             [](std::size_t O, const std::pair<std::size_t, int>& S) { return O < S.first; });
  if (It == Starts.begin()) return -1;
  --It;
  return PlainSpanOf(FPlacement.Runs[static_cast<std::size_t>(It->second)]).Holds(Offset) ? It->second : -1;
}

TRect TDecorLabel::Impl::CharacterRect(std::size_t Offset) {
  if (!CurrentPlacement()) return {};
  const int Index = RunAt(Offset);
  if (Index < 0) return {};
  const TPlacedRun& Run = FPlacement.Runs[static_cast<std::size_t>(Index)];
  const TPlacedLine& Line = FPlacement.Lines[Run.Line];
  int Left = Run.Rect.Left;
  int Right = Run.Rect.Left + Run.Width;
  if (!Run.Literal) {
    const std::vector<int>& Edges = EdgesOf(Run);
    // A negative edge marks a byte inside a cluster, so both ends move to real edges. With edges
    // 0, -1, 7, 12, offset 1 gives Start 0 and End 2, a character from 0 to 7.
    std::size_t Start = Offset - PlainSpanOf(Run).Begin;
    while (Start > 0 && Edges[Start] < 0) --Start;
    std::size_t End = Start + 1;
    while (End < Run.Text.size() && Edges[End] < 0) ++End;
    // In right-to-left text a character's first edge can lie right of its second, hence the
    // minimum and maximum.
    Left = Run.Rect.Left + std::min(Edges[Start], Edges[End]);
    Right = Run.Rect.Left + std::max(Edges[Start], Edges[End]);
  }
  return {Left, Line.Top, Right, Line.Top + Line.Height};
}

std::size_t TDecorLabel::Impl::OffsetAt(const TPoint& Point, bool Caret) {
  if (!CurrentPlacement() || FPlacement.Lines.empty()) return Caret ? 0 : std::string::npos;
  const std::vector<TPlacedLine>& Lines = FPlacement.Lines;
  std::size_t LineIndex = 0;
  while (LineIndex < Lines.size() && Point.Y >= Lines[LineIndex].Top + Lines[LineIndex].Height)
    ++LineIndex;
  if (LineIndex == Lines.size() || Point.Y < Lines[LineIndex].Top) {
    if (!Caret) return std::string::npos;
    // Above the first line: its start; below the last: the text's end.
    if (LineIndex == Lines.size()) return PlainStarts().back();
    LineIndex = 0;
  }
  // Runs are stored in line order, which the binary search and the loop's stop at another line
  // both rely on.
  const auto First = std::lower_bound(
      FPlacement.Runs.begin(), FPlacement.Runs.end(), LineIndex,
      [](const TPlacedRun& R, std::size_t L) { return R.Line < L; });
  // A line without any plain text still gives the caret a place, its own beginning.
  std::size_t Best = PlainOffset(Lines[LineIndex].Begin);
  long long BestDistance = std::numeric_limits<long long>::max();
  for (auto It = First; It != FPlacement.Runs.end() && It->Line == LineIndex; ++It) {
    const TPlacedRun& Run = *It;
    const TPlainSpan Span = PlainSpanOf(Run);
    if (Span.Begin == Span.End) continue;
    const bool Inside = Run.Rect.Left <= Point.X && Point.X < Run.Rect.Left + Run.Width;
    if (Run.Literal) {
      if (!Caret && Inside) return Span.Begin;
      for (std::size_t B = 0; B < 2; ++B) {
        const long long Distance = std::llabs(Point.X - (Run.Rect.Left + (B ? Run.Width : 0)));
        if (Distance < BestDistance) {
          BestDistance = Distance;
          Best = Span.Begin + B;
        }
      }
      continue;
    }
    const std::vector<int>& Edges = EdgesOf(Run);
    std::size_t Start = 0;
    // The last edge, at Text.size(), closes the final cluster, so the loop includes it.
    for (std::size_t B = 1; B <= Run.Text.size(); ++B) {
      if (Edges[B] < 0) continue;
      const int A = Run.Rect.Left + Edges[Start];
      const int Z = Run.Rect.Left + Edges[B];
      if (!Caret && std::min(A, Z) <= Point.X && Point.X < std::max(A, Z)) return Span.Begin + Start;
      for (const std::size_t At : {Start, B}) {
        const long long Distance = std::llabs(static_cast<long long>(Point.X) - (Run.Rect.Left + Edges[At]));
        // On a tie the earlier candidate stays. For a run at 100 with edges 0, -1, 7, 12, X = 105
        // is 5 from the first edge and 2 from the next, so the caret goes to Span.Begin + 2, while
        // a plain hit returns Span.Begin.
        if (Distance < BestDistance) {
          BestDistance = Distance;
          Best = Span.Begin + At;
        }
      }
      Start = B;
    }
  }
  return Caret ? Best : std::string::npos;
}

}  // namespace decor
