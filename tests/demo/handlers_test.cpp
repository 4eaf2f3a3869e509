// The demo's handlers driven through real input on its controls: the parameter box, the
// memo, the links and every button of the "Dialogs" page.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/app/Shell.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_test_support.h"
#include "dialogs/dialog_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

using namespace platform;

// The centre of the first drawn piece of the link whose value is Value.
TPoint LinkCentre(TDecorLabel& Label, const std::string& Value) {
  RenderControl(Label);  // records the anchors of a full drawing
  // A link can have several pieces; the first match wins. The point is the middle of that piece,
  // so a rectangle from 10 to 30 across gives X = 20.
  for (int I = 0; I < Label.AnchorCount(); ++I) {
    const TRect& R = Label.Anchor(I).Rect;
    if (Label.Anchor(I).Value == Value) return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }
  // ADD_FAILURE marks the test as failed but does not stop it, so a point still has to be
  // returned.
  ADD_FAILURE() << "no link " << Value << " on " << Label.Name();
  return {0, 0};
}

// Records what the desktop opener is asked to open while it lives.
struct OpenerRecord {
  std::vector<std::string> Opened;
  OpenerRecord() {
    // The lambda keeps a pointer to this record, so the record must stay at its address for as
    // long as the opener is set.
    SetShellOpener([this](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
  }
  // Runs before Opened is destroyed, so the opener can no longer write into a dead vector.
  ~OpenerRecord() { SetShellOpener(nullptr); }
  // A copy would have its own Opened, while the opener went on filling the first one, and either
  // destructor would clear the opener for both.
  OpenerRecord(const OpenerRecord&) = delete;
  OpenerRecord& operator=(const OpenerRecord&) = delete;
};

// Presses Button as the user does and hands each dialog it shows to the next step.
void PressWithDialogs(TButton& Button, std::vector<TStep> Steps) {
  RunDialogs(
      [&] {
        Press(Button);
        return 0;
      },
      std::move(Steps));
}

void ClickLink(TDecorLabel& Label, const std::string& Value) {
  // LinkCentre draws the label first, so the point fits the current size and text. The pointer is
  // moved there before the click, as a user's hand would do.
  const TPoint P = LinkCentre(Label, Value);
  SimulateMouseMove(Label, P.X, P.Y);
  SimulateClick(Label, P.X, P.Y);
}

// A step that expects an information dialog showing Text and presses its button.
TStep ExpectInfo(const std::string& Text) {
  // Text is captured by value because the step runs after this function has returned and its
  // argument may be gone.
  return [Text](TForm& F) {
    EXPECT_EQ(F.Caption(), "Information");
    auto L = Labels(F);
    // A failed ASSERT leaves the step at once, so L[0] is read only when there is exactly one
    // label.
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0]->Caption(), Text);
    Press(*Buttons(F).at(0));
  };
}

TEST_F(MainFormTest, TypingIntoTheParameterBoxChangesTheDrawnParameter) {
  // Taken before any typing, as the picture to compare with; the label redraws with the new value
  // later.
  const TBitmap Before = RenderControl(*Form->lblTest);
  Form->eP1->SetFocus();
  // With everything selected, typing replaces the starting text PARAM instead of adding to it.
  Form->eP1->SelectAll();
  SimulateTyping(*Form->eP1, "Typed value");
  EXPECT_EQ(Form->eP1->Text(), "Typed value");
  EXPECT_NE(Form->lblTest->GetLabelText().find("has parameter p1: Typed value."),
            std::string::npos);
  const TBitmap After = RenderControl(*Form->lblTest);
  // Only the lower half of the label is compared, so a change elsewhere in the drawing cannot
  // satisfy the check.
  const int Line = Form->lblTest->Height() / 2;
  EXPECT_GT(test::DifferingPixels(Before, After,
                                            Rect(0, Line, Form->lblTest->Width(), Form->lblTest->Height())),
            0)
      << "the last line shows the new value";
}

TEST_F(MainFormTest, EditingTheMemoChangesTheLabelAndClearingItEmptiesIt) {
  Form->Memo->SetFocus();
  SimulateClearText(*Form->Memo);
  SimulateTyping(*Form->Memo, "<B>First</B>");
  // Return splits the memo text, which is why two caption lines are expected below.
  SimulateKey(*Form->Memo, vkReturn);
  // Both spellings are typed to show that the lookup minds case: P1 finds no parameter and is
  // drawn as P1, while p1 gives PARAM, the starting text of eP1. The two lines are joined by a
  // carriage return.
  SimulateTyping(*Form->Memo, "Second with <VAR>P1</VAR> and <VAR>p1</VAR>");
  EXPECT_EQ(
      Lines(Form->lblTest->CaptionStrings()),
      (std::vector<std::string>{"<B>First</B>", "Second with <VAR>P1</VAR> and <VAR>p1</VAR>"}));
  EXPECT_EQ(Form->lblTest->Caption(), "") << "the caption list is assigned, not the property";
  // An upper-case parameter name is no match and shows as its name.
  EXPECT_EQ(Form->lblTest->GetLabelText(), "<B>First</B>\rSecond with P1 and PARAM");

  // Clearing must leave zero lines in both lists, not a single empty one.
  SimulateClearText(*Form->Memo);
  EXPECT_EQ(Form->Memo->Lines().Count(), 0);
  EXPECT_EQ(Form->lblTest->CaptionStrings().Count(), 0);
  EXPECT_EQ(Form->lblTest->GetLabelText(), "");
}

TEST_F(MainFormTest, NamedLinksReportTheirNamesInAnInformationDialog) {
  RunDialogs(
      [&] {
        ClickLink(*Form->lblTest, "detail");
        return 0;
      },
      {ExpectInfo("Click on link named: detail")});

  // The second label lies on another page, which has to be showing before it can be drawn and
  // clicked like a visible control.
  ShowPage(Form->TabSheet4);
  RunDialogs(
      [&] {
        ClickLink(*Form->DecorLabel5, "Link");
        return 0;
      },
      {ExpectInfo("Click on link named: Link")});
}

TEST_F(MainFormTest, AddressLinksOpenThroughTheShellAndReachNoHandler) {
  OpenerRecord Opener;
  RunDialogs(
      [&] {
        ClickLink(*Form->lblTest, "https://www.example.com/decorlabel/");
        ClickLink(*Form->lblTest, "file:test.txt");
        return 0;
      },
      {});
  // A relative file address is opened from the current folder.
  EXPECT_EQ(Opener.Opened, (std::vector<std::string>{
                        "https://www.example.com/decorlabel/",
                        "file://" + std::filesystem::current_path().string() + "/test.txt"}));
}

TEST_F(MainFormTest, ClickOnTheLinkWithoutCommandRunsItsHandlerOnly) {
  ShowPage(Form->TabSheet2);
  // Set up before the click, so that an empty Opened at the end proves nothing was sent to the
  // shell.
  OpenerRecord Opener;
  RunDialogs(
      [&] {
        SimulateClick(*Form->lbURL4, 5, 5);
        return 0;
      },
      {ExpectInfo("Clicked")});
  EXPECT_TRUE(Opener.Opened.empty());
}

// Each case picks an icon and a button set with real clicks, types the two texts and
// presses ShowDlg(); the dialog is checked and closed with one of its buttons.
TEST_F(MainFormTest, ShowDlgPassesIconButtonsAndBothTextsAndShowsTheResult) {
  ShowPage(Form->TabSheet3);
  struct Case {
    int Icon;
    int ButtonSet;
    std::string Caption;
    std::vector<std::string> Buttons;
    int Press;  // index of the button pressed; -1: close box
    std::string Result;
  };
  // The results are numbers shown as text: Ok gives 1, Cancel 2, Yes 6 and No 7. The second row
  // closes a dialog that has only an Ok button by its close box and still gets 2, the same as
  // Cancel.
  const std::vector<Case> Cases = {
      {0, 0, "", {"&Ok"}, 0, "1"},
      {0, 0, "", {"&Ok"}, -1, "2"},
      {1, 1, "Information", {"&Ok", "&Cancel"}, 1, "2"},
      {2, 2, "Question", {"&Yes", "&No"}, 0, "6"},
      {3, 2, "Warning", {"&Yes", "&No"}, 1, "7"},
      {4, 3, "Error", {"&Yes", "&No", "&Cancel"}, 2, "2"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Caption + " set " + std::to_string(C.ButtonSet));
    SimulateClickItem(*Form->rgIcon, C.Icon);
    SimulateClickItem(*Form->rgBut, C.ButtonSet);
    EXPECT_EQ(Form->rgIcon->ItemIndex(), C.Icon);
    EXPECT_EQ(Form->rgBut->ItemIndex(), C.ButtonSet);
    Form->cb1->SetFocus();
    // Each round leaves its typed text in the box, so it is emptied before typing again.
    SimulateClearText(*Form->cb1);
    SimulateTyping(*Form->cb1, "Typed <B>first</B>");
    SimulateComboPick(*Form->cb2, 1);
    PressWithDialogs(*Form->btShowDlg, {[&](TForm& F) {
      EXPECT_EQ(F.Caption(), C.Caption);
      auto L = Labels(F);
      ASSERT_EQ(L.size(), 2u);
      EXPECT_EQ(L[0]->Caption(), "Typed <B>first</B>");
      EXPECT_EQ(L[1]->Caption(), "Short line with <B>HTML</B> formatting");
      auto B = Buttons(F);
      ASSERT_EQ(B.size(), C.Buttons.size());
      for (std::size_t I = 0; I < B.size(); ++I) EXPECT_EQ(B[I]->Caption(), C.Buttons[I]);
      // The negative index is handled first, since the cast below would turn -1 into a huge
      // position.
      if (C.Press < 0)
        SimulateCloseBox(F);
      else
        Press(*B[static_cast<std::size_t>(C.Press)]);
    }});
    EXPECT_EQ(Form->lRes->Caption(), C.Result);
  }
}

TEST_F(MainFormTest, QuestionButtonsShowTheComboTextsAndTheAnswer) {
  ShowPage(Form->TabSheet3);
  // Button 1 is No and gives 7; the second dialog below presses button 0, Yes, and gives 6.
  PressWithDialogs(*Form->btDlgQ, {[&](TForm& F) {
    EXPECT_EQ(F.Caption(), "Question");
    auto L = Labels(F);
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0]->Caption(), "First Line");
    Press(*Buttons(F).at(1));
  }});
  EXPECT_EQ(Form->lRes->Caption(), "7");

  PressWithDialogs(*Form->btDlgQ2, {[&](TForm& F) {
    auto L = Labels(F);
    ASSERT_EQ(L.size(), 2u);
    EXPECT_EQ(L[0]->Caption(), "First Line");
    // With two texts the first one serves as a headline and is bold.
    EXPECT_EQ(L[0]->Font().Style(), TFontStyles{fsBold});
    EXPECT_EQ(L[1]->Caption(), "Second Line");
    Press(*Buttons(F).at(0));
  }});
  EXPECT_EQ(Form->lRes->Caption(), "6");
}

TEST_F(MainFormTest, InputButtonsStartFromTheBoxesAndWriteBackOnOk) {
  ShowPage(Form->TabSheet3);
  auto EditOf = [](TForm& F) -> TEdit& { return *ControlsOf<TEdit>(F).at(0); };

  // InputStr: caption "Caption", prompt from cb1, value from eInputStr.
  PressWithDialogs(*Form->Button4, {[&](TForm& F) {
    EXPECT_EQ(F.Caption(), "Caption");
    EXPECT_EQ(F.ClientWidth(), 350);
    EXPECT_EQ(Labels(F).at(0)->Caption(), "First Line");
    EXPECT_EQ(EditOf(F).Text(), "Input text");
    // Nothing is selected by hand here, yet the box ends up holding only the new text, so the
    // dialog opens with its text selected.
    SimulateTyping(EditOf(F), "new text");
    Press(*Buttons(F).at(0));
  }});
  EXPECT_EQ(Form->eInputStr->Text(), "new text");

  // ShowInput: the same, 500 wide; Cancel leaves the box alone.
  PressWithDialogs(*Form->Button33, {[&](TForm& F) {
    EXPECT_EQ(F.ClientWidth(), 500);
    EXPECT_EQ(EditOf(F).Text(), "new text");
    SimulateTyping(EditOf(F), "dropped");
    // Button 1 is Cancel, so the typed text must not reach the box on the form.
    Press(*Buttons(F).at(1));
  }});
  EXPECT_EQ(Form->eInputStr->Text(), "new text");

  // InputPassword: always empty and masked, captioned "Input", prompt "Caption".
  PressWithDialogs(*Form->Button32, {[&](TForm& F) {
    EXPECT_EQ(F.Caption(), "Input");
    EXPECT_EQ(Labels(F).at(0)->Caption(), "Caption");
    EXPECT_EQ(EditOf(F).Text(), "");
    EXPECT_EQ(EditOf(F).PasswordChar(), '*');
    // The mask affects only the display: on Ok the plain text is written to the box.
    SimulateTyping(EditOf(F), "secret");
    Press(*Buttons(F).at(0));
  }});
  EXPECT_EQ(Form->eInputStr->Text(), "secret");
}

TEST_F(MainFormTest, InputIntStartsAtZeroForTextThatIsNoNumber) {
  ShowPage(Form->TabSheet3);
  auto EditOf = [](TForm& F) -> TEdit& { return *ControlsOf<TEdit>(F).at(0); };
  // Text that is no number starts the dialog at 0, but that 0 is not written back on Cancel.
  Form->eNum->SetText("abc");
  PressWithDialogs(*Form->Button5, {[&](TForm& F) {
    EXPECT_EQ(F.Caption(), "");
    EXPECT_EQ(EditOf(F).Text(), "0");
    Press(*Buttons(F).at(1));
  }});
  EXPECT_EQ(Form->eNum->Text(), "abc") << "Cancel keeps the text";

  Form->eNum->SetText("41");
  PressWithDialogs(*Form->Button5, {[&](TForm& F) {
    EXPECT_EQ(EditOf(F).Text(), "41");
    EditOf(F).SelectAll();
    SimulateTyping(EditOf(F), "-42");
    Press(*Buttons(F).at(0));
  }});
  EXPECT_EQ(Form->eNum->Text(), "-42");
}

TEST_F(MainFormTest, ErrorButtonsReportTheDivisionByZero) {
  ShowPage(Form->TabSheet3);
  int Beeps = 0;
  // The hook refers to the local counter, so it has to be cleared before this test returns.
  SetBeepHook([&](unsigned) { ++Beeps; });
  struct Case {
    TButton* Button;
    std::vector<std::string> Lines;
  };
  // Both buttons report the same error; Button6 puts a line of its own above the description, so
  // its dialog has two labels.
  const std::vector<Case> Cases = {
      {Form->Button7, {"Error description:\rDivision by zero"}},
      {Form->Button6, {"Error during calculation.", "Error description:\rDivision by zero"}},
  };
  for (const Case& C : Cases) {
    PressWithDialogs(*C.Button, {[&](TForm& F) {
      EXPECT_EQ(F.Caption(), "Error");
      auto L = Labels(F);
      ASSERT_EQ(L.size(), C.Lines.size());
      for (std::size_t I = 0; I < L.size(); ++I) EXPECT_EQ(L[I]->Caption(), C.Lines[I]);
      Press(*Buttons(F).at(0));
    }});
  }
  SetBeepHook(nullptr);
  // One beep for each of the two dialogs; the error must not have ended the application either.
  EXPECT_EQ(Beeps, 2);
  EXPECT_FALSE(Application.Terminated());
}

TEST_F(MainFormTest, StatusWindowSequenceEndsWithTheWindowDownAndTheDefaultCursor) {
  ShowPage(Form->TabSheet3);
  // Needs no dialog steps: the press returns once the whole sequence is done, so what follows sees
  // the final state.
  Press(*Form->Button11);
  EXPECT_EQ(InfoForm, nullptr);
  EXPECT_EQ(Screen.Cursor(), crDefault);
}

TEST_F(MainFormTest, EnterPressesShowDlgOnlyOnTheDialogsPage) {
  ShowPage(Form->TabSheet3);
  Form->eInputStr->SetFocus();
  RunDialogs(
      [&] {
        // The key goes to an edit box, not to the button. Icon and button set are still at their
        // first entries, so the dialog has one Ok button and the result is 1.
        SimulateKey(*Form->eInputStr, vkReturn);
        return 0;
      },
      {[&](TForm& F) {
        EXPECT_EQ(Labels(F).at(0)->Caption(), "First Line");
        Press(*Buttons(F).at(0));
      }});
  EXPECT_EQ(Form->lRes->Caption(), "1");

  // Puts a known text back, so that a dialog result written by mistake on the other page would
  // show.
  Form->lRes->SetCaption("lRes");
  ShowPage(Form->TabSheet1);
  Form->eP1->SetFocus();
  RunDialogs(
      [&] {
        SimulateKey(*Form->eP1, vkReturn);
        return 0;
      },
      {});
  EXPECT_EQ(Form->lRes->Caption(), "lRes");
}

}  // namespace
}  // namespace decor::test
