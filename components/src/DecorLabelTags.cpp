// TDecorLabel tag interpreter: finds the formatting tags of a caption and applies them to the
// canvas font and to the anchor state.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/utils/qstring.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <cstring>

namespace decor {

using namespace platform;

namespace {

constexpr int SizeStep = 2;      // points added by <BIG>, taken by <SMALL>
constexpr int SmallestSize = 1;  // points: <SMALL> takes no font below it

}  // namespace

// Upper-casing maps ASCII bytes to ASCII and multi-byte characters to multi-byte ones, so this
// matches exactly where a search in the upper-cased text would, without copying the text for
// every tag and every call (captions can be long).
bool TagAt(std::string_view Text, std::size_t Pos, std::string_view Tag) {
  if (Text.size() - Pos < Tag.size()) return false;
  for (std::size_t I = 0; I < Tag.size(); ++I) {
    char C = Text[Pos + I];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    if (C != Tag[I]) return false;
  }
  return true;
}

TLiteral LiteralAt(std::string_view Text, std::size_t Pos) {
  if (Pos >= Text.size() || Text[Pos] != '<') return {};
  if (TagAt(Text, Pos, LiteralLess)) return {'<', LiteralLess.size()};
  if (TagAt(Text, Pos, LiteralGreater)) return {'>', LiteralGreater.size()};
  if (TagAt(Text, Pos, LiteralAmpersand)) return {'&', LiteralAmpersand.size()};
  return {};
}

std::string DecodeLiterals(std::string_view Text) {
  std::string Decoded;
  Decoded.reserve(Text.size());
  for (std::size_t Pos = 0; Pos < Text.size(); ++Pos) {
    const TLiteral Literal = LiteralAt(Text, Pos);
    Decoded += Literal ? Literal.Char : Text[Pos];
    if (Literal) Pos += Literal.Length - 1;
  }
  return Decoded;
}

std::size_t FindMarker(std::string_view Text, std::string_view Marker, std::size_t From) {
  std::size_t Pos = Text.find('<', From);
  while (Pos != std::string_view::npos && !TagAt(Text, Pos, Marker)) Pos = Text.find('<', Pos + 1);
  CountScannedText(static_cast<long long>(std::min(Pos, Text.size()) - std::min(From, Text.size())));
  return Pos;
}

std::size_t ArgumentEnd(std::string_view Text, std::size_t From) {
  // An argument starts behind a tag's prefix, never inside a literal marker.
  std::size_t Pos = From;
  while (Pos < Text.size() && Text[Pos] != '>') {
    const TLiteral Literal = LiteralAt(Text, Pos);
    Pos += Literal ? Literal.Length : 1;
  }
  CountScannedText(static_cast<long long>(std::min(Pos, Text.size()) - std::min(From, Text.size())));
  return Pos < Text.size() ? Pos : std::string_view::npos;
}

TTagMatch MatchTag(std::string_view Text) {
  TForwardSearch Ends;
  return MatchTag(Text, 0, Ends);
}

TTagMatch MatchTag(std::string_view Text, std::size_t Pos, TForwardSearch& Ends) {
  std::size_t Index = 0;
  while (Index < TagTable.size() && !TagAt(Text, Pos, TagTable[Index])) ++Index;
  if (Index == TagTable.size()) return {};
  TTagMatch Match;
  Match.Tag = static_cast<TTag>(Index);
  const std::string_view Prefix = TagTable[Index];
  Match.Length = Prefix.size();
  if (Match.Tag == tgAnchor || Match.Tag == tgColor) {
    // The argument runs up to the first ">"; without one it is empty and the tag is the prefix.
    const std::size_t Close = Ends.Find(Text, Pos + Prefix.size(), ArgumentEnd);
    if (Close != std::string_view::npos) {
      Match.Closed = true;
      Match.Length = Close + 1 - Pos;
      Match.Arg = Text.substr(Pos + Prefix.size(), Close - Pos - Prefix.size());
    }
  }
  return Match;
}

TAnchorArg SplitAnchorArg(std::string_view Arg) {
  const std::size_t Equals = Arg.find('=');
  TAnchorArg Result;
  Result.Name = AnsiUpperCase(Trim(DecodeLiterals(Arg.substr(0, Equals))));
  if (Equals == std::string_view::npos) return Result;
  // A value is everything behind the first "=": addresses with a query ("?a=1&b=2") keep it.
  std::string_view Value = Arg.substr(Equals + 1);
  const auto IsBlank = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
  while (!Value.empty() && IsBlank(Value.front())) Value.remove_prefix(1);
  while (!Value.empty() && IsBlank(Value.back())) Value.remove_suffix(1);
  if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
    Value = Value.substr(1, Value.size() - 2);
  Result.Value = DecodeLiterals(Value);
  return Result;
}

TColor HexToColor(const std::string& Digits) {
  try {
    const auto V = static_cast<std::uint32_t>(StrToInt("$" + Digits));
    // RRGGBB as written; a colour holds red in its low byte.
    return ((V & 0xFF) << 16) + (V & 0xFF00) + ((V >> 16) & 0xFF);
  } catch (const EConvertError&) {
    return clBlack;
  }
}

std::size_t FindTag(std::string_view Text, std::size_t From) {
  // Every tag (and literal marker) begins with "<": the first "<" that starts any is the
  // smallest position.
  for (std::size_t Pos = Text.find('<', From); Pos != std::string_view::npos;
       Pos = Text.find('<', Pos + 1)) {
    if (LiteralAt(Text, Pos) ||
        std::any_of(TagTable.begin(), TagTable.end(),
                    [&](std::string_view Tag) { return TagAt(Text, Pos, Tag); })) {
      CountScannedText(static_cast<long long>(Pos - From + 1));
      return Pos;
    }
  }
  CountScannedText(static_cast<long long>(Text.size() - std::min(From, Text.size())));
  return std::string_view::npos;
}

int TDecorLabel::FirstTagPos(const std::string& Text) const {
  // The fourteen tags only: a literal marker is text to whoever applies tags one by one.
  for (std::size_t Pos = Text.find('<'); Pos != std::string::npos; Pos = Text.find('<', Pos + 1))
    for (std::string_view Tag : TagTable)
      if (TagAt(Text, Pos, Tag)) return static_cast<int>(Pos) + 1;
  return 0;
}

void TDecorLabel::ApplyTag(std::string& Text, bool NoRecord) {
  // The records are the caller's drawing now, not the placement's.
  FImpl->FLinksShown.reset();
  FImpl->FPlacement.Valid = false;
  const TTagMatch Match = MatchTag(Text);
  if (Match.Tag == tgNone) return;
  FImpl->ApplyMatch(Match, Impl::NoTag, NoRecord);
  // The caller reopens a wrapped anchor from its tag's text.
  if (Match.Tag == tgAnchor) FImpl->FAnchor.AppliedTag = Match.Closed ? Text.substr(0, Match.Length) : "";
  if (Match.Tag == tgAnchorEnd) FImpl->FAnchor.AppliedTag.clear();
  Text.erase(0, Match.Length);
}

void TDecorLabel::Impl::ApplyMatch(const TTagMatch& Match, std::size_t TagBegin,
                                   bool NoRecord) {
  TFont& CanvasFont = FLabel.Canvas().Font();
  switch (Match.Tag) {
    case tgNone: break;
    case tgBold: CanvasFont.SetStyle(CanvasFont.Style() + fsBold); break;
    case tgBoldEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsBold); break;
    case tgItalic: CanvasFont.SetStyle(CanvasFont.Style() + fsItalic); break;
    case tgItalicEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsItalic); break;
    case tgUnderline: CanvasFont.SetStyle(CanvasFont.Style() + fsUnderline); break;
    case tgUnderlineEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsUnderline); break;
    // Sizes stop growing where the font engine stops drawing text, and shrinking at the
    // smallest size: below it a size reads as the default or as a cell height, which grows
    // again with every further <SMALL>.
    case tgBig:
    case tgSmall: {
      const int Size = CanvasFont.Size() + (Match.Tag == tgBig ? SizeStep : -SizeStep);
      if (Match.Tag == tgSmall && Size < SmallestSize) break;
      CanvasFont.SetSize(Size);
      if (CanvasFont.Height() < -MaxFontPixelSize) CanvasFont.SetHeight(-MaxFontPixelSize);
      if (CanvasFont.Height() > MaxFontPixelSize) CanvasFont.SetHeight(MaxFontPixelSize);
      break;
    }
    // Back to the label font's size exactly: its height, not a rounded point size.
    case tgBigEnd:
    case tgSmallEnd: CanvasFont.SetHeight(FLabel.Font().Height()); break;
    case tgAnchor: {
      FAnchor.Tag = Match.Closed ? TagBegin : NoTag;
      FAnchor.DiscardFontRecall();
      FAnchor.FontRecall = std::make_unique<TFontRecall>(CanvasFont);
      CanvasFont.SetStyle(CanvasFont.Style() + fsUnderline);
      // The record gets index Count when it is added; that index may be the hot one.
      if (FUseColors)
        CanvasFont.SetColor(FRecording ? LinkColorMark(FAnchor.Records.Count())
                            : FAnchor.Records.Count() == FAnchor.Hot ? clHotLight
                                                                     : clHighlight);
      if (!NoRecord) {
        FAnchor.Open = true;
        FAnchor.Pieces = 0;
        FAnchor.Pending = std::make_unique<TAnchorInfo>();
        FAnchor.Current = FAnchor.Pending.get();
        // A piece that continues a recorded one takes the link's name and value from there
        // when asked (Piece): a wrapped anchor's argument is read once.
        if (!FAnchor.Continuing) {
          TAnchorArg Argument = SplitAnchorArg(Match.Arg);
          FAnchor.Current->Name = std::move(Argument.Name);
          FAnchor.Current->Value = std::move(Argument.Value);
        }
      }
      break;
    }
    case tgAnchorEnd:
      FAnchor.Tag = NoTag;
      FAnchor.FontRecall.reset();  // writes the font of the anchor start back
      if (FAnchor.Open && !NoRecord) FAnchor.Close();
      break;
    case tgColor: {
      if (!FUseColors) break;
      const std::string_view Arg = Match.Arg;
      TColor Color;
      if (!Arg.empty() && Arg.front() == '#')
        CanvasFont.SetColor(HexToColor(std::string(Arg.substr(1, 6))));
      else if (IdentToColor("cl" + std::string(Arg), Color))
        CanvasFont.SetColor(Color);
      break;
    }
    case tgColorEnd:
      if (FUseColors) CanvasFont.SetColor(FRecording ? LabelColorMark : FLabel.Font().Color());
      break;
  }
}

}  // namespace decor
