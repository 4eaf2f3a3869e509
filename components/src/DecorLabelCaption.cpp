// TDecorLabel caption preparation: parameters, tab and line-break markers, line ends.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

#include <algorithm>
#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Whether S holds Marker (ASCII) in any letter case. The search and replace routines would
// find nothing either, but only after copying the whole caption in upper case.
bool HasMarker(const std::string& S, std::string_view Marker) {
  const auto Upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; };
  return std::search(S.begin(), S.end(), Marker.begin(), Marker.end(),
                     [&](char A, char B) { return Upper(A) == B; }) != S.end();
}

}  // namespace

std::string TDecorLabel::GetLabelText() {
  std::string S = TrimRight(FCaptionStrings->Text());
  if (S.empty()) S = Caption();

  const bool Designing = ComponentState().Contains(csDesigning);
  while (HasMarker(S, "<VAR>")) {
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

  if (HasMarker(S, "<TAB>")) S = ReplaceSub("<TAB>", "\t", S, true, false);
  if (HasMarker(S, "<BR>")) S = ReplaceSub("<BR>", "\r", S, true, false);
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
