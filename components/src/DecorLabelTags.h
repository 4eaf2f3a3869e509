#pragma once
// Tag recognition of the label's interpreter, shared with the caption diagnostics so that
// both read a caption alike.

#include <DecorLabel/components/CaptionText.h>
#include <DecorLabel/components/DecorLabel.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace decor {

// The entries of TagTable, in its order.
enum TTag {
  tgNone = -1,
  tgBold,
  tgBoldEnd,
  tgItalic,
  tgItalicEnd,
  tgUnderline,
  tgUnderlineEnd,
  tgBig,
  tgBigEnd,
  tgSmall,
  tgSmallEnd,
  tgAnchor,
  tgAnchorEnd,
  tgColor,
  tgColorEnd
};

// Whether Tag (upper case, ASCII) occurs in Text at byte offset Pos, without regard to case.
bool TagAt(std::string_view Text, std::size_t Pos, std::string_view Tag);

// The literal marker ("<LT>", "<GT>", "<AMP>", any case) at Pos of Text: the character it
// draws and its length; false when none begins there. Literal markers begin no tag and end
// no tag's argument.
struct TLiteral {
  char Char = 0;
  std::size_t Length = 0;
  explicit operator bool() const { return Length != 0; }
};
TLiteral LiteralAt(std::string_view Text, std::size_t Pos);
// Text with its literal markers turned into the characters they draw.
std::string DecodeLiterals(std::string_view Text);

// Offset of the first tag or literal marker ("<LT>", "<GT>", "<AMP>") in Text at or after
// From; npos when none.
std::size_t FindTag(std::string_view Text, std::size_t From);

// Offset of the first Marker (ASCII, upper case) in Text at or after From, in any letter
// case; npos when none. Upper-casing maps no other character to ASCII, so this finds what a
// search of the upper-cased text would, without upper-casing the text.
std::size_t FindMarker(std::string_view Text, std::string_view Marker, std::size_t From);

// Offset of the first ">" that ends a tag's argument, at or after From: literal markers are
// skipped. npos when none.
std::size_t ArgumentEnd(std::string_view Text, std::size_t From);

// A forward search that remembers its last answer: what it found from an offset of a text
// holds for every offset up to it, so reading a text front to back searches every byte once
// (many "<A" without ">", many "<VAR>" without "</VAR>", one long line of many visual lines).
class TForwardSearch {
 public:
  // Search(Text, From) is the search: the offset found, npos for none.
  template <class F>
  std::size_t Find(std::string_view Text, std::size_t From, F&& Search) {
    const bool Known =
        Text.data() == FText.data() && Text.size() == FText.size() && FFrom <= From && From <= FFound;
    if (!Known) {
      FText = Text;
      FFrom = From;
      FFound = Search(Text, From);
    }
    return FFound;
  }

 private:
  std::string_view FText;
  std::size_t FFrom = 0;
  std::size_t FFound = 0;
};

// The tag that begins a text as the interpreter reads it: the first TagTable entry that
// matches (tgNone for none), the bytes it takes and, for "<A" and "<COLOR=", its argument up
// to the first ">" and whether there is one (without it only the prefix is taken).
struct TTagMatch {
  TTag Tag = tgNone;
  std::size_t Length = 0;
  std::string_view Arg;
  bool Closed = false;
};
TTagMatch MatchTag(std::string_view Text);
// MatchTag on the tag at Pos of Text, its argument's end found through Ends.
TTagMatch MatchTag(std::string_view Text, std::size_t Pos, TForwardSearch& Ends);

// An anchor's argument "name=value" as its record takes it: the name trimmed and in upper
// case; the value everything behind the first "=", trimmed, without one pair of double
// quotes around it; literal markers in either drawn as their characters.
struct TAnchorArg {
  std::string Name;
  std::string Value;
};
TAnchorArg SplitAnchorArg(std::string_view Arg);

}  // namespace decor
