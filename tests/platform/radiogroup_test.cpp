/*
 * Exercises a radio group's selection from the user's side, by clicks and keys, and from the
 * program's side, by index and item changes. The fixture counts OnClick calls, which tells the two
 * apart: user moves raise it and program changes do not. Range errors are checked by their
 * messages, both at once and at the end of loading.
 */
#include "form_fixture.h"

#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/core/Exception.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

// Five items, so valid indexes run from 0 to 4, with the first one selected. The group's name is
// set because error messages quote it.
struct IconGroup : test::TShownForm {
  TRadioGroup* Group = Add<TRadioGroup>(nullptr, Rect(8, 72, 89, 169));
  int Clicks = 0;
  IconGroup() {
    Group->SetName("rgIcon");
    Group->SetCaption(" Icon: ");
    for (const char* Item : {"None", "Info", "Question", "Warning", "Error"}) Group->Items().Add(Item);
    Group->SetItemIndex(0);
    Group->OnClick = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Group);
      ++Clicks;
    };
  }
};

TEST(RadioGroupTest, Defaults) {
  TRadioGroup Group(nullptr);
  EXPECT_EQ(Group.Items().Count(), 0);
  EXPECT_EQ(Group.ItemIndex(), -1);
  EXPECT_EQ(Group.Columns(), 1);
  EXPECT_TRUE(Group.TabStop());
}

// The user moves the selection by clicking and with the arrow keys, but never clears it.
TEST(RadioGroupTest, UserChangesTheSelectionButCannotClearIt) {
  // Index and Clicks are expected after Act; Clicks is a running total over the steps.
  struct Step {
    const char* Name;
    std::function<void(IconGroup&)> Act;
    int Index;
    int Clicks;
  };
  // The steps share one group that starts at index 0, so each relies on the selection left by the
  // one before.
  const std::vector<Step> Steps = {
      {"click on Question", [](IconGroup& F) { SimulateClickItem(*F.Group, 2); }, 2, 1},
      {"click on the selected item", [](IconGroup& F) { SimulateClickItem(*F.Group, 2); }, 2, 1},
      {"click on the frame", [](IconGroup& F) { SimulateClick(*F.Group, 2, 2); }, 2, 1},
      {"Down arrow", [](IconGroup& F) { SimulateKey(*F.Form, vkDown); }, 3, 2},
      {"Up arrow twice",
       [](IconGroup& F) {
         // Goes from 3 to 2 to 1, and both moves raise OnClick: 2 + 2 = 4.
         SimulateKey(*F.Form, vkUp);
         SimulateKey(*F.Form, vkUp);
       },
       1, 4},
      {"Space on the selected item", [](IconGroup& F) { SimulateKey(*F.Form, vkSpace); }, 1, 4},
      {"the program selects: no OnClick", [](IconGroup& F) { F.Group->SetItemIndex(4); }, 4, 4},
      {"click on None", [](IconGroup& F) { SimulateClickItem(*F.Group, 0); }, 0, 5},
  };
  IconGroup F;
  // The keys are sent to the form, so the group needs the focus for them to reach it.
  F.Group->SetFocus();
  for (const Step& S : Steps) {
    SCOPED_TRACE(S.Name);
    S.Act(F);
    EXPECT_EQ(F.Group->ItemIndex(), S.Index);
    EXPECT_EQ(F.Clicks, S.Clicks);
  }
}

TEST(RadioGroupTest, ProgramMayClearTheSelectionAndItemsKeepIt) {
  IconGroup F;
  F.Group->SetItemIndex(3);
  F.Group->Items().Put(0, "Nothing");
  EXPECT_EQ(F.Group->ItemIndex(), 3) << "an index that still exists stays selected";
  // Index 3 survives this deletion as the new last item. Deleting item 3 next leaves indexes 0 to
  // 2, so the selection falls back to -1.
  F.Group->Items().Delete(4);
  F.Group->Items().Delete(3);
  EXPECT_EQ(F.Group->ItemIndex(), -1) << "the selected item is gone";
  F.Group->SetItemIndex(1);
  F.Group->SetItemIndex(-1);
  EXPECT_EQ(F.Group->ItemIndex(), -1);
  // Nothing selected: a click selects.
  SimulateClickItem(*F.Group, 2);
  EXPECT_EQ(F.Group->ItemIndex(), 2);
  // Just the user's click is counted; neither the deletions that cleared the selection nor the
  // calls to SetItemIndex raised OnClick.
  EXPECT_EQ(F.Clicks, 1);
}

// A stored index may come before the stored items; it is checked once loading ends.
TEST(RadioGroupTest, IndexSetWhileLoadingWaitsForTheItems) {
  struct Case {
    int Index;
    std::string Error;  // empty: none
  };
  // Two items are added, so 1 is the last valid index and 2 is the first one too high.
  for (const Case& C : {Case{1, ""}, Case{2, "Item index 2 out of range (2 items) in rgBut"}}) {
    SCOPED_TRACE(C.Index);
    test::TShownForm F;
    auto* Group = F.Add<TRadioGroup>(nullptr, Rect(0, 0, 100, 100));
    Group->SetName("rgBut");
    F.Form->BeginLoading();
    // The group is still empty here. Outside loading this index would raise at once.
    Group->SetItemIndex(C.Index);
    Group->Items().Add("Ok");
    Group->Items().Add("Ok + Cancel");
    if (!C.Error.empty()) {
      test::ExpectRaises<EInvalidOperation>([&] { F.Form->EndLoading(); }, C.Error);
      // Loading ended with an error in this case, so the checks for a successful end are skipped.
      continue;
    }
    F.Form->EndLoading();
    EXPECT_EQ(Group->ItemIndex(), C.Index);
  }
}

TEST(RadioGroupTest, IndexesOutOfRangeRaise) {
  IconGroup F;
  // The nearest values outside the allowed range: 5 is one past the last item, and -2 is one below
  // -1, which is valid and means no selection.
  for (int Index : {5, -2}) {
    SCOPED_TRACE(Index);
    const std::string Expected = "Item index " + std::to_string(Index) + " out of range (5 items) in rgIcon";
    test::ExpectRaises<EInvalidOperation>([&] { F.Group->SetItemIndex(Index); }, Expected);
    // A refused index leaves the earlier selection in place.
    EXPECT_EQ(F.Group->ItemIndex(), 0);
  }
  // Clicking a missing item is refused with a message of its own, unlike that of SetItemIndex.
  test::ExpectRaises<EInvalidOperation>([&] { SimulateClickItem(*F.Group, 5); },
                                        "No item 5 in radio group rgIcon");
}

}  // namespace
