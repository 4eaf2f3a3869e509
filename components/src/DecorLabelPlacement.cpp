// TDecorLabel placement: the runs of a formatted caption with where each is drawn, made once
// per layout and rectangle by the drawing pass, and painted from there: the 3D or disabled
// copy is the same runs moved by a pixel, and colour, hover and focus changes draw them again
// without measuring anything.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/graphics/ClipRecall.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace decor {

using namespace platform;

bool TDecorLabel::Impl::PlacementFits(const TRect& Rect, unsigned Format) const {
  const TPlacement& P = FPlacement;
  return P.Valid && P.Rect == Rect && P.Format == Format && P.Alignment == FLabel.Alignment() &&
         P.FormattedEllipsis == FFormattedEllipsis && P.EllipsisType == FEllipsisType;
}

void TDecorLabel::Impl::PlaceCaption(const TCaptionLayout& Layout, const TRect& Rect,
                                     unsigned Format) {
  TCanvas& C = FLabel.Canvas();
  FLabel.ClearAnchors();
  FPlacement = {};
  FPlainStarts.clear();
  FPlainText.reset();
  FRecording = true;
  FUseColors = true;
  struct TRestore {
    Impl& State;
    ~TRestore() { State.FRecording = false; }
  } Restore{*this};
  TFontRecall SavedFont(C.Font());
  C.SetFont(FLabel.Font());
  C.Font().SetColor(LabelColorMark);
  int MaxWidth = 0;
  int TotalHeight = 0;
  TRect DrawingRect = Rect;
  TLineState State;
  std::size_t Ignored = NoTag;
  // The layout was measured with the font that each visual line begins with in a drawing.
  // Where a line begins with another (an anchor's saved font that the measuring of the line
  // consumed, not the drawing), the rest is measured again line by line, before each is placed.
  bool Live = false;
  // Under FormattedEllipsis the placement ends with the last visual line that fits the height.
  // (Lines measured again while placing may be more than the layout's: no limit then.)
  std::size_t Visible = std::numeric_limits<std::size_t>::max();
  if (FFormattedEllipsis) {
    long long Bottom = Rect.Top;
    for (std::size_t I = 0; I < Layout.Lines.size(); ++I) {
      Bottom += Layout.Lines[I].Height;
      if (Bottom > Rect.Bottom) {
        // The first line shows even when it does not fit; a single one hides nothing behind it.
        if (Layout.Lines.size() > 1) Visible = std::max<std::size_t>(I, 1);
        break;
      }
    }
  }
  const bool HeightCut = Visible != std::numeric_limits<std::size_t>::max();
  bool Hidden = HeightCut;
  std::size_t Drawn = 0;
  for (const TCaptionLine& CaptionLine : Layout.CaptionLines) {
    if (Drawn == Visible) break;
    std::size_t Index = CaptionLine.FirstVisual;
    const std::size_t Last = CaptionLine.FirstVisual + CaptionLine.VisualCount;
    std::size_t Reopen = NoTag;
    for (std::size_t Pos = CaptionLine.Begin; Pos < CaptionLine.End && Drawn < Visible; ++Drawn) {
      TVisualLine Measured;
      const TVisualLine* Line = nullptr;
      std::size_t NextReopen = NoTag;
      if (!Live && Index < Last && TFontState(C.Font()).SameShape(Layout.Lines[Index].StartFont)) {
        Line = &Layout.Lines[Index++];
        // What measuring the line would have done to the drawing state: an anchor end
        // before any anchor start writes back and drops the saved font of an open anchor.
        if (FAnchor.FontRecall && Line->EndFirst) FAnchor.DiscardFontRecall();
        if (Index < Last) NextReopen = Layout.Lines[Index].Reopen;
      } else {
        Live = true;
        TFontRecall SavedLineFont(C.Font());
        Measured = MeasureLine(Layout.Text, Pos, CaptionLine.End, Reopen, Rect, Format, NextReopen);
        Line = &Measured;
      }
      MaxWidth = std::max(MaxWidth, Line->Width);
      FPlacement.Lines.push_back({DrawingRect.Top, Line->Height, Line->Begin, Line->End,
                                  Line->End == CaptionLine.End});
      TotalHeight = ClampExtent(static_cast<long long>(TotalHeight) + Line->Height);

      int X = Rect.Left + 1;
      if (FLabel.Alignment() == taRightJustify) X = Rect.Right - Line->Width - 1;
      if (FLabel.Alignment() == taCenter) X = Rect.Left + (Rect.Right - Rect.Left - Line->Width) / 2;
      // The right edge that an autosized label's text reaches; a line cut there starts at the left.
      const int Right = Rect.Right - 2;
      State.Ellipsis.Always = HeightCut && Drawn + 1 == Visible;
      const bool WidthCut =
          FFormattedEllipsis && !FLabel.WordWrap() && static_cast<long long>(X) + Line->Width > Right;
      State.Ellipsis.Active = State.Ellipsis.Always || WidthCut;
      if (WidthCut) X = Rect.Left + 1;
      Hidden = Hidden || WidthCut;
      DrawingRect.Left = X;
      // A pass lays out the runs as they were measured when it starts from the same anchor
      // state: then every run is placed in the font it was measured in.
      State.Measured = !Line->SavedAtStart && !FAnchor.FontRecall ? &Line->Advances : nullptr;
      State.Ellipsis.Right = Right;
      ArrangeLine(State, DrawingRect, Format, Layout.Text, Line->Begin, Line->End, Line->Reopen);
      DrawTextLine(State, DrawingRect, Format, Pass::Draw, false, Layout.Text, Line->Begin,
                   Line->End, Line->Reopen, Ignored);
      DrawingRect.Top = ClampExtent(static_cast<long long>(Rect.Top) + TotalHeight);
      Pos = Line->End;
      Reopen = NextReopen;
    }
  }
  FPlacement.Valid = true;
  FPlacement.Rect = Rect;
  FPlacement.Format = Format;
  FPlacement.Alignment = FLabel.Alignment();
  FPlacement.FormattedEllipsis = FFormattedEllipsis;
  FPlacement.EllipsisType = FEllipsisType;
  FPlacement.HidesText = Hidden;
  FPlacement.MaxWidth = MaxWidth;
  FPlacement.TotalHeight = TotalHeight;
  // An anchor still open where the placement ended (behind the last visible line) is closed
  // with it, as the drawing's end always did.
  FAnchor.DiscardFontRecall();
}

TColor TDecorLabel::Impl::ShownColor(TColor Color) const {
  if (Color == LabelColorMark) return FLabel.Font().Color();
  if (Color >= LinkColorMarks && Color < LinkColorMarksEnd)
    return LinkColorMark(FAnchor.Hot) == Color ? clHotLight : clHighlight;
  return Color;
}

void TDecorLabel::Impl::PaintPlacement() {
  TCanvas& C = FLabel.Canvas();
  if (!C.Drawing()) return;
  const TRect Clip = C.ClipRect();
  TFontRecall SavedFont(C.Font());
  // Runs in the colours the paint decides now; Shadow moves them a pixel down and right and
  // draws them all in one colour.
  const auto DrawRuns = [&](int Offset, std::optional<TColor> Color) {
    const TFontState* Applied = nullptr;
    for (const TPlacedRun& Run : FPlacement.Runs) {
      TRect At = Run.Rect;
      OffsetRect(At, Offset, Offset);
      // Nothing outside the rectangle shows: DrawText clips to it.
      if (At.Top >= At.Bottom || At.Left >= At.Right) continue;
      // Runs wholly outside the area being repainted are left alone (with room for a
      // slanted or overhanging glyph on either side).
      const int LineHeight = FPlacement.Lines[Run.Line].Height;
      const long long Slack = LineHeight / 2 + 2;
      if (At.Left - Slack >= Clip.Right || At.Left + Run.Width + Slack <= Clip.Left ||
          At.Top - 2 >= Clip.Bottom || At.Top + LineHeight + 2 <= Clip.Top)
        continue;
      if (!Applied || !(*Applied == Run.Font)) {
        Run.Font.ApplyTo(C.Font());
        Applied = &Run.Font;
      }
      C.Font().SetColor(Color ? *Color : ShownColor(Run.Font.Color));
      DrawText(C, Run.Text, static_cast<int>(Run.Text.size()), At, Run.Format, Run.TabOrigin);
    }
  };
  if (!FLabel.Enabled() || FShowText3D) DrawRuns(1, FLabel.Enabled() ? clBtnShadow : clBtnHighlight);
  // The selection: its background under the text, and its text again in its own colour.
  const std::vector<TRect> Selected = SelectionRects();
  if (!Selected.empty()) {
    const TBrush SavedBrush = C.Brush();
    C.Brush().SetColor(clHighlight);
    C.Brush().SetStyle(bsSolid);
    for (const TRect& R : Selected) C.FillRect(R);
    C.Brush() = SavedBrush;
  }
  DrawRuns(0, FLabel.Enabled() ? std::nullopt : std::optional<TColor>(clBtnShadow));
  for (const TRect& R : Selected) {
    TClipRecall InSelection(C, R);
    DrawRuns(0, clHighlightText);
  }
}

const std::vector<std::size_t>& TDecorLabel::Impl::PlainStarts() {
  if (!FPlainStarts.empty()) return FPlainStarts;
  std::size_t Plain = 0;
  FPlainStarts.reserve(FLayout.Tokens.size() + 1);
  for (const TCaptionToken& Token : FLayout.Tokens) {
    FPlainStarts.push_back(Plain);
    switch (Token.Kind) {
      case TCaptionToken::Text: Plain += Token.Length; break;
      case TCaptionToken::Literal:
      case TCaptionToken::LineEnd: ++Plain; break;
      case TCaptionToken::Tag: break;
    }
  }
  FPlainStarts.push_back(Plain);  // the end of the plain caption
  return FPlainStarts;
}

std::size_t TDecorLabel::Impl::PlainOffset(std::size_t Source) {
  const std::vector<TCaptionToken>& Tokens = FLayout.Tokens;
  const std::vector<std::size_t>& Starts = PlainStarts();
  const std::size_t I = TokenAt(Tokens, Source);
  if (I == Tokens.size()) return Starts.back();
  const TCaptionToken& Token = Tokens[I];
  return Token.Kind == TCaptionToken::Text && Source > Token.Begin ? Starts[I] + (Source - Token.Begin)
                                                                  : Starts[I];
}

}  // namespace decor
