// Caption preparation of TDecorLabel: parameters, markers, line ends, automatic hint.

#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Strings.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <vector>

#include "decorlabel_test_support.h"
#include "support/expect_raises.h"

namespace decor::test {
namespace {

using CaptionTest = DecorLabelTest;

// Joins the expected lines. It is a std::string rather than a bare literal, so "A" + CR + "B" is
// string concatenation; two literals joined by + would not compile.
const std::string CR = "\r";

// Replaces the whole list, so an empty vector empties it. The cases that test Caption alone rely
// on this, as a list with text in it wins over Caption.
void SetLines(TDecorLabel& Label, const std::vector<std::string>& Lines) {
  TStringList List;
  for (const std::string& Line : Lines) List.Add(Line);
  Label.SetCaptionStrings(List);
}

// No parameter handler is set here, so a complete pair of parameter markers disappears together
// with the name between them, while a marker without its partner stays as text.
TEST_F(CaptionTest, PreparesCaptionStringsAndCaption) {
  struct Case {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Caption;
    std::string Expected;
  };
  // Prepared lines end in a carriage return alone. In "a\r\nb\nc" both line feeds are dropped and
  // only the carriage return still parts lines, which leaves "a", CR, "bc". An empty line in front
  // of another line is filled with one blank, but nothing is added behind a break at the very end:
  // "a<BR>" gives "a" and CR.
  const std::vector<Case> Cases = {
      {"two lines", {"A", "B"}, "", "A" + CR + "B"},
      {"empty middle line holds a blank", {"A", "", "B"}, "", "A" + CR + " " + CR + "B"},
      {"trailing blanks of the list removed", {"A  ", "", " "}, "", "A"},
      {"blank lines fall back to Caption, untrimmed", {"", "  ", "\t"}, "cap  ", "cap  "},
      {"list wins over Caption", {"list"}, "cap", "list"},
      {"leading break gives a blank first line", {}, "<BR>x", " " + CR + "x"},
      {"three breaks give blank lines", {}, "a<BR><BR><BR>b", "a" + CR + " " + CR + " " + CR + "b"},
      {"break at the end stays", {}, "a<BR>", "a" + CR},
      {"markers in any case", {}, "a<tab>b<Br>c<bR>d<TaB>e", "a\tb" + CR + "c" + CR + "d\te"},
      {"line feeds removed", {}, "a\r\nb\nc", "a" + CR + "bc"},
      {"lone line feed ends no line", {}, "a\nb", "ab"},
      {"other tags stay", {}, "<B>x</B><Q>", "<B>x</B><Q>"},
      {"parameter without handler vanishes", {}, "p1: <VAR>p1</VAR>.", "p1: ."},
      {"unmatched start marker stays", {}, "<VAR>p1", "<VAR>p1"},
      {"unmatched end marker stays", {}, "p1</VAR>", "p1</VAR>"},
      {"markers of a parameter in any case", {}, "[<var>p</Var>]", "[]"},
  };
  for (const Case& C : Cases) {
    // Both sources are set in every round because all cases share one label; otherwise the lines
    // of the case before would hide this case's Caption.
    SetLines(Label, C.Lines);
    Label.SetCaption(C.Caption);
    EXPECT_EQ(Label.GetLabelText(), C.Expected) << C.Name;
  }
}

TEST_F(CaptionTest, FillsParametersThroughTheHandler) {
  Label.SetAutoSize(false);  // no measuring between the preparations asked for here
  std::vector<std::string> Names;
  // The handler gets the parameter's name in ParamStr and overwrites it with the value. The name
  // is recorded first, so Names holds what was asked for and in which order.
  Label.OnGetParameter = [&](TObject* Sender, std::string& ParamStr) {
    EXPECT_EQ(Sender, &Label);
    Names.push_back(ParamStr);
    // The name picks the reply. The prefix "as-is:" is six characters long and is cut off, so a
    // caption can spell out its own value: "as-is:R>" returns "R>". Other names come back in
    // brackets, which makes an empty name visible as "[]".
    if (ParamStr == "p1")
      ParamStr = "PARAM";
    else if (ParamStr == "br")
      ParamStr = "one<BR>two";
    else if (ParamStr == "markers")
      ParamStr = "<VAR>in</VAR>side";
    else if (ParamStr.starts_with("as-is:"))
      ParamStr.erase(0, 6);
    else
      ParamStr = "[" + ParamStr + "]";
  };
  struct Case {
    const char* Name;
    std::string Caption;
    std::string Expected;
    std::vector<std::string> Names;
  };
  // In "<VA<VAR>as-is:R></VAR>x</VAR>" the first parameter returns "R>", the text becomes
  // "<VAR>x</VAR>", and the new search from the start asks for "x". Complete markers inside a
  // single value are different: they are removed without asking, so "markers" is the only name
  // recorded in its case.
  const std::vector<Case> Cases = {
      {"sample line",
       "This is the last line and has parameter p1: <VAR>p1</VAR>.",
       "This is the last line and has parameter p1: PARAM.",
       {"p1"}},
      {"left to right", "<VAR>a</VAR>-<VAR>b</VAR>", "[a]-[b]", {"a", "b"}},
      {"name passed untrimmed", "<VAR> p1 </VAR>", "[ p1 ]", {" p1 "}},
      {"empty name", "x<VAR></VAR>y", "x[]y", {""}},
      {"break in a value splits the line", "<VAR>br</VAR>", "one" + CR + "two", {"br"}},
      {"markers removed from a value", "<VAR>markers</VAR>", "inside", {"markers"}},
      // The text is searched from its start after every parameter, as a value and the text
      // around it can spell a marker.
      {"marker spelt by the text before a value and the value", "<VA<VAR>as-is:R></VAR>x</VAR>",
       "[x]", {"as-is:R>", "x"}},
      {"marker spelt by a value and the text after it", "<VAR>as-is:<VA</VAR>R>y</VAR>", "[y]",
       {"as-is:<VA", "y"}},
      {"end marker spelt without a start marker stays text", "<VAR>as-is:a</V</VAR>AR>b</VAR>",
       "a</VAR>b</VAR>", {"as-is:a</V"}},
  };
  for (const Case& C : Cases) {
    // The handler only appends, so the names of the previous case must go before this caption is
    // prepared.
    Names.clear();
    Label.SetCaption(C.Caption);
    EXPECT_EQ(Label.GetLabelText(), C.Expected) << C.Name;
    EXPECT_EQ(Names, C.Names) << C.Name;
  }
}

TEST_F(CaptionTest, HandlerExceptionLeavesPreparation) {
  // With automatic sizing on, setting the caption could already prepare it for measuring and throw
  // outside the check below.
  Label.SetAutoSize(false);
  Label.OnGetParameter = [](TObject*, std::string& ParamStr) {
    throw EConvertError("No value for parameter " + ParamStr);
  };
  Label.SetCaption("<VAR>p1</VAR>");
  test::ExpectRaises<EConvertError>([&] { Label.GetLabelText(); }, "No value for parameter p1");
}

TEST_F(CaptionTest, DesignTimeShowsParameterNamesAndLeavesHint) {
  bool Called = false;
  Label.OnGetParameter = [&](TObject*, std::string&) { Called = true; };
  // Loading a label that has no hint turns the automatic hint on. The empty hint expected at the
  // end therefore shows the effect of design mode, not of a label that would never get one.
  Form.BeginLoading();
  Form.EndLoading();
  Label.SetDesigning(true);
  // At design time a name is shown in angle brackets without asking the handler. The name "B" thus
  // yields "<B>", the same characters as a bold tag.
  Label.SetCaption("p1: <VAR>p1</VAR>; <VAR>B</VAR>bold");
  EXPECT_EQ(Label.GetLabelText(), "p1: <p1>; <B>bold");
  EXPECT_FALSE(Called);
  EXPECT_EQ(Label.Hint(), "");
}

TEST_F(CaptionTest, HintFollowsCaptionOnlyForLabelsLoadedWithoutHint) {
  // Created at run time: the hint is never touched.
  Label.SetCaption("a<BR>b");
  // Called for its side effect, since preparing the text is what would update the hint.
  Label.GetLabelText();
  EXPECT_FALSE(AutoHintOf(Label));
  EXPECT_EQ(Label.Hint(), "");

  auto& Loaded = *new TDecorLabel(&Form);
  auto& LoadedWithHint = *new TDecorLabel(&Form);
  Form.BeginLoading();
  // The hint is set between the start and the end of loading, as a stored property would be, so it
  // is already there when loading ends.
  LoadedWithHint.SetHint("own hint");
  Form.EndLoading();
  EXPECT_TRUE(AutoHintOf(Loaded));
  EXPECT_FALSE(AutoHintOf(LoadedWithHint));

  std::string Value = "v1";
  Loaded.OnGetParameter = [&](TObject*, std::string& ParamStr) { ParamStr = Value; };
  Loaded.SetCaption("<B>x</B><VAR>p</VAR><BR>y");
  Loaded.GetLabelText();
  EXPECT_EQ(Loaded.Hint(), "<B>x</B>v1" + CR + "y");
  // The caption stays the same and only the handler's answer changes. The second preparation must
  // ask again and renew the hint, which keeps its tags but has the break turned into CR.
  Value = "v2";
  Loaded.GetLabelText();
  EXPECT_EQ(Loaded.Hint(), "<B>x</B>v2" + CR + "y");

  LoadedWithHint.SetCaption("text");
  LoadedWithHint.GetLabelText();
  EXPECT_EQ(LoadedWithHint.Hint(), "own hint");
}

// Parameters are asked for when a paint is prepared, before the canvas draws anything: no
// handler of the program runs while the caption is drawn, in any layout or drawing path.
TEST_F(CaptionTest, NoHandlerRunsWhileTheCaptionIsDrawn) {
  struct Case {
    const char* Name;
    std::string Caption;
    TTextLayout Layout;
  };
  std::vector<bool> DrawingWhenAsked;
  Label.OnGetParameter = [&](TObject*, std::string& Value) {
    // Takes one entry per request, noting whether the canvas was drawing at that moment.
    DrawingWhenAsked.push_back(Label.Canvas().Drawing());
    Value = "value";
  };
  Form.Show();
  for (const Case& C : std::vector<Case>{{"formatted", "<B>a</B> <VAR>p</VAR>", tlTop},
                                         {"formatted, centred vertically", "<B>a</B> <VAR>p</VAR>", tlCenter},
                                         {"plain", "a <VAR>p</VAR>", tlTop}}) {
    Place(0, 0, 200, 40, C.Caption);
    Label.SetLayout(C.Layout);
    // Placing the label and changing its layout may ask for parameters too; only requests made
    // during the rendering count.
    DrawingWhenAsked.clear();
    RenderControl(Label);
    // Without a single request the loop below would check nothing and the case would pass for no
    // reason.
    ASSERT_FALSE(DrawingWhenAsked.empty()) << C.Name;
    for (bool Drawing : DrawingWhenAsked) EXPECT_FALSE(Drawing) << C.Name;
  }
}

}  // namespace
}  // namespace decor::test
