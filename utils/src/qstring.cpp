#include <DecorLabel/utils/qstring.h>

#include <DecorLabel/platform/SysUtils.h>

namespace decor {

using platform::AnsiPos;
using platform::AnsiUpperCase;

namespace {

int Length(const std::string& S) { return static_cast<int>(S.size()); }

}  // namespace

int FindPos(const std::string& Pattern, const std::string& Text, int Start, bool CaseSensitive) {
  if (Start < 1) Start = 1;
  // Upper-casing keeps the byte length, so positions in the copies are positions in Text.
  const std::string P = CaseSensitive ? Pattern : AnsiUpperCase(Pattern);
  const std::string T = CaseSensitive ? Text : AnsiUpperCase(Text);
  const std::string Tail = Start <= Length(T) ? T.substr(static_cast<std::size_t>(Start - 1)) : "";
  const int Found = AnsiPos(P, Tail);
  return Found > 0 ? Found + Start - 1 : 0;
}

std::string GetToken(const std::string& Text, const std::string& Separator, std::uint8_t Index,
                     bool CaseSensitive) {
  if (platform::Trim(Text).empty()) return "";
  std::string Rest = Text;
  int P = 1;
  // Skips Index - 1 separators; once one is missing P stays 0 and Rest stays as it is.
  for (int Pass = 1; Pass < Index; ++Pass) {
    P = FindPos(Separator, Rest, 1, CaseSensitive);
    if (P > 0) Rest.erase(0, static_cast<std::size_t>(P - 1 + Length(Separator)));
  }
  if (P == 0) return "";
  const int Q = FindPos(Separator, Rest, 1, CaseSensitive);
  if (Q > 0) Rest.resize(static_cast<std::size_t>(Q - 1));
  return Rest;
}

std::string CopyBetween(const std::string& StartMarker, const std::string& EndMarker,
                        const std::string& Text, bool CaseSensitive) {
  const int P1 = FindPos(StartMarker, Text, 1, CaseSensitive);
  const int P2 = FindPos(EndMarker, Text, P1 + Length(StartMarker), CaseSensitive);
  if (P1 == 0 || P2 == 0) return "";
  return Text.substr(static_cast<std::size_t>(P1 - 1), static_cast<std::size_t>(P2 - P1));
}

std::string DeleteAll(const std::string& Pattern, const std::string& Text, bool CaseSensitive) {
  std::string Result = Text;
  // Ends: every pass removes a non-empty pattern.
  for (int P = FindPos(Pattern, Result, 1, CaseSensitive); P > 0;
       P = FindPos(Pattern, Result, 1, CaseSensitive))
    Result.erase(static_cast<std::size_t>(P - 1), Pattern.size());
  return Result;
}

std::string ReplaceSub(const std::string& OldPart, const std::string& NewPart,
                       const std::string& Text, bool ReplaceAll, bool CaseSensitive) {
  std::string Result = Text;
  int P = FindPos(OldPart, Result, 1, CaseSensitive);
  // Ends: each search starts behind the inserted part, so the unsearched rest keeps shrinking.
  while (P > 0) {
    Result.erase(static_cast<std::size_t>(P - 1), OldPart.size());
    Result.insert(static_cast<std::size_t>(P - 1), NewPart);
    P = FindPos(OldPart, Result, P + Length(NewPart), CaseSensitive);
    if (!ReplaceAll) break;
  }
  return Result;
}

std::string ReplaceBetween(const std::string& StartMarker, const std::string& EndMarker,
                           const std::string& NewPart, const std::string& Text, bool WithEndMarker,
                           bool ReplaceAll, bool CaseSensitive) {
  std::string Result = Text;
  int P1 = FindPos(StartMarker, Result, 1, CaseSensitive);
  while (P1 > 0) {
    int P2 = FindPos(EndMarker, Result, P1 + Length(StartMarker), CaseSensitive);
    if (P2 == 0) break;
    if (WithEndMarker) P2 += Length(EndMarker);
    Result.erase(static_cast<std::size_t>(P1 - 1), static_cast<std::size_t>(P2 - P1));
    Result.insert(static_cast<std::size_t>(P1 - 1), NewPart);
    P1 = FindPos(StartMarker, Result, P1 + Length(NewPart), CaseSensitive);
    if (!ReplaceAll) break;
  }
  return Result;
}

}  // namespace decor
