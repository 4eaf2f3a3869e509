// TDecorLabel tag interpreter: finds the formatting tags of a caption and applies them to the
// canvas font and to the anchor state.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/utils/qstring.h>

#include <cstring>

namespace decor {

using namespace platform;

namespace {

enum TTag {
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

constexpr int SizeStep = 2;  // points added by <BIG>, taken by <SMALL>

// Whether Tag (upper case, ASCII) occurs in Text at byte offset Pos, without regard to case.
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

// The argument of a tag that begins Text with Prefix: the bytes up to the first ">", and the
// length of the whole tag. Without a ">" the argument is empty and the tag is Prefix alone.
std::string_view TagArg(std::string_view Prefix, std::string_view Text, std::size_t& Length) {
  const std::size_t Close = Text.find('>');
  Length = Close == std::string_view::npos ? Prefix.size() : Close + 1;
  if (Close == std::string_view::npos) return {};
  return Text.substr(Prefix.size(), Close - Prefix.size());
}

}  // namespace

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

std::string TDecorLabel::WithoutTags(std::string_view Text) {
  std::string Plain;
  std::size_t From = 0;
  for (std::size_t Tag = FindTag(Text, 0); Tag != std::string_view::npos; Tag = FindTag(Text, From)) {
    Plain.append(Text.substr(From, Tag - From));
    std::size_t Length = 0;
    for (std::string_view Name : TagTable) {
      if (!TagAt(Text, Tag, Name)) continue;
      Length = Name.back() == '>' ? Name.size() : 0;
      if (!Length) TagArg(Name, Text.substr(Tag), Length);
      break;
    }
    From = Tag + Length;
  }
  Plain.append(Text.substr(From));
  return Plain;
}

int TDecorLabel::FirstTagPos(const std::string& Text) const {
  const std::size_t Pos = FindTag(Text, 0);
  return Pos == std::string_view::npos ? 0 : static_cast<int>(Pos) + 1;
}

void TDecorLabel::ApplyTag(std::string& Text, bool NoRecord) { Text.erase(0, ApplyTagAt(Text, NoRecord).Length); }

TDecorLabel::TAppliedTag TDecorLabel::ApplyTagAt(std::string_view Text, bool NoRecord) {
  std::size_t Index = 0;
  while (Index < TagTable.size() && !TagAt(Text, 0, TagTable[Index])) ++Index;
  if (Index == TagTable.size()) return {};
  std::size_t Length = TagTable[Index].size();

  TFont& CanvasFont = Canvas().Font();
  switch (static_cast<TTag>(Index)) {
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
      const std::string_view Arg = TagArg(TagTable[tgAnchor], Text, Length);
      FAnchor.Tag = Length > TagTable[tgAnchor].size() ? std::string(Text.substr(0, Length)) : std::string();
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
        const std::string Argument(Arg);
        FAnchor.Current->Name = AnsiUpperCase(Trim(GetToken(Argument, "=", 1, false)));
        FAnchor.Current->Value = Trim(GetToken(Argument, "=", 2, false));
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
      const std::string_view Arg = TagArg(TagTable[tgColor], Text, Length);
      if (!FUseColors) break;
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
  return {static_cast<int>(Index), Length};
}

}  // namespace decor
