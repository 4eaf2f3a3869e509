#pragma once
// Dialogs built at run time: message dialogs with an icon, formatted lines and one of four
// button sets; input dialogs for text, passwords and integers; a status window; and the
// report of a caught exception.

#include <DecorLabel/dialogs/Export.h>
#include <DecorLabel/platform/forms/Form.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace decor {

// One entry of a message dialog's value list. A 32-bit signed integer sets the dialog's help
// context and a byte string is a line; every other kind is carried only to be skipped.
// A string literal is a line (never a boolean).
class DECORLABEL_DIALOGS_EXPORT TDlgValue {
 public:
  // The kind of value an entry holds.
  enum TKind {
    dkEmpty,
    dkInteger,      // 32-bit signed integer: the help context
    dkString,       // byte string: a line
    dkBoolean,
    dkOtherInteger,  // an integer of another width or signedness
    dkFloat,
    dkWideString,
  };

  // An entry of each kind: empty, a line (narrow strings), a wide string, a floating-point number.
  TDlgValue() = default;
  TDlgValue(std::monostate) {}
  TDlgValue(const char* Value) : FData(std::string(Value ? Value : "")) {}
  TDlgValue(std::string Value) : FData(std::move(Value)) {}
  TDlgValue(std::string_view Value) : FData(std::string(Value)) {}
  TDlgValue(const wchar_t* Value) : FData(std::wstring(Value ? Value : L"")) {}
  TDlgValue(std::wstring Value) : FData(std::move(Value)) {}
  TDlgValue(std::wstring_view Value) : FData(std::wstring(Value)) {}
  TDlgValue(std::floating_point auto Value) : FData(static_cast<double>(Value)) {}
  // Integers of every width, booleans and character codes; only a signed 32-bit integer that
  // is no character type counts as one.
  template <std::integral T>
  TDlgValue(T Value) {
    if constexpr (std::is_same_v<T, bool>)
      FData = Value;
    else if constexpr (IsHelpContext<T>)
      FData = static_cast<std::int32_t>(Value);
    else if constexpr (std::is_signed_v<T>)
      FData = TOtherInteger{static_cast<long long>(Value), false};
    else
      FData = TOtherInteger{static_cast<long long>(Value), true};
  }

  // The kind of value held.
  TKind Kind() const { return static_cast<TKind>(FData.index()); }
  // The value of a dkInteger entry, and the line of a dkString entry; raise
  // EInvalidOperation naming the kind for an entry of another kind.
  std::int32_t AsInteger() const;
  const std::string& AsString() const;

 private:
  // Unsigned values keep their bit pattern in Value.
  struct TOtherInteger {
    long long Value;
    bool Unsigned;
  };
  // A wide character is a character, even where it is a signed 32-bit type.
  template <class T>
  static constexpr bool IsHelpContext =
      std::is_signed_v<T> && sizeof(T) == 4 && !std::is_same_v<T, wchar_t>;

  // Alternatives in the order of TKind.
  std::variant<std::monostate, std::int32_t, std::string, bool, TOtherInteger, double,
               std::wstring>
      FData;
};

// Shows a modal message dialog and returns the modal result of the button that closed it
// (mrOk, mrCancel, mrYes, mrNo), or mrCancel when it was closed through its title bar.
// IconKind: 0 none, 1 information, 2 question, 3 warning, 4 error. ButtonSet: 0 OK,
// 1 OK + Cancel, 2 Yes + No, 3 Yes + No + Cancel. Each string is one line drawn by a
// formatted label; a line starting "^C" is the caption, "^B", "^I", "^U" make it bold,
// italic or underlined, "^L" and "^X" 2 or 4 points larger, a caret with another character
// is dropped. Raises EInvalidOperation for an icon kind above 4 or a button set above 3.
DECORLABEL_DIALOGS_EXPORT int ShowDlg(std::uint8_t IconKind, std::uint8_t ButtonSet,
                                      std::initializer_list<TDlgValue> Values);
DECORLABEL_DIALOGS_EXPORT int ShowDlg(std::uint8_t IconKind, std::uint8_t ButtonSet,
                                      const std::vector<TDlgValue>& Values);

// Information with OK.
DECORLABEL_DIALOGS_EXPORT int DlgInfo(const std::string& Text);
// Question with Yes and No; no close box, no Escape.
DECORLABEL_DIALOGS_EXPORT int DlgQ(const std::string& Text);
// Error with OK.
DECORLABEL_DIALOGS_EXPORT int DlgErr(const std::string& Text);
// Question with Yes and No: the headline in bold above the text.
DECORLABEL_DIALOGS_EXPORT int DlgQ2(const std::string& Headline, const std::string& Text);
// Error with OK: the headline in bold above the text.
DECORLABEL_DIALOGS_EXPORT int DlgErr2(const std::string& Headline, const std::string& Text);

// Shows a modal dialog with Prompt (a formatted label), an edit box holding Value and OK and
// Cancel buttons, FormWidth pixels wide (wider when the prompt needs it). PasswordChar 0
// shows the text, any other character is shown for each character. Returns true, and the
// edited text in Value, when the dialog was closed with OK; otherwise Value is unchanged.
DECORLABEL_DIALOGS_EXPORT bool ShowInput(const std::string& Caption, const std::string& Prompt,
                                         std::string& Value, int FormWidth, char PasswordChar);
// ShowInput 350 pixels wide, without password character.
DECORLABEL_DIALOGS_EXPORT bool InputStr(const std::string& Caption, const std::string& Prompt,
                                        std::string& Value);
// ShowInput captioned "Input", 188 pixels wide, showing "*" for each character.
DECORLABEL_DIALOGS_EXPORT bool InputPassword(const std::string& Prompt, std::string& Value);
// ShowInput for a 32-bit integer, 188 pixels wide; a text that is no integer is reported and
// asked for again, starting from the unchanged Value.
DECORLABEL_DIALOGS_EXPORT bool InputInt(const std::string& Caption, const std::string& Prompt,
                                        int& Value);

// Puts up a borderless 250 x 50 status window showing Text (plain), centred on Form or, for
// nullptr, on the screen, with the hourglass cursor, painted before it returns. A later call
// changes the text of the same window (which stays where it is); an empty Text takes the
// window down and sets the default cursor.
DECORLABEL_DIALOGS_EXPORT void ShowInfo(const std::string& Text, platform::TForm* Form);
// Takes down the status window, beeps and shows the exception's message in an error dialog,
// below Headline in bold unless Headline is empty; then ends the application if Terminate.
// Once the application is ending it only takes down the status window.
DECORLABEL_DIALOGS_EXPORT void ShowErr(const std::string& Headline, const std::exception& E,
                                       bool Terminate);

// Starts the dialogs module unless it has started: registers its bitmaps and strings and
// fills the tables below. Every dialog function calls it; a program calls it at start-up
// before it reads the tables. The module ends (the tables are emptied) at program exit.
DECORLABEL_DIALOGS_EXPORT void EnsureDialogsStarted();

// Filled when the module starts, emptied when it ends.
// Bitmap resource names and default captions by icon kind (entry 0: no icon, no caption).
extern DECORLABEL_DIALOGS_EXPORT std::array<std::string, 5> IconBitmapNames;
extern DECORLABEL_DIALOGS_EXPORT std::array<std::string, 5> IconCaptions;
// Glyph resource names and captions by button set and button position (0-based); the cells
// of positions a set does not have are empty.
extern DECORLABEL_DIALOGS_EXPORT std::array<std::array<std::string, 3>, 4> ButtonGlyphNames;
extern DECORLABEL_DIALOGS_EXPORT std::array<std::array<std::string, 3>, 4> ButtonCaptions;

// The status window of ShowInfo; nullptr while none is shown.
extern DECORLABEL_DIALOGS_EXPORT platform::TForm* InfoForm;

}  // namespace decor
