// What a screen reader is told of the module's windows: a message dialog is an alert (read
// whole, however short its lines), named by its caption, with its lines as its labels; an input
// dialog is a dialog whose field is named and labelled by its prompt as shown; the status
// window is a notification that reads its text.

#include "dialog_test_support.h"

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Panel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace decor {
namespace {

using namespace platform;
using test::RunDialogs;

// The names of the static texts among Node's children.
std::vector<std::string> TextsOf(const TAccessibleNode& Node) {
  std::vector<std::string> Texts;
  // Looks one level down and keeps the children's order, so comparing the result with a list
  // checks the number and order of the texts as well as their wording.
  for (const TAccessibleNode& Child : Node.Children)
    if (Child.Role == "static text") Texts.push_back(Child.Name);
  return Texts;
}

TEST(DialogAccessibilityTest, MessagesAreAlertsNamedByTheirCaptionThatReadTheirLines) {
  // The part of the path after its last slash: "/a/b/tests" gives "tests". With no slash, rfind
  // gives npos, npos + 1 wraps to 0 and the whole name is kept.
  const std::string Program = Application.ExeName().substr(Application.ExeName().rfind('/') + 1);
  const struct {
    const char* Name;
    std::function<int()> Show;
    std::string Caption;
    // The texts as displayed, not as passed: "<B>Why</B> not" is expected as "Why not", and
    // "^CCareful" moves to Caption, leaving only "Really?".
    std::vector<std::string> Lines;
  } Cases[] = {
      {"one short line", [] { return DlgInfo("Clicked"); }, "Information", {"Clicked"}},
      {"no icon, no caption", [] { return ShowDlg(0, 0, {"First Line", "Second Line"}); }, Program,
       {"First Line", "Second Line"}},
      {"a question", [] { return DlgQ("Go on?"); }, "Question", {"Go on?"}},
      {"an error with a headline", [] { return DlgErr2("It failed.", "<B>Why</B> not"); }, "Error",
       {"It failed.", "Why not"}},
      {"a caption line", [] { return ShowDlg(3, 1, {"^CCareful", "Really?"}); }, "Careful", {"Really?"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The single step also makes RunDialogs fail the case if Show brings up no dialog or a second
    // one.
    RunDialogs(C.Show, {[&](TForm& F) {
                 const TAccessibleNode Node = DescribeAccessible(F);
                 EXPECT_EQ(Node.Role, "alert");
                 EXPECT_EQ(Node.Name, C.Caption);
                 EXPECT_TRUE(Node.Modal);
                 EXPECT_EQ(TextsOf(Node), C.Lines);
                 // Sets a result before the step ends; while it is still mrNone, RunDialogs would
                 // close the dialog with mrAbort.
                 F.SetModalResult(mrCancel);
               }});
  }
}

TEST(DialogAccessibilityTest, AnInputDialogsFieldIsNamedAndLabelledByItsPromptAsShown) {
  const struct {
    const char* Name;
    std::function<bool(std::string&)> Show;
    // InputPassword takes no separate prompt: its "Caption" argument is expected as the prompt,
    // under the window caption "Input".
    std::string Caption, Prompt;
  } Cases[] = {
      {"plain prompt", [](std::string& V) { return InputStr("Caption", "First Line", V); }, "Caption",
       "First Line"},
      {"formatted prompt", [](std::string& V) { return InputStr("Rename", "Name of <B>the</B> file:", V); },
       "Rename", "Name of the file:"},
      {"password", [](std::string& V) { return InputPassword("Caption", V); }, "Input", "Caption"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Differs from each expected prompt, so a field named by its content instead of its prompt
    // would fail.
    std::string Value = "text";
    RunDialogs([&] { return C.Show(Value); },
               {[&](TForm& F) {
                 const TAccessibleNode Form = DescribeAccessible(F);
                 EXPECT_EQ(Form.Role, "dialog");
                 EXPECT_EQ(Form.Name, C.Caption);
                 const auto Edits = test::ControlsOf<TEdit>(F);
                 // Must stop the step here on a mismatch, as Edits[0] is read next; RunDialogs
                 // then closes the dialog and the loop goes on to the next case.
                 ASSERT_EQ(Edits.size(), 1u);
                 const TAccessibleNode Field = DescribeAccessible(*Edits[0]);
                 EXPECT_EQ(Field.Name, C.Prompt);
                 EXPECT_EQ(Field.LabelledBy, std::vector<std::string>{C.Prompt});
                 // The same link seen from the label: LabelFor lists the field by its accessible
                 // name, which is the prompt again.
                 EXPECT_EQ(DescribeAccessible(*test::Labels(F)[0]).LabelFor,
                           std::vector<std::string>{C.Prompt});
                 F.SetModalResult(mrCancel);
               }});
  }
}

TEST(DialogAccessibilityTest, TheStatusWindowIsANotificationThatReadsItsText) {
  // Called without RunDialogs, as the window is examined through InfoForm after ShowInfo has
  // returned.
  ShowInfo("Loading...", nullptr);
  ASSERT_NE(InfoForm, nullptr);
  TAccessibleNode Node = DescribeAccessible(*InfoForm);
  EXPECT_EQ(Node.Role, "notification");
  EXPECT_EQ(TextsOf(Node), std::vector<std::string>{"Loading..."});
  ShowInfo("Final...", nullptr);
  // Node is a copy taken before the second call, so the form is described again; a single expected
  // text shows that the new one replaces the old.
  Node = DescribeAccessible(*InfoForm);
  EXPECT_EQ(TextsOf(Node), std::vector<std::string>{"Final..."});
  ShowInfo("", nullptr);
}

}  // namespace
}  // namespace decor
