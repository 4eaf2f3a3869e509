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
  const std::string Text = GetLabelText();
  // A formatted caption keeps its records while its layout stays; any other shows no links.
  // A selectable label lays out even a caption without tags itself (unless it is to be cut
  // by an ellipsis, which only the plain drawing does): its characters have places then.
  const bool Formatted = !Text.empty() && (FImpl->FShowText3D ||
                                           (FImpl->FSelectable && FImpl->FEllipsisType == etNone) ||
                                           FindTag(Text, 0) != std::string_view::npos);
  if (!Formatted) {
    ClearAnchors();
    if (Calculating) FImpl->FAnchorsDrawn = false;
  }
  if (Text.empty()) return;
  FImpl->FUseColors = true;
  if (FImpl->FEllipsisType == etEnd) Flags |= DT_END_ELLIPSIS;
  if (FImpl->FEllipsisType == etPath) Flags |= DT_PATH_ELLIPSIS;
  if (FImpl->FShowBeveled && !Calculating) FImpl->DrawBevel();

  if (!Formatted) {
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
                           FLayout.LabelFont.SameShape(TFontState(FLabel.Font()));
  if (SameSetting && FLayout.Text == Text) return FLayout;
  // What was placed and recorded for the old layout goes with it.
  FLabel.ClearAnchors();
  FAnchorsDrawn = false;
  FPlainStarts.clear();
  FPlainText.reset();
  // A new caption starts without a selection; the same one laid out anew keeps it.
  if (FLayout.Text != Text) FSelection = {};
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
    if (!PlacementFits(Rect, Format)) PlaceCaption(Layout, Rect, Format);
    PaintPlacement();
    // As the drawing leaves it for tags applied by the program: colours while enabled.
    FUseColors = FLabel.Enabled();
    MaxWidth = FPlacement.MaxWidth;
    TotalHeight = FPlacement.TotalHeight;
    if (FFormattedEllipsis) FHidesText = FPlacement.HidesText;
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
  const bool Ours = ShowsEllipsisHint();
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
