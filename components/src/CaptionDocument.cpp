// The prepared caption's tokens, read by the tag reader one caption line at a time.

#include "CaptionDocument.h"

#include <algorithm>

namespace decor {

// The tokens appended are in order and leave no gaps, which TokenAt relies on: "a<B>b" gives text
// at 0, a tag from 1 up to 4 and text at 4. When a carriage return ends the caption, a last turn
// with From equal to the size adds nothing.
void ReadCaption(std::string_view Caption, std::size_t From, std::vector<TCaptionToken>& Tokens) {
  while (From <= Caption.size()) {
    std::size_t LineEnd = Caption.find('\r', From);
    if (LineEnd == std::string_view::npos) LineEnd = Caption.size();
    // Tags are read in the line alone: an argument's ">" behind the line end is none.
    const std::string_view Line = Caption.substr(0, LineEnd);
    // New for each line, because a remembered answer about the next ">" holds only for the line it
    // was searched in.
    TForwardSearch Ends;
    for (std::size_t Pos = From; Pos < LineEnd;) {
      std::size_t Found = FindTag(Line, Pos);
      if (Found == std::string_view::npos) Found = LineEnd;
      if (Found > Pos)
        Tokens.push_back({TCaptionToken::Text, tgNone, false, 0, Pos, Found - Pos, 0, 0});
      if (Found == LineEnd) break;
      TCaptionToken Token;
      Token.Begin = Found;
      if (const TLiteral Literal = LiteralAt(Line, Found)) {
        Token.Kind = TCaptionToken::Literal;
        Token.Char = Literal.Char;
        Token.Length = Literal.Length;
      } else {
        const TTagMatch Match = MatchTag(Line, Found, Ends);
        Token.Kind = TCaptionToken::Tag;
        Token.TagIndex = Match.Tag;
        Token.Closed = Match.Closed;
        Token.Length = Match.Length;
        // An empty argument may have no pointer into Line to subtract from, so the tag's own start
        // stands in.
        Token.ArgBegin =
            Match.Arg.empty() ? Found : static_cast<std::size_t>(Match.Arg.data() - Line.data());
        Token.ArgLength = Match.Arg.size();
      }
      Tokens.push_back(Token);
      Pos = Token.End();
    }
    if (LineEnd == Caption.size()) break;
    Tokens.push_back({TCaptionToken::LineEnd, tgNone, false, 0, LineEnd, 1, 0, 0});
    From = LineEnd + 1;
  }
}

std::size_t TokenAt(const std::vector<TCaptionToken>& Tokens, std::size_t Pos) {
  // The binary search needs ends that rise from token to token. With tokens from 0 to 3 and 3 to
  // 7, Pos 3 gives index 1, since the first ends at 3 and not behind it.
  const auto It =
      std::upper_bound(Tokens.begin(), Tokens.end(), Pos,
                       [](std::size_t P, const TCaptionToken& T) { return P < T.End(); });
  return static_cast<std::size_t>(It - Tokens.begin());
}

std::string PlainCaption(std::string_view Caption) {
  std::vector<TPlainRange> Ignored;
  return PlainCaption(Caption, Ignored);
}

std::string PlainCaption(std::string_view Caption, std::vector<TPlainRange>& Anchors) {
  std::vector<TCaptionToken> Tokens;
  ReadCaption(Caption, 0, Tokens);
  std::string Plain;
  Plain.reserve(Caption.size());
  bool Open = false;
  // Calling this with no anchor open changes nothing, so each place that may end an anchor can
  // call it unchecked.
  const auto Close = [&] {
    if (Open) Anchors.back().End = Plain.size();
    Open = false;
  };
  for (const TCaptionToken& Token : Tokens) {
    switch (Token.Kind) {
      case TCaptionToken::Text: Plain.append(Caption.substr(Token.Begin, Token.Length)); break;
      case TCaptionToken::Literal: Plain += Token.Char; break;
      case TCaptionToken::LineEnd:
        // Closed before the line feed is added, so that the range leaves it out.
        Close();
        Plain += '\n';
        break;
      case TCaptionToken::Tag:
        if (Token.TagIndex == tgAnchor) {
          Close();
          // Begin and End start out equal, so an anchor without text keeps an empty range. After
          // "see ", an anchor around "here" ends up as 4 to 8.
          Anchors.push_back({Plain.size(), Plain.size()});
          Open = true;
        } else if (Token.TagIndex == tgAnchorEnd) {
          Close();
        }
        break;
    }
  }
  Close();
  return Plain;
}

}  // namespace decor
