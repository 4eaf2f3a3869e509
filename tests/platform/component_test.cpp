/*
 * Checks ownership, lookup, the loading bracket and the design flag of TComponent, mostly by
 * comparing a log with the exact order expected. TProbe adds a line to a vector owned by the test
 * when it is loaded and when it is destroyed, so each test declares that vector before the
 * components that write to it. The probes are created with plain new and freed by their owner, and
 * a test deletes by hand only where the deletion is what it checks.
 */
#include <DecorLabel/platform/core/Component.h>
#include <DecorLabel/platform/core/Exception.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

// Writes its name to a shared log when it is loaded and when it is destroyed.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* AOwner, const std::string& AName, std::vector<std::string>& Log)
      : TComponent(AOwner), FLog(Log) {
    SetName(AName);
  }
  ~TProbe() override {
    // Runs before the base destructor, so the owner can still be asked. The suffix separates a
    // child that goes down with its owner from one deleted alone or through DestroyComponents.
    const bool OwnerDestroying = Owner() && Owner()->ComponentState().Contains(csDestroying);
    FLog.push_back("~" + Name() + (OwnerDestroying ? " (owner destroying)" : ""));
  }
  bool WasLoadingInLoaded = false;

 protected:
  void Loaded() override {
    // Read before the inherited call, so the value is the state on entry to Loaded, whatever the
    // base does with it.
    WasLoadingInLoaded = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    FLog.push_back("Loaded " + Name());
  }

 private:
  std::vector<std::string>& FLog;
};

TEST(Component, OwnerFreesOwnedComponentsLastCreatedFirst) {
  std::vector<std::string> Log;
  auto* Owner = new TProbe(nullptr, "owner", Log);
  auto* A = new TProbe(Owner, "a", Log);
  new TProbe(Owner, "b", Log);
  new TProbe(A, "a1", Log);
  new TProbe(Owner, "c", Log);
  // The count is 3, not 4: "a1" belongs to A, so only a, b and c count.
  EXPECT_EQ(Owner->ComponentCount(), 3);
  EXPECT_EQ(A->Owner(), Owner);
  delete Owner;
  // A destructor body logs before its base destructor frees the owned components, so "~owner"
  // comes before its children and "~a" before "~a1".
  EXPECT_EQ(Log, (std::vector<std::string>{"~owner", "~c (owner destroying)",
                                           "~b (owner destroying)", "~a (owner destroying)",
                                           "~a1 (owner destroying)"}));
}

TEST(Component, ComponentDeletedOnItsOwnLeavesItsOwner) {
  std::vector<std::string> Log;
  TComponent Owner(nullptr);
  new TProbe(&Owner, "a", Log);
  auto* B = new TProbe(&Owner, "b", Log);
  new TProbe(&Owner, "c", Log);
  delete B;
  EXPECT_EQ(Log, (std::vector<std::string>{"~b"}));
  ASSERT_EQ(Owner.ComponentCount(), 2);
  // The gap left by b closes: c moves from index 2 to index 1.
  EXPECT_EQ(Owner.Components(0)->Name(), "a");
  EXPECT_EQ(Owner.Components(1)->Name(), "c");
  EXPECT_EQ(Owner.FindComponent("b"), nullptr);
}

TEST(Component, DestroyComponentsEmptiesTheOwnerAndKeepsIt) {
  std::vector<std::string> Log;
  TComponent Owner(nullptr);
  new TProbe(&Owner, "a", Log);
  new TProbe(&Owner, "b", Log);
  Owner.DestroyComponents();
  // Last created goes first here too, but without the suffix, since the owner itself is not being
  // destroyed.
  EXPECT_EQ(Log, (std::vector<std::string>{"~b", "~a"}));
  EXPECT_EQ(Owner.ComponentCount(), 0);
  EXPECT_FALSE(Owner.ComponentState().Contains(csDestroying));
  new TProbe(&Owner, "again", Log);
  EXPECT_EQ(Owner.ComponentCount(), 1);
}

TEST(Component, FindComponentMatchesTheExactNameAmongOwnedOnes) {
  std::vector<std::string> Log;
  TComponent Owner(nullptr);
  auto* Edit = new TProbe(&Owner, "edtValue", Log);
  auto* Unnamed = new TProbe(&Owner, "", Log);
  new TProbe(Edit, "inner", Log);
  EXPECT_EQ(Owner.FindComponent("edtValue"), Edit);
  EXPECT_EQ(Owner.FindComponent("EDTVALUE"), nullptr);
  EXPECT_EQ(Owner.FindComponent("inner"), nullptr);  // owned by Edit, not by Owner
  EXPECT_EQ(Owner.FindComponent("missing"), nullptr);
  EXPECT_EQ(Owner.FindComponent(""), nullptr);
  EXPECT_EQ(Owner.Components(1), Unnamed);
}

TEST(Component, ComponentsIndexErrorNamesIndexAndCount) {
  TComponent Owner(nullptr);
  new TComponent(&Owner);
  // With one component only index 0 is valid, so 1 is the first index out of range.
  test::ExpectRaises<Exception>([&] { Owner.Components(1); },
                                "Component index 1 out of bounds (count 1)");
}

TEST(Component, LoadingBracketCallsLoadedOwnedFirstAndClearsLoading) {
  std::vector<std::string> Log;
  TProbe Form(nullptr, "form", Log);
  auto* Panel = new TProbe(&Form, "panel", Log);
  auto* Inner = new TProbe(Panel, "inner", Log);
  auto* Button = new TProbe(&Form, "button", Log);

  Form.BeginLoading();
  for (TComponent* C : std::vector<TComponent*>{&Form, Panel, Inner, Button})
    EXPECT_TRUE(C->ComponentState().Contains(csLoading)) << C->Name();
  EXPECT_TRUE(Log.empty());

  Form.EndLoading();
  // Owned components come before their owner, and siblings in creation order: inner before panel,
  // then button, and the form last.
  EXPECT_EQ(Log, (std::vector<std::string>{"Loaded inner", "Loaded panel", "Loaded button",
                                           "Loaded form"}));
  for (TProbe* C : {&Form, Panel, Inner, Button}) {
    EXPECT_TRUE(C->WasLoadingInLoaded) << C->Name();
    EXPECT_FALSE(C->ComponentState().Contains(csLoading)) << C->Name();
  }
}

TEST(Component, SetDesigningReachesEveryOwnedComponent) {
  TComponent Owner(nullptr);
  auto* Child = new TComponent(&Owner);
  auto* Grandchild = new TComponent(Child);
  Owner.SetDesigning(true);
  // The grandchild is owned by Child, not by Owner, so the flag has to travel down more than one
  // level, both when set and when cleared.
  for (TComponent* C : {&Owner, Child, Grandchild})
    EXPECT_TRUE(C->ComponentState().Contains(csDesigning));
  Owner.SetDesigning(false);
  for (TComponent* C : {&Owner, Child, Grandchild})
    EXPECT_FALSE(C->ComponentState().Contains(csDesigning));
}

}  // namespace
}  // namespace decor::platform
