// TDecorLabel painting and measuring: bevel, plain captions through the base label, formatted
// captions line by line with their own wrapping, alignment, shadow passes and anchor records.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Alignment, word-break and ellipsis flags: formatted text is aligned and wrapped line by line
// by the label itself.
constexpr unsigned PlainOnlyFlags =
    DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORDBREAK | DT_RIGHT | DT_CENTER;

// Length of the longest common prefix of A and B, compared a block at a time.
std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t Length = std::min(A.size(), B.size());
  constexpr std::size_t Block = 4096;
  std::size_t Common = 0;
  while (Common + Block <= Length && std::memcmp(A.data() + Common, B.data() + Common, Block) == 0) Common += Block;
  while (Common < Length && A[Common] == B[Common]) ++Common;
  return Common;
}

}  // namespace

void TDecorLabel::DoDrawText(TRect& Rect, unsigned Flags) {
  const bool Calculating = (Flags & DT_CALCRECT) != 0;
  ClearAnchors();
  if (Calculating) FImpl->FAnchorsDrawn = false;
  const std::string Text = GetLabelText();
  if (Text.empty()) return;
  FImpl->FUseColors = true;
  if (FImpl->FEllipsisType == etEnd) Flags |= DT_END_ELLIPSIS;
  if (FImpl->FEllipsisType == etPath) Flags |= DT_PATH_ELLIPSIS;
  if (FImpl->FShowBeveled && !Calculating) FImpl->DrawBevel();

  if (!FImpl->FShowText3D && FindTag(Text, 0) == std::string_view::npos) {
    InflateRect(Rect, -FImpl->FInnerSpace, -FImpl->FInnerSpace);
    TLabel::DoDrawText(Rect, Flags);
    InflateRect(Rect, FImpl->FInnerSpace, FImpl->FInnerSpace);
    return;
  }
  FImpl->DrawFormattedText(Text, Rect, Flags);
}

void TDecorLabel::Impl::DrawBevel() {
  TCanvas& C = FLabel.Canvas();
  TPenRecall SavedPen(C.Pen());
  const int Right = FLabel.Width() - 1;
  const int Bottom = FLabel.Height() - 1;
  C.Pen().SetColor(clBtnShadow);
  C.Polyline({{0, Bottom}, {0, 0}, {Right, 0}});
  C.Pen().SetColor(clBtnHighlight);
  C.Polyline({{Right, 0}, {Right, Bottom}, {0, Bottom}});
}

TDecorLabel::Impl::TFontState::TFontState(const TFont& Font)
    : Name(Font.Name()),
      Height(Font.Height()),
      Style(Font.Style()),
      Color(Font.Color()),
      Charset(Font.Charset()) {}

void TDecorLabel::Impl::TFontState::ApplyTo(TFont& Font) const {
  Font.SetName(Name);
  Font.SetHeight(Height);
  Font.SetStyle(Style);
  Font.SetColor(Color);
  Font.SetCharset(Charset);
}

bool TDecorLabel::Impl::TFontState::SameShape(const TFontState& Other) const {
  return Name == Other.Name && Height == Other.Height && Style == Other.Style && Charset == Other.Charset;
}

TDecorLabel::Impl::TVisualLine TDecorLabel::Impl::MeasureLine(
    const std::string& Text, std::size_t Begin, std::size_t LineEnd, std::size_t Reopen,
    const TRect& Rect, unsigned Format, std::size_t& NextReopen) {
  TVisualLine Line;
  Line.Reopen = Reopen;
  Line.Begin = Begin;
  Line.StartFont = TFontState(FLabel.Canvas().Font());
  Line.SavedAtStart = FAnchor.FontRecall != nullptr;
  TLineState State;
  TRect MeasuringRect = Rect;
  Line.End = DrawTextLine(State, MeasuringRect, Format, Pass::Measure, FLabel.WordWrap(), Text,
                          Begin, LineEnd, Reopen, NextReopen);
  Line.Width = State.LineWidth;
  // As high as its tallest run, so that a larger run earlier on the line keeps its descenders.
  Line.Height = State.Height;
  Line.EndFirst = State.FirstAnchorTag == TLineState::End;
  Line.Advances = std::move(State.Advances);
  return Line;
}

void TDecorLabel::Impl::MeasureCaption(TCaptionLayout& Layout, std::size_t Begin,
                                       std::string_view OldText, std::vector<TCaptionLine> OldLines,
                                       std::vector<TVisualLine> OldVisual, const TRect& Rect,
                                       unsigned Format) {
  TCanvas& C = FLabel.Canvas();
  const std::string& Text = Layout.Text;
  // An unchanged line that starts with the same font is taken over rather than measured
  // again. Most changes move the lines behind them by one at most (a line added, edited or
  // removed), so only those places are looked at.
  const std::size_t FirstIndex = Layout.CaptionLines.size();
  auto Unchanged = [&](std::size_t Index, std::string_view Bytes, const TFontState& StartFont) -> const TCaptionLine* {
    for (std::size_t Candidate : {Index, Index + 1, Index - 1}) {
      if (Candidate >= OldLines.size()) continue;
      const TCaptionLine& Old = OldLines[Candidate];
      if (Old.Reusable && Old.StartFont.SameShape(StartFont) &&
          OldText.substr(Old.Begin, Old.End - Old.Begin) == Bytes)
        return &Old;
    }
    return nullptr;
  };

  // Caption lines end at carriage returns, and the first empty line ends the caption. A
  // caption of only blanks and control characters shows nothing.
  const bool Blank = std::all_of(Text.begin(), Text.end(), [](char Ch) { return static_cast<unsigned char>(Ch) <= ' '; });
  for (std::size_t LineStart = Begin; !Blank && LineStart < Text.size();) {
    std::size_t LineEnd = Text.find('\r', LineStart);
    if (LineEnd == std::string::npos) LineEnd = Text.size();
    if (LineEnd == LineStart) break;
    TCaptionLine Line;
    Line.Begin = LineStart;
    Line.End = LineEnd;
    Line.FirstVisual = Layout.Lines.size();
    Line.StartFont = TFontState(C.Font());
    Line.Reusable = !FAnchor.FontRecall;
    const TCaptionLine* Found =
        Line.Reusable ? Unchanged(Layout.CaptionLines.size() - FirstIndex,
                                  std::string_view(Text).substr(LineStart, LineEnd - LineStart), Line.StartFont)
                      : nullptr;
    if (Found) {
      for (std::size_t I = 0; I < Found->VisualCount; ++I) {
        TVisualLine& Old = OldVisual[Found->FirstVisual + I];
        TVisualLine& Visual = Layout.Lines.emplace_back();
        // The tag that reopens a wrapped anchor stands on the same caption line.
        Visual.Reopen = Old.Reopen == NoTag ? NoTag : Old.Reopen - Found->Begin + LineStart;
        Visual.Begin = Old.Begin - Found->Begin + LineStart;
        Visual.End = Old.End - Found->Begin + LineStart;
        Visual.Width = Old.Width;
        Visual.Height = Old.Height;
        Visual.StartFont = Old.StartFont;
        Visual.EndFirst = Old.EndFirst;
        Visual.SavedAtStart = Old.SavedAtStart;
        // A line taken twice (the same bytes at two places) finds the advances gone and
        // measures its runs while drawing.
        Visual.Advances = std::move(Old.Advances);
      }
      Found->EndFont.ApplyTo(C.Font());
    } else {
      std::size_t Reopen = NoTag;
      for (std::size_t Pos = LineStart; Pos < LineEnd;) {
        std::size_t NextReopen = NoTag;
        Layout.Lines.push_back(MeasureLine(Text, Pos, LineEnd, Reopen, Rect, Format, NextReopen));
        Pos = Layout.Lines.back().End;
        Reopen = NextReopen;
      }
    }
    Line.VisualCount = Layout.Lines.size() - Line.FirstVisual;
    for (std::size_t I = Line.FirstVisual; I < Layout.Lines.size(); ++I) {
      Line.MaxWidth = std::max(Line.MaxWidth, Layout.Lines[I].Width);
      Line.Height = ClampExtent(static_cast<long long>(Line.Height) + Layout.Lines[I].Height);
    }
    Line.EndFont = TFontState(C.Font());
    Line.SavedAtEnd = FAnchor.FontRecall != nullptr;
    Line.Reusable = Line.Reusable && !Line.SavedAtEnd;
    Layout.CaptionLines.push_back(std::move(Line));
    LineStart = LineEnd + 1;
  }
  Layout.MaxWidth = 0;
  Layout.TotalHeight = 0;
  for (const TCaptionLine& Line : Layout.CaptionLines) {
    Layout.MaxWidth = std::max(Layout.MaxWidth, Line.MaxWidth);
    Layout.TotalHeight = ClampExtent(static_cast<long long>(Layout.TotalHeight) + Line.Height);
  }
  Layout.EndFont = TFontState(C.Font());
}

const TDecorLabel::Impl::TCaptionLayout& TDecorLabel::Impl::LayoutFor(const std::string& Text,
                                                                      const TRect& Rect,
                                                                      unsigned Format) {
  const bool SameSetting = FLayout.LabelWidth == WrapWidth() && FLayout.Left == Rect.Left &&
                           FLayout.InnerSpace == FInnerSpace && FLayout.Wrap == FLabel.WordWrap() &&
                           FLayout.Tabs == (Format & DT_EXPANDTABS) &&
                           FLayout.LabelFont == TFontState(FLabel.Font());
  if (SameSetting && FLayout.Text == Text) return FLayout;
  TCanvas& C = FLabel.Canvas();
  C.SetFont(FLabel.Font());
  if (!SameSetting) {
    FLayout = {};
    FLayout.LabelWidth = WrapWidth();
    FLayout.Left = Rect.Left;
    FLayout.InnerSpace = FInnerSpace;
    FLayout.Wrap = FLabel.WordWrap();
    FLayout.Tabs = Format & DT_EXPANDTABS;
    FLayout.LabelFont = TFontState(FLabel.Font());
  }
  // The caption lines in front of the first changed byte stay as they are, as long as no
  // anchor's saved font crosses the end of the last of them; a line counts as unchanged when
  // its carriage return (or the end of both texts) is unchanged too.
  const std::string OldText = std::move(FLayout.Text);
  const std::size_t Common = CommonPrefix(OldText, Text);
  std::size_t Kept = 0;
  while (Kept < FLayout.CaptionLines.size()) {
    const TCaptionLine& Line = FLayout.CaptionLines[Kept];
    const bool Whole = Line.End < Common || (Line.End == Common && Common == OldText.size() &&
                                             (Text.size() == Common || Text[Common] == '\r'));
    if (!Whole) break;
    ++Kept;
  }
  while (Kept > 0 && FLayout.CaptionLines[Kept - 1].SavedAtEnd) --Kept;
  std::size_t Begin = 0;
  if (Kept > 0) {
    const TCaptionLine& Last = FLayout.CaptionLines[Kept - 1];
    Begin = Last.End + 1;
    Last.EndFont.ApplyTo(C.Font());
  }
  const std::size_t KeptVisual = Kept < FLayout.CaptionLines.size() ? FLayout.CaptionLines[Kept].FirstVisual : FLayout.Lines.size();
  // Both counts are at most the sizes of their vectors.
  const auto FirstOldLine = FLayout.CaptionLines.begin() + static_cast<std::ptrdiff_t>(Kept);
  const auto FirstOldVisual = FLayout.Lines.begin() + static_cast<std::ptrdiff_t>(KeptVisual);
  std::vector<TCaptionLine> OldLines(std::make_move_iterator(FirstOldLine),
                                     std::make_move_iterator(FLayout.CaptionLines.end()));
  for (TCaptionLine& Line : OldLines) Line.FirstVisual -= KeptVisual;
  std::vector<TVisualLine> OldVisual(std::make_move_iterator(FirstOldVisual),
                                     std::make_move_iterator(FLayout.Lines.end()));
  FLayout.CaptionLines.resize(Kept);
  FLayout.Lines.resize(KeptVisual);
  FLayout.Text = Text;
  // The tokens of the lines kept stay; the rest of the caption is read again.
  auto& Tokens = FLayout.Tokens;
  Tokens.erase(std::lower_bound(Tokens.begin(), Tokens.end(), Begin,
                                [](const TCaptionToken& T, std::size_t B) { return T.Begin < B; }),
               Tokens.end());
  ReadCaption(FLayout.Text, Begin, Tokens);
  MeasureCaption(FLayout, Begin, OldText, std::move(OldLines), std::move(OldVisual), Rect, Format);
  // Measuring leaves an anchor's saved font behind; the passes that follow start afresh.
  FAnchor.DiscardFontRecall();
  FAnchor.Tag = NoTag;
  return FLayout;
}

void TDecorLabel::Impl::DrawFormattedText(const std::string& Text, TRect& Rect, unsigned Flags) {
  const bool Calculating = (Flags & DT_CALCRECT) != 0;
  const unsigned Format = FLabel.DrawTextBiDiModeFlags((Flags & ~PlainOnlyFlags) | DT_NOPREFIX);
  const int PassedRight = Rect.Right;
  InflateRect(Rect, -FInnerSpace, -FInnerSpace);
  TCanvas& C = FLabel.Canvas();
  const TCaptionLayout& Layout = LayoutFor(Text, Rect, Format);
  int MaxWidth = Layout.MaxWidth;
  int TotalHeight = Layout.TotalHeight;

  if (Calculating) {
    Layout.EndFont.ApplyTo(C.Font());
  } else {
    C.SetFont(FLabel.Font());
    MaxWidth = 0;
    TotalHeight = 0;
    TRect DrawingRect = Rect;
    TLineState State;
    std::size_t Ignored = NoTag;
    // The layout was measured with the font that each visual line begins with in a drawing.
    // Where a line begins with another (an anchor's saved font that the measuring of the line
    // consumed, not the drawing), the rest is measured again line by line, before each is drawn.
    bool Live = false;
    // Under FormattedEllipsis the drawing ends with the last visual line that fits the height.
    // (Lines measured again while drawing may be more than the layout's: no limit then.)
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
          TFontRecall SavedFont(C.Font());
          Measured = MeasureLine(Layout.Text, Pos, CaptionLine.End, Reopen, Rect, Format, NextReopen);
          Line = &Measured;
        }
        MaxWidth = std::max(MaxWidth, Line->Width);
        TotalHeight = ClampExtent(static_cast<long long>(TotalHeight) + Line->Height);

        int X = Rect.Left + 1;
        if (FLabel.Alignment() == taRightJustify) X = Rect.Right - Line->Width - 1;
        if (FLabel.Alignment() == taCenter)
          X = Rect.Left + (Rect.Right - Rect.Left - Line->Width) / 2;
        // The right edge that an autosized label's text reaches; a line cut there starts at the left.
        const int Right = Rect.Right - 2;
        State.Ellipsis.Always = HeightCut && Drawn + 1 == Visible;
        const bool WidthCut = FFormattedEllipsis && !FLabel.WordWrap() &&
                              static_cast<long long>(X) + Line->Width > Right;
        State.Ellipsis.Active = State.Ellipsis.Always || WidthCut;
        if (WidthCut) X = Rect.Left + 1;
        Hidden = Hidden || WidthCut;
        DrawingRect.Left = X;
        // A pass lays out the runs as they were measured when it starts from the same anchor
        // state: then every run is drawn in the font it was measured in.
        auto MeasuredAdvances = [&]() -> const std::vector<int>* {
          return !Line->SavedAtStart && !FAnchor.FontRecall ? &Line->Advances : nullptr;
        };
        if (!FLabel.Enabled() || FShowText3D) {
          // The shadow records no anchors: the records, and the hot index compared with their
          // count, follow the pass that shows the link colours.
          FUseColors = false;
          {
            TFontRecall SavedFont(C.Font());
            OffsetRect(DrawingRect, 1, 1);
            C.Font().SetColor(FLabel.Enabled() ? clBtnShadow : clBtnHighlight);
            State.Measured = MeasuredAdvances();
            State.Ellipsis.Right = Right + 1;
            ArrangeLine(State, DrawingRect, Format, Layout.Text, Line->Begin, Line->End,
                        Line->Reopen);
            DrawTextLine(State, DrawingRect, Format, Pass::Shadow, false, Layout.Text, Line->Begin,
                         Line->End, Line->Reopen, Ignored);
          }
          OffsetRect(DrawingRect, -1, -1);
          DrawingRect.Left = X;
          if (!FLabel.Enabled()) C.Font().SetColor(clBtnShadow);
        }
        FUseColors = FLabel.Enabled();
        State.Measured = MeasuredAdvances();
        State.Ellipsis.Right = Right;
        ArrangeLine(State, DrawingRect, Format, Layout.Text, Line->Begin, Line->End, Line->Reopen);
        DrawTextLine(State, DrawingRect, Format, Pass::Draw, false, Layout.Text, Line->Begin, Line->End,
                     Line->Reopen, Ignored);
        DrawingRect.Top = ClampExtent(static_cast<long long>(Rect.Top) + TotalHeight);
        Pos = Line->End;
        Reopen = NextReopen;
      }
    }
    if (FFormattedEllipsis) FHidesText = Hidden;
  }

  // Sizes saturate at MaxTextExtent rather than wrap around: text that exists never gets an
  // empty or negative size.
  // Word wrap keeps the width, except for MeasureText, which asks how wide the text is.
  Rect.Right = FLabel.WordWrap() && !FMeasureWidth
                   ? PassedRight
                   : ClampExtent(static_cast<long long>(Rect.Left) + MaxWidth + 3 + FInnerSpace);
  Rect.Bottom = ClampExtent(static_cast<long long>(Rect.Top) + TotalHeight + 2 + FInnerSpace);
}

void TDecorLabel::Impl::UpdateEllipsisHint(const std::string& Text, bool Hidden) {
  // The program's own Hint, set before the ellipsis hint or since, is never replaced.
  const bool Ours = FEllipsisHint && FLabel.Hint() == *FEllipsisHint;
  if (!FLabel.Hint().empty() && !Ours && !FAutoHint) {
    FEllipsisHint.reset();
    return;
  }
  if (!Hidden) {
    if (Ours) FLabel.SetHint(FAutoHint ? Text : "");
    FEllipsisHint.reset();
    return;
  }
  FLabel.SetHint(PlainCaption(Text));
  FEllipsisHint = FLabel.Hint();
}

}  // namespace decor
