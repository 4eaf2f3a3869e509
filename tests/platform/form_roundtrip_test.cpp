// What a form description reads is what it wrote: tab orders, escaped characters, strings that
// look like YAML keywords in any case, and values a reader would refuse.

#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

void Read(TForm& Form, const std::string& Text) { ReadForm(Form, "TTestForm", Text, "test.yaml", THandlerTable()); }

bool IsPermutation(std::vector<int> Orders) {
  std::sort(Orders.begin(), Orders.end());
  for (std::size_t I = 0; I < Orders.size(); ++I)
    if (Orders[I] != static_cast<int>(I)) return false;
  return true;
}

// Edits with these tab orders, each after a label (which has none), on the form and again in
// a panel after them; a permutation is read exactly, and any order reads back to the text it
// writes.
TEST(FormTabOrderTest, TabOrderIsReadAsWrittenAndWritesTheSameTextAgain) {
  std::vector<std::vector<int>> Orders = {{2, 1, 0}, {0, 1, 2}, {1, 0}, {0},
                                          // not permutations: places given twice, beyond the end, none
                                          {1, 1, 0}, {9, 0, 4}, {-1, 0}, {2, 2, 2}};
  for (const int Count : {4, 5}) {
    std::vector<int> P(static_cast<std::size_t>(Count));
    std::iota(P.begin(), P.end(), 0);
    do Orders.push_back(P);
    while (std::next_permutation(P.begin(), P.end()));
  }
  for (const std::vector<int>& Order : Orders) {
    auto Edits = [&](const std::string& Prefix, const std::string& Indent) {
      std::string Text;
      for (std::size_t I = 0; I < Order.size(); ++I)
        Text += Indent + "- " + Prefix + "Label" + std::to_string(I) + ": TLabel\n" + Indent + "- " + Prefix + "Edit" +
                std::to_string(I) + ": TEdit\n" + Indent + "  TabOrder: " + std::to_string(Order[I]) + "\n";
      return Text;
    };
    const std::string Text = "Main: TTestForm\nControls:\n" + Edits("", "  ") + "  - Panel1: TPanel\n    Controls:\n" +
                             Edits("Inner", "      ");
    std::string Shown;
    for (int V : Order) Shown += std::to_string(V) + " ";
    SCOPED_TRACE("orders " + Shown);
    TForm Form(nullptr);
    Read(Form, Text);
    if (IsPermutation(Order)) {
      for (std::size_t I = 0; I < Order.size(); ++I) {
        EXPECT_EQ(FindTyped<TEdit>(Form, "Edit" + std::to_string(I))->TabOrder(), Order[I]) << I;
        EXPECT_EQ(FindTyped<TEdit>(Form, "InnerEdit" + std::to_string(I))->TabOrder(), Order[I]) << I;
      }
    }
    const std::string First = WriteForm(Form, "TTestForm");
    TForm Again(nullptr);
    Read(Again, First);
    EXPECT_EQ(WriteForm(Again, "TTestForm"), First);
  }
}

// YAML's escapes of single characters that yaml-cpp decodes to a Latin-1 byte (\N, \_) are
// read as the characters they name, in UTF-8, and the form writes and reads them again.
TEST(FormEscapeTest, EscapedCharactersAreReadAsUtf8AndWrittenBack) {
  struct Case {
    const char* Escaped;
    std::string Expected;
  };
  for (const Case& C : std::vector<Case>{{R"(a\Nb)", "a\xC2\x85" "b"},
                                         {R"(a\_b)", "a\xC2\xA0" "b"},
                                         {R"(a\Lb)", "a\xE2\x80\xA8" "b"},
                                         {R"(a\Pb)", "a\xE2\x80\xA9" "b"},
                                         {R"(\N\N\_)", "\xC2\x85\xC2\x85\xC2\xA0"},
                                         {R"(caf\xe9 \N)", "caf\xC3\xA9 \xC2\x85"},
                                         {R"(\x85)", "\xC2\x85"}}) {
    SCOPED_TRACE(C.Escaped);
    TForm Form(nullptr);
    Read(Form, std::string("Main: TTestForm\nCaption: \"") + C.Escaped + "\"\nControls:\n  - Label1: TLabel\n" +
                   "    Caption: \"" + C.Escaped + "\"\n");
    EXPECT_EQ(Form.Caption(), C.Expected);
    const std::string Written = WriteForm(Form, "TTestForm");
    TForm Again(nullptr);
    Read(Again, Written);
    EXPECT_EQ(Again.Caption(), C.Expected) << Written;
    EXPECT_EQ(FindTyped<TLabel>(Again, "Label1")->Caption(), C.Expected) << Written;
  }
}

// Every case variant of YAML 1.1's booleans and nulls is quoted: a reader that resolves FALSE or
// Null (PyYAML does) reads the string back, not a boolean or nothing.
TEST(FormKeywordTest, KeywordsInAnyCaseAreWrittenQuoted) {
  std::vector<std::string> Strings;
  for (const std::string Word : {"yes", "no", "true", "false", "on", "off", "y", "n", "null"}) {
    std::string Capital = Word, Upper = Word, Mixed = Word;
    Capital[0] = static_cast<char>(std::toupper(Capital[0]));
    for (char& Ch : Upper) Ch = static_cast<char>(std::toupper(Ch));
    for (std::size_t I = 1; I < Mixed.size(); I += 2) Mixed[I] = static_cast<char>(std::toupper(Mixed[I]));
    Strings.insert(Strings.end(), {Word, Capital, Upper, Mixed});
  }
  for (const std::string& S : Strings) {
    TForm Form(nullptr);
    Form.SetName("Main");
    Form.SetCaption(S);
    const std::string Written = WriteForm(Form, "TTestForm");
    EXPECT_NE(Written.find("\nCaption: \"" + S + "\"\n"), std::string::npos) << S << "\n" << Written;
  }
}

// A value beyond what the reader takes (a size an auto-size label grew to, a position the
// screen's resolution would scale out of range) is refused by the writer, which names it.
TEST(FormWriterRangeTest, ValuesTheReaderWouldRefuseAreNotWritten) {
  struct Case {
    const char* Name;
    std::function<std::string(TForm&)> Setup;  // gives the expected message
  };
  auto AddLabel = [](TForm& F) {
    auto* L = new TLabel(&F);
    L->SetName("Label1");
    L->SetParent(&F);
    return L;
  };
  const std::vector<Case> Cases = {
      {"auto-size label grown too wide",
       [&](TForm& F) {
         TLabel* L = AddLabel(F);
         L->SetCaption(std::string(6000, 'W'));
         EXPECT_GT(L->Width(), MaxFormCoordinate);
         return "Cannot write form Main: property Width of Label1 is " + std::to_string(L->Width()) +
                ", out of the range a description holds (0..32767)";
       }},
      {"position beyond the window system",
       [&](TForm& F) {
         AddLabel(F)->SetLeft(-40000);
         return std::string("Cannot write form Main: property Left of Label1 is -40000, out of the range a description "
                            "holds (-32767..32767)");
       }},
      {"position scaled beyond the window system",
       [&](TForm& F) {
         F.SetPixelsPerInch(48);
         AddLabel(F)->SetTop(20000);
         return std::string("Cannot write form Main: property Top of Label1 is 20000, which is 40000 at this screen's "
                            "resolution, out of the range a description holds (-32767..32767)");
       }},
      {"font height scaled beyond the font engine",
       [&](TForm& F) {
         F.SetPixelsPerInch(48);
         F.Font().SetHeight(-9000);
         return std::string("Cannot write form Main: property Font.Height of Main is -9000, which is -18000 at this "
                            "screen's resolution, out of the range a description holds (-10000..10000)");
       }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TForm Form(nullptr);
    Form.SetName("Main");
    const std::string Message = C.Setup(Form);
    decor::test::ExpectRaises<EFormError>([&] { WriteForm(Form, "TTestForm"); }, Message);
  }
}

}  // namespace
