// TDecorLabel for screen readers' text review: each character's place, the drawn lines and the
// style of each run, read from the placement of a formatted caption.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "DecorLabelImpl.h"

#include <algorithm>

namespace decor {

using namespace platform;

TRect TDecorLabel::AccessibleCharacterRect(std::size_t Offset) {
  if (!FImpl->CurrentPlacement()) return Offset < AccessibleText().size() ? ClientRect() : TRect{};
  return FImpl->CharacterRect(Offset);
}

std::size_t TDecorLabel::AccessibleOffsetAt(const TPoint& Point) {
  if (!FImpl->CurrentPlacement()) return std::string::npos;
  return FImpl->OffsetAt(Point, false);
}

std::vector<IAccessibleTextLayout::TLineRange> TDecorLabel::AccessibleLines() {
  std::vector<TLineRange> Lines;
  if (!FImpl->CurrentPlacement()) return Lines;
  const std::size_t TextEnd = FImpl->PlainText().size();
  for (const Impl::TPlacedLine& Line : FImpl->FPlacement.Lines) {
    // A caption line's last visual line takes its line end along.
    const std::size_t Begin = Lines.empty() ? 0 : Lines.back().End;
    std::size_t End = FImpl->PlainOffset(Line.End);
    if (Line.LastOfCaptionLine && End < TextEnd) ++End;
    Lines.push_back({Begin, std::max(Begin, End)});
  }
  // Lines the ellipsis hid are read with the last one shown.
  if (!Lines.empty()) Lines.back().End = TextEnd;
  return Lines;
}

IAccessibleTextLayout::TTextAttributes TDecorLabel::AccessibleAttributes(std::size_t Offset,
                                                                         std::size_t& Begin,
                                                                         std::size_t& End) {
  const auto Of = [&](const Impl::TFontState& State, bool Link) {
    TFont F;
    State.ApplyTo(F);
    TTextAttributes A;
    A.FontName = F.Name();
    A.PointSize = F.Size();
    A.Bold = State.Style.Contains(fsBold);
    A.Italic = State.Style.Contains(fsItalic);
    A.Underline = State.Style.Contains(fsUnderline);
    A.Color = ColorToRGB(FImpl->ShownColor(State.Color));
    A.Link = Link;
    return A;
  };
  Begin = 0;
  if (!FImpl->CurrentPlacement()) {
    End = AccessibleText().size();
    return Of(Impl::TFontState(Font()), false);
  }
  Impl& I = *FImpl;
  // The placed caption's text: asked for per offset, it is not prepared again each time.
  const std::size_t TextEnd = I.PlainText().size();
  End = TextEnd;
  const auto& Starts = I.PlainRuns();
  // The run that holds Offset, or (for a character drawn by none: a line end, a blank at a
  // wrap, hidden text) the one before it, whose style it has.
  auto It = std::upper_bound(Starts.begin(), Starts.end(), Offset,
                             [](std::size_t O, const std::pair<std::size_t, int>& S) { return O < S.first; });
  if (It == Starts.begin()) {
    // Before the first run drawn: the label's own style.
    if (It != Starts.end()) End = It->first;
    return Of(Impl::TFontState(Font()), false);
  }
  const auto Run = std::prev(It);
  const Impl::TPlacedRun& Placed = I.FPlacement.Runs[static_cast<std::size_t>(Run->second)];
  const Impl::TPlainSpan Span = I.PlainSpanOf(Placed);
  if (!Span.Holds(Offset)) {
    // Not drawn (hidden by the ellipsis, a line end, a blank where a line wrapped): the
    // label's own style.
    Begin = Span.End;
    End = It == Starts.end() ? TextEnd : It->first;
    return Of(Impl::TFontState(Font()), false);
  }
  Begin = Span.Begin;
  End = Span.End;
  // The blanks that end a link are drawn with it but are no part of it (its name is trimmed):
  // they read as text of their own.
  const bool LastOfLink =
      Placed.Anchor != -1 && (It == Starts.end() || I.FPlacement.Runs[static_cast<std::size_t>(It->second)].Anchor != Placed.Anchor);
  if (LastOfLink && !Placed.Literal) {
    std::size_t Shown = Placed.Text.size();
    while (Shown > 0 && static_cast<unsigned char>(Placed.Text[Shown - 1]) <= ' ') --Shown;
    if (Offset >= Span.Begin + Shown) {
      Begin = Span.Begin + Shown;
      return Of(Impl::TFontState(Font()), false);
    }
    End = Span.Begin + Shown;
  }
  return Of(Placed.Font, Placed.Anchor != -1);
}

}  // namespace decor
