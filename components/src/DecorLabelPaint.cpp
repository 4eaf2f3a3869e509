// TDecorLabel painting and measuring: bevel, plain captions through the base label, formatted
// captions line by line with their own wrapping, alignment, shadow passes and anchor records.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/DrawText.h>
#include <DecorLabel/platform/SysUtils.h>

#include <algorithm>
#include <optional>

namespace decor {

using namespace platform;

namespace {

// Alignment, word-break and ellipsis flags: formatted text is aligned and wrapped line by line
// by the label itself.
constexpr unsigned PlainOnlyFlags =
    DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORDBREAK | DT_RIGHT | DT_CENTER;

}  // namespace

void TDecorLabel::DoDrawText(TRect& Rect, unsigned Flags) {
  const bool Calculating = (Flags & DT_CALCRECT) != 0;
  ClearAnchors();
  const std::string Text = GetLabelText();
  if (Text.empty()) return;
  FUseColors = true;
  if (FEllipsisType == etEnd) Flags |= DT_END_ELLIPSIS;
  if (FEllipsisType == etPath) Flags |= DT_PATH_ELLIPSIS;
  if (FShowBeveled && !Calculating) DrawBevel();

  if (!FShowText3D && FirstTagPos(Text) == 0) {
    InflateRect(Rect, -FInnerSpace, -FInnerSpace);
    TLabel::DoDrawText(Rect, Flags);
    InflateRect(Rect, FInnerSpace, FInnerSpace);
    return;
  }
  DrawFormattedText(Text, Rect, Flags);
}

void TDecorLabel::DrawBevel() {
  TCanvas& C = Canvas();
  TPenRecall SavedPen(C.Pen());
  const int Right = Width() - 1;
  const int Bottom = Height() - 1;
  C.Pen().SetColor(clBtnShadow);
  C.Polyline({{0, Bottom}, {0, 0}, {Right, 0}});
  C.Pen().SetColor(clBtnHighlight);
  C.Polyline({{Right, 0}, {Right, Bottom}, {0, Bottom}});
}

void TDecorLabel::DrawFormattedText(const std::string& Text, TRect& Rect, unsigned Flags) {
  const bool Calculating = (Flags & DT_CALCRECT) != 0;
  const unsigned Format = DrawTextBiDiModeFlags((Flags & ~PlainOnlyFlags) | DT_NOPREFIX);
  const int PassedRight = Rect.Right;
  InflateRect(Rect, -FInnerSpace, -FInnerSpace);
  TCanvas& C = Canvas();
  C.SetFont(Font());
  TRect DrawingRect = Rect;
  int MaxWidth = 0;
  int TotalHeight = 0;
  TLineState State;

  // Caption lines end at carriage returns, and the first empty line ends the caption. They are
  // walked here rather than numbered, so that a caption of any number of lines is drawn whole.
  const bool Blank = Trim(Text).empty();
  for (std::size_t LineStart = 0; !Blank && LineStart < Text.size();) {
    std::size_t LineEnd = Text.find('\r', LineStart);
    if (LineEnd == std::string::npos) LineEnd = Text.size();
    std::string Token = Text.substr(LineStart, LineEnd - LineStart);
    if (Token.empty()) break;
    LineStart = LineEnd + 1;

    while (!Token.empty()) {
      State.LineText = std::move(Token);
      State.LineWidth = 0;
      TRect MeasuringRect = Rect;
      {
        // While drawing, the tags of the line must take effect again in the drawing passes.
        std::optional<TFontRecall> SavedFont;
        if (!Calculating) SavedFont.emplace(C.Font());
        DrawTextLine(State, MeasuringRect, Format, true, true, WordWrap(), Token);
      }
      MaxWidth = std::max(MaxWidth, State.LineWidth);
      TotalHeight += MeasuringRect.Bottom - MeasuringRect.Top;
      if (Calculating) continue;

      int X = Rect.Left + 1;
      if (Alignment() == taRightJustify) X = Rect.Right - State.LineWidth - 1;
      if (Alignment() == taCenter) X = Rect.Left + (Rect.Right - Rect.Left - State.LineWidth) / 2;
      DrawingRect.Left = X;

      std::string Ignored;
      if (!Enabled() || FShowText3D) {
        // The shadow records no anchors: the records, and the hot index compared with their
        // count, follow the pass that shows the link colours.
        FUseColors = false;
        {
          TFontRecall SavedFont(C.Font());
          OffsetRect(DrawingRect, 1, 1);
          C.Font().SetColor(Enabled() ? clBtnShadow : clBtnHighlight);
          DrawTextLine(State, DrawingRect, Format, false, true, false, Ignored);
        }
        OffsetRect(DrawingRect, -1, -1);
        DrawingRect.Left = X;
        if (!Enabled()) C.Font().SetColor(clBtnShadow);
      }
      FUseColors = Enabled();
      DrawTextLine(State, DrawingRect, Format, false, false, false, Ignored);
      DrawingRect.Top = Rect.Top + TotalHeight;
    }
  }

  Rect.Right = WordWrap() ? PassedRight : Rect.Left + MaxWidth + 3 + FInnerSpace;
  Rect.Bottom = Rect.Top + TotalHeight + 2 + FInnerSpace;
}

}  // namespace decor
