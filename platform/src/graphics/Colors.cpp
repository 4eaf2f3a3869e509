#include <DecorLabel/platform/graphics/Colors.h>

#include <DecorLabel/platform/core/SysUtils.h>

#include "DesktopColors.h"

#include <array>
#include <iterator>
#include <string_view>

namespace decor::platform {

namespace {

struct TColorIdent {
  std::string_view Name;
  TColor Value;
};

constexpr TColorIdent ColorIdents[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar},
};
static_assert(std::size(ColorIdents) == 52, "captions may name exactly 52 colours");

// System colours by index: a light desktop scheme, the same on every machine, so that what
// is drawn does not depend on the desktop the program happens to run on. Index 25 names no
// colour and resolves to black, like an index beyond the table.
constexpr std::array<TColor, SystemColorCount> SystemColors = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(0, 0, 0),        // 1 desktop background
    RGB(153, 180, 209),  // 2 active caption
    RGB(191, 205, 219),  // 3 inactive caption
    RGB(240, 240, 240),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(100, 100, 100),  // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(0, 0, 0),        // 9 caption text
    RGB(180, 180, 180),  // 10 active border
    RGB(244, 247, 252),  // 11 inactive border
    RGB(171, 171, 171),  // 12 application work space
    RGB(0, 120, 215),    // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(240, 240, 240),  // 15 button face
    RGB(160, 160, 160),  // 16 button shadow
    RGB(109, 109, 109),  // 17 gray text
    RGB(0, 0, 0),        // 18 button text
    RGB(0, 0, 0),        // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(105, 105, 105),  // 21 3D dark shadow
    RGB(227, 227, 227),  // 22 3D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
    RGB(0, 0, 0),        // 25 unused
    RGB(0, 102, 204),    // 26 hot-tracked item (links)
    RGB(185, 209, 234),  // 27 active caption gradient
    RGB(215, 228, 242),  // 28 inactive caption gradient
    RGB(0, 120, 215),    // 29 highlighted menu item
    RGB(240, 240, 240),  // 30 menu bar
};

}  // namespace

bool IdentToColor(const std::string& Ident, TColor& Color) {
  const std::string Wanted = AnsiUpperCase(Ident);
  for (const TColorIdent& Entry : ColorIdents) {
    if (AnsiUpperCase(std::string(Entry.Name)) == Wanted) {
      Color = Entry.Value;
      return true;
    }
  }
  return false;
}

bool ColorToIdent(TColor Color, std::string& Ident) {
  for (const TColorIdent& Entry : ColorIdents) {
    if (Entry.Value == Color) {
      Ident = Entry.Name;
      return true;
    }
  }
  return false;
}

TColor ColorToRGB(TColor Color) {
  if ((Color & 0xFF000000) == 0) return Color;
  if (Color >= clSystemColor && Color - clSystemColor < SystemColors.size()) {
    TColor Desktop;
    if (DesktopSystemColor(Color - clSystemColor, Desktop)) return Desktop;
    return SystemColors[Color - clSystemColor];
  }
  return clBlack;
}

}  // namespace decor::platform
