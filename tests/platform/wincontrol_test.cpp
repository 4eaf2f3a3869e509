/*
 * Checks tab stops, tab order, keyboard focus and aligned layout of window controls. The table
 * tests for tab order and for the Tab key build a new form for each row, so what one row changes
 * cannot reach the next. The focus tests share a form whose constructor sets up pages, groups and
 * tab orders; they then press simulated keys or set the focus and ask which control has it. The
 * alignment test compares bounds while loading, after loading and after a resize.
 */
#include "form_fixture.h"

#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/core/Exception.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

TEST(WinControlTest, TabStopIsOnForControlsThatTakeInput) {
  struct Case {
    const char* Name;
    std::function<TWinControl*()> Make;
    bool TabStop;
  };
  const std::vector<Case> Cases = {
      {"button", [] { return new TButton(nullptr); }, true},
      {"edit", [] { return new TEdit(nullptr); }, true},
      {"combo box", [] { return new TComboBox(nullptr); }, true},
      {"memo", [] { return new TMemo(nullptr); }, true},
      {"radio group", [] { return new TRadioGroup(nullptr); }, true},
      {"page control", [] { return new TPageControl(nullptr); }, true},
      {"panel", [] { return new TPanel(nullptr); }, false},
      {"group box", [] { return new TGroupBox(nullptr); }, false},
      {"tab sheet", [] { return new TTabSheet(nullptr); }, false},
  };
  for (const Case& C : Cases) {
    // The test owns the control and deletes it through TWinControl before the next row makes its
    // own.
    std::unique_ptr<TWinControl> Control(C.Make());
    EXPECT_EQ(Control->TabStop(), C.TabStop) << C.Name;
  }
}

// Names of the siblings in Parent's tab order.
std::string TabOrderOf(const std::vector<TWinControl*>& Children) {
  // Each name goes into the slot of its tab order, so the orders have to be 0 to size - 1 without
  // gaps. An order of -1 or one past the end makes at() throw, and a duplicate leaves a slot
  // empty, so the result comes out too short.
  std::vector<std::string> Names(Children.size());
  for (TWinControl* C : Children) Names.at(static_cast<std::size_t>(C->TabOrder())) = C->Name();
  std::string Result;
  for (const std::string& N : Names) Result += N;
  return Result;
}

TEST(WinControlTest, SetTabOrderMovesTheOtherSiblingsAlong) {
  struct Case {
    const char* Name;
    std::vector<std::pair<int, int>> Moves;  // child index, new tab order
    std::string Order;
  };
  // A move takes the child out and puts it back at the new place. The last row runs from ABCD to
  // BCAD (A to 2), stays so (B to 0), then becomes BADC (C to 3) and BDAC (D to 1).
  const std::vector<Case> Cases = {
      {"creation order", {}, "ABCD"},
      {"last to the front", {{3, 0}}, "DABC"},
      {"first to the back", {{0, 3}}, "BCDA"},
      {"out of range goes last", {{1, 9}}, "ACDB"},
      {"negative goes last", {{0, -1}}, "BCDA"},
      {"stored orders in creation order", {{0, 2}, {1, 0}, {2, 3}, {3, 1}}, "BDAC"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    test::TShownForm F;
    std::vector<TWinControl*> Children;
    for (const char* Name : {"A", "B", "C", "D"}) {
      Children.push_back(F.Add<TEdit>(nullptr, Rect(0, 0, 10, 10)));
      Children.back()->SetName(Name);
    }
    // Child is the index by creation, which earlier moves in the row do not change.
    for (const auto& [Child, Order] : C.Moves) Children[static_cast<std::size_t>(Child)]->SetTabOrder(Order);
    EXPECT_EQ(TabOrderOf(Children), C.Order);
  }
}

TEST(WinControlTest, TabOrderSetBeforeTheParentAppliesWhenItComes) {
  test::TShownForm F;
  auto* First = F.Add<TEdit>(nullptr, Rect(0, 0, 10, 10));
  auto* Second = new TEdit(F.Form.get());
  // The form is passed to the constructor, but without a parent there are no siblings to be
  // ordered among, and the order reads -1. A value set now is kept, and SetParent then puts the
  // control in that place and moves First from 0 to 1.
  EXPECT_EQ(Second->TabOrder(), -1);
  Second->SetTabOrder(0);
  EXPECT_EQ(Second->TabOrder(), 0);
  Second->SetParent(F.Form.get());
  EXPECT_EQ(Second->TabOrder(), 0);
  EXPECT_EQ(First->TabOrder(), 1);
}

// A form like the demo's dialogs page: two group boxes in a page, buttons, edits, a radio
// group and a memo, with tab orders that differ from the creation order.
struct FocusForm : test::TShownForm {
  // Holds just the controls made by Named. Pages is not among them, which is why FocusedName asks
  // it separately.
  std::vector<TWinControl*> All;
  TPageControl* Pages = Add<TPageControl>(nullptr, Rect(0, 0, 400, 300));
  TTabSheet* Sheet = new TTabSheet(Form.get());
  TTabSheet* Hidden = new TTabSheet(Form.get());
  TGroupBox* Box1 = nullptr;
  TGroupBox* Box2 = nullptr;

  template <class T>
  T* Named(TWinControl* Parent, const char* Name, int TabOrder) {
    T* C = Add<T>(Parent, Rect(5, 20, 60, 41));
    C->SetName(Name);
    // The order is set before later siblings exist, so a number too high for now means last. Ok
    // asks for 2 and gets 1, Cancel asks for 3 and gets 2, then Combo takes 1 and pushes both
    // along: Radio, Combo, Ok, Cancel.
    C->SetTabOrder(TabOrder);
    All.push_back(C);
    return C;
  }
  FocusForm() {
    Pages->SetName("Pages");
    Sheet->SetParent(Pages);
    Hidden->SetParent(Pages);
    Box1 = Named<TGroupBox>(Sheet, "Box1", 0);
    Box2 = Named<TGroupBox>(Sheet, "Box2", 1);
    Box1->SetBounds(0, 0, 300, 120);
    Box2->SetBounds(0, 120, 300, 120);
    Named<TRadioGroup>(Box1, "Radio", 0)->Items().Add("one");
    Named<TButton>(Box1, "Ok", 2);
    Named<TButton>(Box1, "Cancel", 3);
    Named<TComboBox>(Box1, "Combo", 1);
    Named<TEdit>(Box2, "Edit", 1);
    Named<TMemo>(Box2, "Memo", 0);
    Named<TPanel>(Box2, "Panel", 2);
    Named<TEdit>(Hidden, "OnHiddenPage", 0);
    ProcessEvents();
  }
  // Name has to be one that the constructor gave to a control, as callers use the result without a
  // null check.
  TWinControl* Find(const std::string& Name) { return dynamic_cast<TWinControl*>(Form->FindComponent(Name)); }
  std::string FocusedName() {
    if (Pages->Focused()) return Pages->Name();
    for (TWinControl* C : All)
      if (C->Focused()) return C->Name();
    return "(none)";
  }
};

TEST(WinControlTest, TabAndShiftTabFollowTabOrderDepthFirst) {
  struct Case {
    const char* Name;
    std::function<void(FocusForm&)> Setup;
    TShiftState Shift;
    std::vector<std::string> Visits;
  };
  // The focus starts on Pages, and each list ends with its first name again to show the wrap
  // round. Box1 comes before Box2, so all its controls come first, then Memo (0) and Edit (1). The
  // boxes and the panel are no tab stops, and the control on the other page is not reached.
  const std::vector<Case> Cases = {
      {"Tab", {}, {}, {"Radio", "Combo", "Ok", "Cancel", "Memo", "Edit", "Pages", "Radio"}},
      {"Shift+Tab", {}, {ssShift}, {"Edit", "Memo", "Cancel", "Ok", "Combo", "Radio", "Pages", "Edit"}},
      {"disabled and hidden controls are passed over",
       [](FocusForm& F) {
         // Disabling takes out Ok alone, while hiding Box2 also takes out Memo and Edit, which are
         // not hidden themselves.
         F.Find("Ok")->SetEnabled(false);
         F.Box2->Hide();
       },
       {}, {"Radio", "Combo", "Cancel", "Pages", "Radio"}},
      {"a control without TabStop is passed over",
       [](FocusForm& F) { F.Find("Cancel")->SetTabStop(false); }, {},
       {"Radio", "Combo", "Ok", "Memo", "Edit", "Pages", "Radio"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    FocusForm F;
    // Rows with {} hold an empty function, and calling that would throw.
    if (C.Setup) C.Setup(F);
    F.Pages->SetFocus();
    std::vector<std::string> Visits;
    for (std::size_t I = 0; I < C.Visits.size(); ++I) {
      SimulateKey(*F.Form, vkTab, C.Shift);
      Visits.push_back(F.FocusedName());
    }
    EXPECT_EQ(Visits, C.Visits);
  }
}

TEST(WinControlTest, SetFocusRaisesForAControlThatCannotTakeIt) {
  FocusForm F;
  TWinControl* Hidden = F.Find("OnHiddenPage");
  test::ExpectRaises<EInvalidOperation>([&] { Hidden->SetFocus(); },
                                        "Cannot focus the hidden or disabled control OnHiddenPage");
  EXPECT_FALSE(Hidden->CanFocus());
  // Nothing changes on the control itself: showing its page is enough to let it take the focus.
  F.Pages->SetActivePage(F.Hidden);
  EXPECT_TRUE(Hidden->CanFocus());
  Hidden->SetFocus();
  EXPECT_TRUE(Hidden->Focused());
}

// Align stacking after loading: alTop by stored Top, alBottom by stored bottom edge (the
// lowest goes lowest), alLeft / alRight likewise, alClient takes the rest; each keeps its
// stored extent across the stacking direction. Re-applied when the parent is resized.
TEST(WinControlTest, AlignStacksByStoredPositionsInsideTheBorder) {
  struct Child {
    const char* Name;
    TAlign Align;
    TRect Stored;
    // In a 200 x 150 and a 260 x 190 panel without bevel and with a 5-pixel border.
    TRect Small, Large;
  };
  // In the small panel the border leaves 5 to 195 across and 5 to 145 down. The tops take 10 + 20
  // from above and the bottoms 15 + 30 from below, leaving 35 to 100; left and right take 40 and
  // 30, so the client gets 45 to 165, which is 120 x 65. The first row is created first but stored
  // lower, so creation order would give other bounds.
  const std::vector<Child> Children = {
      {"top, stored lower", alTop, Bounds(0, 50, 10, 20), Bounds(5, 15, 190, 20), Bounds(5, 15, 250, 20)},
      {"top, stored higher", alTop, Bounds(0, 5, 10, 10), Bounds(5, 5, 190, 10), Bounds(5, 5, 250, 10)},
      {"bottom, bottom edge higher", alBottom, Bounds(0, 100, 10, 30), Bounds(5, 100, 190, 30),
       Bounds(5, 140, 250, 30)},
      {"bottom, bottom edge lowest", alBottom, Bounds(0, 130, 10, 15), Bounds(5, 130, 190, 15),
       Bounds(5, 170, 250, 15)},
      {"left", alLeft, Bounds(0, 0, 40, 10), Bounds(5, 35, 40, 65), Bounds(5, 35, 40, 105)},
      {"right", alRight, Bounds(0, 0, 30, 10), Bounds(165, 35, 30, 65), Bounds(225, 35, 30, 105)},
      {"client", alClient, Bounds(0, 0, 1, 1), Bounds(45, 35, 120, 65), Bounds(45, 35, 180, 105)},
  };
  test::TShownForm F;
  auto* Panel = F.Add<TPanel>(nullptr, Rect(0, 0, 200, 150));
  Panel->SetBevelOuter(bvNone);
  Panel->SetBorderWidth(5);
  F.Form->BeginLoading();
  for (const Child& C : Children) {
    auto* P = new TPanel(F.Form.get());
    // Loading has to begin before the parent and the alignment are set, or the child could be
    // moved before its stored bounds are read. The form's EndLoading below is the only one called.
    P->BeginLoading();
    P->SetParent(Panel);
    P->SetBounds(C.Stored.Left, C.Stored.Top, C.Stored.Width(), C.Stored.Height());
    P->SetAlign(C.Align);
  }
  EXPECT_EQ(Panel->Controls(0)->BoundsRect(), Children[0].Stored) << "nothing moves while loading";
  F.Form->EndLoading();
  // The children are matched with the table by index, so Controls has to list them in creation
  // order, not in stacking order.
  for (int I = 0; I < Panel->ControlCount(); ++I)
    EXPECT_EQ(Panel->Controls(I)->BoundsRect(), Children[static_cast<std::size_t>(I)].Small)
        << Children[static_cast<std::size_t>(I)].Name;
  // The panel grows by 60 x 40: the right child moves from 165 to 225, the bottom ones move down
  // by 40, and the client grows to 180 x 105.
  Panel->SetBounds(0, 0, 260, 190);
  for (int I = 0; I < Panel->ControlCount(); ++I)
    EXPECT_EQ(Panel->Controls(I)->BoundsRect(), Children[static_cast<std::size_t>(I)].Large)
        << Children[static_cast<std::size_t>(I)].Name << " after resizing";
}

}  // namespace
