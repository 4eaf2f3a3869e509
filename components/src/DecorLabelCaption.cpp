// TDecorLabel caption preparation: parameters, tab and line-break markers, line ends.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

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
  const auto At = [&](std::size_t Pos, std::string_view Marker) {
    if (S.size() - Pos < Marker.size()) return false;
    for (std::size_t I = 1; I < Marker.size(); ++I) {
      const char C = S[Pos + I];
      if ((C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C) != Marker[I]) return false;
    }
    return true;
  };
  TMarkers M;
  for (std::size_t Pos = S.find('<'); Pos != std::string::npos; Pos = S.find('<', Pos + 1)) {
    M.Var = M.Var || At(Pos, "<VAR>");
    M.Tab = M.Tab || At(Pos, "<TAB>");
    M.Break = M.Break || At(Pos, "<BR>");
  }
  return M;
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
  std::erase(S, '\n');
  // Line splitting ends at the first empty line: the first and every inner line hold something.
  if (!S.empty() && S.front() == '\r') S = " " + S;
  while (S.find("\r\r") != std::string::npos) S = ReplaceSub("\r\r", "\r \r", S, true, false);

  if (!Designing && FAutoHint) SetHint(S);
  return S;
}

}  // namespace decor
