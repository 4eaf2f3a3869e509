#include "form_fixture.h"
#include "support/pixels.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

// A page control filling a form, with three pages each in a colour of its own and an edit
// box on each page.
struct ThreePages : test::TShownForm {
  TPageControl* Pages = Add<TPageControl>(nullptr, Rect(0, 0, 400, 300));
  std::vector<TTabSheet*> Sheets;
  std::vector<TEdit*> Edits;
  int Changes = 0;
  static constexpr TColor Colors[3] = {clRed, clLime, clBlue};

  ThreePages() {
    for (const char* Caption : {"First", "Second", "Third"}) {
      auto* S = new TTabSheet(Form.get());
      S->SetName(Caption);
      S->SetParent(Pages);
      S->SetCaption(Caption);
      S->SetColor(Colors[Sheets.size()]);
      Edits.push_back(Add<TEdit>(S, Rect(10, 10, 110, 31)));
      Sheets.push_back(S);
    }
    Pages->SetName("Pages");
    Pages->OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Pages);
      ++Changes;
    };
    ProcessEvents();
  }

  // The colour shown in the middle of the page area: that of the visible page.
  TColor ShownColor() {
    const TRect R = Pages->DisplayRect();
    return RenderControl(*Pages).Pixel(R.Left + R.Width() / 2, R.Top + R.Height() / 2);
  }
  void ClickTab(int Index) {
    const TRect R = Pages->TabRect(Index);
    SimulateClick(*Pages, R.Left + R.Width() / 2, R.Top + R.Height() / 2);
  }
};

TEST(PageControlTest, SheetsArePagesInCreationOrderAndMoveWithPageIndex) {
  ThreePages F;
  ASSERT_EQ(F.Pages->PageCount(), 3);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(F.Pages->Pages(I), F.Sheets[static_cast<std::size_t>(I)]);
    EXPECT_EQ(F.Sheets[static_cast<std::size_t>(I)]->PageIndex(), I);
    EXPECT_EQ(F.Sheets[static_cast<std::size_t>(I)]->PageControl(), F.Pages);
  }
  EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[0]) << "the first page added is shown";
  F.Sheets[2]->SetPageIndex(0);
  EXPECT_EQ(F.Pages->Pages(0), F.Sheets[2]);
  EXPECT_EQ(F.Pages->Pages(1), F.Sheets[0]);
  EXPECT_EQ(F.Pages->ActivePageIndex(), 1) << "the shown page stays shown where it moved";
  // The tab moved with the page: the left tab now leads to the third sheet.
  F.ClickTab(0);
  EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[2]);
  delete F.Sheets[2];
  EXPECT_EQ(F.Pages->PageCount(), 2);
  EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[0]) << "the next page shows when the shown one goes";
}

TEST(PageControlTest, WrongParentsPagesAndIndexesRaise) {
  ThreePages F;
  TTabSheet Stray(nullptr);
  Stray.SetName("Stray");
  auto* Panel = F.Add<TPanel>(F.Sheets[0], Rect(0, 0, 10, 10));
  Panel->SetName("Panel1");
  struct Case {
    const char* Name;
    std::function<void()> Act;
    std::string Message;
  };
  const std::vector<Case> Cases = {
      {"parent not a page control", [&] { Stray.SetParent(Panel); },
       "The parent of tab sheet Stray must be a page control, not Panel1"},
      {"active page of another control", [&] { F.Pages->SetActivePage(&Stray); },
       "Tab sheet Stray is not a page of Pages"},
      {"page index too high", [&] { F.Pages->Pages(3); }, "Page index 3 out of range (3 pages) in Pages"},
      {"tab of no page", [&] { F.Pages->TabRect(-1); }, "Page index -1 out of range (3 pages) in Pages"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    test::ExpectRaises<EInvalidOperation>(C.Act, C.Message);
  }
}

TEST(PageControlTest, TabClicksAndCtrlTabSwitchPagesAndRaiseOnChange) {
  struct Step {
    const char* Name;
    std::function<void(ThreePages&)> Act;
    int Shown;
    int Changes;
  };
  const auto BackTab = [](ThreePages& F) { SimulateKey(*F.Form, vkTab, {ssCtrl, ssShift}); };
  const std::vector<Step> Steps = {
      {"click on the third tab", [](ThreePages& F) { F.ClickTab(2); }, 2, 1},
      {"click on the shown tab again", [](ThreePages& F) { F.ClickTab(2); }, 2, 1},
      {"Ctrl+Tab wraps to the first", [](ThreePages& F) { SimulateKey(*F.Form, vkTab, {ssCtrl}); }, 0, 2},
      {"Ctrl+Tab from an edit box on the page",
       [](ThreePages& F) {
         F.Edits[0]->SetFocus();
         SimulateKey(*F.Form, vkTab, {ssCtrl});
       },
       1, 3},
      {"Ctrl+Shift+Tab goes back", BackTab, 0, 4},
      {"Ctrl+Shift+Tab wraps to the last", BackTab, 2, 5},
      {"the program sets the page: no OnChange",
       [](ThreePages& F) { F.Pages->SetActivePage(F.Sheets[1]); }, 1, 5},
      {"click on the first tab", [](ThreePages& F) { F.ClickTab(0); }, 0, 6},
  };
  ThreePages F;
  F.Pages->SetFocus();
  for (const Step& S : Steps) {
    SCOPED_TRACE(S.Name);
    S.Act(F);
    ProcessEvents();
    EXPECT_EQ(F.Pages->ActivePageIndex(), S.Shown);
    EXPECT_EQ(F.Pages->ActivePage(), F.Sheets[static_cast<std::size_t>(S.Shown)]);
    EXPECT_EQ(F.ShownColor(), ThreePages::Colors[S.Shown]) << "the shown page is the active one";
    EXPECT_EQ(F.Changes, S.Changes);
  }
}

TEST(PageControlTest, SheetFillsThePageAreaAndAlignsItsChildrenOnResize) {
  ThreePages F;
  auto* Client = F.Add<TPanel>(F.Sheets[1], Rect(0, 0, 10, 10));
  Client->SetAlign(alClient);
  auto* Bottom = F.Add<TPanel>(F.Sheets[1], Rect(0, 0, 10, 30));
  Bottom->SetAlign(alBottom);
  for (const auto& [Width, Height] : std::vector<std::pair<int, int>>{{400, 300}, {533, 498}, {250, 120}}) {
    SCOPED_TRACE(std::to_string(Width) + " x " + std::to_string(Height));
    F.Pages->SetBounds(0, 0, Width, Height);
    const TRect Page = F.Pages->DisplayRect();
    // The page area lies inside the control, below the tabs.
    EXPECT_GE(Page.Top, F.Pages->TabRect(0).Bottom);
    EXPECT_GT(Page.Left, 0);
    EXPECT_LT(Page.Right, Width);
    EXPECT_LT(Page.Bottom, Height);
    for (TTabSheet* S : F.Sheets) EXPECT_EQ(S->BoundsRect(), Page);
    EXPECT_EQ(Bottom->BoundsRect(), Rect(0, Page.Height() - 30, Page.Width(), Page.Height()));
    EXPECT_EQ(Client->BoundsRect(), Rect(0, 0, Page.Width(), Page.Height() - 30));
  }
}

TEST(PageControlTest, TabTextIsPlainAndVisible) {
  ThreePages F;
  F.Sheets[0]->SetCaption("A&B");
  F.Sheets[1]->SetCaption("AB");
  F.Sheets[2]->SetCaption("<b>x</b>");
  ProcessEvents();
  const TBitmap Image = RenderControl(*F.Pages);
  const TColor Text = ColorToRGB(F.Pages->Font().Color());
  TCanvas C;
  C.SetFont(F.Pages->Font());
  // "&" takes room as a character of its own; markup is shown as it stands.
  EXPECT_GE(F.Pages->TabRect(0).Width() - F.Pages->TabRect(1).Width(), C.TextWidth("&"));
  EXPECT_GE(F.Pages->TabRect(2).Width(), C.TextWidth("<b>x</b>"));
  for (int I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const decor::test::TInk Ink = decor::test::InkOf(Image, Text, F.Pages->TabRect(I));
    EXPECT_GT(Ink.Count, 0) << "the tab shows its text";
    EXPECT_GE(Ink.Right - Ink.Left, C.TextWidth(F.Sheets[static_cast<std::size_t>(I)]->Caption()) - 3);
  }
}

// A page change that hides the focused control moves the focus into the page shown: to its
// first tab stop, or to the tabs when it has none.
TEST(PageControlTest, FocusOnAHiddenPageMovesIntoThePageShown) {
  ThreePages P;
  auto* Empty = new TTabSheet(P.Form.get());
  Empty->SetParent(P.Pages);
  Empty->SetCaption("Empty");
  P.Edits[0]->SetFocus();
  ProcessEvents();
  ASSERT_TRUE(P.Edits[0]->Focused());
  P.Pages->SetActivePage(P.Sheets[1]);
  EXPECT_TRUE(P.Edits[1]->Focused());
  P.ClickTab(2);
  EXPECT_TRUE(P.Edits[2]->Focused());
  P.Pages->SetActivePage(Empty);
  EXPECT_TRUE(P.Pages->Focused());
  // The focus outside the pages stays where it is.
  auto* Outside = P.Add<TEdit>(nullptr, Rect(0, 310, 100, 331));
  Outside->SetFocus();
  P.Pages->SetActivePage(P.Sheets[0]);
  EXPECT_TRUE(Outside->Focused());
}

}  // namespace

// Screen readers see the tabs as a page tab list named by the page shown, each tab named by
// its page's caption. A tab's press answers at once and shows the page from the event loop
// (OnChange may open a modal dialog, which would hold the reader's request).
TEST(PageControlTest, ScreenReadersPressATabAndGetTheirAnswerFirst) {
  ThreePages F;
  F.Sheets[1]->SetCaption("Save && load");
  const TAccessibleNode Node = DescribeAccessible(*F.Pages);
  ASSERT_FALSE(Node.Children.empty());
  const TAccessibleNode& Tabs = Node.Children[0];
  EXPECT_EQ(Tabs.Role, "page tab list");
  EXPECT_EQ(Tabs.Name, "First");
  std::vector<std::string> Names;
  for (const TAccessibleNode& Tab : Tabs.Children)
    if (Tab.Role == "page tab") Names.push_back(Tab.Name);
  EXPECT_EQ(Names, (std::vector<std::string>{"First", "Save && load", "Third"}));
  SimulateAccessibleAction(*F.Pages, {0, 2}, "Press");
  EXPECT_EQ(F.Pages->ActivePageIndex(), 0) << "nothing happens inside the request";
  EXPECT_EQ(F.Changes, 0);
  ProcessEvents();
  EXPECT_EQ(F.Pages->ActivePageIndex(), 2);
  EXPECT_EQ(F.Changes, 1);
  EXPECT_EQ(DescribeAccessible(*F.Pages).Children[0].Name, "Third");
}
