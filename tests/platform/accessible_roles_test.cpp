// What a screen reader is told of the controls without links: a label is static text named by
// its caption (accelerator marks removed), a group box and a radio group are groupings named
// by theirs, a form a window (a dialog while shown modally).

#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Form.h>
#include <DecorLabel/platform/GroupBox.h>
#include <DecorLabel/platform/Label.h>
#include <DecorLabel/platform/RadioGroup.h>
#include <DecorLabel/platform/Testing.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace decor::platform
