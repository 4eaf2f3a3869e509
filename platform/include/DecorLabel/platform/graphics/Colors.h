#pragma once
// Named colours, system colours and their resolution to fixed RGB values.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>

#include <string>

namespace decor::platform {

// A fixed colour from its red, green and blue parts (0..255), and the parts of a fixed colour.
constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  return TColor{R} | (TColor{G} << 8) | (TColor{B} << 16);
}
constexpr std::uint8_t GetRValue(TColor C) { return C & 0xFF; }
constexpr std::uint8_t GetGValue(TColor C) { return (C >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(TColor C) { return (C >> 16) & 0xFF; }

// The first system colour: colours from here on are the desktop's, resolved when drawn.
constexpr TColor clSystemColor = 0x80000000;

// The named fixed colours.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clCream = RGB(255, 251, 240);
constexpr TColor clMedGray = RGB(160, 160, 164);

// No colour (nothing is drawn), and a control's default colour.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The system colours, each a role of the desktop's scheme (Application's UseDesktopColors).
constexpr TColor clScrollBar = clSystemColor + 0;
constexpr TColor clBackground = clSystemColor + 1;
constexpr TColor clActiveCaption = clSystemColor + 2;
constexpr TColor clInactiveCaption = clSystemColor + 3;
constexpr TColor clMenu = clSystemColor + 4;
constexpr TColor clWindow = clSystemColor + 5;
constexpr TColor clWindowFrame = clSystemColor + 6;
constexpr TColor clMenuText = clSystemColor + 7;
constexpr TColor clWindowText = clSystemColor + 8;
constexpr TColor clCaptionText = clSystemColor + 9;
constexpr TColor clActiveBorder = clSystemColor + 10;
constexpr TColor clInactiveBorder = clSystemColor + 11;
constexpr TColor clAppWorkSpace = clSystemColor + 12;
constexpr TColor clHighlight = clSystemColor + 13;
constexpr TColor clHighlightText = clSystemColor + 14;
constexpr TColor clBtnFace = clSystemColor + 15;
constexpr TColor clBtnShadow = clSystemColor + 16;
constexpr TColor clGrayText = clSystemColor + 17;
constexpr TColor clBtnText = clSystemColor + 18;
constexpr TColor clInactiveCaptionText = clSystemColor + 19;
constexpr TColor clBtnHighlight = clSystemColor + 20;
constexpr TColor cl3DDkShadow = clSystemColor + 21;
constexpr TColor cl3DLight = clSystemColor + 22;
constexpr TColor clInfoText = clSystemColor + 23;
constexpr TColor clInfoBk = clSystemColor + 24;
constexpr TColor clHotLight = clSystemColor + 26;
constexpr TColor clGradientActiveCaption = clSystemColor + 27;
constexpr TColor clGradientInactiveCaption = clSystemColor + 28;
constexpr TColor clMenuHighlight = clSystemColor + 29;
constexpr TColor clMenuBar = clSystemColor + 30;

// Looks up one of the 52 colour identifiers ("clRed", "clBtnFace", ...) without regard to
// letter case. Returns false, leaving Color alone, when Ident is none of them.
DECORLABEL_PLATFORM_EXPORT bool IdentToColor(const std::string& Ident, TColor& Color);
// The identifier of a colour value ("clRed"); false, leaving Ident alone, when it has none.
DECORLABEL_PLATFORM_EXPORT bool ColorToIdent(TColor Color, std::string& Ident);

// The fixed 0x00BBGGRR value a colour is drawn with. System colours come from one built-in
// table (a light desktop scheme), so rendering is the same on every machine, or from the
// desktop's current palette while Application.UseDesktopColors() is on; clNone and clDefault
// resolve to black, as does an index outside the table.
DECORLABEL_PLATFORM_EXPORT TColor ColorToRGB(TColor Color);

}  // namespace decor::platform
