// What a keyboard user sees of the focus: every kind of control reached by Tab looks focused
// as the style draws Qt's own widgets, a form shows the focus from the moment it shows, a
// focused button looks unlike the default one, an edit field entered by Tab selects its text,
// and a control hears once that Tab brought the focus. Rendered pixels, at whatever scale Qt
// paints (the suite runs the looks at 1, 1.5 and 2).

#include "form_fixture.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

// Whether two pictures of a control differ in any pixel.
bool Differ(const TBitmap& A, const TBitmap& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height()) return true;
  for (int Y = 0; Y < A.Height(); ++Y)
    for (int X = 0; X < A.Width(); ++X)
      if (A.Pixel(X, Y) != B.Pixel(X, Y)) return true;
  return false;
}

// Presses Tab on Form until Target has the focus (a few presses at most).
void TabTo(TForm& Form, TControl& Target, TShiftState Shift = {}) {
  for (int I = 0; I < 20 && !Target.Focused(); ++I) {
    SimulateKey(Form, vkTab, Shift);
    ProcessEvents();
  }
  ASSERT_TRUE(Target.Focused()) << Target.Name() << " never took the focus from Tab";
}

struct TKind {
  const char* Name;
  std::function<TWinControl*(test::TShownForm&)> Make;
};

void PrintTo(const TKind& Kind, std::ostream* Out) { *Out << Kind.Name; }

class TabFocusLook : public ::testing::TestWithParam<TKind> {};

// Reached by Tab from an edit field, the control looks otherwise than without the focus.
TEST_P(TabFocusLook, AControlReachedByTabShowsTheFocus) {
  test::TShownForm F;
  auto* Start = F.Add<TEdit>(nullptr, Rect(10, 10, 110, 31));
  Start->SetName("Start");
  TWinControl* Target = GetParam().Make(F);
  Target->SetName("Target");
  ProcessEvents();
  Start->SetFocus();
  ProcessEvents();
  const TBitmap Unfocused = RenderControl(*Target);
  TabTo(*F.Form, *Target);
  EXPECT_TRUE(Differ(Unfocused, RenderControl(*Target))) << GetParam().Name << " shows no focus";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TabFocusLook,
    ::testing::Values(TKind{"Button",
                            [](test::TShownForm& F) {
                              auto* B = F.Add<TButton>(nullptr, Rect(10, 50, 110, 75));
                              B->SetCaption("Button");
                              return B;
                            }},
                      TKind{"DefaultButton",
                            [](test::TShownForm& F) {
                              auto* B = F.Add<TButton>(nullptr, Rect(10, 50, 110, 75));
                              B->SetCaption("Default");
                              B->SetDefault(true);
                              return B;
                            }},
                      TKind{"RadioGroup",
                            [](test::TShownForm& F) {
                              auto* G = F.Add<TRadioGroup>(nullptr, Rect(10, 50, 200, 150));
                              G->SetCaption("Choice");
                              G->Items().Add("One");
                              G->Items().Add("Two");
                              G->SetItemIndex(1);
                              return G;
                            }},
                      TKind{"Edit",
                            [](test::TShownForm& F) {
                              auto* E = F.Add<TEdit>(nullptr, Rect(10, 50, 110, 71));
                              E->SetText("text");
                              return E;
                            }},
                      TKind{"ComboBox",
                            [](test::TShownForm& F) {
                              auto* C = F.Add<TComboBox>(nullptr, Rect(10, 50, 150, 71));
                              C->SetText("text");
                              return C;
                            }},
                      TKind{"Memo",
                            [](test::TShownForm& F) {
                              return F.Add<TMemo>(nullptr, Rect(10, 50, 200, 150));
                            }},
                      TKind{"PageTabs",
                            [](test::TShownForm& F) {
                              auto* P = F.Add<TPageControl>(nullptr, Rect(10, 50, 300, 250));
                              auto* Sheet = new TTabSheet(F.Form.get());
                              Sheet->SetParent(P);
                              Sheet->SetCaption("Page");
                              return P;
                            }}),
    [](const ::testing::TestParamInfo<TKind>& Info) { return std::string(Info.param.Name); });

// A form shown with the focus on a control shows it at once, before any key: the button looks
// otherwise once the focus leaves it.
TEST(FocusLookTest, TheFocusShowsFromTheMomentTheFormShows) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 300, 200);
  auto* Other = new TButton(&Form);
  Other->SetParent(&Form);
  Other->SetBounds(10, 10, 80, 25);
  auto* Wanted = new TButton(&Form);
  Wanted->SetParent(&Form);
  Wanted->SetBounds(10, 50, 80, 25);
  Form.SetActiveControl(Wanted);
  Form.Show();
  ProcessEvents();
  ASSERT_TRUE(Wanted->Focused());
  const TBitmap AtShow = RenderControl(*Wanted);
  Other->SetFocus();
  ProcessEvents();
  EXPECT_TRUE(Differ(AtShow, RenderControl(*Wanted))) << "the focus at show was not drawn";
}

// The default button and a focused one are told apart: the focused button differs from the
// default one (same caption and size), and the default button looks otherwise once focused.
TEST(FocusLookTest, AFocusedButtonLooksUnlikeTheDefaultOne) {
  test::TShownForm F;
  auto* Default = F.Add<TButton>(nullptr, Rect(10, 10, 90, 35));
  Default->SetCaption("OK");
  Default->SetDefault(true);
  auto* Plain = F.Add<TButton>(nullptr, Rect(10, 50, 90, 75));
  Plain->SetCaption("OK");
  auto* Start = F.Add<TEdit>(nullptr, Rect(10, 90, 110, 111));
  Start->SetFocus();
  ProcessEvents();
  const TBitmap DefaultAlone = RenderControl(*Default);
  TabTo(*F.Form, *Plain);
  EXPECT_TRUE(Differ(DefaultAlone, RenderControl(*Plain)))
      << "the focused button looks as the default one does";
  TabTo(*F.Form, *Default);
  EXPECT_TRUE(Differ(DefaultAlone, RenderControl(*Default)))
      << "the default button looks the same with and without the focus";
}

// Tab and Shift+Tab into an edit field or an editable combo box select its text, as Qt's own
// line edit does: typing then replaces it.
TEST(FocusLookTest, TabIntoAnEditFieldSelectsItsText) {
  for (const bool Back : {false, true}) {
    test::TShownForm F;
    auto* Edit = F.Add<TEdit>(nullptr, Rect(10, 10, 110, 31));
    Edit->SetText("old text");
    auto* Combo = F.Add<TComboBox>(nullptr, Rect(10, 50, 150, 71));
    Combo->SetText("old item");
    auto* Start = F.Add<TButton>(nullptr, Rect(10, 90, 90, 115));
    const TShiftState Shift = Back ? TShiftState{ssShift} : TShiftState{};
    Start->SetFocus();
    TabTo(*F.Form, *Edit, Shift);
    EXPECT_EQ(Edit->SelText(), "old text") << (Back ? "Shift+Tab" : "Tab");
    SimulateTyping(*F.Form, "new");
    EXPECT_EQ(Edit->Text(), "new") << (Back ? "Shift+Tab" : "Tab");
    Start->SetFocus();
    TabTo(*F.Form, *Combo, Shift);
    SimulateTyping(*F.Form, "new");
    EXPECT_EQ(Combo->Text(), "new") << (Back ? "Shift+Tab" : "Tab");
  }
}

// A control that Tab focuses hears of it once, whichever way Qt reports the focus.
class TTabCounter : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::vector<bool> Entered;

 protected:
  void TabEntered(bool Backward) override { Entered.push_back(Backward); }
};

TEST(FocusLookTest, TabTellsTheControlOnce) {
  test::TShownForm F;
  auto* Start = F.Add<TEdit>(nullptr, Rect(10, 10, 110, 31));
  auto* Counter = F.Add<TTabCounter>(nullptr, Rect(10, 50, 110, 71));
  Counter->SetTabStop(true);
  Start->SetFocus();
  TabTo(*F.Form, *Counter);
  EXPECT_EQ(Counter->Entered, std::vector<bool>{false});
  Start->SetFocus();
  TabTo(*F.Form, *Counter, TShiftState{ssShift});
  EXPECT_EQ(Counter->Entered, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace decor::platform
