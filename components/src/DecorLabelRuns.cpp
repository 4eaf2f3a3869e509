// TDecorLabel run drawing and word wrapping: one visual line of formatted text, run by run.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/DrawText.h>
#include <DecorLabel/platform/SysUtils.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace decor {

using namespace platform;

namespace {

// Characters at which a run may be cut; the character stays at the end of the first part.
constexpr std::string_view BreakChars = " ._-/\\@#$&|";

// The closing tag that ends, at the end of a visual line, an anchor still open there.
const std::string AnchorEndTag = "</A>";

bool IsBreakChar(char C) { return C != '\0' && BreakChars.find(C) != std::string_view::npos; }

// Byte length of the UTF-8 character at Pos; a stray or truncated sequence counts byte by byte.
std::size_t CharLength(const std::string& S, std::size_t Pos) {
  const auto Lead = static_cast<unsigned char>(S[Pos]);
  std::size_t N = 1;
  if ((Lead & 0xE0) == 0xC0)
    N = 2;
  else if ((Lead & 0xF0) == 0xE0)
    N = 3;
  else if ((Lead & 0xF8) == 0xF0)
    N = 4;
  N = std::min(N, S.size() - Pos);
  for (std::size_t I = 1; I < N; ++I)
    if ((static_cast<unsigned char>(S[Pos + I]) & 0xC0) != 0x80) return I;
  return N;
}

// Byte lengths of the prefixes of a text made of its first 1, 2, ... characters, worked out
// only as far as they are asked for (a run can be very long, its visual line is short).
class TCharPrefixes {
 public:
  explicit TCharPrefixes(const std::string& Text) : FText(Text) {}

  // Byte length of the first Count characters; the whole text when it holds fewer.
  std::size_t Bytes(std::size_t Count) {
    while (FEnds.size() < Count && FPos < FText.size()) {
      FPos += CharLength(FText, FPos);
      FEnds.push_back(FPos);
    }
    if (Count == 0) return 0;
    return Count <= FEnds.size() ? FEnds[Count - 1] : FText.size();
  }
  // Number of characters, once Bytes has reached the end of the text.
  std::size_t KnownCount() const { return FEnds.size(); }

 private:
  const std::string& FText;
  std::vector<std::size_t> FEnds;
  std::size_t FPos = 0;
};

// The smallest character count whose prefix of Text is wider than Limit; 0 when the whole text
// fits. Prefix widths never shrink as characters are added, so the overflow is bracketed by
// doubling the prefix and then found by bisection: a few dozen width measurements of short
// prefixes instead of one per character and one of the whole run, which a single line of a
// hundred thousand characters would otherwise cost at every visual line.
std::size_t FirstOverflow(const TCanvas& Canvas, const std::string& Text, int Limit,
                          TCharPrefixes& Prefixes) {
  auto Overflows = [&](std::size_t Count) {
    return Canvas.TextWidth(Text.substr(0, Prefixes.Bytes(Count))) > Limit;
  };
  std::size_t Fits = 0;  // a count known to fit (0: none tested yet)
  std::size_t Over = 0;
  for (std::size_t Count = 1;; Count *= 2) {
    const bool Whole = Prefixes.Bytes(Count) == Text.size();
    if (Whole) Count = Prefixes.KnownCount();
    if (Overflows(Count)) {
      Over = Count;
      break;
    }
    if (Whole) return 0;
    Fits = Count;
  }
  while (Over - Fits > 1) {
    const std::size_t Mid = Fits + (Over - Fits) / 2;
    if (Overflows(Mid))
      Over = Mid;
    else
      Fits = Mid;
  }
  return Over;
}

}  // namespace

void TDecorLabel::DrawTextRun(TLineState& State, TRect& Rect, unsigned Format, bool Wrap,
                              bool NoRecord, std::string& Text, std::string& Rest) {
  TCanvas& C = Canvas();
  Rest.clear();
  if (Wrap) {
    // A prefix fits when it ends at x <= Width - InnerSpace - 3.
    const int Limit = Width() - 3 - FInnerSpace - Rect.Left;
    TCharPrefixes Prefixes(Text);
    const std::size_t Over = FirstOverflow(C, Text, Limit, Prefixes);
    // Whatever the pen position, the first run of a visual line takes at least one character,
    // so that wrapping always makes progress.
    const bool BeginsLine = Rect.Left <= FInnerSpace + 1 || !State.RunDrawn;
    if (Over > 0 && !(Over == 1 && BeginsLine)) {
      const std::size_t OverEnd = Prefixes.Bytes(Over);
      std::size_t Keep = std::string::npos;
      for (std::size_t I = 0; I < OverEnd; ++I)
        if (IsBreakChar(Text[I]))
          Keep = I + 1;  // break characters are ASCII: never inside a character
      if (Keep == std::string::npos) Keep = BeginsLine ? Prefixes.Bytes(Over - 1) : 0;
      Rest = Text.substr(Keep);
      Text = Trim(Text.substr(0, Keep));
    }
  }

  const bool Record = FInAnchor && !NoRecord;
  if (Record) FCurAnchor->Rect = Rect;
  DrawText(C, Text, static_cast<int>(Text.size()), Rect, Format);
  const int Advance = C.TextWidth(Text);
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
