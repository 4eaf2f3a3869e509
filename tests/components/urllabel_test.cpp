/*
 * Checks how a URL label looks, fills its hint, changes colour under the pointer and reacts to
 * clicks. Tests mostly take a label from Loaded, which puts it on the fixture's form inside a
 * loading phase, then drive it with simulated input. SetUp swaps the shell opener for one that
 * appends to Opened, so a click is judged by what that vector holds and nothing is really opened.
 * TearDown puts the earlier opener back, which has to happen before the fixture goes away because
 * the recording one points into it.
 */
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

// A shown form with one URL label, and an opener that records instead of opening.
class URLLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
  }
  void TearDown() override { SetShellOpener(PreviousOpener); }

  // A label as the form reader builds it: properties set while loading, then Loaded.
  TURLLabel* Loaded(const std::string& Command, const std::string& Hint) {
    // The form is the owner and no test deletes the label itself; calling this in a loop leaves
    // several labels on one form.
    auto* L = new TURLLabel(Form.get());
    L->BeginLoading();
    L->SetParent(Form.get());
    L->SetCaption("Show home page");
    L->SetURLCommand(Command);
    // Set after the command, so an empty Hint leaves the label without one when loading ends, and
    // a hint found later was filled in at that point.
    L->SetHint(Hint);
    L->EndLoading();
    return L;
  }

  std::unique_ptr<TForm> Form;
  TShellOpener PreviousOpener;
  std::vector<std::string> Opened;
};

TEST_F(URLLabelTest, DefaultsLookLikeALink) {
  TURLLabel L(nullptr);
  EXPECT_EQ(L.Font().Color(), clHighlight);
  // The number behind the constant is pinned as well, so a changed constant fails here though the
  // line above would still pass.
  EXPECT_EQ(L.Font().Color(), 0x8000000Du);
  EXPECT_EQ(L.Font().Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(L.Cursor(), crHandPoint);
  EXPECT_EQ(L.URLCommand(), "");
}

TEST_F(URLLabelTest, LoadedFillsTheHintOnlyWhenEmpty) {
  struct Case {
    const char* Name;
    std::string Command, Hint, ExpectedHint;
  };
  const std::vector<Case> Cases = {
      {"command, no hint", "http://a.example/", "", "http://a.example/"},
      {"stored hint kept", "http://a.example/", "Go home", "Go home"},
      {"no command, no hint", "", "", ""},
  };
  for (const Case& C : Cases) {
    TURLLabel* L = Loaded(C.Command, C.Hint);
    EXPECT_EQ(L->Hint(), C.ExpectedHint) << C.Name;
    EXPECT_EQ(L->URLCommand(), C.Command) << C.Name;
  }
}

TEST_F(URLLabelTest, LoadingWhileDesigningRemembersColourButLeavesHint) {
  auto* L = new TURLLabel(Form.get());
  // Design state has to be on before EndLoading, since that is where an empty hint would otherwise
  // be filled.
  L->SetDesigning(true);
  L->BeginLoading();
  L->SetURLCommand("http://a.example/");
  // Red is set while loading and becomes the remembered colour. The blue set after EndLoading is
  // not remembered, so a leave alone, with no enter before it, brings red back.
  L->Font().SetColor(clRed);
  L->EndLoading();
  EXPECT_EQ(L->Hint(), "");
  L->Font().SetColor(clBlue);
  SimulateMouseLeave(*L);
  EXPECT_EQ(L->Font().Color(), clRed);
}

TEST_F(URLLabelTest, SetURLCommandMovesTheHintOnlyWhileItShowedTheOldCommand) {
  struct Case {
    const char* Name;
    std::string Command, Hint, NewCommand, ExpectedHint;
  };
  // The match is exact: with command abc and hint ABC the two count as different, so the hint
  // stays ABC when the command becomes x.
  const std::vector<Case> Cases = {
      {"hint equals command", "a", "a", "b", "b"},
      {"both empty", "", "", "b", "b"},
      {"hint differs", "a", "other", "b", "other"},
      {"differs only in case", "abc", "ABC", "x", "ABC"},
  };
  for (const Case& C : Cases) {
    TURLLabel* L = Loaded(C.Command, C.Hint);
    L->SetHint(C.Hint);
    L->SetURLCommand(C.NewCommand);
    EXPECT_EQ(L->URLCommand(), C.NewCommand) << C.Name;
    EXPECT_EQ(L->Hint(), C.ExpectedHint) << C.Name;
  }
}

TEST_F(URLLabelTest, HotColourUnderThePointerAndRememberedColourAfter) {
  TURLLabel* L = Loaded("http://a.example/", "");
  int Enters = 0, Leaves = 0;
  L->OnMouseEnter = [&](TObject*) { ++Enters; };
  L->OnMouseLeave = [&](TObject*) { ++Leaves; };
  Form->Show();

  SimulateMouseEnter(*L);
  EXPECT_EQ(L->Font().Color(), clHotLight);
  // Counting pixels of the resolved colour shows that the label is drawn in it, not just that the
  // property changed; asking for more than 10 avoids depending on exact glyph shapes.
  const TBitmap Hot = RenderControl(*L);
  EXPECT_GT(Hot.CountPixels(Rect(0, 0, Hot.Width(), Hot.Height()), ColorToRGB(clHotLight)), 10);

  SimulateMouseLeave(*L);
  EXPECT_EQ(L->Font().Color(), clHighlight);
  const TBitmap Plain = RenderControl(*L);
  EXPECT_GT(Plain.CountPixels(Rect(0, 0, Plain.Width(), Plain.Height()), ColorToRGB(clHighlight)), 10);
  EXPECT_EQ(Plain.CountPixels(Rect(0, 0, Plain.Width(), Plain.Height()), ColorToRGB(clHotLight)), 0);

  // The label takes the notifications over: its enter and leave events stay silent.
  EXPECT_EQ(Enters, 0);
  EXPECT_EQ(Leaves, 0);
}

TEST_F(URLLabelTest, ColourSetInCodeAfterLoadingHoldsOnlyUntilThePointerLeaves) {
  TURLLabel* L = Loaded("x", "");
  // The highlight colour was remembered when loading ended and entering does not replace it, so
  // the colours run red, hot, highlight.
  L->Font().SetColor(clRed);
  SimulateMouseEnter(*L);
  SimulateMouseLeave(*L);
  EXPECT_EQ(L->Font().Color(), clHighlight);
}

TEST_F(URLLabelTest, LabelBuiltInCodeGetsItsOwnColourBackAfterHover) {
  // Never loaded: the colour in force when the pointer arrives is the one it returns to.
  auto* L = new TURLLabel(Form.get());
  L->SetParent(Form.get());
  L->SetCaption("Link");
  L->Font().SetColor(clGreen);
  SimulateMouseEnter(*L);
  EXPECT_EQ(L->Font().Color(), clHotLight);
  SimulateMouseLeave(*L);
  EXPECT_EQ(L->Font().Color(), clGreen);
}

TEST_F(URLLabelTest, ClickRunsOnClickFirstThenOpensTheCommand) {
  TURLLabel* L = Loaded("mailto:someone@example.com?subject=Decor label", "");
  Form->Show();
  std::vector<std::string> Order;
  // Noting the size of Opened inside the handler makes the order visible: 0 means the command had
  // not gone out yet.
  L->OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, L);
    Order.push_back("OnClick with " + std::to_string(Opened.size()) + " opened");
  };
  SimulateClick(*L, 3, 3);
  ASSERT_EQ(Order.size(), 1u);
  EXPECT_EQ(Order[0], "OnClick with 0 opened");
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0], "mailto:someone@example.com?subject=Decor label");
}

TEST_F(URLLabelTest, ClickWithoutCommandOnlyRaisesOnClick) {
  TURLLabel* L = Loaded("", "");
  Form->Show();
  int Clicks = 0;
  L->OnClick = [&](TObject*) { ++Clicks; };
  SimulateClick(*L, 2, 2);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Opened.empty());
}

TEST_F(URLLabelTest, TooltipShowsTheCommandAsPlainTextWhenHintsAreOn) {
  TURLLabel* L = Loaded("http://a.example/?q=<b>bold</b>", "");
  Form->Show();
  L->SetShowHint(true);
  EXPECT_EQ(DisplayedHint(*L), "http://a.example/?q=<b>bold</b>");
  L->SetShowHint(false);
  EXPECT_EQ(DisplayedHint(*L), "");
}

TEST_F(URLLabelTest, HandCursorOverTheLabel) {
  TURLLabel* L = Loaded("x", "");
  Form->Show();
  EXPECT_EQ(DisplayedCursor(*L), crHandPoint);
}

}  // namespace
