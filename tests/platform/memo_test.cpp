/*
 * Drives a memo on a shown form through program calls and simulated typing, then compares its
 * lines, its text and the number of OnChange calls with what is expected. The fixture counts the
 * notifications and LinesOf reads the lines back for comparison as one vector. Wrapping, scroll
 * bars and charset leave no trace in the lines, so those tests render the control and look at its
 * pixels instead.
 */
#include "form_fixture.h"
#include "support/pixels.h"

#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

std::vector<std::string> LinesOf(TMemo& Memo) {
  std::vector<std::string> Lines;
  for (int I = 0; I < Memo.Lines().Count(); ++I) Lines.push_back(Memo.Lines().Strings(I));
  return Lines;
}

// The OnChange handler captures this, so the fixture must stay where it was built. Its counter
// starts at zero and is not reset between steps.
struct MemoOnForm : test::TShownForm {
  TMemo* Memo = Add<TMemo>(nullptr, Rect(2, 2, 302, 144));
  int Changes = 0;
  MemoOnForm() : test::TShownForm(400, 200) {
    // The font is set before the handler is attached, so nothing the setup does can reach the
    // counter.
    Memo->Font().SetName("Courier New");
    Memo->Font().SetHeight(-13);
    Memo->Font().SetCharset(EASTEUROPE_CHARSET);
    Memo->OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Memo);
      ++Changes;
    };
  }
};

TEST(MemoTest, Defaults) {
  TMemo Memo(nullptr);
  EXPECT_EQ(Memo.Lines().Count(), 0);
  EXPECT_EQ(Memo.Text(), "");
  EXPECT_EQ(Memo.ScrollBars(), ssNone);
  EXPECT_TRUE(Memo.WordWrap());
  EXPECT_EQ(Memo.Color(), clWindow);
  EXPECT_TRUE(Memo.TabStop());
}

// Lines always equal what the editor shows: each step changes one side and the other follows.
TEST(MemoTest, LinesAndEditorFollowEachOtherAndRaiseOnChange) {
  // Lines and Changes are the state expected after Act; Changes is the running total since the
  // form was built, not the step's own share.
  struct Step {
    const char* Name;
    std::function<void(MemoOnForm&)> Act;
    std::vector<std::string> Lines;
    int Changes;
  };
  // The steps share one form and build on the text and caret left by the step before, so their
  // order matters.
  const std::vector<Step> Steps = {
      {"program sets the text", [](MemoOnForm& F) { F.Memo->SetText("ab\r\ncd\r\n"); }, {"ab", "cd"}, 1},
      {"user types at the start",
       [](MemoOnForm& F) {
         F.Memo->SetFocus();
         SimulateTyping(*F.Memo, "x");
       },
       {"xab", "cd"}, 2},
      {"user breaks the line", [](MemoOnForm& F) { SimulateKey(*F.Memo, vkReturn); }, {"x", "ab", "cd"}, 3},
      {"program adds a line, which puts the caret at the start; user types",
       [](MemoOnForm& F) {
         // Two changes, 3 to 5: one for Add and one for the typed character, which lands before
         // "ab" because the caret went to the start.
         F.Memo->Lines().Add("ș");
         SimulateTyping(*F.Memo, "y");
       },
       {"yx", "ab", "cd", "ș"}, 5},
      {"user clears the memo", [](MemoOnForm& F) { SimulateClearText(*F.Memo); }, {}, 6},
      {"user types UTF-8 text over two lines",
       [](MemoOnForm& F) {
         // Three changes, 6 to 9: two characters and the line break. A two-byte UTF-8 character
         // counts once, and the break at the end adds no empty line to Lines.
         SimulateTyping(*F.Memo, "șț");
         SimulateKey(*F.Memo, vkReturn);
       },
       {"șț"}, 9},
      {"program assigns lines ending in an empty one",
       [](MemoOnForm& F) {
         TStringList L;
         L.Add("<B>p</B>");
         L.Add("");
         // Assigning two lines raises a single OnChange, 9 to 10.
         F.Memo->Lines().Assign(L);
       },
       {"<B>p</B>", ""}, 10},
      {"user types where the editor's caret is", [](MemoOnForm& F) { SimulateTyping(*F.Memo, "z"); },
       {"z<B>p</B>", ""}, 11},
  };
  MemoOnForm F;
  for (const Step& S : Steps) {
    SCOPED_TRACE(S.Name);
    S.Act(F);
    EXPECT_EQ(LinesOf(*F.Memo), S.Lines);
    EXPECT_EQ(F.Changes, S.Changes);
  }
  // Two CR LF pairs: one ends the first line, the other ends the empty second line.
  EXPECT_EQ(F.Memo->Text(), "z<B>p</B>\r\n\r\n");
}

TEST(MemoTest, NoOnChangeWhileLoading) {
  MemoOnForm F;
  F.Form->BeginLoading();
  F.Memo->Lines().Add("loaded");
  // SetText replaces the line added above, so "loaded" is not among the lines checked after
  // loading.
  F.Memo->SetText("sample\r\ntext");
  EXPECT_EQ(F.Changes, 0);
  F.Form->EndLoading();
  EXPECT_EQ(LinesOf(*F.Memo), (std::vector<std::string>{"sample", "text"}));
  F.Memo->Lines().Delete(0);
  // A count of exactly 1 also shows that the changes made while loading were dropped, not saved up
  // for EndLoading.
  EXPECT_EQ(F.Changes, 1);
}

// Ink rows of the memo's text colour: how many lines the text takes on screen.
int InkHeight(TMemo& Memo) {
  const TColor Text = ColorToRGB(Memo.Font().Color());
  const decor::test::TInk Ink = decor::test::InkOf(RenderControl(Memo), Text, Rect(0, 0, Memo.Width(), Memo.Height()));
  // The span runs from the first to the last inked row, gaps between lines included. Without ink
  // it is 0, which the caller rules out before comparing.
  return Ink.Count > 0 ? Ink.Bottom - Ink.Top : 0;
}

TEST(MemoTest, WordWrapWrapsLongLinesOnlyWhenOn) {
  MemoOnForm F;
  F.Memo->SetScrollBars(ssBoth);
  std::string Long;
  // Makes 60 characters; in a memo 300 pixels wide they would fit on one line only at 5 pixels
  // each or less.
  for (int I = 0; I < 12; ++I) Long += "word ";
  F.Memo->SetText(Long);
  F.Memo->SetWordWrap(false);
  const int OneLine = InkHeight(*F.Memo);
  ASSERT_GT(OneLine, 0);
  F.Memo->SetWordWrap(true);
  EXPECT_GT(InkHeight(*F.Memo), OneLine + OneLine / 2) << "wrapped over several lines";
  EXPECT_EQ(LinesOf(*F.Memo).size(), 1u) << "wrapping adds no lines";
  EXPECT_EQ(F.Memo->ScrollBars(), ssBoth);
}

// Scroll bars show as something other than the editor's background along the right and
// bottom edges.
TEST(MemoTest, ScrollBarsShowOnTheEdgesTheyAreSetFor) {
  struct Case {
    TScrollStyle Style;
    bool Right, Bottom;
  };
  for (const Case& C : {Case{ssNone, false, false}, Case{ssHorizontal, false, true},
                        Case{ssVertical, true, false}, Case{ssBoth, true, true}}) {
    SCOPED_TRACE(C.Style);
    MemoOnForm F;
    F.Memo->SetScrollBars(C.Style);
    EXPECT_EQ(F.Memo->ScrollBars(), C.Style);
    const TBitmap Image = RenderControl(*F.Memo);
    const int W = F.Memo->Width(), H = F.Memo->Height();
    const TColor Window = ColorToRGB(clWindow);
    // Samples 10 pixels inside the edge, away from the corner and from the frame.
    const int RightEdge = Image.CountPixels(Rect(W - 10, H / 4, W - 9, H / 2), Window);
    const int BottomEdge = Image.CountPixels(Rect(W / 4, H - 10, W / 2, H - 9), Window);
    // A strip free of bars is all window colour. With a height of 142 it covers rows 35 to 70, 36
    // pixels, which is not below 142 / 4 = 35; a bar in another colour brings the count under
    // that.
    EXPECT_EQ(RightEdge < H / 4, C.Right) << "vertical bar";
    EXPECT_EQ(BottomEdge < W / 4, C.Bottom) << "horizontal bar";
  }
}

TEST(MemoTest, EastEuropeanCharsetShowsUtf8Text) {
  MemoOnForm F;
  F.Memo->SetText("ș");
  const decor::test::TInk Ink = decor::test::InkOf(RenderControl(*F.Memo), ColorToRGB(F.Memo->Font().Color()),
                                     Rect(0, 0, F.Memo->Width(), F.Memo->Height()));
  EXPECT_GT(Ink.Count, 0);
  // Text ends the line with CR LF although SetText was given none.
  EXPECT_EQ(F.Memo->Text(), "ș\r\n");
}

}  // namespace
