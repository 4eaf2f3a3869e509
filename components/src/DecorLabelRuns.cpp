// TDecorLabel run drawing and word wrapping: one visual line of formatted text, run by run.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/DrawText.h>
#include <DecorLabel/platform/SysUtils.h>

#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Characters at which a run may be cut; the character stays at the end of the first part.
constexpr std::string_view BreakChars = " ._-/\\@#$&|";

// The closing tag that ends, at the end of a visual line, an anchor still open there.
const std::string AnchorEndTag = "</A>";

bool IsBreakChar(char C) { return C != '\0' && BreakChars.find(C) != std::string_view::npos; }

}  // namespace

void TDecorLabel::DrawTextRun(TLineState& State, TRect& Rect, unsigned Format, bool Wrap,
                              bool NoRecord, std::string& Text, std::string& Rest) {
  TCanvas& C = Canvas();
  Rest.clear();
  int Advance = -1;  // TextWidth(Text), once known
  if (Wrap) {
    // A prefix fits when it ends at x <= Width - InnerSpace - 3.
    const int Limit = Width() - 3 - FInnerSpace - Rect.Left;
    const TCanvas::TOverflow Over = C.Overflow(Text, Limit);
    // Whatever the pen position, the first run of a visual line takes at least one character,
    // so that wrapping always makes progress.
    const bool BeginsLine = Rect.Left <= FInnerSpace + 1 || !State.RunDrawn;
    if (Over.End == 0) {
      Advance = Over.Width;
    } else if (!(Over.LastStart == 0 && BeginsLine)) {
      std::size_t Keep = std::string::npos;
      for (std::size_t I = 0; I < Over.End; ++I)
        if (IsBreakChar(Text[I])) Keep = I + 1;  // break characters are ASCII: never inside a character
      if (Keep == std::string::npos) Keep = BeginsLine ? Over.LastStart : 0;
      Rest = Text.substr(Keep);
      Text = Trim(Text.substr(0, Keep));
    }
  }
  if (Advance < 0) Advance = C.TextWidth(Text);

  const bool Record = FInAnchor && !NoRecord;
  if (Record) FCurAnchor->Rect = Rect;
  if ((Format & DT_CALCRECT) && Text.find('\t') == std::string::npos) {
    // What DrawText measures for one line without tabs, without laying the text out again.
    Rect.Right = Rect.Left + Advance;
    Rect.Bottom = Rect.Top + C.TextHeight(Text);
  } else {
    DrawText(C, Text, static_cast<int>(Text.size()), Rect, Format);
  }
  if (Record) {
    FCurAnchor->Rect.Right = FCurAnchor->Rect.Left + Advance;
    FCurAnchor->Rect.Bottom = FCurAnchor->Rect.Top + C.TextHeight(Text);
  }
  // DrawText expands tabs, TextWidth does not: the line is as wide as DrawText measured it.
  State.LineWidth += Rect.Right - Rect.Left;
  Rect.Left += Advance;
  State.RunDrawn = true;
}

void TDecorLabel::DrawTextLine(TLineState& State, TRect& Rect, unsigned Format, bool Measuring,
                               bool NoRecord, bool Wrap, std::string& Rest) {
  if (Measuring) Format |= DT_CALCRECT;
  Rest.clear();
  State.RunDrawn = false;
  std::string S = State.LineText;
  for (;;) {
    const int P = FirstTagPos(S);
    if (P == 0) break;
    if (P > 1) {
      std::string Run = S.substr(0, P - 1);
      DrawTextRun(State, Rect, Format, Wrap, NoRecord, Run, Rest);
    }
    S.erase(0, P - 1);
    // A tag behind a cut run belongs to the next visual line.
    if (!Rest.empty()) {
      Rest += S;
      break;
    }
    ApplyTag(S, NoRecord);
  }
  if (Rest.empty() && !S.empty()) DrawTextRun(State, Rect, Format, Wrap, NoRecord, S, Rest);
  State.LineText.resize(State.LineText.size() - Rest.size());

  // A line of tags only is one line of the font they leave high, not the whole rectangle.
  if (Measuring && !State.RunDrawn) Rect.Bottom = Rect.Top + Canvas().TextHeight("");

  if (!FAnchorTag.empty()) {
    if (!Rest.empty()) Rest.insert(0, FAnchorTag);
    std::string Close = AnchorEndTag;
    ApplyTag(Close, NoRecord);
  }
}

}  // namespace decor
