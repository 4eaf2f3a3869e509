// What a screen reader is told of the controls without links: a label is static text named by
// its caption (accelerator marks removed), a group box and a radio group are groupings named
// by theirs, a form a window (a dialog while shown modally, an alert when it is a message).

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

TEST(AccessibleRolesTest, LabelsAndGroupsAreNamedByTheirCaptions) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 300);
  auto* Label = new TLabel(&Form);
  Label->SetParent(&Form);
  Label->SetCaption("&Parameter:");
  auto* Group = new TGroupBox(&Form);
  Group->SetParent(&Form);
  Group->SetBounds(10, 40, 200, 80);
  Group->SetCaption(" Example of && more ");
  auto* Radios = new TRadioGroup(&Form);
  Radios->SetParent(&Form);
  Radios->SetBounds(10, 140, 200, 80);
  Radios->SetCaption("Button set");
  Form.Show();
  const struct {
    TControl* Control;
    std::string Role, Name;
  } Cases[] = {
      {Label, "static text", "Parameter:"},
      {Group, "grouping", "Example of & more"},
      {Radios, "grouping", "Button set"},
  };
  for (const auto& C : Cases) {
    const TAccessibleNode Node = DescribeAccessible(*C.Control);
    EXPECT_EQ(Node.Role, C.Role) << C.Name;
    EXPECT_EQ(Node.Name, C.Name) << C.Name;
  }
  // Without accelerator marks the caption is read as it stands.
  Label->SetShowAccelChar(false);
  EXPECT_EQ(DescribeAccessible(*Label).Name, "&Parameter:");
}

// An edit box is editable text named by the label whose control it is, which it says labels
// it; a password field says so and reads nothing (but can be typed into). A screen reader's
// edits are made as if typed: the edit tells of the change.
TEST(AccessibleRolesTest, EditsAreEditableTextNamedByTheirLabel) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 300);
  auto* Label = new TLabel(&Form);
  Label->SetParent(&Form);
  Label->SetCaption("&Parameter:");
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(10, 40, 200, 24);
  Label->SetFocusControl(Edit);
  Form.Show();
  std::vector<std::string> Changes;
  Edit->OnChange = [&](TObject*) { Changes.push_back(Edit->Text()); };
  Edit->SetText("two words");
  TAccessibleNode Node = DescribeAccessible(*Edit);
  EXPECT_EQ(Node.Role, "editable text");
  EXPECT_EQ(Node.Name, "Parameter:");
  EXPECT_EQ(Node.LabelledBy, std::vector<std::string>{"Parameter:"});
  EXPECT_TRUE(Node.Editable);
  EXPECT_FALSE(Node.Password);
  EXPECT_EQ(Node.Text, "two words");
  const struct {
    int Start, End;
    std::string Typed, Expected;
  } Edits[] = {
      {4, 9, "steps", "two steps"},  // replaced
      {0, 0, "A ", "A two steps"},   // inserted
      {2, 6, "", "A steps"},         // deleted
      {5, 99, "!", "A ste!"},        // to past the end: to the end
  };
  for (const auto& E : Edits) {
    Changes.clear();
    SimulateAccessibleTextEdit(*Edit, E.Start, E.End, E.Typed);
    EXPECT_EQ(Edit->Text(), E.Expected) << E.Expected;
    EXPECT_EQ(Changes, std::vector<std::string>{E.Expected}) << E.Expected;
    EXPECT_EQ(DescribeAccessible(*Edit).Text, E.Expected);
  }
  Edit->SetPasswordChar('*');
  Node = DescribeAccessible(*Edit);
  EXPECT_TRUE(Node.Password);
  EXPECT_EQ(Node.Text, "");
  SimulateAccessibleTextEdit(*Edit, 6, 6, "?");
  EXPECT_EQ(Edit->Text(), "A ste!?");
}

// A memo or edit that no label names is called by the caption of its group box, as Qt calls a
// field in a group box, and follows the caption; a label naming it wins, and giving the field up
// gives the group's name back; a field outside any group has no name of its own.
TEST(AccessibleRolesTest, AFieldNoLabelNamesIsNamedByItsGroupBox) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 300);
  auto* Group = new TGroupBox(&Form);
  Group->SetParent(&Form);
  Group->SetBounds(10, 10, 300, 200);
  Group->SetCaption(" Example of && more: ");
  auto* Memo = new TMemo(&Form);
  Memo->SetParent(Group);
  Memo->SetBounds(10, 20, 200, 60);
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(Group);
  Edit->SetBounds(10, 100, 200, 24);
  auto* Label = new TLabel(&Form);
  Label->SetParent(Group);
  Label->SetCaption("Value:");
  Form.Show();
  EXPECT_EQ(DescribeAccessible(*Memo).Name, "Example of & more:");
  EXPECT_EQ(DescribeAccessible(*Edit).Name, "Example of & more:");
  Group->SetCaption("Lines");
  EXPECT_EQ(DescribeAccessible(*Memo).Name, "Lines");
  Label->SetFocusControl(Edit);
  EXPECT_EQ(DescribeAccessible(*Edit).Name, "Value:");
  Group->SetCaption("Other lines");
  EXPECT_EQ(DescribeAccessible(*Edit).Name, "Value:");
  EXPECT_EQ(DescribeAccessible(*Memo).Name, "Other lines");
  Label->SetFocusControl(nullptr);
  EXPECT_EQ(DescribeAccessible(*Edit).Name, "Other lines");
  Memo->SetParent(&Form);
  EXPECT_EQ(DescribeAccessible(*Memo).Name, "");
}

// A window without a caption is called by the program's name (a dialog with an empty title
// too), as desktops call it; with a caption, by that.
TEST(AccessibleRolesTest, AFormWithoutCaptionIsCalledByTheProgramsName) {
  TForm Form(nullptr);
  const std::string Program = Application.ExeName().substr(Application.ExeName().rfind('/') + 1);
  EXPECT_EQ(DescribeAccessible(Form).Name, Program);
  Form.SetCaption("Settings");
  EXPECT_EQ(DescribeAccessible(Form).Name, "Settings");
  Form.SetCaption("");
  EXPECT_EQ(DescribeAccessible(Form).Name, Program);
}

// A form is a window (a frame to screen readers); shown modally, a dialog that says it is modal.
TEST(AccessibleRolesTest, FormsAreWindowsAndModalFormsDialogs) {
  TForm Form(nullptr);
  Form.SetCaption("Settings");
  Form.Show();
  TAccessibleNode Node = DescribeAccessible(Form);
  EXPECT_EQ(Node.Role, "window");
  EXPECT_FALSE(Node.Modal);
  TForm Dialog(nullptr);
  Dialog.SetCaption("Question");
  SetModalHook([&](TForm& Shown) {
    Node = DescribeAccessible(Shown);
    Shown.SetModalResult(mrOk);
  });
  Dialog.ShowModal();
  SetModalHook(nullptr);
  EXPECT_EQ(Node.Role, "dialog");
  EXPECT_EQ(Node.Name, "Question");
  EXPECT_TRUE(Node.Modal);
  // Closed, it is a window again.
  EXPECT_EQ(DescribeAccessible(Dialog).Role, "window");
}

// A form that is a message is an alert, shown modally or not, which readers read whole; a
// status is a notification; a panel that shows a caption reads as a label named by it.
TEST(AccessibleRolesTest, MessagesAreAlertsAndStatusesNotifications) {
  const struct {
    TFormKind Kind;
    bool Modal;
    std::string Role;
  } Cases[] = {
      {fkWindow, false, "window"},      {fkWindow, true, "dialog"},
      {fkMessage, false, "alert"},      {fkMessage, true, "alert"},
      {fkStatus, false, "notification"},
  };
  for (const auto& C : Cases) {
    TForm Form(nullptr);
    EXPECT_EQ(Form.Kind(), fkWindow);
    Form.SetKind(C.Kind);
    Form.SetCaption("Note");
    auto* Text = new TPanel(&Form);
    Text->SetParent(&Form);
    Text->SetCaption("Loading...");
    auto* Plain = new TPanel(&Form);
    Plain->SetParent(&Form);
    TAccessibleNode Node;
    if (C.Modal) {
      SetModalHook([&](TForm& Shown) {
        Node = DescribeAccessible(Shown);
        Shown.SetModalResult(mrOk);
      });
      Form.ShowModal();
      SetModalHook(nullptr);
    } else {
      Form.Show();
      Node = DescribeAccessible(Form);
    }
    EXPECT_EQ(Node.Role, C.Role) << C.Role;
    EXPECT_EQ(Node.Name, "Note") << C.Role;
    EXPECT_EQ(DescribeAccessible(*Text).Role, "static text");
    EXPECT_EQ(DescribeAccessible(*Text).Name, "Loading...");
    EXPECT_NE(DescribeAccessible(*Plain).Role, "static text");
  }
}

// Screen readers meet a container's controls in the tab order, whatever order they were made
// in; a label just before the control it names, other labels where they read among them.
TEST(AccessibleRolesTest, ChildrenComeInTabOrderWithTheirLabels) {
  struct TPiece {
    std::string Caption;  // a button's, or a label's when Labels names no control
    int Left, Top;
    int TabOrder = -1;  // buttons
    int LabelOf = -1;   // a label of the piece at this index; -2 for a plain label
  };
  const struct {
    const char* Case;
    std::vector<TPiece> Pieces;  // in the order they are made
    std::vector<std::string> Read;
  } Cases[] = {
      {"a row made right to left, tab order as made",
       {{"Right", 176, 20, 0}, {"Middle", 92, 20, 1}, {"Left", 8, 20, 2}},
       {"Right", "Middle", "Left"}},
      {"tab order set against the order made",
       {{"First", 8, 80, 2}, {"Second", 8, 10, 0}, {"Third", 8, 40, 1}},
       {"Second", "Third", "First"}},
      {"labels among buttons",
       {{"Note", 8, 200, -1, -2},
        {"Field:", 8, 40, -1, 2},
        {"Named", 80, 40, 1},
        {"Title", 8, 0, -1, -2},
        {"Above", 80, 10, 0}},
       // (the button named by its label is called by the label's caption)
       {"Title", "Above", "Field:", "Field:", "Note"}},
  };
  for (const auto& C : Cases) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 400, 300);
    std::vector<TControl*> Made;
    for (const TPiece& P : C.Pieces) {
      if (P.LabelOf == -1) {
        auto* Button = new TButton(&Form);
        Button->SetParent(&Form);
        Button->SetTabOrder(P.TabOrder);
        Made.push_back(Button);
      } else {
        Made.push_back(new TLabel(&Form));
        Made.back()->SetParent(&Form);
      }
      Made.back()->SetBounds(P.Left, P.Top, 70, 20);
      Made.back()->SetCaption(P.Caption);
    }
    for (std::size_t I = 0; I < C.Pieces.size(); ++I)
      if (C.Pieces[I].LabelOf >= 0)
        static_cast<TLabel*>(Made[I])->SetFocusControl(
            static_cast<TWinControl*>(Made[static_cast<std::size_t>(C.Pieces[I].LabelOf)]));
    Form.Show();
    std::vector<std::string> Read;
    for (const TAccessibleNode& Child : DescribeAccessible(Form).Children)
      Read.push_back(Child.Name);
    EXPECT_EQ(Read, C.Read) << C.Case;
  }
}

// The order readers meet the controls in follows every change after it was first asked for: a
// new tab order, a control moved, added or freed, a label given its control.
TEST(AccessibleRolesTest, TheOrderFollowsChangesAfterItWasRead) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 300);
  const auto Add = [&](auto* Control, const std::string& Caption, int Top) {
    Control->SetParent(&Form);
    Control->SetBounds(10, Top, 70, 20);
    Control->SetCaption(Caption);
    return Control;
  };
  TButton* A = Add(new TButton(&Form), "A", 40);
  TButton* B = Add(new TButton(&Form), "B", 80);
  TLabel* Note = Add(new TLabel(&Form), "Note", 200);
  TLabel* Field = Add(new TLabel(&Form), "Field:", 250);
  Form.Show();
  const auto Read = [&] {
    std::vector<std::string> Names;
    for (const TAccessibleNode& Child : DescribeAccessible(Form).Children) Names.push_back(Child.Name);
    return Names;
  };
  using TNames = std::vector<std::string>;
  ASSERT_EQ(Read(), (TNames{"A", "B", "Note", "Field:"}));
  const struct {
    const char* Change;
    std::function<void()> Make;
    TNames Read;
  } Steps[] = {
      {"tab order", [&] { B->SetTabOrder(0); }, {"B", "A", "Note", "Field:"}},
      {"moved", [&] { Note->SetTop(0); }, {"Note", "B", "A", "Field:"}},
      {"added", [&] { Add(new TButton(&Form), "C", 120)->SetTabOrder(0); }, {"Note", "C", "B", "A", "Field:"}},
      {"freed", [&] { delete B; }, {"Note", "C", "A", "Field:"}},
      {"a label's control", [&] { Field->SetFocusControl(A); }, {"Note", "C", "Field:", "Field:"}},
  };
  for (const auto& Step : Steps) {
    Step.Make();
    EXPECT_EQ(Read(), Step.Read) << "after: " << Step.Change;
  }
}

// A screen reader walking a large form asks for each child by its index, and for the index of
// each: the order is worked out once, not once per question (4 times the controls, at most 6
// times the work).
TEST(AccessibleRolesTest, AskingEveryChildOfALargeFormOrdersItOnce) {
  const auto WorkFor = [](int Rows) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 400, 300);
    // Each row: a label that names a button, the button (made before the ones above it in
    // the tab order), and a plain label.
    for (int I = 0; I < Rows; ++I) {
      auto* Button = new TButton(&Form);
      Button->SetParent(&Form);
      Button->SetBounds(100, I * 10, 60, 10);
      Button->SetTabOrder(0);
      auto* Label = new TLabel(&Form);
      Label->SetParent(&Form);
      Label->SetBounds(10, I * 10, 80, 10);
      Label->SetCaption("Label " + std::to_string(I));
      Label->SetFocusControl(Button);
      auto* Plain = new TLabel(&Form);
      Plain->SetParent(&Form);
      Plain->SetBounds(200, I * 10, 80, 10);
      Plain->SetCaption("Plain " + std::to_string(I));
    }
    Form.Show();
    const std::size_t Before = AccessibleOrderVisits();
    const TAccessibleNode Node = DescribeAccessible(Form);
    const std::size_t Work = AccessibleOrderVisits() - Before;
    const std::string Case = std::to_string(Rows) + " rows";
    EXPECT_EQ(Node.Children.size(), static_cast<std::size_t>(3 * Rows)) << Case;
    for (std::size_t I = 0; I < Node.Children.size(); ++I)
      EXPECT_EQ(Node.Children[I].IndexInParent, static_cast<int>(I)) << Case;
    // The plain labels read before the last row's button (the first tab stop), but for the
    // last row's, which reads after it; each button follows its label, last row first.
    const std::string Last = std::to_string(Rows - 1);
    EXPECT_EQ(Node.Children.front().Name, "Plain 0") << Case;
    EXPECT_EQ(Node.Children[static_cast<std::size_t>(Rows - 1)].Name, "Label " + Last) << Case;
    EXPECT_EQ(Node.Children[static_cast<std::size_t>(Rows)].Name, "Label " + Last) << Case;
    EXPECT_EQ(Node.Children.back().Name, "Plain " + Last) << Case;
    return Work;
  };
  const std::size_t Small = WorkFor(150);
  const std::size_t Large = WorkFor(600);
  EXPECT_GT(Small, 0u);
  EXPECT_LE(Large, 6 * Small) << "ordering work " << Small << " for 450 controls, " << Large
                              << " for 1800";
}

}  // namespace
}  // namespace decor::platform
