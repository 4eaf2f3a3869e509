// Where the focus goes from the start and by a label's accelerator: a form's ActiveControl
// (or its first tab stop) takes the focus as soon as the form shows; a label's FocusControl
// names that control for screen readers and takes the focus on Alt and the label's letter.
// Both are read from and written to form descriptions.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace decor::platform {
namespace {

const char* const Description = R"(Main: TAnyForm
Width: 300
Height: 200
ActiveControl: eSecond
Controls:
  - lFirst: TLabel
    Left: 8
    Top: 8
    Caption: "&First name:"
    FocusControl: eFirst
  - eFirst: TEdit
    Left: 100
    Top: 4
    TabOrder: 0
  - lSecond: TLabel
    Left: 8
    Top: 40
    Caption: "&Second && last:"
    FocusControl: eSecond
  - eSecond: TEdit
    Left: 100
    Top: 36
    TabOrder: 1
)";

struct TwoFields : ::testing::Test {
  TForm Form{nullptr};
  TLabel* First = nullptr;
  TLabel* Second = nullptr;
  TEdit* FirstEdit = nullptr;
  TEdit* SecondEdit = nullptr;
  TwoFields() {
    ReadForm(Form, "", Description, "fields.yaml", {});
    First = FindTyped<TLabel>(Form, "lFirst");
    Second = FindTyped<TLabel>(Form, "lSecond");
    FirstEdit = FindTyped<TEdit>(Form, "eFirst");
    SecondEdit = FindTyped<TEdit>(Form, "eSecond");
  }
};

TEST_F(TwoFields, DescriptionsNameTheControlsAndWriteThemBack) {
  EXPECT_EQ(First->FocusControl(), FirstEdit);
  EXPECT_EQ(Second->FocusControl(), SecondEdit);
  EXPECT_EQ(Form.ActiveControl(), SecondEdit);
  const std::string Written = WriteForm(Form, "TAnyForm");
  EXPECT_NE(Written.find("ActiveControl: eSecond"), std::string::npos) << Written;
  EXPECT_NE(Written.find("FocusControl: eFirst"), std::string::npos) << Written;
}

// Shown, the form gives the focus to its ActiveControl at once; without one, to its first tab
// stop.
TEST_F(TwoFields, TheActiveControlHasTheFocusAsSoonAsTheFormShows) {
  Form.Show();
  EXPECT_TRUE(SecondEdit->Focused());
  TForm Plain(nullptr);
  ReadForm(
      Plain, "",
      "Main: TAnyForm\nControls:\n  - e1: TEdit\n    TabOrder: 1\n  - e0: TEdit\n    TabOrder: 0\n",
      "plain.yaml", {});
  Plain.Show();
  EXPECT_TRUE(FindTyped<TEdit>(Plain, "e0")->Focused());
  // Set while shown, it takes the focus.
  Plain.SetActiveControl(FindTyped<TEdit>(Plain, "e1"));
  EXPECT_TRUE(FindTyped<TEdit>(Plain, "e1")->Focused());
}

// As with Qt's own labels, the field reached by its label's letter selects its text, so that
// typing replaces it.
TEST_F(TwoFields, AltAndTheLabelsLetterFocusesItsControl) {
  FirstEdit->SetText("old text");
  Form.Show();
  ProcessEvents();
  SimulateAltKey(*SecondEdit, 'F');
  EXPECT_TRUE(FirstEdit->Focused());
  EXPECT_EQ(FirstEdit->SelText(), "old text");
  SimulateAltKey(*FirstEdit, 'S');
  EXPECT_TRUE(SecondEdit->Focused());
  // Without its accelerator marks shown, the label has no key.
  First->SetShowAccelChar(false);
  SimulateAltKey(*SecondEdit, 'F');
  EXPECT_TRUE(SecondEdit->Focused());
}

// Screen readers call the control by the label's caption as shown, and read the label as its
// label (from both sides); a freed control is no longer named.
TEST_F(TwoFields, ScreenReadersCallTheControlByItsLabel) {
  EXPECT_EQ(DescribeAccessible(*FirstEdit).Name, "First name:");
  EXPECT_EQ(DescribeAccessible(*SecondEdit).Name, "Second & last:");
  EXPECT_EQ(DescribeAccessible(*First).LabelFor, std::vector<std::string>{"First name:"});
  EXPECT_EQ(DescribeAccessible(*FirstEdit).LabelledBy, std::vector<std::string>{"First name:"});
  EXPECT_EQ(DescribeAccessible(*SecondEdit).LabelledBy, std::vector<std::string>{"Second & last:"});
  First->SetCaption("&Given name:");
  EXPECT_EQ(DescribeAccessible(*FirstEdit).Name, "Given name:");
  First->SetFocusControl(nullptr);
  EXPECT_EQ(DescribeAccessible(*FirstEdit).Name, "");
  EXPECT_TRUE(DescribeAccessible(*First).LabelFor.empty());
  EXPECT_TRUE(DescribeAccessible(*FirstEdit).LabelledBy.empty());
  delete SecondEdit;
  EXPECT_EQ(Second->FocusControl(), nullptr);
  EXPECT_TRUE(DescribeAccessible(*Second).LabelFor.empty());
}

}  // namespace
}  // namespace decor::platform
