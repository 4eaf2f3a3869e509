/*
 * Each test hands RunDialogs a call that opens one or more modal dialogs, and a list of steps, one
 * for each dialog in the order they appear. A step gets the open form, checks its controls and
 * closes it with a button, a key or the close box, so that the call can return. The result and the
 * caller's variable are compared afterwards. One InputInt call may open several dialogs, since a
 * bad number brings up a message and then the question again.
 */
#include "dialog_test_support.h"

#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/core/Exception.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace decor {
namespace {

using namespace platform;
using test::Buttons;
using test::Labels;
using test::Press;
using test::RunDialogs;
using test::TStep;

// Throws because a gtest ASSERT can't be used in a function that returns a value.
TEdit& EditOf(TForm& Form) {
  auto Edits = test::ControlsOf<TEdit>(Form);
  if (Edits.size() != 1) throw Exception("expected one edit box, found " + std::to_string(Edits.size()));
  return *Edits[0];
}

// The input dialog's layout for a form of ClientWidth: prompt, edit box and the two buttons
// stacked 10 pixels apart, the buttons at 10 and 105.
void ExpectInputLayout(TForm& F, int ClientWidth) {
  EXPECT_EQ(F.ClientWidth(), ClientWidth);
  auto L = Labels(F);
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0]->Left(), 10);
  EXPECT_EQ(L[0]->Top(), 10);
  EXPECT_TRUE(L[0]->WordWrap());
  const TEdit& Edit = EditOf(F);
  EXPECT_EQ(Edit.BoundsRect(), Bounds(10, L[0]->Height() + 20, ClientWidth - 20, 21));
  auto B = Buttons(F);
  ASSERT_EQ(B.size(), 2u);
  // Three gaps of 10 make up the 30: above the prompt, below it and below the edit box. With the
  // edit box 21 high, a prompt of height 15 puts the buttons at 66 and makes the client height
  // 101.
  const int ButtonTop = L[0]->Height() + Edit.Height() + 30;
  EXPECT_EQ(B[0]->BoundsRect(), Bounds(10, ButtonTop, 75, 25));
  EXPECT_EQ(B[1]->BoundsRect(), Bounds(105, ButtonTop, 75, 25));
  EXPECT_EQ(F.ClientHeight(), ButtonTop + 25 + 10);
}

// InputStr and InputPassword are called without a width, so the table pins down the ones they
// choose themselves. InputPassword given only a prompt is captioned "Input".
TEST(ShowInputTest, LayoutAndControlsForEachWidth) {
  struct Case {
    const char* Name;
    std::function<bool(std::string&)> Call;
    int Width;
    std::string Caption;
    char PasswordChar;
  };
  const std::vector<Case> Cases = {
      {"ShowInput 500", [](std::string& V) { return ShowInput("Caption", "Prompt", V, 500, 0); }, 500,
       "Caption", 0},
      {"InputStr", [](std::string& V) { return InputStr("Title", "Prompt", V); }, 350, "Title", 0},
      {"InputPassword", [](std::string& V) { return InputPassword("Prompt", V); }, 188, "Input", '*'},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    std::string Value = "value";
    RunDialogs([&] { return C.Call(Value); },
               {[&](TForm& F) {
                 ExpectInputLayout(F, C.Width);
                 EXPECT_EQ(F.Caption(), C.Caption);
                 EXPECT_EQ(F.BorderStyle(), bsDialog);
                 EXPECT_EQ(F.Position(), poScreenCenter);
                 EXPECT_EQ(Labels(F)[0]->Caption(), "Prompt");
                 TEdit& Edit = EditOf(F);
                 EXPECT_EQ(Edit.Text(), "value");
                 EXPECT_EQ(Edit.SelText(), "value") << "the whole text is selected";
                 EXPECT_EQ(Edit.PasswordChar(), C.PasswordChar);
                 auto B = Buttons(F);
                 EXPECT_EQ(B[0]->Caption(), "&Ok");
                 EXPECT_TRUE(B[0]->Default());
                 EXPECT_EQ(B[0]->ModalResult(), mrOk);
                 EXPECT_EQ(B[0]->Glyph().Width(), 18);
                 EXPECT_EQ(B[1]->Caption(), "&Cancel");
                 EXPECT_TRUE(B[1]->Cancel());
                 EXPECT_EQ(B[1]->ModalResult(), mrCancel);
                 EXPECT_EQ(B[1]->Glyph().Width(), 18);
                 Press(*B[1]);
               }});
  }
}

// The buttons don't move with the width: Cancel starts at 105 and is 75 wide, so it ends at 180,
// which leaves 8 pixels of 188 where the left margin is 10.
TEST(ShowInputTest, CancelOfANarrowFormEndsEightPixelsShortOfTheRightEdge) {
  int Number = 0;
  RunDialogs([&] { return InputInt("", "Number", Number); },
             {[](TForm& F) {
               EXPECT_EQ(F.ClientWidth(), 188);
               const TBitBtn& Cancel = *Buttons(F)[1];
               EXPECT_EQ(F.ClientWidth() - (Cancel.Left() + Cancel.Width()), 8);
               Press(*Buttons(F)[1]);
             }});
}

// A prompt wider than the room widens the form; the edit box spans it, the buttons stay.
TEST(ShowInputTest, LongPromptWidensTheForm) {
  const std::string Word(40, 'W');
  const int WordWidth = test::TextWidth(TFont(), Word);
  // A word that fitted into 188 pixels would leave the form at its requested width and prove
  // nothing.
  ASSERT_GT(WordWidth, 188);
  std::string Value;
  RunDialogs([&] { return ShowInput("", "Enter " + Word + " here", Value, 188, 0); },
             {[&](TForm& F) {
               // The widest line decides the width. "Enter" and "here" wrap onto other lines, so
               // only the long word and the two 10 pixel margins count.
               ExpectInputLayout(F, 10 + WordWidth + 10);
               EXPECT_EQ(Labels(F)[0]->Width(), WordWidth);
               Press(*Buttons(F)[1]);
             }});
}

// The leading ^B neither disappears from the caption nor makes the label's font bold, and the
// trailing space is kept as well.
TEST(ShowInputTest, PromptIsShownAsPassedWithTagsAndWithoutLinePrefixes) {
  std::string Value;
  RunDialogs([&] { return InputStr("", "^BNot bold <B>but this</B> ", Value); },
             {[](TForm& F) {
               const TDecorLabel& Prompt = *Labels(F)[0];
               EXPECT_EQ(Prompt.Caption(), "^BNot bold <B>but this</B> ");
               EXPECT_EQ(Prompt.Font().Style(), TFontStyles{});
               EXPECT_EQ(Prompt.Height(), test::TextHeight(Prompt.Font()) + 2)
                   << "one formatted line";
               Press(*Buttons(F)[1]);
             }});
}

TEST(ShowInputTest, ResultAndValue) {
  struct Case {
    const char* Name;
    TStep Act;
    bool Expected;
    std::string Value;
  };
  // Builds a step that types Text over the selected old value and then runs Then. Both are
  // captured by value because the step runs after Type has returned.
  auto Type = [](std::string Text, TStep Then) {
    return [Text, Then](TForm& F) {
      SimulateTyping(F, Text);
      EXPECT_EQ(EditOf(F).Text(), Text) << "typing replaced the selected text";
      Then(F);
    };
  };
  const TStep Ok = [](TForm& F) { Press(*Buttons(F)[0]); };
  const TStep Cancel = [](TForm& F) { Press(*Buttons(F)[1]); };
  // The dismissing cases that type "dropped" first must still leave "old", which shows that the
  // edit box's text isn't copied back. An empty text confirmed with OK is a valid answer.
  const std::vector<Case> Cases = {
      {"OK", Type("new text", Ok), true, "new text"},
      {"OK unchanged", Ok, true, "old"},
      {"Enter in the edit box", Type("typed", [](TForm& F) { SimulateKey(F, vkReturn); }), true, "typed"},
      {"OK with empty text", [](TForm& F) { EditOf(F).SetText(""); Press(*Buttons(F)[0]); }, true, ""},
      {"Alt+O", Type("alt", [](TForm& F) { test::PressAccelerator(F, 'o'); }), true, "alt"},
      {"Alt+C", Type("dropped", [](TForm& F) { test::PressAccelerator(F, 'c'); }), false, "old"},
      {"Cancel", Type("dropped", Cancel), false, "old"},
      {"Escape", Type("dropped", [](TForm& F) { SimulateKey(F, vkEscape); }), false, "old"},
      {"close box", Type("dropped", [](TForm& F) { SimulateCloseBox(F); }), false, "old"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    std::string Value = "old";
    EXPECT_EQ(RunDialogs([&] { return ShowInput("", "Prompt", Value, 300, 0); }, {C.Act}), C.Expected);
    EXPECT_EQ(Value, C.Value);
  }
}

// The mask doesn't reach the data: Text and SelText still give the real characters, and those are
// what Value receives.
TEST(ShowInputTest, PasswordIsMaskedAndHandedBack) {
  std::string Value = "old secret";
  EXPECT_TRUE(RunDialogs([&] { return InputPassword("Caption", Value); },
                         {[](TForm& F) {
                           TEdit& Edit = EditOf(F);
                           EXPECT_EQ(Edit.PasswordChar(), '*');
                           EXPECT_EQ(Edit.SelText(), "old secret");
                           SimulateTyping(F, "n3w");
                           EXPECT_EQ(Edit.Text(), "n3w");
                           Press(*Buttons(F)[0]);
                         }}));
  EXPECT_EQ(Value, "n3w");
}

TEST(ShowInputTest, CursorIsTheDefaultArrowWhileOpen) {
  // The wait cursor is set first so that the checks can tell a switch to the default, and the
  // switch back after closing, from a cursor that nothing touched.
  Screen.SetCursor(crHourGlass);
  std::string Value;
  RunDialogs([&] { return InputStr("", "Prompt", Value); },
             {[](TForm& F) {
               EXPECT_EQ(Screen.Cursor(), crDefault);
               EXPECT_EQ(DisplayedCursor(F), crDefault);
               Press(*Buttons(F)[1]);
             }});
  EXPECT_EQ(Screen.Cursor(), crHourGlass);
  Screen.SetCursor(crDefault);
}

// Enters Text in the integer dialog, which must show Shown, and presses OK.
TStep EnterNumber(std::string Shown, std::string Text) {
  return [Shown, Text](TForm& F) {
    TEdit& Edit = EditOf(F);
    // On a repeated question this check proves that the box starts from the old value and not from
    // the rejected text.
    EXPECT_EQ(Edit.Text(), Shown);
    EXPECT_EQ(Edit.SelText(), Shown);
    Edit.SetText(Text);
    Press(*Buttons(F)[0]);
  };
}

// The bad-number message: error icon and caption, OK, the bold headline above the text.
void CheckBadNumberMessage(TForm& F) {
  EXPECT_EQ(F.Caption(), "Error");
  EXPECT_EQ(test::ControlsOf<TImage>(F).size(), 1u);
  auto L = Labels(F);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0]->Caption(), "Error in input parameters.");
  EXPECT_EQ(L[0]->Font().Style(), TFontStyles{fsBold});
  EXPECT_EQ(L[1]->Caption(), "Bad number format.");
  EXPECT_EQ(L[1]->Font().Style(), TFontStyles{});
  auto B = Buttons(F);
  ASSERT_EQ(B.size(), 1u);
  EXPECT_EQ(B[0]->Caption(), "&Ok");
  Press(*B[0]);
}

TEST(InputIntTest, AcceptedTexts) {
  struct Case {
    std::string Text;
    int Expected;
  };
  // Leading blanks, a sign and the hexadecimal prefixes $, 0x and X are accepted: $1F is 1 * 16 +
  // 15 = 31. $FFFFFFFF has all 32 bits set and is read as their signed value, -1. The last two
  // entries are the ends of the int range.
  const std::vector<Case> Cases = {{"42", 42},         {" 42", 42},         {"   -5", -5},
                                   {"+5", 5},          {"$1F", 31},         {"$1f", 31},
                                   {"0x10", 16},       {"X10", 16},         {"$FFFFFFFF", -1},
                                   {"-2147483648", INT_MIN}, {"2147483647", INT_MAX}};
  for (const Case& C : Cases) {
    SCOPED_TRACE("\"" + C.Text + "\"");
    int Value = 7;
    EXPECT_TRUE(RunDialogs([&] { return InputInt("Number", "Enter a number:", Value); },
                           {EnterNumber("7", C.Text)}));
    EXPECT_EQ(Value, C.Expected);
  }
}

TEST(InputIntTest, RejectedTextIsReportedAndAskedAgainWithTheUnchangedValue) {
  // Blanks are refused after the number and between sign and digits, and a prefix needs a digit
  // after it. 2147483648 is one more than INT_MAX, and $100000000 needs 33 bits.
  for (std::string Text : {"42 ", "", "2147483648", "- 5", "12abc", "e", "$", "0x", "$100000000"}) {
    SCOPED_TRACE("\"" + Text + "\"");
    int Value = 7;
    // Three dialogs in one call: the bad entry, the message, and the question again, which must
    // show 7. The answer -9 then ends it.
    const bool Result =
        RunDialogs([&] { return InputInt("Number", "Enter a number:", Value); },
                   {EnterNumber("7", Text), CheckBadNumberMessage, EnterNumber("7", "-9")});
    EXPECT_TRUE(Result);
    EXPECT_EQ(Value, -9);
  }
}

TEST(InputIntTest, TypedBadNumberThenGoodNumber) {
  int Value = 7;
  const TStep TypeAndOk = [](TForm& F) {
    SimulateTyping(F, "12abc");
    Press(*Buttons(F)[0]);
  };
  const TStep ShowsSevenThenTypeGood = [](TForm& F) {
    EXPECT_EQ(EditOf(F).Text(), "7");
    // This replaces the selected 7; typed beside it, the digits would make 427 or 742.
    SimulateTyping(F, "42");
    Press(*Buttons(F)[0]);
  };
  EXPECT_TRUE(RunDialogs([&] { return InputInt("", "Number", Value); },
                         {TypeAndOk, CheckBadNumberMessage, ShowsSevenThenTypeGood}));
  EXPECT_EQ(Value, 42);
}

TEST(InputIntTest, CancelledReturnsFalseWithTheValueUnchanged) {
  const TStep Cancel = [](TForm& F) { Press(*Buttons(F)[1]); };
  struct Case {
    const char* Name;
    std::vector<TStep> Steps;
  };
  // The last step of each list dismisses the question, not the message, so InputInt ends with
  // false however many bad entries came before.
  const std::vector<Case> Cases = {
      {"at once", {Cancel}},
      {"after an error", {EnterNumber("7", "abc"), CheckBadNumberMessage, Cancel}},
      {"closed after two errors",
       {EnterNumber("7", "x"), CheckBadNumberMessage, EnterNumber("7", "y"), CheckBadNumberMessage,
        [](TForm& F) { SimulateCloseBox(F); }}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    int Value = 7;
    EXPECT_FALSE(RunDialogs([&] { return InputInt("", "Number", Value); }, C.Steps));
    EXPECT_EQ(Value, 7);
  }
}

}  // namespace
}  // namespace decor
