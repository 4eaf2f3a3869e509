// TDecorLabel caption preparation: parameters, tab and line-break markers, line ends.

#include <DecorLabel/components/CaptionText.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Removes every line feed, moving the bytes between them once each.
void RemoveLineFeeds(std::string& S) {
  std::size_t To = S.find('\n');
  if (To == std::string::npos) return;
  for (std::size_t From = To + 1; From < S.size();) {
    std::size_t Next = S.find('\n', From);
    if (Next == std::string::npos) Next = S.size();
    std::memmove(S.data() + To, S.data() + From, Next - From);
    To += Next - From;
    From = Next + 1;
  }
  S.resize(To);
}

// Each line break (CR LF, LF CR, CR or LF) becomes one blank.
std::string LineBreaksAsBlanks(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (C != '\r' && C != '\n') {
      Result += C;
      continue;
    }
    Result += ' ';
    const char Partner = C == '\r' ? '\n' : '\r';
    if (I + 1 < Text.size() && Text[I + 1] == Partner) ++I;
  }
  return Result;
}

const std::string VarStart = "<VAR>";
const std::string VarEnd = "</VAR>";
constexpr std::string_view TabMarker = "<TAB>";
constexpr std::string_view BreakMarker = "<BR>";

// Whether Text holds a parameter, tab or line-break marker, in any letter case, found in one
// pass over its "<"s: most captions hold none, and a search for each through a long caption
// full of tags costs more than the rest of its preparation.
bool HoldsMarker(std::string_view Text) {
  for (std::size_t Pos = Text.find('<'); Pos != std::string_view::npos; Pos = Text.find('<', Pos + 1)) {
    if (TagAt(Text, Pos, VarStart) || TagAt(Text, Pos, TabMarker) || TagAt(Text, Pos, BreakMarker)) {
      CountScannedText(static_cast<long long>(Pos + 1));
      return true;
    }
  }
  CountScannedText(static_cast<long long>(Text.size()));
  return false;
}

// The caption while its parameters are filled in, left to right: Done + Front + the original
// caption from Tail on. Every step replaces the first "<VAR>...</VAR>" of the whole text, as
// searching it from the start each time would; the text before Front cannot begin a marker any
// more, so no step searches or copies it again.
struct TParameterText {
  explicit TParameterText(const std::string& ACaption) : Caption(ACaption) {}

  const std::string& Caption;
  std::string Done;
  // Text that the last step brought in (a value and the few bytes before it that could begin
  // a marker together with it) and that is not searched yet.
  std::string Front;
  std::size_t Tail = 0;

  // Index in Front + Caption[Tail...] of the first Pattern at or after From; npos when none.
  std::size_t Find(const std::string& Pattern, std::size_t From) const {
    if (From < Front.size()) {
      // Markers are ASCII: their case folds the same in any surrounding.
      const std::string Joint = Front + Caption.substr(Tail, Pattern.size() - 1);
      const std::size_t P = FindMarker(Joint, Pattern, From);
      if (P != std::string::npos) return P;
      From = Front.size();
    }
    const std::size_t P = FindMarker(Caption, Pattern, Tail + From - Front.size());
    return P != std::string::npos ? Front.size() + P - Tail : std::string::npos;
  }

  std::string Between(std::size_t From, std::size_t To) const {
    std::string S;
    if (From < Front.size()) S = Front.substr(From, To - From);
    if (To > Front.size()) {
      const std::size_t First = std::max(From, Front.size());
      S.append(Caption, Tail + First - Front.size(), To - First);
    }
    return S;
  }

  // Replaces [Start, End) of Front + Caption[Tail...] with Value.
  void Replace(std::size_t Start, std::size_t End, const std::string& Value) {
    Done += Between(0, Start);
    std::string Rest = End < Front.size() ? Front.substr(End) : std::string();
    if (End > Front.size()) Tail += End - Front.size();
    // The last bytes before the value may begin a marker with it.
    const std::size_t Keep = std::min(Done.size(), VarStart.size() - 1);
    Front = Done.substr(Done.size() - Keep) + Value + Rest;
    Done.resize(Done.size() - Keep);
  }

  std::string Text() const { return Done + Front + Caption.substr(Tail); }
};

}  // namespace

std::string TDecorLabel::GetLabelText() {
  if (FImpl->FPaintText) return *FImpl->FPaintText;  // prepared for the paint that runs now
  if (FImpl->FPreparing) return "";
  // Handlers run in the preparation: the label may be gone when they return.
  const TComponentGuard Alive(this);
  FImpl->FPreparing = true;
  std::string S;
  try {
    S = FImpl->PrepareCaption();
  } catch (...) {
    if (Alive.Alive()) FImpl->FPreparing = false;
    throw;
  }
  if (Alive.Alive()) FImpl->FPreparing = false;
  return S;
}

std::string TDecorLabel::Impl::PrepareCaption() {
  std::string S = TrimRight(FCaptionStrings->Text());
  if (S.empty()) S = FLabel.Caption();

  const bool Designing = FLabel.ComponentState().Contains(csDesigning);
  const bool Markers = HoldsMarker(S);
  TParameterText Parameters(S);
  while (Markers) {
    const std::size_t Start = Parameters.Find(VarStart, 0);
    if (Start == std::string::npos) break;
    const std::size_t End = Parameters.Find(VarEnd, Start + VarStart.size());
    if (End == std::string::npos) break;
    const std::string Name = Parameters.Between(Start + VarStart.size(), End);
    std::string Value;
    if (Designing) {
      Value = "<" + Name + ">";
    } else if (FLabel.OnGetParameter) {
      Value = Name;
      FLabel.OnGetParameter(&FLabel, Value);
    }
    if (FParametersAsText) {
      // Text, whatever it holds: a line break in it would end the caption line, and a tag the
      // value stands in with it, so each is a blank.
      Value = LiteralCaption(LineBreaksAsBlanks(Value));
    } else {
      // A value brings no markers of its own into the text.
      Value = DeleteAll(VarStart, Value, false);
      Value = DeleteAll(VarEnd, Value, false);
    }
    Parameters.Replace(Start, End + VarEnd.size(), Value);
  }
  if (Markers) {
    S = Parameters.Text();
    // Replacing copies the caption in upper case: only when there is something to replace.
    if (FindMarker(S, TabMarker, 0) != std::string::npos) S = ReplaceSub("<TAB>", "\t", S, true, false);
    if (FindMarker(S, BreakMarker, 0) != std::string::npos) S = ReplaceSub("<BR>", "\r", S, true, false);
  }
  // Every line feed goes, so CR LF and a lone CR both end a line. Letter case plays no part
  // here: one pass, rather than a search through the whole caption for each line end.
  RemoveLineFeeds(S);
  // Line splitting ends at the first empty line: the first and every inner line hold something.
  if (!S.empty() && S.front() == '\r') S = " " + S;
  while (S.find("\r\r") != std::string::npos) S = ReplaceSub("\r\r", "\r \r", S, true, false);

  if (!Designing && FAutoHint) FLabel.SetHint(S);
  return S;
}

}  // namespace decor
