#pragma once
// Tag recognition of the label's interpreter, shared with the caption diagnostics so that
// both read a caption alike.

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

// An anchor's argument "name=value" as its record takes it: the name trimmed and in upper
// case, the value trimmed and cut at a second "=".
struct TAnchorArg {
  std::string Name;
  std::string Value;
};
TAnchorArg SplitAnchorArg(std::string_view Arg);

}  // namespace decor
