/*
 * Drives a combo box on a shown form, both through its setters, as a program would, and through
 * simulated picks and typing, as a user would. The two routes differ in one rule: only the user's
 * actions raise OnChange. ComboOnForm supplies the same filled box to the tests and records the
 * text at each event, so the number, order and timing of events can be compared.
 */
#include "form_fixture.h"
#include "support/samples.h"

#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/core/Exception.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

const std::vector<std::string> Samples = {decor::samples::ComboItems[0],
                                          decor::samples::ComboItems[1], "Third & last"};

struct ComboOnForm : test::TShownForm {
  TComboBox* Combo = Add<TComboBox>(nullptr, Rect(44, 16, 405, 37));
  std::vector<std::string> Changes;
  ComboOnForm() {
    Combo->SetName("cb1");
    Combo->SetText("First Line");
    for (const std::string& S : Samples) Combo->Items().Add(S);
    // The text is read inside the handler, so Changes shows that the new text is already in place
    // when the event is raised. The handler holds this, so the form must stay where it was built.
    Combo->OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Combo);
      Changes.push_back(Combo->Text());
    };
  }
};

TEST(ComboBoxTest, Defaults) {
  TComboBox Combo(nullptr);
  EXPECT_EQ(Combo.Text(), "");
  EXPECT_EQ(Combo.Items().Count(), 0);
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_EQ(Combo.DropDownCount(), 8);
  EXPECT_EQ(Combo.ItemHeight(), 13);
  EXPECT_TRUE(Combo.TabStop());
}

// Text is what the edit field shows; the items are the list. Neither changes the other
// unless the user picks or the program sets ItemIndex.
TEST(ComboBoxTest, TextAndItemsAreKeptApart) {
  ComboOnForm F;
  EXPECT_EQ(F.Combo->Text(), "First Line") << "filling the list keeps the text";
  EXPECT_EQ(F.Combo->ItemIndex(), -1);
  F.Combo->SetItemIndex(1);
  EXPECT_EQ(F.Combo->Text(), Samples[1]) << "markup stays plain text";
  EXPECT_EQ(F.Combo->ItemIndex(), 1);
  // The selection follows its item and not its position: a line inserted at 0 moves the index from
  // 1 to 2. Clearing the list drops the index but leaves the text.
  F.Combo->Items().Insert(0, "new first");
  EXPECT_EQ(F.Combo->Text(), Samples[1]);
  EXPECT_EQ(F.Combo->ItemIndex(), 2);
  F.Combo->Items().Clear();
  EXPECT_EQ(F.Combo->Text(), Samples[1]);
  EXPECT_EQ(F.Combo->ItemIndex(), -1);
  F.Combo->SetText("typed");
  EXPECT_EQ(F.Combo->Text(), "typed");
  EXPECT_TRUE(F.Changes.empty()) << "the program's changes raise no OnChange";
}

TEST(ComboBoxTest, UserPicksAndTypesRaiseOnChange) {
  struct Step {
    const char* Name;
    std::function<void(ComboOnForm&)> Act;
    std::string Text;
    int ItemIndex;
    std::vector<std::string> Changes;
  };
  // The steps share one form, so Changes grows from step to step. Clearing the field raises one
  // event with empty text, and each typed character raises one more, which makes five in the end.
  const std::vector<Step> Steps = {
      {"pick the third item", [](ComboOnForm& F) { SimulateComboPick(*F.Combo, 2); }, Samples[2], 2,
       {Samples[2]}},
      {"pick the first item", [](ComboOnForm& F) { SimulateComboPick(*F.Combo, 0); }, Samples[0], 0,
       {Samples[2], Samples[0]}},
      {"clear the field and type",
       [](ComboOnForm& F) {
         SimulateClearText(*F.Combo);
         SimulateTyping(*F.Combo, "ab");
       },
       "ab", -1, {Samples[2], Samples[0], "", "a", "ab"}},
  };
  ComboOnForm F;
  for (const Step& S : Steps) {
    SCOPED_TRACE(S.Name);
    S.Act(F);
    ProcessEvents();
    EXPECT_EQ(F.Combo->Text(), S.Text);
    EXPECT_EQ(F.Combo->ItemIndex(), S.ItemIndex);
    EXPECT_EQ(F.Changes, S.Changes);
  }
  EXPECT_EQ(F.Combo->Items().Count(), 3) << "typed text never becomes an item";
}

TEST(ComboBoxTest, StoredListSettingsAndIndexErrors) {
  ComboOnForm F;
  F.Combo->SetDropDownCount(16);
  F.Combo->SetItemHeight(13);
  EXPECT_EQ(F.Combo->DropDownCount(), 16);
  EXPECT_EQ(F.Combo->ItemHeight(), 13);
  // Zero is raised to one, the smallest count kept.
  F.Combo->SetDropDownCount(0);
  EXPECT_EQ(F.Combo->DropDownCount(), 1);
  // 3 is one past the last item and -2 one below -1, which is valid and means no selection.
  for (int Index : {3, -2}) {
    SCOPED_TRACE(Index);
    const std::string Expected = "Item index " + std::to_string(Index) + " out of range (3 items) in cb1";
    test::ExpectRaises<EInvalidOperation>([&] { F.Combo->SetItemIndex(Index); }, Expected);
  }
  // Deselecting by index empties the text, here "First Line", unlike clearing the list.
  F.Combo->SetItemIndex(-1);
  EXPECT_EQ(F.Combo->Text(), "");
  test::ExpectRaises<EInvalidOperation>([&] { SimulateComboPick(*F.Combo, 3); }, "No item 3 in combo box cb1");
}

}  // namespace
