// Caption diagnostics: walks a caption as written, reading markers as the caption preparation
// does and tags as the interpreter does (MatchTag), and notes what draws otherwise than its
// writer most likely meant.
//
// Choices where drawing has no opinion: style and size tags are open from their start tag to
// an end tag (either size end tag ends any size change) and must be closed before the caption
// ends; a colour tag sets a colour, which a later colour tag or the end of the caption ends as
// well, so only "</COLOR>" without a colour set is noted; an anchor must be closed before the
// next one starts (the interpreter drops the first one's record). Tag-like text is "<", an
// optional "/", a name of letters and digits and then ">" (blanks and "/" allowed before it)
// or an attribute with "=" up to ">" on the same line: "a < b" and "a<b and c>d" are text.

#include <DecorLabel/components/CaptionDiagnostics.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "DecorLabelTags.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace decor {

using namespace platform;

namespace {

constexpr std::string_view VarStart = "<VAR>";
constexpr std::string_view VarEnd = "</VAR>";

std::string Quoted(std::string_view S) { return "'" + std::string(S) + "'"; }

bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsLineEnd(char C) { return C == '\r' || C == '\n'; }

// The length of tag-like text at the start of Text (which begins with "<"); 0 when it is none.
std::size_t TagLikeLength(std::string_view Text) {
  std::size_t I = 1;
  if (I < Text.size() && Text[I] == '/') ++I;
  if (I >= Text.size() || !IsLetter(Text[I])) return 0;
  while (I < Text.size() && std::isalnum(static_cast<unsigned char>(Text[I]))) ++I;
  const std::size_t AfterName = I;
  while (I < Text.size() && Text[I] != '>' && Text[I] != '<' && !IsLineEnd(Text[I])) ++I;
  if (I >= Text.size() || Text[I] != '>') return 0;
  const std::string_view Rest = Text.substr(AfterName, I - AfterName);
  const std::size_t Last = Rest.find_last_not_of(" \t/");
  const bool Bare = Last == std::string_view::npos;
  return Bare || Rest.find('=') != std::string_view::npos ? I + 1 : 0;
}

// The names of the tags without an argument, as "<" and a name: "<B" and so on.
bool BareTagName(std::string_view Name) {
  return std::any_of(TagTable.begin(), TagTable.end(), [&](std::string_view Tag) {
    return Tag.back() == '>' && Tag.size() == Name.size() + 1 &&
           TagAt(Name, 0, Tag.substr(0, Name.size()));
  });
}

// The length of "<" and the name of a tag without an argument at the start of Text ("<B",
// "</I"), followed by neither ">" nor a letter or digit; 0 otherwise.
std::size_t BareTagNameLength(std::string_view Text) {
  std::size_t I = 1;
  if (I < Text.size() && Text[I] == '/') ++I;
  while (I < Text.size() && IsLetter(Text[I])) ++I;
  if (I < Text.size() && (Text[I] == '>' || std::isalnum(static_cast<unsigned char>(Text[I]))))
    return 0;
  return BareTagName(Text.substr(0, I)) ? I : 0;
}

bool SixHexDigits(std::string_view Digits) {
  return Digits.size() == 6 &&
         std::all_of(Digits.begin(), Digits.end(), [](char C) { return std::isxdigit(static_cast<unsigned char>(C)); });
}

class TCaptionChecker {
 public:
  explicit TCaptionChecker(std::string_view Caption) : FText(Caption) {}

  std::vector<TCaptionProblem> Check() {
    // The text is read front to back once; the searches ahead remember what they found.
    CountScannedText(static_cast<long long>(FText.size()));
    std::size_t Pos = FText.find('<');
    while (Pos != std::string_view::npos) Pos = FText.find('<', Pos + Step(Pos));
    for (const TOpen& Open : FOpen)
      if (Open.Tag) Note(Open.Offset, Quoted(*Open.Tag) + " is never closed");
    std::stable_sort(FProblems.begin(), FProblems.end(),
                     [](const TCaptionProblem& A, const TCaptionProblem& B) { return A.Offset < B.Offset; });
    Place();
    return std::move(FProblems);
  }

 private:
  // The start tag as written that opened something, and where.
  struct TOpen {
    std::optional<std::string_view> Tag;
    std::size_t Offset = 0;
  };
  // What can be open: the three styles, a size change and an anchor.
  enum TKind { kBold, kItalic, kUnderline, kSize, kAnchor, kKinds };

  void Note(std::size_t Offset, std::string Message) {
    TCaptionProblem P;
    P.Offset = Offset;
    P.Message = std::move(Message);
    FProblems.push_back(std::move(P));
  }

  void Open(TKind Kind, std::size_t Offset, std::size_t Length) {
    TOpen& O = FOpen[Kind];
    // A second anchor start drops the first anchor's record: the links are nested, and the
    // "</A>" meant for the outer one will close nothing.
    if (Kind == kAnchor && O.Tag) {
      Note(Offset, "link " + Quoted(FText.substr(Offset, Length)) + " is nested in link " +
                       Quoted(*O.Tag) + ": links cannot be nested, the outer one is lost");
      ++FNestedLinks;
    }
    if (O.Tag && Kind != kAnchor) return;
    O.Tag = FText.substr(Offset, Length);
    O.Offset = Offset;
  }

  void Close(TKind Kind, std::size_t Offset, std::size_t Length) {
    if (!FOpen[Kind].Tag) {
      if (Kind == kAnchor && FNestedLinks > 0)
        --FNestedLinks;  // the outer link's end, noted with the nested start
      else
        Note(Offset, Quoted(FText.substr(Offset, Length)) + " closes nothing");
    }
    FOpen[Kind].Tag.reset();
  }

  // Offset of the first "</VAR>" at or after From; npos when none.
  std::size_t FindVarEnd(std::size_t From) {
    return FVarEnds.Find(FText, From, [](std::string_view Text, std::size_t At) { return FindMarker(Text, VarEnd, At); });
  }

  // Offset of the first "<", ">" or line end at or after From; npos when none.
  std::size_t FindCloseOrLineEnd(std::size_t From) {
    return FCloses.Find(FText, From, [](std::string_view Text, std::size_t At) {
      const std::size_t Found = Text.find_first_of("<>\r\n", At);
      CountScannedText(static_cast<long long>(std::min(Found, Text.size()) - std::min(At, Text.size())));
      return Found;
    });
  }

  // Reads what begins at Pos (a "<"); returns how many bytes it takes.
  std::size_t Step(std::size_t Pos) {
    const std::string_view At = FText.substr(Pos);
    if (const TLiteral Literal = LiteralAt(FText, Pos)) return Literal.Length;
    if (TagAt(FText, Pos, VarStart)) {
      const std::size_t End = FindVarEnd(Pos + VarStart.size());
      if (End == std::string_view::npos) {
        Note(Pos, Quoted(At.substr(0, VarStart.size())) + " without '</VAR>'");
        return VarStart.size();
      }
      // The name is replaced by its value: nothing in it is read as a tag.
      return End + VarEnd.size() - Pos;
    }
    if (TagAt(FText, Pos, VarEnd)) {
      Note(Pos, Quoted(At.substr(0, VarEnd.size())) + " without '<VAR>'");
      return VarEnd.size();
    }
    if (TagAt(FText, Pos, "<TAB>") || TagAt(FText, Pos, "<BR>")) return 1;

    const TTagMatch Match = MatchTag(FText, Pos, FEnds);
    switch (Match.Tag) {
      case tgNone: {
        // "text <B bold": a tag's name with no ">" behind it on its line ("a<b and c>d" is
        // text with a comparison in it).
        if (const std::size_t Bare = BareTagNameLength(At)) {
          const std::size_t Close = FindCloseOrLineEnd(Pos + Bare);
          if (Close == std::string_view::npos || FText[Close] != '>') {
            Note(Pos, Quoted(At.substr(0, Bare)) + " without '>' is drawn as text");
            return Bare;
          }
        }
        const std::size_t Length = TagLikeLength(At);
        if (Length == 0) return 1;
        Note(Pos, "unknown tag " + Quoted(At.substr(0, Length)) + " is drawn as text");
        return Length;
      }
      case tgBold: Open(kBold, Pos, Match.Length); break;
      case tgBoldEnd: Close(kBold, Pos, Match.Length); break;
      case tgItalic: Open(kItalic, Pos, Match.Length); break;
      case tgItalicEnd: Close(kItalic, Pos, Match.Length); break;
      case tgUnderline: Open(kUnderline, Pos, Match.Length); break;
      case tgUnderlineEnd: Close(kUnderline, Pos, Match.Length); break;
      case tgBig:
      case tgSmall: Open(kSize, Pos, Match.Length); break;
      case tgBigEnd:
      case tgSmallEnd: Close(kSize, Pos, Match.Length); break;
      case tgAnchor:
        if (Unclosed(Pos, Match)) return Match.Length;
        CheckAnchor(Pos, Match);
        Open(kAnchor, Pos, Match.Length);
        break;
      case tgAnchorEnd: Close(kAnchor, Pos, Match.Length); break;
      case tgColor:
        if (Unclosed(Pos, Match)) return Match.Length;
        CheckColor(Pos, Match.Arg);
        FColorSet = true;
        break;
      case tgColorEnd:
        if (!FColorSet) Note(Pos, Quoted(At.substr(0, Match.Length)) + " closes nothing");
        FColorSet = false;
        break;
    }
    return Match.Length;
  }

  // A tag with an argument whose ">" is missing, or whose first ">" belongs to a later tag.
  bool Unclosed(std::size_t Pos, const TTagMatch& Match) {
    const std::size_t PrefixLength = TagTable[static_cast<std::size_t>(Match.Tag)].size();
    const std::string_view Prefix = FText.substr(Pos, PrefixLength);
    if (!Match.Closed) {
      // No "</A>" can follow either: that the anchor stays open needs no second note.
      Note(Pos, Quoted(Prefix) + " without '>'");
      return true;
    }
    bool TakesTag = false;
    for (std::size_t I = Match.Arg.find('<'); I != std::string_view::npos && !TakesTag;
         I = Match.Arg.find('<', I + 1))
      TakesTag = !LiteralAt(Match.Arg, I);
    if (!TakesTag) return false;
    Note(Pos, Quoted(FText.substr(Pos, Match.Length)) + " takes in the next tag: a '>' is missing before it");
    // The anchor is open all the same, until its "</A>".
    if (Match.Tag == tgAnchor) Open(kAnchor, Pos, Match.Length);
    return true;
  }

  void CheckAnchor(std::size_t Pos, const TTagMatch& Match) {
    const TAnchorArg Argument = SplitAnchorArg(Match.Arg);
    const std::size_t Equals = Match.Arg.find('=');
    const std::string_view Written = FText.substr(Pos, Match.Length);
    if ((Argument.Name != "HREF" && Argument.Name != "NAME") || Equals == std::string_view::npos)
      Note(Pos, "anchor " + Quoted(Written) + " has neither HREF= nor NAME=");
  }

  void CheckColor(std::size_t Pos, std::string_view Arg) {
    TColor Ignored;
    if (!Arg.empty() && Arg.front() == '#') {
      if (!SixHexDigits(Arg.substr(1))) Note(Pos, "colour " + Quoted(Arg) + " needs six hexadecimal digits");
    } else if (!IdentToColor("cl" + std::string(Arg), Ignored)) {
      // "clRed" is the identifier; a caption names the colour without its prefix.
      const bool Prefixed =
          Arg.size() > 2 && TagAt(Arg, 0, "CL") && IdentToColor(std::string(Arg), Ignored);
      Note(Pos,
           "unknown colour name " + Quoted(Arg) +
               (Prefixed ? ": write " + Quoted(Arg.substr(2)) + " without 'cl'" : std::string()));
    }
  }

  // Lines and columns of every problem, in one pass over the text (problems are in order).
  void Place() {
    std::size_t Pos = 0;
    int Line = 1;
    std::size_t LineStart = 0;
    for (TCaptionProblem& P : FProblems) {
      for (; Pos < P.Offset; ++Pos) {
        const bool Break = FText[Pos] == '\n' || (FText[Pos] == '\r' && (Pos + 1 >= FText.size() || FText[Pos + 1] != '\n'));
        if (Break) {
          ++Line;
          LineStart = Pos + 1;
        }
      }
      P.Line = Line;
      P.Column = static_cast<int>(P.Offset - LineStart) + 1;
    }
  }

  std::string_view FText;
  std::array<TOpen, kKinds> FOpen{};
  bool FColorSet = false;
  int FNestedLinks = 0;
  // The searches ahead, each remembering its last answer: the text is read once, front to back.
  TForwardSearch FEnds;
  TForwardSearch FVarEnds;
  TForwardSearch FCloses;
  std::vector<TCaptionProblem> FProblems;
};

}  // namespace

std::vector<TCaptionProblem> CheckCaption(std::string_view Caption) { return TCaptionChecker(Caption).Check(); }

}  // namespace decor
