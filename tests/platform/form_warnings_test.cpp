// Warnings of a checked text property stand where the problem is in the description, whatever
// the style of the scalar, and placing them walks each scalar once.

#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace decor::platform;

namespace {

// A label whose caption checker finds every "<X>".
class TMarkedLabel : public TLabel {
 public:
  using TLabel::TLabel;
};

std::vector<TTextProblem> MarksOfX(std::string_view Text) {
  std::vector<TTextProblem> Found;
  for (std::size_t At = Text.find("<X>"); At != std::string_view::npos; At = Text.find("<X>", At + 1))
    Found.push_back({At, 1, 1, "mark"});
  return Found;
}

using TPlace = std::pair<int, int>;  // line, column

class FormWarningPlaceTest : public testing::Test {
 protected:
  void SetUp() override { TClassBuilder<TMarkedLabel>("TMarkedLabel", "TLabel").Checked("Caption", MarksOfX).Register(); }

  // The description of one marked label with this caption, written as Scalar.
  static std::string Description(const std::string& Scalar) {
    return "Main: TTestForm\nControls:\n  - Marked: TMarkedLabel\n    Caption: " + Scalar + "\n";
  }

  // Where the warnings of reading Text stand, and the counted work of the read.
  static std::vector<TPlace> Places(const std::string& Text, long long* Work = nullptr) {
    std::vector<TPlace> Result;
    TFormReadOptions Options;
    Options.OnWarning = [&](const TFormWarning& W) { Result.emplace_back(W.Line, W.Column); };
    TForm Form(nullptr);
    const long long Before = ScannedTextLength();
    ReadForm(Form, "TTestForm", Text, "marks.yaml", THandlerTable(), Options);
    if (Work) *Work = ScannedTextLength() - Before;
    return Result;
  }
};

// The first Count "<X>" of the text, each where it is written.
std::vector<TPlace> WrittenMarks(const std::string& Text, std::size_t Count) {
  std::vector<TPlace> Result;
  int Line = 1;
  std::size_t LineStart = 0;
  for (std::size_t I = 0; I < Text.size() && Result.size() < Count; ++I) {
    if (Text[I] == '\n') {
      ++Line;
      LineStart = I + 1;
    } else if (Text.compare(I, 3, "<X>") == 0) {
      Result.emplace_back(Line, static_cast<int>(I - LineStart) + 1);
    }
  }
  return Result;
}

TEST_F(FormWarningPlaceTest, WarningsStandAtTheMarkInEveryScalarStyle) {
  struct Case {
    const char* Name;
    std::string Scalar;
    std::size_t Marks;  // in the caption; the text may hold more in a comment
  };
  const std::vector<Case> Cases = {
      {"plain", "a <X> b <X>", 2},
      {"plain over lines", "a <X>\n      b <X>   c\n\n      <X>", 3},
      {"plain before a comment", "a <X> # <X> is in the comment", 1},
      {"plain with an anchor", "&caption a <X>", 1},
      {"single-quoted", "'it''s <X> and ''<X>'''", 2},
      {"single-quoted over lines", "'a <X>\n      b ''<X>''\n\n      <X>'", 3},
      {"double-quoted with escapes", R"("\t<X> caf\u00e9 \"<X>\" \N<X> \x41<X>\\<X> \U0001F600<X>")", 6},
      {"double-quoted over lines", "\"a <X>\\\n      <X>b\n\n      c <X>\"", 3},
      {"literal", "|\n      <X> line\n        indented <X>\n\n      last<X>", 3},
      {"literal kept", "|+\n      <X>\n\n", 1},
      {"folded", ">\n      first <X>\n      second <X>\n\n        more <X>\n      back <X>", 4},
      {"folded stripped", ">-\n      <X> a\n      <X> b", 2},
  };
  for (const Case& C : Cases) {
    const std::string Text = Description(C.Scalar);
    EXPECT_EQ(Places(Text), WrittenMarks(Text, C.Marks)) << C.Name << "\n" << Text;
  }
}

// Four times the warnings cost at most six times the work, for each scalar style (a walk that
// looked for each mark from the scalar's start would cost sixteen times).
TEST_F(FormWarningPlaceTest, PlacingWarningsIsOnePassOverTheScalar) {
  struct Case {
    const char* Name;
    std::function<std::string(int Marks)> Scalar;
  };
  auto Repeat = [](const std::string& Piece, int Count) {
    std::string S;
    for (int I = 0; I < Count; ++I) S += Piece;
    return S;
  };
  const std::vector<Case> Cases = {
      {"plain", [&](int N) { return "a" + Repeat(" <X>", N); }},
      {"single-quoted", [&](int N) { return "'it''s" + Repeat(" <X>", N) + "'"; }},
      {"double-quoted", [&](int N) { return "\"\\t" + Repeat(" <X>", N) + "\""; }},
      {"literal", [&](int N) { return "|\n" + Repeat("      <X> line\n", N); }},
      {"folded", [&](int N) { return ">\n" + Repeat("      <X> word\n", N); }},
  };
  const int Small = 500;
  for (const Case& C : Cases) {
    long long SmallWork = 0, LargeWork = 0;
    EXPECT_EQ(Places(Description(C.Scalar(Small)), &SmallWork).size(), std::size_t(Small)) << C.Name;
    EXPECT_EQ(Places(Description(C.Scalar(4 * Small)), &LargeWork).size(), std::size_t(4 * Small)) << C.Name;
    EXPECT_LE(LargeWork, 6 * SmallWork) << C.Name << ": " << SmallWork << " then " << LargeWork;
  }
}

}  // namespace
