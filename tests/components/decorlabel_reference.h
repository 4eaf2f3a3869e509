#pragma once
// The label's formatted drawing done the straightforward way: every caption line copied and
// cut visual line by visual line, every tag found by a search and applied by ApplyTag, every
// prefix measured by its own TextWidth, every pass laying the line out again. The label's own
// drawing must give the same results (the differential tests compare them).

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace decor {

class TReferenceDrawing {
 public:
  // The label's private side, which the reference reads and writes as the label's own drawing does.
  static auto& Private(TDecorLabel& L) { return DecorLabelAccess::State(L); }

  static bool HasLiteral(const std::string& Text) {
    for (std::size_t Pos = Text.find('<'); Pos != std::string::npos; Pos = Text.find('<', Pos + 1))
      if (LiteralLength(Text, Pos)) return true;
    return false;
  }

  // The length of the literal marker at Pos (0 for none) and the character it draws.
  static std::size_t LiteralLength(const std::string& Text, std::size_t Pos, char* Char = nullptr) {
    for (const auto& [Marker, Drawn] :
         {std::pair<const char*, char>{"<LT>", '<'}, {"<GT>", '>'}, {"<AMP>", '&'}}) {
      const std::string M = Marker;
      if (platform::AnsiUpperCase(Text.substr(Pos, M.size())) != M) continue;
      if (Char) *Char = Drawn;
      return M.size();
    }
    return 0;
  }

  struct TLine {
    std::string LineText;
    int LineWidth = 0;
    int Height = 0;  // of the tallest run measured
    bool RunDrawn = false;
    int LineLeft = 0;  // where the visual line starts: tab stops count from there
  };

  static void DrawFormattedText(TDecorLabel& L, const std::string& Text, platform::TRect& Rect,
                                unsigned Flags) {
    using namespace platform;
    const bool Calculating = (Flags & DT_CALCRECT) != 0;
    const unsigned Format = L.DrawTextBiDiModeFlags(
        (Flags & ~(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORDBREAK | DT_RIGHT | DT_CENTER)) |
        DT_NOPREFIX);
    const int PassedRight = Rect.Right;
    InflateRect(Rect, -Private(L).FInnerSpace, -Private(L).FInnerSpace);
    TCanvas& C = L.Canvas();
    C.SetFont(L.Font());
    TRect DrawingRect = Rect;
    int MaxWidth = 0;
    int TotalHeight = 0;
    TLine State;
    const bool Blank = Trim(Text).empty();
    for (std::size_t LineStart = 0; !Blank && LineStart < Text.size();) {
      std::size_t LineEnd = Text.find('\r', LineStart);
      if (LineEnd == std::string::npos) LineEnd = Text.size();
      std::string Token = Text.substr(LineStart, LineEnd - LineStart);
      if (Token.empty()) break;
      LineStart = LineEnd + 1;
      while (!Token.empty()) {
        State.LineText = Token;
        State.LineWidth = 0;
        TRect MeasuringRect = Rect;
        {
          std::optional<TFontRecall> SavedFont;
          if (!Calculating) SavedFont.emplace(C.Font());
          DrawTextLine(L, State, MeasuringRect, Format, true, true, L.WordWrap(), Token);
        }
        MaxWidth = std::max(MaxWidth, State.LineWidth);
        TotalHeight += State.Height;
        if (Calculating) continue;
        int X = Rect.Left + 1;
        if (L.Alignment() == taRightJustify) X = Rect.Right - State.LineWidth - 1;
        if (L.Alignment() == taCenter) X = Rect.Left + (Rect.Right - Rect.Left - State.LineWidth) / 2;
        DrawingRect.Left = X;
        std::string Ignored;
        if (!L.Enabled() || Private(L).FShowText3D) {
          Private(L).FUseColors = false;
          {
            TFontRecall SavedFont(C.Font());
            OffsetRect(DrawingRect, 1, 1);
            C.Font().SetColor(L.Enabled() ? clBtnShadow : clBtnHighlight);
            DrawTextLine(L, State, DrawingRect, Format, false, true, false, Ignored);
          }
          OffsetRect(DrawingRect, -1, -1);
          DrawingRect.Left = X;
          if (!L.Enabled()) C.Font().SetColor(clBtnShadow);
        }
        Private(L).FUseColors = L.Enabled();
        DrawTextLine(L, State, DrawingRect, Format, false, false, false, Ignored);
        DrawingRect.Top = Rect.Top + TotalHeight;
      }
    }
    Rect.Right = L.WordWrap() ? PassedRight : Rect.Left + MaxWidth + 3 + Private(L).FInnerSpace;
    Rect.Bottom = Rect.Top + TotalHeight + 2 + Private(L).FInnerSpace;
  }

  static void DrawTextRun(TDecorLabel& L, TLine& State, platform::TRect& Rect, unsigned Format,
                          bool Wrap, bool NoRecord, std::string& Text, std::string& Rest) {
    using namespace platform;
    TCanvas& C = L.Canvas();
    Rest.clear();
    const int Limit = L.Width() - 3 - Private(L).FInnerSpace - Rect.Left;
    // A tab advances to the next stop from the visual line's start.
    const int Origin = Rect.Left - State.LineLeft;
    const auto Width = [&](const std::string& S) {
      return (Format & DT_EXPANDTABS) && S.find('\t') != std::string::npos
                 ? C.TabbedWidth(S, Origin)
                 : C.TextWidth(S);
    };
    if (Wrap && Width(Text) > Limit) {
      // One prefix width per character, up to the first that overflows.
      std::size_t End = 0, PreviousEnd = 0, Keep = std::string::npos;
      bool First = true;
      for (;;) {
        PreviousEnd = End;
        // A script written without blanks may break before the character.
        if (PreviousEnd > 0 && WideScriptBreakAt(Text, PreviousEnd)) Keep = PreviousEnd;
        End += Utf8CharLength(Text, End);
        if (std::string_view(" ._-/\\@#$&|").find(Text[PreviousEnd]) != std::string_view::npos &&
            Text[PreviousEnd] != '\0' && GraphemeAt(Text, End).Start == End)
          Keep = End;
        if (Width(Text.substr(0, End)) > Limit || End == Text.size()) break;
        First = false;
      }
      // A cut falls between grapheme clusters: the overflowing character's whole cluster goes.
      PreviousEnd = GraphemeAt(Text, PreviousEnd).Start;
      First = PreviousEnd == 0;
      const bool BeginsLine = Rect.Left <= Private(L).FInnerSpace + 1 || !State.RunDrawn;
      // The first run of a line keeps one character where none fits.
      if (Keep == std::string::npos) {
        Keep = !BeginsLine ? 0 : !First ? PreviousEnd : GraphemeAt(Text, 0).End;
        if (BeginsLine && First && Keep < Text.size() && Text[Keep] == ' ') ++Keep;
      }
      Rest = Text.substr(Keep);
      Text = Trim(Text.substr(0, Keep));
    }
    const bool Record = Private(L).FAnchor.Open && !NoRecord;
    if (Record) Private(L).FAnchor.Current->Rect = Rect;
    DrawText(C, Text, static_cast<int>(Text.size()), Rect, Format, Origin);
    const int Advance = Width(Text);
    if (Record) {
      Private(L).FAnchor.Current->Rect.Right = Private(L).FAnchor.Current->Rect.Left + Advance;
      Private(L).FAnchor.Current->Rect.Bottom =
          Private(L).FAnchor.Current->Rect.Top + C.TextHeight(Text);
      Private(L).FAnchor.Current->Text += Text;  // an anchor that drew nothing is no link
    }
    if (Format & DT_CALCRECT) State.Height = std::max(State.Height, Rect.Bottom - Rect.Top);
    State.LineWidth += Rect.Right - Rect.Left;
    Rect.Left += Advance;
    State.RunDrawn = true;
  }

  static void DrawTextLine(TDecorLabel& L, TLine& State, platform::TRect& Rect, unsigned Format,
                           bool Measuring, bool NoRecord, bool Wrap, std::string& Rest) {
    using namespace platform;
    if (Measuring) Format |= DT_CALCRECT;
    Rest.clear();
    State.RunDrawn = false;
    State.LineLeft = Rect.Left;
    State.Height = 0;
    std::string S = State.LineText;
    for (;;) {
      int P = L.FirstTagPos(S);
      std::size_t Literal = S.find('<');
      while (Literal != std::string::npos && !LiteralLength(S, Literal))
        Literal = S.find('<', Literal + 1);
      if (Literal != std::string::npos && (P == 0 || Literal < static_cast<std::size_t>(P - 1)))
        P = static_cast<int>(Literal) + 1;
      if (P == 0) break;
      const auto TagStart = static_cast<std::size_t>(P - 1);  // P counts from 1
      if (TagStart > 0) {
        std::string Run = S.substr(0, TagStart);
        DrawTextRun(L, State, Rect, Format, Wrap, NoRecord, Run, Rest);
      }
      S.erase(0, TagStart);
      if (!Rest.empty()) {
        Rest += S;
        break;
      }
      char Char = 0;
      if (const std::size_t Length = LiteralLength(S, 0, &Char)) {
        std::string Run(1, Char);
        DrawTextRun(L, State, Rect, Format, Wrap, NoRecord, Run, Rest);
        if (!Rest.empty()) {  // the character goes to the next visual line, as its marker
          Rest = S;
          break;
        }
        S.erase(0, Length);
        continue;
      }
      L.ApplyTag(S, NoRecord);
    }
    if (Rest.empty() && !S.empty()) DrawTextRun(L, State, Rect, Format, Wrap, NoRecord, S, Rest);
    State.LineText.resize(State.LineText.size() - Rest.size());
    if (Measuring && !State.RunDrawn) State.Height = L.Canvas().TextHeight("");
    if (!Private(L).FAnchor.AppliedTag.empty()) {
      if (!Rest.empty()) Rest.insert(0, Private(L).FAnchor.AppliedTag);
      std::string Close = "</A>";
      L.ApplyTag(Close, NoRecord);
    }
  }
};

// A label that draws and measures the straightforward way.
class TReferenceLabel : public TDecorLabel {
 public:
  using TDecorLabel::TDecorLabel;
  void DoDrawText(platform::TRect& Rect, unsigned Flags) override {
    using namespace platform;
    auto& S = TReferenceDrawing::Private(*this);
    const bool Calculating = (Flags & DT_CALCRECT) != 0;
    ClearAnchors();
    const std::string Text = GetLabelText();
    if (Text.empty()) return;
    S.FUseColors = true;
    if (S.FEllipsisType == etEnd) Flags |= DT_END_ELLIPSIS;
    if (S.FEllipsisType == etPath) Flags |= DT_PATH_ELLIPSIS;
    if (S.FShowBeveled && !Calculating) S.DrawBevel();
    if (!S.FShowText3D && FirstTagPos(Text) == 0 && !TReferenceDrawing::HasLiteral(Text)) {
      InflateRect(Rect, -S.FInnerSpace, -S.FInnerSpace);
      TLabel::DoDrawText(Rect, Flags);
      InflateRect(Rect, S.FInnerSpace, S.FInnerSpace);
      return;
    }
    TReferenceDrawing::DrawFormattedText(*this, Text, Rect, Flags);
  }
};

}  // namespace decor
