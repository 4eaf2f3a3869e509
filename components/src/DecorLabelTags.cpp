// TDecorLabel tag interpreter: finds the formatting tags of a caption and applies them to the
// canvas font and to the anchor state.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

#include "DecorLabelTags.h"

#include <algorithm>
#include <cstring>

namespace decor {

using namespace platform;

namespace {

constexpr int SizeStep = 2;  // points added by <BIG>, taken by <SMALL>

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

TTagMatch MatchTag(std::string_view Text) {
  std::size_t Index = 0;
  while (Index < TagTable.size() && !TagAt(Text, 0, TagTable[Index])) ++Index;
  if (Index == TagTable.size()) return {};
  TTagMatch Match;
  Match.Tag = static_cast<TTag>(Index);
  const std::string_view Prefix = TagTable[Index];
  Match.Length = Prefix.size();
  if (Match.Tag == tgAnchor || Match.Tag == tgColor) {
    // The argument runs up to the first ">"; without one it is empty and the tag is the prefix.
    const std::size_t Close = Text.find('>');
    if (Close != std::string_view::npos) {
      Match.Closed = true;
      Match.Length = Close + 1;
      Match.Arg = Text.substr(Prefix.size(), Close - Prefix.size());
    }
  }
  return Match;
}

TAnchorArg SplitAnchorArg(std::string_view Arg) {
  const std::string Argument(Arg);
  return {AnsiUpperCase(Trim(GetToken(Argument, "=", 1, false))), Trim(GetToken(Argument, "=", 2, false))};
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

std::size_t TDecorLabel::FindTag(std::string_view Text, std::size_t From) {
  // Every tag begins with "<": the first "<" that starts any tag is the smallest position.
  for (std::size_t Pos = Text.find('<', From); Pos != std::string_view::npos; Pos = Text.find('<', Pos + 1))
    for (std::string_view Tag : TagTable)
      if (TagAt(Text, Pos, Tag)) return Pos;
  return std::string_view::npos;
}

std::string TDecorLabel::PlainText(std::string_view Text) {
  std::string Plain;
  std::size_t From = 0;
  for (std::size_t Tag = FindTag(Text, 0); Tag != std::string_view::npos; Tag = FindTag(Text, From)) {
    Plain.append(Text.substr(From, Tag - From));
    From = Tag + MatchTag(Text.substr(Tag)).Length;
  }
  Plain.append(Text.substr(From));
  std::replace(Plain.begin(), Plain.end(), '\r', '\n');
  return Plain;
}

int TDecorLabel::FirstTagPos(const std::string& Text) const {
  const std::size_t Pos = FindTag(Text, 0);
  return Pos == std::string_view::npos ? 0 : static_cast<int>(Pos) + 1;
}

void TDecorLabel::ApplyTag(std::string& Text, bool NoRecord) {
  Text.erase(0, ApplyTagAt(Text, NoRecord).Length);
}

TDecorLabel::TAppliedTag TDecorLabel::ApplyTagAt(std::string_view Text, bool NoRecord) {
  const TTagMatch Match = MatchTag(Text);
  if (Match.Tag == tgNone) return {};

  TFont& CanvasFont = Canvas().Font();
  switch (Match.Tag) {
    case tgNone: break;
    case tgBold: CanvasFont.SetStyle(CanvasFont.Style() + fsBold); break;
    case tgBoldEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsBold); break;
    case tgItalic: CanvasFont.SetStyle(CanvasFont.Style() + fsItalic); break;
    case tgItalicEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsItalic); break;
    case tgUnderline: CanvasFont.SetStyle(CanvasFont.Style() + fsUnderline); break;
    case tgUnderlineEnd: CanvasFont.SetStyle(CanvasFont.Style() - fsUnderline); break;
    case tgBig: CanvasFont.SetSize(CanvasFont.Size() + SizeStep); break;
    case tgSmall: CanvasFont.SetSize(CanvasFont.Size() - SizeStep); break;
    // Back to the label font's size exactly: its height, not a rounded point size.
    case tgBigEnd:
    case tgSmallEnd: CanvasFont.SetHeight(Font().Height()); break;
    case tgAnchor: {
      FAnchor.Tag = Match.Closed ? std::string(Text.substr(0, Match.Length)) : std::string();
      FAnchor.DiscardFontRecall();
      FAnchor.FontRecall = std::make_unique<TFontRecall>(CanvasFont);
      CanvasFont.SetStyle(CanvasFont.Style() + fsUnderline);
      // The record gets index Count when it is added; that index may be the hot one.
      if (FUseColors)
        CanvasFont.SetColor(FAnchor.Records.Count() == FAnchor.Hot ? clHotLight : clHighlight);
      if (!NoRecord) {
        FAnchor.Open = true;
        FAnchor.Pending = std::make_unique<TAnchorInfo>();
        FAnchor.Current = FAnchor.Pending.get();
        TAnchorArg Argument = SplitAnchorArg(Match.Arg);
        FAnchor.Current->Name = std::move(Argument.Name);
        FAnchor.Current->Value = std::move(Argument.Value);
      }
      break;
    }
    case tgAnchorEnd:
      FAnchor.Tag.clear();
      FAnchor.FontRecall.reset();  // writes the font of the anchor start back
      if (FAnchor.Open && !NoRecord) {
        FAnchor.Open = false;
        FAnchor.Records.Add(FAnchor.Pending.release());
      }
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
      if (FUseColors) CanvasFont.SetColor(Font().Color());
      break;
  }
  return {Match.Tag, Match.Length};
}

}  // namespace decor
