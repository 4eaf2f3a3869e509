#pragma once
// DrawText: formatted drawing and measuring of text in a rectangle.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <string>
#include <string_view>

namespace decor::platform {

// The flags of DrawText: alignment, line breaking, tabs, clipping, measuring, accelerator marks,
// ellipses and reading order.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_HIDEPREFIX = 0x100000;
constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_RTLREADING = 0x20000;
// Our own: with DT_CALCRECT, the width of an italic line also holds the ink of its last
// character where it reaches past the advance (a label sized to its text would cut it).
constexpr unsigned DT_HOLDINK = 0x40000000;

// Draws Text (its first Count bytes; -1 for all) in Canvas's font and font colour into R,
// clipped to R, or with DT_CALCRECT only measures it: R.Right becomes R.Left plus the width
// of the widest line and R.Bottom becomes R.Top plus the height of all lines. Returns the
// height of the text.
//
// Lines end at CR, LF or CR LF. DT_WORDBREAK breaks lines at blanks; a word wider than R is
// never split (DT_CALCRECT then reports a right edge beyond R.Right); the blank at a break is
// neither drawn nor measured. DT_EXPANDTABS expands tabs to stops every 8 widths of "x".
// Unless DT_NOPREFIX, "&" underlines the next character and "&&" draws one "&".
// DT_END_ELLIPSIS ends a line that does not fit with "..."; DT_PATH_ELLIPSIS replaces the
// middle of a line with "...", keeping as much as possible of the text after its last "/" or
// "\". An empty text measures as one line high and 0 wide.
DECORLABEL_PLATFORM_EXPORT int DrawText(TCanvas& Canvas, std::string_view Text, int Count, TRect& R,
                                        unsigned Format);
// The same for a text that goes on a line begun TabOrigin pixels left of R.Left: with
// DT_EXPANDTABS its tab stops are counted from there, as TCanvas::TabbedWidth counts them.
DECORLABEL_PLATFORM_EXPORT int DrawText(TCanvas& Canvas, std::string_view Text, int Count, TRect& R,
                                        unsigned Format, int TabOrigin);

}  // namespace decor::platform
