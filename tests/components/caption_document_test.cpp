// The prepared caption's tokens: what the layout, the screen readers' text and the tooltip of
// a cut caption read, and how each token stands for its bytes.

#include <gtest/gtest.h>

#include "CaptionDocument.h"

#include <string>
#include <vector>

using namespace decor;

namespace {

// Each token as a short text: T"..." for text, <n>/<n arg> for a tag by its TagTable entry
// with "|" and its argument when closed, L'c' for a literal character, CR for a line end.
std::vector<std::string> Describe(const std::string& Caption, std::size_t From = 0) {
  std::vector<TCaptionToken> Tokens;
  ReadCaption(Caption, From, Tokens);
  std::vector<std::string> Result;
  std::size_t Expected = From;
  for (const TCaptionToken& T : Tokens) {
    // The tokens cover the caption from From on without gap or overlap.
    EXPECT_EQ(T.Begin, Expected) << Caption;
    Expected = T.End();
    switch (T.Kind) {
      case TCaptionToken::Text:
        Result.push_back("T\"" + Caption.substr(T.Begin, T.Length) + "\"");
        break;
      case TCaptionToken::Literal: Result.push_back(std::string("L'") + T.Char + "'"); break;
      case TCaptionToken::LineEnd: Result.push_back("CR"); break;
      case TCaptionToken::Tag: {
        const TTagMatch Match = T.Match(Caption);
        // The token reads as the tag reader reads the same bytes.
        const TTagMatch Direct = MatchTag(std::string_view(Caption).substr(T.Begin, T.Length));
        EXPECT_EQ(Match.Tag, Direct.Tag) << Caption;
        EXPECT_EQ(Match.Length, Direct.Length) << Caption;
        std::string S = "<" + std::string(TagTable[static_cast<std::size_t>(T.TagIndex)]);
        if (Match.Closed) S += "|" + std::string(Match.Arg);
        Result.push_back(S + ">");
        break;
      }
    }
  }
  EXPECT_EQ(Expected, Caption.size()) << Caption;
  return Result;
}

TEST(CaptionDocumentTest, TokensOfCaptions) {
  const struct {
    std::string Caption;
    std::vector<std::string> Tokens;
  } Cases[] = {
      {"", {}},
      {"plain", {"T\"plain\""}},
      {"a<b>B</B>c", {"T\"a\"", "<<B>>", "T\"B\"", "<</B>>", "T\"c\""}},
      {"<A HREF=x?a=1&b=2>go</A>", {"<<A| HREF=x?a=1&b=2>", "T\"go\"", "<</A>>"}},
      {"<color=red>r</COLOR>", {"<<COLOR=|red>", "T\"r\"", "<</COLOR>>"}},
      // Literal markers are characters, and end no argument.
      {"1 <LT> 2<gt><AMP>", {"T\"1 \"", "L'<'", "T\" 2\"", "L'>'", "L'&'"}},
      {"<A NAME=<GT>>x", {"<<A| NAME=<GT>>", "T\"x\""}},
      // Unknown tags are text; an argument without ">" leaves the prefix alone as the tag.
      {"<X>y", {"T\"<X>y\""}},
      {"<A NAME=x", {"<<A>", "T\" NAME=x\""}},
      // An argument ends in its own caption line.
      {"<A NAME=x\ry>z", {"<<A>", "T\" NAME=x\"", "CR", "T\"y>z\""}},
      {"a\r\rb\r", {"T\"a\"", "CR", "CR", "T\"b\"", "CR"}},
  };
  for (const auto& C : Cases) EXPECT_EQ(Describe(C.Caption), C.Tokens) << C.Caption;
  // Read from a caption line's start on, as the layout reads the lines behind those it keeps.
  EXPECT_EQ(Describe("<B>a\r<I>b", 5), (std::vector<std::string>{"<<I>>", "T\"b\""}));
}

TEST(CaptionDocumentTest, TokenAtFindsTheTokenHoldingAnOffset) {
  std::vector<TCaptionToken> Tokens;
  ReadCaption("ab<B>cd", 0, Tokens);  // "ab" [0,2), "<B>" [2,5), "cd" [5,7)
  const std::size_t Expected[] = {0, 0, 1, 1, 1, 2, 2, 3, 3};
  for (std::size_t Pos = 0; Pos < std::size(Expected); ++Pos)
    EXPECT_EQ(TokenAt(Tokens, Pos), Expected[Pos]) << Pos;
}

TEST(CaptionDocumentTest, PlainCaptionIsTheDrawnText) {
  const struct {
    std::string Caption, Plain;
  } Cases[] = {
      {"<B>bold</B> and <A HREF=x>link</A>", "bold and link"},
      {"1 <LT>2<GT> <AMP>", "1 <2> &"},
      {"a\rb", "a\nb"},
      {"<X>unknown</X>", "<X>unknown</X>"},
      // A tag whose ">" is on the next line is its prefix: the rest draws as text.
      {"<A NAME=x\ry>", " NAME=x\ny>"},
  };
  for (const auto& C : Cases) EXPECT_EQ(PlainCaption(C.Caption), C.Plain) << C.Caption;
}

}  // namespace
