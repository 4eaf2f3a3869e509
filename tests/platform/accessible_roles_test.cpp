// What a screen reader is told of the controls without links: a label is static text named by
// its caption (accelerator marks removed), a group box and a radio group are groupings named
// by theirs, a form a window (a dialog while shown modally).

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace decor::platform
