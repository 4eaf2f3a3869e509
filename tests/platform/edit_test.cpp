#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include <memory>
#include <string>
#include <vector>

using namespace decor::platform;
using decor::test::InkOf;
using decor::test::TInk;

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

// The text keeps the usual inner margin from the frame: between the frame's inner edge and
// the first column of ink lie at least three blank columns, plain and masked alike.
TEST(EditTest, TextKeepsAnInnerMarginFromTheLeftFrame) {
  struct Case {
    const char* Text;
    char PasswordChar;
  };
  for (const Case& C : {Case{"W", 0}, Case{"M", 0}, Case{"l", 0}, Case{"A", 0}, Case{"ab", 'W'}}) {
    SCOPED_TRACE(C.Text);
    EditOnForm F;
    F.Edit->SetPasswordChar(C.PasswordChar);
    F.Edit->SetText(C.Text);
    const TBitmap Image = RenderControl(*F.Edit);
    const TColor Background = ColorToRGB(clWindow);
    const int Middle = Image.Height() / 2;
    const int FrameInner = InkOf(Image, Background, Rect(0, Middle, Image.Width(), Middle + 1)).Left;
    ASSERT_GT(FrameInner, 0) << "a frame on the left";
    ASSERT_LT(FrameInner, 4) << "a thin frame";
    // The rows of the text, clear of the frame's top and bottom edges and their shading.
    const TInk Ink = InkOf(Image, ColorToRGB(clWindowText), Rect(0, 3, Image.Width(), Image.Height() - 3));
    ASSERT_GT(Ink.Count, 0) << "the text is drawn";
    EXPECT_GE(Ink.Left - FrameInner, 3);
  }
}

}  // namespace
