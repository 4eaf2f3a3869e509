#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Edit.h>
#include <DecorLabel/platform/Form.h>
#include <DecorLabel/platform/Testing.h>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include <memory>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

struct EditOnForm {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TEdit* Edit = new TEdit(Form.get());
  EditOnForm() {
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(0, 0, 200, 40);
    Edit->SetParent(Form.get());
    Edit->SetBounds(5, 5, 150, 21);
  }
};

TEST(EditTest, Defaults) {
  TEdit Edit(nullptr);
  EXPECT_EQ(Edit.Width(), 121);
  EXPECT_EQ(Edit.Height(), 21);
  EXPECT_EQ(Edit.Text(), "");
  EXPECT_EQ(Edit.PasswordChar(), 0);
  EXPECT_EQ(Edit.Color(), clWindow);
}

TEST(EditTest, TextIsPlainAndChangesRaiseOnChange) {
  EditOnForm F;
  std::vector<std::string> Seen;
  F.Edit->OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, F.Edit);
    Seen.push_back(F.Edit->Text());
  };
  F.Edit->SetText("<b>bold</b> & more");
  EXPECT_EQ(F.Edit->Text(), "<b>bold</b> & more");
  EXPECT_EQ(Seen, std::vector<std::string>{"<b>bold</b> & more"});
}

TEST(EditTest, SelectAllSelectsTheWholeText) {
  EditOnForm F;
  F.Edit->SetText("whole text");
  EXPECT_EQ(F.Edit->SelText(), "");
  F.Edit->SelectAll();
  EXPECT_EQ(F.Edit->SelText(), "whole text");
}

// What the edit box shows with a password character is what it shows for a text made of
// that character alone; Text keeps the real text.
TEST(EditTest, PasswordCharIsShownForEveryCharacter) {
  for (char Mask : {'*', '#', 'x'}) {
    SCOPED_TRACE(std::string(1, Mask));
    EditOnForm Masked, Reference, Plain;
    Masked.Edit->SetPasswordChar(Mask);
    Masked.Edit->SetText("secret");
    Reference.Edit->SetText(std::string(6, Mask));
    Plain.Edit->SetText("secret");
    EXPECT_EQ(Masked.Edit->Text(), "secret");
    EXPECT_EQ(Masked.Edit->PasswordChar(), Mask);
    const TBitmap Shown = RenderControl(*Masked.Edit);
    EXPECT_EQ(decor::test::DifferingPixels(Shown, RenderControl(*Reference.Edit)), 0);
    EXPECT_GT(decor::test::DifferingPixels(Shown, RenderControl(*Plain.Edit)), 0);
  }
  EditOnForm Back, Plain;
  Back.Edit->SetText("secret");
  Back.Edit->SetPasswordChar('*');
  Back.Edit->SetPasswordChar(0);
  Plain.Edit->SetText("secret");
  EXPECT_EQ(decor::test::DifferingPixels(RenderControl(*Back.Edit), RenderControl(*Plain.Edit)), 0)
      << "PasswordChar 0 shows the text again";
}

}  // namespace
