#pragma once
// Drives controls as a user would and reads back what the screen shows, so that tests and
// tools can check behaviour without a person. Every call sends real input events through
// the same path as the windowing system. Part of the DecorLabel::testing target, which
// tests, tools, fuzz targets and benchmarks link; the shipped library holds none of it.

#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace decor::platform {

class TControl;
class TForm;
class TComboBox;
class TRadioGroup;
class TWinControl;

// What the screen shows of Control now, as last painted (no new painting).
TBitmap ScreenImage(TControl& Control);

void SimulateMouseMove(TControl& Control, int X, int Y, TShiftState Shift = {});

// Records the areas that the window system has Control repaint, while the recorder lives.
class TRepaintRecorder {
 public:
  explicit TRepaintRecorder(TControl& Control);
  ~TRepaintRecorder();
  TRepaintRecorder(const TRepaintRecorder&) = delete;
  TRepaintRecorder& operator=(const TRepaintRecorder&) = delete;
  std::vector<TRect> Areas;

 private:
  struct TFilter;
  std::unique_ptr<TFilter> FFilter;
};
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

// The right button pressed and released at (X, Y) over Control, and the context menu request
// the window system makes of it.
void SimulateContextClick(TControl& Control, int X, int Y);
// The items of the popup menu on screen; raises EInvalidOperation when none is shown.
std::vector<std::string> ShownPopupItems();
// Picks the item Caption of the popup menu on screen as a click does (the menu closes);
// raises EInvalidOperation when no menu is shown or it has no such item.
void SimulatePopupPick(const std::string& Caption);

// A desktop colour scheme as a theme sets it (0x00BBGGRR colours).
struct TDesktopPalette {
  TColor Window, WindowText, Base, Text, Button, ButtonText, Highlight, HighlightedText, Link,
      ToolTipBase, ToolTipText;
  // The bevel's edges (button highlight and shadow); clNone leaves the desktop's.
  TColor Light = clNone, Dark = clNone;
};
// The desktop switches to Palette, as a change of theme does; controls that use the desktop's
// colours (Application.SetUseDesktopColors) follow it.
void SimulateDesktopPalette(const TDesktopPalette& Palette);
// The desktop's palette as it was before the first SimulateDesktopPalette.
void RestoreDesktopPalette();

// What a screen reader learns of a control (or of one of its parts) through the desktop's
// accessibility interfaces.
struct TAccessibleNode {
  std::string Role;         // "static text", "link", "client", ... (Qt's role name, lower case)
  std::string Name;
  std::string Description;
  bool Focused = false;     // its state says it has the focus
  bool Editable = false;    // its state says its text can be edited
  bool Password = false;    // its state says it is a password field
  bool Modal = false;       // its state says it is modal
  std::vector<std::string> LabelFor;    // names of what it is the label of
  std::vector<std::string> LabelledBy;  // names of its labels
  std::vector<std::string> Actions;
  std::vector<TAccessibleNode> Children;
  int FocusChild = -1;      // index of the child it reports as focused; -1 when none
  int IndexInParent = -1;   // the index its parent gives it when asked; -1 for the node asked about
  // Its text interface: the whole text, and its runs of equal attributes (UTF-16 offsets);
  // empty without one.
  struct TTextRun {
    int Begin = 0;
    int End = 0;
    std::string Attributes;
    bool operator==(const TTextRun&) const = default;
  };
  bool HasText = false;
  std::string Text;
  std::vector<TTextRun> TextRuns;
};
TAccessibleNode DescribeAccessible(TControl& Control);
// A piece of a control's accessible text as a screen reader asks for it: UTF-16 offsets
// [Begin, End) and the text between.
struct TAccessibleTextPiece {
  int Begin = 0;
  int End = 0;
  std::string Text;
  bool operator==(const TAccessibleTextPiece&) const = default;
};
enum class TTextUnit { Character, Word, Sentence, Line, Paragraph, Whole };
enum class TTextSide { Before, At, After };
// The piece of Unit of the accessible text of Control (or of its part at Path, as in
// SimulateAccessibleAction) at, before or after Offset. Raises EInvalidOperation when there is
// no such part or it offers no text.
TAccessibleTextPiece AccessibleTextPiece(TControl& Control, TTextSide Side, TTextUnit Unit,
                                         int Offset, const std::vector<int>& Path = {});
// Replaces the characters [Start, End) of Control's accessible text with Text as a screen
// reader does (through its editable text). Raises EInvalidOperation when it offers none.
void SimulateAccessibleTextEdit(TControl& Control, int Start, int End, const std::string& Text);
// The rectangle a screen reader is told for character Offset of Control's text, in Control's
// client coordinates. Raises EInvalidOperation when Control offers no text.
TRect AccessibleCharacterRect(TControl& Control, int Offset);
// The offset a screen reader is told for the point Local of Control (client coordinates); -1
// outside the text. Raises EInvalidOperation when Control offers no text.
int AccessibleOffsetAt(TControl& Control, TPoint Local);
// Work done for screen readers so far (running counts, for tests of how it grows): controls and
// widgets visited and compared while ordering containers' children, and links gathered into
// their places in labels' text.
std::size_t AccessibleOrderVisits();
std::size_t AccessibleLinkTextsGathered();
// The form whose window Form's window is kept on by the window system (transient for it, its
// child on Wayland); null when none.
TForm* OwnerWindowOf(TForm& Form);
// Carries out Action ("Press") on a part of Control's accessible interface: Path holds the
// index of a child, of its child and so on. Raises EInvalidOperation when there is no such
// part or action.
void SimulateAccessibleAction(TControl& Control, const std::vector<int>& Path,
                              const std::string& Action);

// Replaces the sound of MessageBeep by Hook, which gets the kind; an empty function brings the
// sound back.
void SetBeepHook(std::function<void(unsigned Type)> Hook);

// The text a tooltip request over Control shows; empty when it shows none.
std::string DisplayedHint(TControl& Control);
// The tooltip shown now: the text the user reads, its place on the screen and its picture as
// the tooltip window draws itself (which reaches the screen a moment later); Text is empty
// when none is shown.
struct TShownHint {
  std::string Text;
  TRect Bounds;
  TBitmap Image;
};
TShownHint ShownHint();
// Handles events until a tooltip is shown and the screen shows it as it draws itself, for at
// most Seconds; returns it (Text empty when none came in time). Needs a screen that can be
// read, like DesktopImage.
TShownHint WaitForHint(double Seconds);
// Moves the desktop's pointer to (X, Y) of Control. The window system then sends what a
// user's mouse causes: the move, enter and leave, and after a pause the tooltip request.
void MovePointer(TControl& Control, int X, int Y);
// What the screen shows in Area (screen coordinates), other windows, tooltips and menus
// included. Needs a window system that keeps an image of the whole screen (X11); the offscreen
// platform can read an area inside one window only. Raises EInvalidOperation when the area
// cannot be read.
TBitmap DesktopImage(const TRect& Area);
// Handles events, timers included, until Condition holds, for at most Seconds; returns
// whether it held.
bool WaitUntil(const std::function<bool()>& Condition, double Seconds);

// The cursor shape shown over Control: Screen's when set, else the control's own.
TCursor DisplayedCursor(TControl& Control);

// Called with each form once it is shown modally and its nested loop runs; the hook may
// inspect the form and press its buttons. An empty function removes the hook.
void SetModalHook(std::function<void(TForm& Form)> Hook);

// Handles pending events, painting included.
void ProcessEvents();

}  // namespace decor::platform
