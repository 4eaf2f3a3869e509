// Caption diagnostics: what CheckCaption finds in captions as written, and the warnings the
// form-description reader gives for the captions of TDecorLabel components.

#include <DecorLabel/components/CaptionDiagnostics.h>
#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <gtest/gtest.h>

#include "support/samples.h"

#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

// Each problem as "LINE:COLUMN: message".
std::vector<std::string> Problems(const std::string& Caption) {
  // Keeps the order in which CheckCaption returns the problems, so the comparisons below test that
  // order too.
  std::vector<std::string> Result;
  for (const TCaptionProblem& P : CheckCaption(Caption))
    Result.push_back(std::to_string(P.Line) + ":" + std::to_string(P.Column) + ": " + P.Message);
  return Result;
}

// Guards against false alarms. Tag names match in either case, closing tags may cross, and
// comparisons such as "a<b and c>d" stay unreported. BIG and SMALL act as one pair here: either
// closing tag ends either one, and a second BIG inside an open one needs no closing tag of its
// own. A colour may stay open to the end of the caption.
TEST(CaptionDiagnosticsTest, CaptionsThatDrawAsWrittenHaveNoProblem) {
  const std::vector<std::string> Good = {
      "",
      "plain text",
      "a < b > c",
      "a<b and c>d",
      "x<3 and y>2",
      "<B>bold</B> <i>italic</I> <U>underlined</u>",
      "<B><U>Bold Underline</B></U>",
      "<B>opened on one line\r\nclosed on the next</B>",
      "<BIG><BIG>bigger</BIG> <SMALL>smaller</BIG>",
      "<COLOR=Red>a colour set and left <Color=blue>for another <COLOR=yellow>to the end",
      "<COLOR=#FF00aa>hex</COLOR> <COLOR=Maroon>name</COLOR> <color=btnface>system</color>",
      "<A HREF=https://example.com/>web</A> <a name=detail>named</a> <A Href = x >spaced</A>",
      // A value runs to the ">": a query's "=" is part of it, quotes may surround it.
      "<A HREF=https://x/?a=b&c=d>query</A> <A HREF=\"https://x/?a=1\">quoted</A>",
      "x <i and y> z",
      "<VAR>p1</VAR> <var>a name with <B> inside</Var>",
      "<TAB>tab<BR>break<tab><br>",
  };
  // Compared with an empty list rather than by its size, so that a failure prints the problems
  // found, followed by the caption.
  for (const std::string& Caption : Good) EXPECT_EQ(Problems(Caption), std::vector<std::string>()) << Caption;
}

// The samples shared with other tests serve as larger captions here; a sample changed so that it
// has a mistake fails this test.
TEST(CaptionDiagnosticsTest, SampleCaptionsHaveNoProblem) {
  for (const auto* Lines : {&samples::Anchors, &samples::Formats, &samples::Info}) {
    std::string Caption;
    // Every line, the last one too, ends in CR LF, so a tag opened in one line may be closed in a
    // later one, as the whole list is checked as one caption.
    for (const std::string& Line : *Lines) Caption += Line + "\r\n";
    EXPECT_EQ(Problems(Caption), std::vector<std::string>()) << Caption;
  }
  EXPECT_EQ(Problems(samples::EndEllipsis), std::vector<std::string>());
  EXPECT_EQ(Problems(samples::Path), std::vector<std::string>());
}

// Lines and columns count from 1, and a problem stands at the "<" of its tag. In
// "<BIG>a</BIG></SMALL>" the first tag takes columns 1 to 5, the letter 6 and "</BIG>" 7 to 12, so
// "</SMALL>" is reported at 13.
TEST(CaptionDiagnosticsTest, EachMistakeIsNamedAtItsLineAndColumn) {
  struct Case {
    const char* Caption;
    std::vector<std::string> Expected;
  };
  // Messages quote the tag as written, with its case and spaces. Where several problems are
  // expected they stand in order of position: in "<i>a</I <U>b" the unclosed "<i>" at column 1
  // comes before the "</I" at column 5, although only the end of the caption shows that nothing
  // closes it.
  const std::vector<Case> Cases = {
      {"x<BOLD>y", {"1:2: unknown tag '<BOLD>' is drawn as text"}},
      {"</Bold >", {"1:1: unknown tag '</Bold >' is drawn as text"}},
      {"<br/>", {"1:1: unknown tag '<br/>' is drawn as text"}},
      {"<FONT color=red>x", {"1:1: unknown tag '<FONT color=red>' is drawn as text"}},
      {"<B>never", {"1:1: '<B>' is never closed"}},
      {"a\r\nb<i>c", {"2:2: '<i>' is never closed"}},
      {"<SMALL>a<BIG>b", {"1:1: '<SMALL>' is never closed"}},
      {"x</U>", {"1:2: '</U>' closes nothing"}},
      {"<BIG>a</BIG></SMALL>", {"1:13: '</SMALL>' closes nothing"}},
      {"</COLOR>", {"1:1: '</COLOR>' closes nothing"}},
      {"<COLOR=Reed>x", {"1:1: unknown colour name 'Reed'"}},
      {"<COLOR= Red>x", {"1:1: unknown colour name ' Red'"}},
      {"<COLOR=>x", {"1:1: unknown colour name ''"}},
      {"<COLOR=#FF00>x", {"1:1: colour '#FF00' needs six hexadecimal digits"}},
      {"<COLOR=#GG0000>x", {"1:1: colour '#GG0000' needs six hexadecimal digits"}},
      {"<COLOR=#FF00001>x", {"1:1: colour '#FF00001' needs six hexadecimal digits"}},
      {"<COLOR=Red", {"1:1: '<COLOR=' without '>'"}},
      {"<A HRF=x>y</A>", {"1:1: anchor '<A HRF=x>' has neither HREF= nor NAME="}},
      {"<ABOUT>y</A>", {"1:1: anchor '<ABOUT>' has neither HREF= nor NAME="}},
      {"<A>y</A>", {"1:1: anchor '<A>' has neither HREF= nor NAME="}},
      {"<A NAME=x>y", {"1:1: '<A NAME=x>' is never closed"}},
      {"<A NAME=x>y<A NAME=z>w</A>",
       {"1:12: link '<A NAME=z>' is nested in link '<A NAME=x>': links cannot be nested, the outer "
        "one is lost"}},
      // The outer link's "</A>" closes nothing, but that is the nesting noted once.
      {"<A NAME=x>y<A NAME=z>w</A>v</A>",
       {"1:12: link '<A NAME=z>' is nested in link '<A NAME=x>': links cannot be nested, the outer "
        "one is lost"}},
      {"<COLOR=clRed>x", {"1:1: unknown colour name 'clRed': write 'Red' without 'cl'"}},
      {"<COLOR=clReed>x", {"1:1: unknown colour name 'clReed'"}},
      {"text <B bold", {"1:6: '<B' without '>' is drawn as text"}},
      {"<i>a</I <U>b",
       {"1:1: '<i>' is never closed", "1:5: '</I' without '>' is drawn as text",
        "1:9: '<U>' is never closed"}},
      {"<SMALL", {"1:1: '<SMALL' without '>' is drawn as text"}},
      // Literal markers are text: what they spell is no tag.
      {"<LT>BOLD> <LT>A HREF=x<GT>", {}},
      {"<A HREF=a<GT>b>y</A> <A NAME=<LT>x>z</A>", {}},
      {"y</A>", {"1:2: '</A>' closes nothing"}},
      {"<A NAME=x", {"1:1: '<A' without '>'"}},
      {"<A HREF=x <B>y</B></A>",
       {"1:1: '<A HREF=x <B>' takes in the next tag: a '>' is missing before it",
        "1:15: '</B>' closes nothing"}},
      {"<VAR>p1", {"1:1: '<VAR>' without '</VAR>'"}},
      {"p1</var>", {"1:3: '</var>' without '<VAR>'"}},
      {"<B>x</I><BOLD>",
       {"1:1: '<B>' is never closed", "1:5: '</I>' closes nothing",
        "1:9: unknown tag '<BOLD>' is drawn as text"}},
      // Columns count bytes; a lone LF and a lone CR each end a line as CR LF does.
      {"\xC3\xA9<X>", {"1:3: unknown tag '<X>' is drawn as text"}},
      {"a\nb\rc\r\n<X>", {"4:1: unknown tag '<X>' is drawn as text"}},
  };
  // The whole list is compared, so a second report about the same mistake fails a case just as a
  // missing one does.
  for (const Case& C : Cases) EXPECT_EQ(Problems(C.Caption), C.Expected) << C.Caption;
}

// The offset counts bytes from 0 over the whole caption, both bytes of the line break included:
// "ab" takes 0 and 1, CR LF 2 and 3, "cd" 4 and 5, which puts "<X>" at 6. Line and column count
// from 1, hence 2 and 3.
TEST(CaptionDiagnosticsTest, ProblemsCarryTheirByteOffset) {
  const std::vector<TCaptionProblem> Found = CheckCaption("ab\r\ncd<X>");
  // An assertion that stops the test, because the lines after it read element 0.
  ASSERT_EQ(Found.size(), 1u);
  EXPECT_EQ(Found[0].Offset, 6u);
  EXPECT_EQ(Found[0].Line, 2);
  EXPECT_EQ(Found[0].Column, 3);
}

// Looks at the same checks from the side of the form reader, which has to turn a place in a
// caption into a place in the description file.
class CaptionWarningTest : public testing::Test {
 protected:
  // The descriptions name their components by class, so the classes must be registered before a
  // form is read. This runs before each test of the fixture, so registering has to bear
  // repetition.
  void SetUp() override { RegisterComponentClasses(); }

  // The warnings of reading Text, each as its text.
  std::vector<std::string> Warnings(const std::string& Text) {
    std::vector<std::string> Result;
    TFormReadOptions Options;
    // The callback holds Result by reference; that is enough, as Options and the reading both end
    // within this function.
    Options.OnWarning = [&](const TFormWarning& W) { Result.push_back(W.Text()); };
    TForm Form(nullptr);
    // The text comes from memory; "main.yaml" is just the name that the warnings begin with. The
    // handler table is empty because these descriptions bind no events.
    ReadForm(Form, "TMain", Text, "main.yaml", THandlerTable(), Options);
    return Result;
  }
};

TEST_F(CaptionWarningTest, CaptionProblemsAreWarningsAtTheirPlaceInTheFile) {
  // Each component writes its caption in another YAML style, since each style shifts the caption's
  // characters differently against the file's columns. The numbers at the right are the line
  // numbers that the expected warnings name.
  const std::string Text =
      "Main: TMain\n"                                      // 1
      "Controls:\n"                                        // 2
      "  - Plain: TDecorLabel\n"                           // 3
      "    Caption: a <BOLD> b\n"                          // 4
      "  - Quoted: TDecorLabel\n"                          // 5
      "    Caption: \"x: <COLOR=Reed>y\"\n"                 // 6
      "  - Escaped: TDecorLabel\n"                         // 7
      "    Caption: \"\\t<B>tab\"\n"                         // 8
      "  - Listed: TDecorLabel\n"                          // 9
      "    CaptionStrings:\n"                              // 10
      "      - <B>opened here\n"                           // 11
      "      - 'closed here</B> then <I>'\n"               // 12
      "      - \"</U>\"\n"                                 // 13
      "  - Folded: TDecorLabel\n"                          // 14
      "    Caption: >-\n"                                  // 15
      "      first <X> line\n"                             // 16
      "      second <X> line\n"                            // 17
      "  - Other: TLabel\n"                                // 18
      "    Caption: <BOLD> is no tag of a plain label\n";  // 19
  EXPECT_EQ(Warnings(Text), (std::vector<std::string>{
                                "main.yaml:4:16: unknown tag '<BOLD>' is drawn as text",
                                "main.yaml:6:18: unknown colour name 'Reed'",
                                "main.yaml:8:17: '<B>' is never closed",
                                "main.yaml:12:31: '<I>' is never closed",
                                "main.yaml:13:10: '</U>' closes nothing",
                                "main.yaml:16:13: unknown tag '<X>' is drawn as text",
                                "main.yaml:17:14: unknown tag '<X>' is drawn as text",
                            }));
}

// A warning only reports: reading goes on, and the tag it complains about stays in the caption.
TEST_F(CaptionWarningTest, WarningsLeaveTheCaptionAsWritten) {
  TFormReadOptions Options;
  int Count = 0;
  Options.OnWarning = [&](const TFormWarning&) { ++Count; };
  TForm Form(nullptr);
  ReadForm(Form, "TMain", "Main: TMain\nControls:\n  - L: TDecorLabel\n    Caption: <BOLD>x\n", "m.yaml",
           THandlerTable(), Options);
  EXPECT_EQ(Count, 1);
  // Compared in full, so that neither dropping nor correcting the unknown tag would go unnoticed.
  EXPECT_EQ(FindTyped<TLabel>(Form, "L")->Caption(), "<BOLD>x");
}

}  // namespace
