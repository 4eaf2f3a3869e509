// TDecorLabel caption preparation: parameters, tab and line-break markers, line ends.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

#include <cstring>
#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Which of the markers S holds, in any letter case, found in one pass. The search and replace
// routines would find nothing either, but only after copying the whole caption in upper case.
struct TMarkers {
  bool Var = false, Tab = false, Break = false;
};

TMarkers MarkersIn(const std::string& S) {
  const auto Upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; };
  const auto At = [&](std::size_t Pos, std::string_view Marker) {
    if (S.size() - Pos < Marker.size()) return false;
    for (std::size_t I = 2; I < Marker.size(); ++I)
      if (Upper(S[Pos + I]) != Marker[I]) return false;
    return true;
  };
  TMarkers M;
  for (std::size_t Pos = S.find('<'); Pos != std::string::npos && Pos + 1 < S.size(); Pos = S.find('<', Pos + 1)) {
    switch (Upper(S[Pos + 1])) {
      case 'V': M.Var = M.Var || At(Pos, "<VAR>"); break;
      case 'T': M.Tab = M.Tab || At(Pos, "<TAB>"); break;
      case 'B': M.Break = M.Break || At(Pos, "<BR>"); break;
      default: break;
    }
  }
  return M;
}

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

}  // namespace

std::string TDecorLabel::GetLabelText() {
  std::string S = TrimRight(FCaptionStrings->Text());
  if (S.empty()) S = Caption();

  const bool Designing = ComponentState().Contains(csDesigning);
  for (bool More = MarkersIn(S).Var; More; More = MarkersIn(S).Var) {
    const std::string Between = CopyBetween("<VAR>", "</VAR>", S, false);
    if (Between.empty()) break;
    const std::string Name = Between.substr(5);
    std::string Value;
    if (Designing) {
      Value = "<" + Name + ">";
    } else if (OnGetParameter) {
      Value = Name;
      OnGetParameter(this, Value);
    }
    // A value never brings markers of its own into the text, so every pass removes one.
    Value = DeleteAll("<VAR>", Value, false);
    Value = DeleteAll("</VAR>", Value, false);
    S = ReplaceBetween("<VAR>", "</VAR>", Value, S, true, false, false);
  }

  const TMarkers Markers = MarkersIn(S);
  if (Markers.Tab) S = ReplaceSub("<TAB>", "\t", S, true, false);
  if (Markers.Break) S = ReplaceSub("<BR>", "\r", S, true, false);
  // Every line feed goes, so CR LF and a lone CR both end a line. Letter case plays no part
  // here: one pass, rather than a search through the whole caption for each line end.
  RemoveLineFeeds(S);
  // Line splitting ends at the first empty line: the first and every inner line hold something.
  if (!S.empty() && S.front() == '\r') S = " " + S;
  while (S.find("\r\r") != std::string::npos) S = ReplaceSub("\r\r", "\r \r", S, true, false);

  if (!Designing && FAutoHint) SetHint(S);
  return S;
}

}  // namespace decor
