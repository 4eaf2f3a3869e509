// The universal message dialog and its shortcuts.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Button.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/Image.h>
#include <DecorLabel/platform/SysUtils.h>
#include <DecorLabel/platform/Utf8.h>
#include <DecorLabel/utils/qtool.h>

#include <memory>

namespace decor {

using namespace platform;

namespace {

constexpr int ButtonCount[4] = {1, 2, 2, 3};

// Applies the style that a caret prefix names to a line's label.
void ApplyLinePrefix(TDecorLabel& Label, char Letter) {
  TFont& Font = Label.Font();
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
  if (IconKind > 4)
    throw EInvalidOperation("ShowDlg: icon kind " + std::to_string(IconKind) + " is none of 0 to 4");
  if (ButtonSet > 3)
    throw EInvalidOperation("ShowDlg: button set " + std::to_string(ButtonSet) + " is none of 0 to 3");

  int X = 10, Y = 10;
  // Owned by the application as every run-time form; freed here, also when building fails.
  auto Form = std::make_unique<TForm>(&Application);
  Form->SetPosition(poScreenCenter);
  Form->SetClientWidth(400);
  Form->SetClientHeight(600);
  Form->SetBorderStyle(bsDialog);
  Form->SetCaption(IconCaptions[IconKind]);

  if (IconKind != 0) {
    auto* Image = new TImage(Form.get());
    Image->SetParent(Form.get());
    Image->Picture().Bitmap().LoadFromResourceName(IconBitmapNames[IconKind]);
    Image->SetAutoSize(true);
    Image->SetTransparent(true);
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
      auto* Label = new TDecorLabel(Form.get());
      Label->SetParent(Form.get());
      Label->SetWordWrap(true);
      Label->SetLeft(X);
      Label->SetTop(Y);
      if (S[0] == '^') {
        ApplyLinePrefix(*Label, S[1]);
        // The caret and the whole character after it: a letter of more than one byte is not
        // left half in the line.
        S.erase(0, 1 + Utf8CharLength(S, 1));
      }
      Label->SetWidth(Form->ClientWidth() - Label->Left() - 10);
      Label->SetCaption(Trim(S));
      Y += Label->Height() + 10;
      if (Form->ClientWidth() - Label->Left() - 10 < Label->Width())
        Form->SetClientWidth(Label->Left() + Label->Width() + 10);
    }
  }

  Y += 10;
  if (Y < 50) Y = 50;
  const int N = ButtonCount[ButtonSet];
  TBitBtn* Buttons[3] = {};
  for (int I = 1; I <= N; ++I) {
    auto* Button = new TBitBtn(Form.get());
    const auto Slot = static_cast<std::size_t>(I - 1);
    Buttons[Slot] = Button;
    Button->SetParent(Form.get());
    Button->Glyph().LoadFromResourceName(ButtonGlyphNames[ButtonSet][Slot]);
    Button->SetCaption(ButtonCaptions[ButtonSet][Slot]);
    Button->SetWidth(80);
    Button->SetTop(Y);
    const int W = Button->Width();
    const int Gap = (Form->ClientWidth() - 20 - W * N) / (N + 1);
    Button->SetLeft(I * Gap + 10 + W * (I - 1));
  }
  Y += Buttons[N - 1]->Height() + 10;

  switch (ButtonSet) {
    case 0:
      Buttons[0]->SetCancel(true);
      Buttons[0]->SetDefault(true);
      Buttons[0]->SetModalResult(mrOk);
      break;
    case 1:
      Buttons[0]->SetDefault(true);
      Buttons[0]->SetModalResult(mrOk);
      Buttons[1]->SetCancel(true);
      Buttons[1]->SetModalResult(mrCancel);
      break;
    case 2:
      Buttons[0]->SetModalResult(mrYes);
      Buttons[1]->SetModalResult(mrNo);
      Form->SetBorderIcons({});
      break;
    default:
      Buttons[0]->SetModalResult(mrYes);
      Buttons[1]->SetModalResult(mrNo);
      Buttons[2]->SetCancel(true);
      Buttons[2]->SetModalResult(mrCancel);
      break;
  }
  Form->SetClientHeight(Y);

  const TCursor Saved = CursorDefault();
  const int Result = Form->ShowModal();
  SwapCursor(Saved);
  return Result;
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
