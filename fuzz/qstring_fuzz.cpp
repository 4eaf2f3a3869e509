// Fuzz entry for the string routines: every routine runs on pieces of the input and its result
// is compared with a plain left-to-right model of what it promises.
//
// Input layout: byte 0 flags (bit 0 exact case, bit 1 replace all, bit 2 with end marker);
// byte 1 the search start (signed); byte 2 the token index; bytes 3, 4 and 5 the lengths of the
// pattern (also start marker and separator), the end marker and the new part, which follow in
// that order; the rest is the text. Missing bytes count as 0, short pieces are cut.

#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/utils/qstring.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"

using namespace decor;
using decor::fuzz::Check;

namespace {

constexpr std::size_t None = std::string::npos;

// Reads the input front to back.
class TReader {
 public:
  TReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}
  std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
  std::string Piece(std::size_t Length) {
    const std::size_t N = std::min(Length, FSize - FPos);
    std::string S(reinterpret_cast<const char*>(FData) + FPos, N);
    FPos += N;
    return S;
  }
  std::string Rest() { return Piece(FSize - FPos); }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

// The strings as the routines compare them, with their case folded unless CaseSensitive.
struct TModel {
  bool CaseSensitive;

  std::string Fold(const std::string& S) const {
    if (CaseSensitive) return S;
    const std::string U = platform::AnsiUpperCase(S);
    Check(U.size() == S.size(), "upper-casing changed the length of a text");
    return U;
  }

  // 0-based index of the first (folded) P in the folded text T at or after From, never
  // starting on the second byte of a character; None when P is empty or does not occur.
  static std::size_t Search(const std::string& P, const std::string& T, std::size_t From) {
    if (P.empty() || P.size() > T.size()) return None;
    for (std::size_t I = From; I + P.size() <= T.size(); ++I)
      if (!platform::IsUtf8Continuation(T[I]) && T.compare(I, P.size(), P) == 0) return I;
    return None;
  }

  std::size_t Find(const std::string& Pattern, const std::string& Text, std::size_t From) const {
    return Search(Fold(Pattern), Fold(Text), From);
  }

  // Every piece of Text is cut from one folding of the whole text: the routines fold what is
  // left of it, which folds the same from any character on.
  std::string Token(const std::string& Text, const std::string& Separator, int Index) const {
    if (platform::Trim(Text).empty()) return "";
    const std::string T = Fold(Text);
    const std::string Sep = Fold(Separator);
    std::size_t Start = 0;
    for (int Piece = 1; Piece < Index; ++Piece) {
      const std::size_t S = Search(Sep, T, Start);
      if (S == None) return "";
      Start = S + Sep.size();
    }
    const std::size_t End = Search(Sep, T, Start);
    return Text.substr(Start, End == None ? None : End - Start);
  }

  std::string Between(const std::string& StartMarker, const std::string& EndMarker,
                      const std::string& Text) const {
    const std::string T = Fold(Text);
    const std::size_t S = Search(Fold(StartMarker), T, 0);
    if (S == None) return "";
    const std::size_t E = Search(Fold(EndMarker), T, S + StartMarker.size());
    return E == None ? "" : Text.substr(S, E - S);
  }

  // Replaces OldPart, or StartMarker...EndMarker when EndMarker is given, scanning the
  // original text once from left to right.
  std::string Replace(const std::string& OldPart, const std::string* EndMarker, bool WithEnd,
                      const std::string& NewPart, const std::string& Text, bool All) const {
    const std::string T = Fold(Text);
    const std::string Old = Fold(OldPart);
    const std::string End = EndMarker ? Fold(*EndMarker) : "";
    std::string Result;
    std::size_t Done = 0;
    for (;;) {
      const std::size_t S = Search(Old, T, Done);
      if (S == None) break;
      std::size_t Past = S + Old.size();
      if (EndMarker) {
        const std::size_t E = Search(End, T, Past);
        if (E == None) break;
        Past = WithEnd ? E + End.size() : E;
      }
      Result += Text.substr(Done, S - Done) + NewPart;
      Done = Past;
      if (!All) break;
    }
    return Result + Text.substr(Done);
  }
};

bool IsSubsequence(const std::string& Part, const std::string& Whole) {
  std::size_t J = 0;
  for (std::size_t I = 0; I < Whole.size() && J < Part.size(); ++I)
    if (Whole[I] == Part[J]) ++J;
  return J == Part.size();
}

void CheckFindPos(const TModel& M, const std::string& Pattern, const std::string& Text,
                  int Start) {
  const int P = FindPos(Pattern, Text, Start, M.CaseSensitive);
  const int First = Start < 1 ? 1 : Start;
  if (P == 0) {
    Check(First > static_cast<int>(Text.size()) ||
              M.Find(Pattern, Text, static_cast<std::size_t>(First - 1)) == None,
          "FindPos missed an occurrence");
    return;
  }
  Check(P >= First, "FindPos found a position before the start");
  Check(static_cast<std::size_t>(P) - 1 + Pattern.size() <= Text.size(),
        "FindPos found a position past the end");
  Check(M.Fold(Text).compare(static_cast<std::size_t>(P - 1), Pattern.size(),
                             M.Fold(Pattern)) == 0,
        "FindPos position does not hold the pattern");
  Check(M.Find(Pattern, Text, static_cast<std::size_t>(First - 1)) ==
            static_cast<std::size_t>(P - 1),
        "FindPos skipped an earlier occurrence");
}

void CheckDeleteAll(const TModel& M, const std::string& Pattern, const std::string& Text) {
  const std::string R = DeleteAll(Pattern, Text, M.CaseSensitive);
  if (Pattern.empty()) {
    Check(R == Text, "DeleteAll of an empty pattern changed the text");
    return;
  }
  Check(M.Find(Pattern, R, 0) == None, "DeleteAll left an occurrence");
  Check(R.size() <= Text.size() && (Text.size() - R.size()) % Pattern.size() == 0,
        "DeleteAll removed something other than whole patterns");
  Check(IsSubsequence(R, Text), "DeleteAll produced bytes not in the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TReader In(Data, Size);
  const std::uint8_t Flags = In.Byte();
  const int Start = static_cast<std::int8_t>(In.Byte());
  const std::uint8_t Index = In.Byte();
  const std::size_t PatternLength = In.Byte();
  const std::size_t EndLength = In.Byte();
  const std::size_t NewLength = In.Byte();
  const std::string Pattern = In.Piece(PatternLength);
  const std::string EndMarker = In.Piece(EndLength);
  const std::string NewPart = In.Piece(NewLength);
  const std::string Text = In.Rest();

  const TModel M{(Flags & 1) != 0};
  const bool All = Flags & 2;
  const bool WithEnd = Flags & 4;

  CheckFindPos(M, Pattern, Text, Start);
  Check(GetToken(Text, Pattern, Index, M.CaseSensitive) ==
            M.Token(Text, Pattern, Index == 0 ? 1 : Index),
        "GetToken differs from cutting the text at every separator");
  Check(CopyBetween(Pattern, EndMarker, Text, M.CaseSensitive) ==
            M.Between(Pattern, EndMarker, Text),
        "CopyBetween differs from the text between the markers");
  CheckDeleteAll(M, Pattern, Text);
  Check(ReplaceSub(Pattern, NewPart, Text, All, M.CaseSensitive) ==
            M.Replace(Pattern, nullptr, false, NewPart, Text, All),
        "ReplaceSub differs from one left-to-right replacing pass");
  Check(ReplaceBetween(Pattern, EndMarker, NewPart, Text, WithEnd, All, M.CaseSensitive) ==
            M.Replace(Pattern, &EndMarker, WithEnd, NewPart, Text, All),
        "ReplaceBetween differs from one left-to-right replacing pass");
  return 0;
}
