/*
 * Checks a string list in three respects: editing by index, conversion to and from text with line
 * ends, and change notification. TCountingList counts the internal Changed calls apart from the
 * OnChange events, because an update bracket holds back the second but not the first. The last
 * tests cover assignment, including from the list itself and from a class that cannot be
 * converted.
 */
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Strings.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

std::vector<std::string> Lines(const TStrings& S) {
  std::vector<std::string> Result;
  for (int I = 0; I < S.Count(); ++I) Result.push_back(S.Strings(I));
  return Result;
}

// Counts Changed calls and OnChange notifications.
class TCountingList : public TStringList {
 public:
  TCountingList() {
    // The handler captures this, so a copy of the list would still count into the original.
    OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, this);
      ++Notifications;
    };
  }
  int ChangedCalls = 0;
  int Notifications = 0;

 protected:
  // Counts before handing on to the base class, so a call is counted even when an open bracket
  // keeps OnChange back.
  void Changed() override {
    ++ChangedCalls;
    TStringList::Changed();
  }
};

TEST(StringList, AddInsertPutDeleteAndIndexOf) {
  TStringList L;
  EXPECT_EQ(L.Add("b"), 0);
  EXPECT_EQ(L.Add("d"), 1);
  L.Insert(0, "a");
  L.Insert(2, "c");
  // An index equal to the count is valid for Insert and appends.
  L.Insert(L.Count(), "e");
  EXPECT_EQ(Lines(L), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  L.Put(4, "E");
  L.Delete(1);
  EXPECT_EQ(Lines(L), (std::vector<std::string>{"a", "c", "d", "E"}));
  EXPECT_EQ(L.IndexOf("d"), 2);
  // The search respects case: "e" is not found although "E" is in the list.
  EXPECT_EQ(L.IndexOf("e"), -1);
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
}

TEST(StringList, IndexErrorsNameTheIndexAndTheCount) {
  TStringList L;
  L.Add("a");
  L.Add("b");
  struct ErrorCase {
    const char* Name;
    std::function<void()> Call;
    std::string Message;
  };
  // With two lines, index 2 is already too high for reading, putting and deleting, but Insert
  // accepts it as the end, so its case uses 3.
  const std::vector<ErrorCase> Cases = {
      {"read past the end", [&] { L.Strings(2); }, "List index 2 out of bounds (count 2)"},
      {"read negative", [&] { L.Strings(-1); }, "List index -1 out of bounds (count 2)"},
      {"put past the end", [&] { L.Put(2, "x"); }, "List index 2 out of bounds (count 2)"},
      {"insert beyond the end", [&] { L.Insert(3, "x"); }, "List index 3 out of bounds (count 2)"},
      {"delete past the end", [&] { L.Delete(2); }, "List index 2 out of bounds (count 2)"},
  };
  for (const ErrorCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    test::ExpectRaises<Exception>([&] { C.Call(); }, C.Message);
  }
  // The refused calls changed nothing.
  EXPECT_EQ(Lines(L), (std::vector<std::string>{"a", "b"}));
}

TEST(StringList, TextEndsEveryLineWithCrLf) {
  TStringList L;
  EXPECT_EQ(L.Text(), "");
  L.Add("one");
  L.Add("");
  L.Add("three");
  EXPECT_EQ(L.Text(), "one\r\n\r\nthree\r\n");
}

TEST(StringList, SetTextSplitsAtCrLfCrOrLf) {
  // A line end closes the line before it instead of opening a new one, so "a\r\n" is one line and
  // "a\r\n\r\n" is two. CR LF counts as one end, but LF CR as two.
  struct SplitCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Expected;
  };
  const std::vector<SplitCase> Cases = {
      {"empty", "", {}},
      {"one line without end", "a", {"a"}},
      {"final line end adds nothing", "a\r\n", {"a"}},
      {"cr lf", "a\r\nb", {"a", "b"}},
      {"lone cr and lone lf", "a\rb\nc", {"a", "b", "c"}},
      {"empty line between", "a\r\n\r\nb", {"a", "", "b"}},
      {"empty last line", "a\r\n\r\n", {"a", ""}},
      {"only a line end", "\n", {""}},
      {"lf cr is two line ends", "a\n\rb", {"a", "", "b"}},
      {"two cr", "a\r\rb", {"a", "", "b"}},
      {"blanks kept", " a \r\n\tb", {" a ", "\tb"}},
  };
  for (const SplitCase& C : Cases) {
    TStringList L;
    // The old line shows that SetText replaces the content and does not append.
    L.Add("old");
    L.SetText(C.Text);
    EXPECT_EQ(Lines(L), C.Expected) << C.Name;
  }
}

TEST(StringList, TextSurvivesARoundTrip) {
  TStringList A;
  A.SetText("first\r\n\r\n  third  \r\n");
  TStringList B;
  B.SetText(A.Text());
  EXPECT_EQ(Lines(B), Lines(A));
  EXPECT_EQ(B.Text(), "first\r\n\r\n  third  \r\n");
}

TEST(StringList, EveryChangeNotifiesOutsideAnUpdateBracket) {
  TCountingList L;
  L.Add("a");
  L.Add("b");
  L.Put(0, "c");
  L.Insert(1, "d");
  L.Delete(0);
  L.Clear();
  EXPECT_EQ(L.ChangedCalls, 6);
  EXPECT_EQ(L.Notifications, 6);
}

TEST(StringList, UpdateBracketHoldsBackOnChangeButNotChanged) {
  TCountingList L;
  L.BeginUpdate();
  // Brackets nest, and notification waits for the outermost one to close.
  L.BeginUpdate();
  L.Add("a");
  L.Add("b");
  EXPECT_EQ(L.UpdateCount(), 2);
  L.EndUpdate();
  // Two calls, from the two Adds; closing the inner bracket adds none.
  EXPECT_EQ(L.ChangedCalls, 2);
  EXPECT_EQ(L.Notifications, 0);
  L.EndUpdate();
  EXPECT_EQ(L.UpdateCount(), 0);
  EXPECT_EQ(L.ChangedCalls, 3);  // two changes and the closing of the outermost bracket
  EXPECT_EQ(L.Notifications, 1);
}

TEST(StringList, SetTextAssignAndAddStringsNotifyOnce) {
  TStringList Source;
  Source.SetText("x\ny\nz");

  TCountingList L;
  L.SetText("a\nb");
  // Two lines were added but one notification came, as with Assign and AddStrings below.
  EXPECT_EQ(L.Notifications, 1);

  L.Assign(Source);
  EXPECT_EQ(Lines(L), Lines(Source));
  EXPECT_EQ(L.Notifications, 2);

  L.AddStrings(Source);
  EXPECT_EQ(L.Count(), 6);
  EXPECT_EQ(L.Notifications, 3);
  // Back at zero, so none of the three calls left a bracket open.
  EXPECT_EQ(L.UpdateCount(), 0);
}

TEST(StringList, AssignReplacesContentAndLeavesTheSourceAlone) {
  TStringList Source;
  Source.Add("1");
  Source.Add("2");
  TStringList Target;
  Target.Add("old");
  Target.Assign(Source);
  EXPECT_EQ(Lines(Target), (std::vector<std::string>{"1", "2"}));
  // The lines were copied, so changing the target does not reach the source.
  Target.Put(0, "changed");
  EXPECT_EQ(Lines(Source), (std::vector<std::string>{"1", "2"}));

  // Clearing the target before reading the source would lose everything here, as both are the same
  // list.
  Target.Assign(Target);
  EXPECT_EQ(Lines(Target), (std::vector<std::string>{"changed", "2"}));
}

TEST(StringList, AddStringsOfItselfDoublesTheLines) {
  TStringList L;
  L.Add("a");
  L.Add("b");
  // The list grows while it is its own source, so the number of lines to add must be fixed by the
  // two present at the start; otherwise the copying would not end.
  L.AddStrings(L);
  EXPECT_EQ(Lines(L), (std::vector<std::string>{"a", "b", "a", "b"}));
}

// Adds no assignment of its own, so it stands for a class that the lists cannot convert from.
class TOtherPersistent : public TPersistent {};

TEST(StringList, AssignFromAnotherClassRaisesConvertErrorNamingBothClasses) {
  TCountingList L;
  L.Add("kept");
  TOtherPersistent Other;
  // The message names the run-time classes: the target appears as TCountingList, not as
  // TStringList, from which it is derived.
  test::ExpectRaises<EConvertError>(
      [&] { L.Assign(Other); },
      "Cannot assign a decor::platform::(anonymous namespace)::TOtherPersistent "
      "to a decor::platform::(anonymous namespace)::TCountingList");
  // The refusal comes without loss: the old line is still there and no update bracket is left
  // open.
  EXPECT_EQ(Lines(L), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(L.UpdateCount(), 0);
}

TEST(Persistent, DefaultAssignRaisesConvertError) {
  TOtherPersistent A;
  TOtherPersistent B;
  // Even two objects of the same class are refused when that class does not define how to assign.
  test::ExpectRaises<EConvertError>(
      [&] { A.Assign(B); },
      "Cannot assign a decor::platform::(anonymous namespace)::TOtherPersistent "
      "to a decor::platform::(anonymous namespace)::TOtherPersistent");
}

}  // namespace
}  // namespace decor::platform
