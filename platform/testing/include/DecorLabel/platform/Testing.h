#pragma once
// Drives controls as a user would and reads back what the screen shows, so that tests and
// tools can check behaviour without a person. Every call sends real input events through
// the same path as the windowing system. Part of the DecorLabel::testing target, which
// tests, tools, fuzz targets and benchmarks link; the shipped library holds none of it.

#include <DecorLabel/platform/Bitmap.h>
#include <DecorLabel/platform/Types.h>

#include <functional>
#include <string>

namespace decor::platform {

class TControl;
class TForm;
class TComboBox;
class TRadioGroup;
class TWinControl;

// What the screen shows of Control now, as last painted (no new painting).
TBitmap ScreenImage(TControl& Control);

void SimulateMouseMove(TControl& Control, int X, int Y, TShiftState Shift = {});
void SimulateMouseEnter(TControl& Control);
void SimulateMouseLeave(TControl& Control);
// Left button pressed and released at (X, Y), delivered where the window system would: to
// the innermost widget at that point (a page control's tab, a combo box's edit field).
void SimulateClick(TControl& Control, int X, int Y);

enum TKey { vkReturn, vkEscape, vkTab, vkSpace, vkUp, vkDown, vkLeft, vkRight, vkDelete };
// Key with modifiers to the focused control of Target's window, as the keyboard sends it:
// Shift+Tab arrives as a back-tab key (Ctrl+Shift+Tab likewise).
void SimulateKey(TControl& Target, TKey Key, TShiftState Shift = {});
// Alt with a letter, as for a button's accelerator.
void SimulateAltKey(TControl& Target, char Letter);
// Types Text into the focused editor of Target's window.
void SimulateTyping(TControl& Target, const std::string& Text);
// Focuses Editor and removes all its text as a user does: Ctrl+A, then Delete.
void SimulateClearText(TWinControl& Editor);
// Opens the drop-down list of Combo and clicks the row of item Index; raises
// EInvalidOperation when there is no such item (likewise SimulateClickItem).
void SimulateComboPick(TComboBox& Combo, int Index);
// Clicks the radio button of item Index.
void SimulateClickItem(TRadioGroup& Group, int Index);
// The close box of a form's title bar (or Alt+F4).
void SimulateCloseBox(TForm& Form);

// The text a tooltip request over Control shows; empty when it shows none.
std::string DisplayedHint(TControl& Control);
// The cursor shape shown over Control: Screen's when set, else the control's own.
TCursor DisplayedCursor(TControl& Control);

// Called with each form once it is shown modally and its nested loop runs; the hook may
// inspect the form and press its buttons. An empty function removes the hook.
void SetModalHook(std::function<void(TForm& Form)> Hook);

// Handles pending events, painting included.
void ProcessEvents();

}  // namespace decor::platform
