#pragma once
// The prepared caption as a document: read once, caption line by caption line, into tokens
// (text, tag with its argument, literal character, line end) by the tag reader. The layout,
// the plain text for readers and tooltips, and the label's tests read captions through it.

#include "DecorLabelTags.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace decor {

struct TCaptionToken {
  enum TKind : std::uint8_t { Text, Tag, Literal, LineEnd };
  TKind Kind = Text;
  // Tag: the TagTable entry, and whether its argument ends with ">" inside the caption line
  // (without one the tag is its prefix only). Literal: the character it draws.
  TTag TagIndex = tgNone;
  bool Closed = false;
  char Char = 0;
  // The bytes of the caption it takes, and those of a tag's argument.
  std::size_t Begin = 0;
  std::size_t Length = 0;
  std::size_t ArgBegin = 0;
  std::size_t ArgLength = 0;

  std::size_t End() const { return Begin + Length; }
  // The tag as MatchTag reads it in Caption.
  TTagMatch Match(std::string_view Caption) const {
    return {TagIndex, Length, Caption.substr(ArgBegin, ArgLength), Closed};
  }
};

// Appends to Tokens the tokens of Caption from From on; From is where a caption line starts
// (0, or behind a carriage return). A tag's argument never reaches into the next line.
void ReadCaption(std::string_view Caption, std::size_t From, std::vector<TCaptionToken>& Tokens);

// The index of the first of Tokens that ends behind Pos (Tokens.size() when none does).
std::size_t TokenAt(const std::vector<TCaptionToken>& Tokens, std::size_t Pos);

// Caption with every tag taken out, literal markers as their characters and its line ends as
// "\n": what a screen reader or a tooltip shows of it.
std::string PlainCaption(std::string_view Caption);
// The same, with the bytes of the plain text that each anchor of the caption takes (from its
// start tag to its end tag or the end of its caption line), in caption order.
struct TPlainRange {
  std::size_t Begin = 0;
  std::size_t End = 0;
};
std::string PlainCaption(std::string_view Caption, std::vector<TPlainRange>& Anchors);

}  // namespace decor
