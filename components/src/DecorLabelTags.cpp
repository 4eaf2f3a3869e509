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
bool TagAt(const std::string& Text, std::size_t Pos, std::string_view Tag) {
  if (Text.size() - Pos < Tag.size()) return false;
  for (std::size_t I = 0; I < Tag.size(); ++I) {
    char C = Text[Pos + I];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    if (C != Tag[I]) return false;
  }
  return true;
}

// The argument of a tag that begins Text with Prefix: the bytes up to the first ">", which is
// then cut out so that only Prefix remains in front of what followed the ">". Without a ">"
// the argument is empty and Text stays as it is.
std::string ExtractTagArg(std::string_view Prefix, std::string& Text) {
  const std::size_t Close = Text.find('>');
  if (Close == std::string::npos) return {};
  std::string Arg = Text.substr(Prefix.size(), Close - Prefix.size());
  Text.erase(Prefix.size(), Close + 1 - Prefix.size());
  return Arg;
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

int TDecorLabel::FirstTagPos(const std::string& Text) const {
  // Every tag begins with "<": the first "<" that starts any tag is the smallest position.
  for (std::size_t Pos = Text.find('<'); Pos != std::string::npos; Pos = Text.find('<', Pos + 1))
    for (std::string_view Tag : TagTable)
      if (TagAt(Text, Pos, Tag)) return static_cast<int>(Pos) + 1;
  return 0;
}

void TDecorLabel::ApplyTag(std::string& Text, bool NoRecord) {
  int Index = 0;
  while (Index < static_cast<int>(TagTable.size()) && !TagAt(Text, 0, TagTable[Index])) ++Index;
  if (Index == static_cast<int>(TagTable.size())) return;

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
      const std::size_t Close = Text.find('>');
      FAnchorTag = Close == std::string::npos ? std::string() : Text.substr(0, Close + 1);
      const std::string Arg = ExtractTagArg(TagTable[tgAnchor], Text);
      DiscardAnchorFontRecall();
      FAnchorFontRecall = std::make_unique<TFontRecall>(CanvasFont);
      CanvasFont.SetStyle(CanvasFont.Style() + fsUnderline);
      // The record gets index Count when it is added; that index may be the hot one.
      if (FUseColors)
        CanvasFont.SetColor(FAnchors.Count() == FHotAnchor ? clHotLight : clHighlight);
      if (!NoRecord) {
        FInAnchor = true;
        FPendingAnchor = std::make_unique<TAnchorInfo>();
        FCurAnchor = FPendingAnchor.get();
        FCurAnchor->Name = AnsiUpperCase(Trim(GetToken(Arg, "=", 1, false)));
        FCurAnchor->Value = Trim(GetToken(Arg, "=", 2, false));
      }
      break;
    }
    case tgAnchorEnd:
      FAnchorTag.clear();
      FAnchorFontRecall.reset();  // writes the font of the anchor start back
      if (FInAnchor && !NoRecord) {
        FInAnchor = false;
        FAnchors.Add(FPendingAnchor.release());
      }
      break;
    case tgColor: {
      const std::string Arg = ExtractTagArg(TagTable[tgColor], Text);
      if (!FUseColors) break;
      TColor Color;
      if (!Arg.empty() && Arg.front() == '#')
        CanvasFont.SetColor(HexToColor(Arg.substr(1, 6)));
      else if (IdentToColor("cl" + Arg, Color))
        CanvasFont.SetColor(Color);
      break;
    }
    case tgColorEnd:
      if (FUseColors) CanvasFont.SetColor(Font().Color());
      break;
  }
  Text.erase(0, TagTable[Index].size());
}

}  // namespace decor
