#include <DecorLabel/utils/qstring.h>

#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/Utf8.h>

#include <algorithm>

namespace decor {

using platform::AnsiPos;
using platform::AnsiUpperCase;
using platform::Utf8CharLength;
using platform::Utf8CharStart;

namespace {

int Length(const std::string& S) { return static_cast<int>(S.size()); }

// S as the routines compare it. Upper-casing keeps the byte length, so positions in the copy
// are positions in S.
std::string Fold(const std::string& S, bool CaseSensitive) {
  return CaseSensitive ? S : AnsiUpperCase(S);
}

// 0-based index of the first folded Pattern in the folded Text at or after From;
// npos when none. Both are folded already, so repeated searches cost only what they pass.
std::size_t Search(const std::string& Pattern, const std::string& Text, std::size_t From) {
  if (From >= Text.size()) return std::string::npos;
  const int Found = AnsiPos(Pattern, Text, static_cast<int>(From) + 1);
  return Found > 0 ? static_cast<std::size_t>(Found - 1) : std::string::npos;
}

// Replaces the first (or every) StartMarker...EndMarker stretch of Text, or StartMarker alone
// when EndMarker is null, by NewPart: one left-to-right scan of one folded copy of Text.
// Searching the original text instead of the partly replaced one finds the same places: only
// the byte behind an inserted part may fold differently (a continuation byte taking another
// lead), and no occurrence starts on a continuation byte.
std::string Replace(const std::string& StartMarker, const std::string* EndMarker,
                    bool WithEndMarker, const std::string& NewPart, const std::string& Text,
                    bool ReplaceAll, bool CaseSensitive) {
  const std::string T = Fold(Text, CaseSensitive);
  const std::string Start = Fold(StartMarker, CaseSensitive);
  const std::string End = EndMarker ? Fold(*EndMarker, CaseSensitive) : std::string();
  std::string Result;
  std::size_t Done = 0;
  for (std::size_t P = Search(Start, T, 0); P != std::string::npos; P = Search(Start, T, Done)) {
    std::size_t Past = P + Start.size();
    if (EndMarker) {
      const std::size_t E = Search(End, T, Past);
      if (E == std::string::npos) break;
      Past = WithEndMarker ? E + End.size() : E;
    }
    Result.append(Text, Done, P - Done);
    Result += NewPart;
    Done = Past;
    if (!ReplaceAll) break;
  }
  Result.append(Text, Done);
  return Result;
}

}  // namespace

int FindPos(const std::string& Pattern, const std::string& Text, int Start, bool CaseSensitive) {
  if (Start < 1) Start = 1;
  if (Pattern.empty() || Start > Length(Text)) return 0;
  const std::string P = Fold(Pattern, CaseSensitive);
  // Text is folded piece by piece, pieces doubling, as far as the search goes: an occurrence
  // near Start costs little in a long text. Pieces hold whole characters, so each folds as it
  // does in the whole text, and overlap by the pattern's length, so an occurrence that one
  // piece cuts lies whole in the next.
  const auto From = static_cast<std::size_t>(Start - 1);
  for (std::size_t Begin = Utf8CharStart(Text, From), Chunk = 256;;
       Begin = Utf8CharStart(Text, Begin + Chunk), Chunk *= 2) {
    std::size_t End = std::min(Text.size(), Begin + Chunk + P.size());
    if (const std::size_t Cut = Utf8CharStart(Text, End); Cut < End) End = Cut + Utf8CharLength(Text, Cut);
    const int Skip = static_cast<int>(From > Begin ? From - Begin : 0);
    const int Found = AnsiPos(P, Fold(Text.substr(Begin, End - Begin), CaseSensitive), Skip + 1);
    if (Found > 0) return static_cast<int>(Begin) + Found;
    if (End == Text.size()) return 0;
  }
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
  if (P1 == 0) return "";
  const int P2 = FindPos(EndMarker, Text, P1 + Length(StartMarker), CaseSensitive);
  if (P2 == 0) return "";
  return Text.substr(static_cast<std::size_t>(P1 - 1), static_cast<std::size_t>(P2 - P1));
}

std::string DeleteAll(const std::string& Pattern, const std::string& Text, bool CaseSensitive) {
  std::string Result = Text;
  // Ends: every pass removes a non-empty pattern. A removal can form an occurrence only across
  // the gap, and change the folding of the byte before it: the next search starts one
  // pattern's length before the gap.
  for (int P = FindPos(Pattern, Result, 1, CaseSensitive); P > 0;
       P = FindPos(Pattern, Result, P - Length(Pattern), CaseSensitive))
    Result.erase(static_cast<std::size_t>(P - 1), Pattern.size());
  return Result;
}

std::string ReplaceSub(const std::string& OldPart, const std::string& NewPart,
                       const std::string& Text, bool ReplaceAll, bool CaseSensitive) {
  return Replace(OldPart, nullptr, false, NewPart, Text, ReplaceAll, CaseSensitive);
}

std::string ReplaceBetween(const std::string& StartMarker, const std::string& EndMarker,
                           const std::string& NewPart, const std::string& Text, bool WithEndMarker,
                           bool ReplaceAll, bool CaseSensitive) {
  return Replace(StartMarker, &EndMarker, WithEndMarker, NewPart, Text, ReplaceAll,
                 CaseSensitive);
}

}  // namespace decor
