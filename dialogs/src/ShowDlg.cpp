// The universal message dialog and its shortcuts.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/Utf8.h>

#include "DialogBuilder.h"

namespace decor {

using namespace platform;

namespace {

constexpr int ButtonCount[4] = {1, 2, 2, 3};

// What each button of each set does (the cells of positions a set does not have are unused).
// Sets 2 and 3 have no Enter button: Enter presses the focused one.
constexpr TButtonRole ButtonRoles[4][3] = {
    {{mrOk, true, true}, {}, {}},
    {{mrOk, true, false}, {mrCancel, false, true}, {}},
    {{mrYes, false, false}, {mrNo, false, false}, {}},
    {{mrYes, false, false}, {mrNo, false, false}, {mrCancel, false, true}},
};

// Applies the style that a caret prefix names to a line's font.
void ApplyLinePrefix(TFont& Font, char Letter) {
  switch (Letter) {
    case 'B': Font.SetStyle({fsBold}); break;
    case 'I': Font.SetStyle({fsItalic}); break;
    case 'U': Font.SetStyle({fsUnderline}); break;
    case 'L': Font.SetSize(Font.Size() + 2); break;
    case 'X': Font.SetSize(Font.Size() + 4); break;
    default: break;
  }
}

int RunDlg(std::uint8_t IconKind, std::uint8_t ButtonSet, const TDlgValue* First, const TDlgValue* Last) {
  EnsureDialogsStarted();
  if (IconKind > 4)
    throw EInvalidOperation("ShowDlg: icon kind " + std::to_string(IconKind) + " is none of 0 to 4");
  if (ButtonSet > 3)
    throw EInvalidOperation("ShowDlg: button set " + std::to_string(ButtonSet) + " is none of 0 to 3");

  int X = 10, Y = 10;
  const auto Form = NewDialogForm(400, IconCaptions[IconKind]);
  // Screen readers read a message whole, however short its lines.
  Form->SetKind(fkMessage);

  if (IconKind != 0) {
    auto* Image = new TImage(Form.get());
    Image->SetParent(Form.get());
    Image->Picture().Bitmap().LoadFromResourceName(IconBitmapNames[IconKind]);
    Image->SetAutoSize(true);
    Image->SetTransparent(true);
    // What a screen reader calls the icon: its kind ("Information", "Warning", ...).
    Image->SetCaption(IconCaptions[IconKind]);
    Image->SetLeft(X);
    X += Image->Width() + 10;
    Image->SetTop(Y);
    Y += 8;
  }

  for (const TDlgValue* Value = First; Value != Last; ++Value) {
    if (Value->Kind() == TDlgValue::dkInteger) {
      Form->SetHelpContext(Value->AsInteger());
    } else if (Value->Kind() == TDlgValue::dkString) {
      // The blanks keep a short line two characters long for the prefix test; Trim drops them.
      std::string S = Value->AsString() + "   ";
      if (S.compare(0, 2, "^C") == 0) {
        Form->SetCaption(Trim(S.substr(2)));
        continue;
      }
      char Prefix = 0;
      if (S[0] == '^') {
        Prefix = S[1];
        // The caret and the whole character after it: a letter of more than one byte is not
        // left half in the line.
        S.erase(0, 1 + Utf8CharLength(S, 1));
      }
      const TDecorLabel& Label =
          AddTextLine(*Form, X, Y, Trim(S), [Prefix](TFont& Font) { ApplyLinePrefix(Font, Prefix); });
      Y += Label.Height() + 10;
    }
  }

  Y += 10;
  if (Y < 50) Y = 50;
  const int N = ButtonCount[ButtonSet];
  TBitBtn* LastButton = nullptr;
  for (int I = 1; I <= N; ++I) {
    const auto Cell = static_cast<std::size_t>(I - 1);
    TBitBtn& Button = AddButton(*Form, Y, ButtonCaptions[ButtonSet][Cell],
                                ButtonGlyphNames[ButtonSet][Cell], ButtonRoles[ButtonSet][Cell]);
    Button.SetWidth(80);
    // Equal gaps before, between and after the buttons, inside a margin of 10 on each side.
    const int W = Button.Width();
    const int Gap = (Form->ClientWidth() - 20 - W * N) / (N + 1);
    Button.SetLeft(I * Gap + 10 + W * (I - 1));
    LastButton = &Button;
  }
  Y += LastButton->Height() + 10;
  if (ButtonSet == 2) Form->SetBorderIcons({});
  Form->SetClientHeight(Y);
  return RunModal(*Form);
}

}  // namespace

int ShowDlg(std::uint8_t IconKind, std::uint8_t ButtonSet, std::initializer_list<TDlgValue> Values) {
  return RunDlg(IconKind, ButtonSet, Values.begin(), Values.end());
}

int ShowDlg(std::uint8_t IconKind, std::uint8_t ButtonSet, const std::vector<TDlgValue>& Values) {
  return RunDlg(IconKind, ButtonSet, Values.data(), Values.data() + Values.size());
}

int DlgInfo(const std::string& Text) { return ShowDlg(1, 0, {Text}); }

int DlgQ(const std::string& Text) { return ShowDlg(2, 2, {Text}); }

int DlgErr(const std::string& Text) { return ShowDlg(4, 0, {Text}); }

int DlgQ2(const std::string& Headline, const std::string& Text) {
  return ShowDlg(2, 2, {"^B" + Headline, Text});
}

int DlgErr2(const std::string& Headline, const std::string& Text) {
  return ShowDlg(4, 0, {"^B" + Headline, Text});
}

}  // namespace decor
