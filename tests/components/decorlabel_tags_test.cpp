// The tag interpreter of TDecorLabel: finding tags, styles, sizes, colours and anchors.

#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

class TagTest : public DecorLabelTest {
 protected:
  // Starts from the label's font, as every drawing does, with colour effects on or off (as a
  // drawing of an enabled or a disabled label leaves them).
  void Start(bool UseColors = true) {
    Label.SetEnabled(UseColors);
    Label.SetCaption("<B>x");
    Draw();
    ASSERT_EQ(UseColorsOf(Label), UseColors);
    Label.ClearAnchors();
    Label.Canvas().SetFont(Label.Font());
  }

  // Applies every tag at the head of Text in turn; returns what is left.
  std::string ApplyAll(std::string Text, bool NoRecord = false) {
    while (Label.FirstTagPos(Text) == 1) Label.ApplyTag(Text, NoRecord);
    return Text;
  }

  TFont& CanvasFont() { return Label.Canvas().Font(); }
};

TEST_F(TagTest, FirstTagPosFindsTheEarliestTagOfAnyKind) {
  struct Case {
    const char* Text;
    int Expected;
  };
  const std::vector<Case> Cases = {
      {"", 0},
      {"plain text", 0},
      {"a < b > c", 0},
      {"<Q>unknown<VAR>", 0},
      {"<b>", 1},
      {"ab</U>cd<B>", 3},
      {"x<COLOR=Red>y<I>", 2},
      {"xy<color=", 3},
      {"xyz<a", 4},
      {"x<Abc>", 2},
      {"x</a>", 2},
      {"x<BIG><SMALL>", 2},
      {"x</SMALL></BIG></COLOR>", 2},
      {"<<B>", 2},
      {"\xC3\xA4<i>", 3},
  };
  for (const Case& C : Cases) EXPECT_EQ(Label.FirstTagPos(C.Text), C.Expected) << C.Text;
}

TEST_F(TagTest, ApplyTagRemovesTheLeadingTagOnly) {
  Start();
  struct Case {
    const char* Text;
    const char* Rest;
  };
  const std::vector<Case> Cases = {
      {"<B>rest", "rest"},
      {"</b>rest", "rest"},
      {"<BIG>rest", "rest"},
      {"<COLOR=Red>rest", "rest"},
      {"<A HREF=x>rest</A>", "rest</A>"},
      {"</A>rest", "rest"},
      // Not at the head, or no tag: nothing happens.
      {"rest<B>", "rest<B>"},
      {"<Q>rest", "<Q>rest"},
      {"", ""},
      // Without ">" only the prefix goes and the rest is plain text.
      {"<COLOR=Red", "Red"},
      {"<A href=x y", " href=x y"},
      // The first ">" closes the tag, even a later tag's.
      {"<COLOR=Red<B>x", "x"},
  };
  for (const Case& C : Cases) {
    std::string Text = C.Text;
    Label.ApplyTag(Text, false);
    EXPECT_EQ(Text, C.Rest) << C.Text;
  }
}

TEST_F(TagTest, StyleAndSizeTagsAreNotCounted) {
  struct Case {
    const char* Tags;
    TFontStyles Style;
    int SizeChange;
  };
  const std::vector<Case> Cases = {
      {"<B><U>", {fsBold, fsUnderline}, 0},
      {"<B><U></B>", {fsUnderline}, 0},
      {"<B><U></B></U>", {}, 0},
      {"<b><B></B>", {}, 0},
      {"<I>", {fsItalic}, 0},
      {"<I></I><i>", {fsItalic}, 0},
      {"<BIG>", {}, 2},
      {"<BIG><BIG>", {}, 4},
      {"<BIG><BIG></BIG>", {}, 0},
      {"<SMALL><SMALL><SMALL>", {}, -6},
      // The smallest size is 1 point: from 8, a <SMALL> that would reach 0 changes nothing.
      {"<SMALL><SMALL><SMALL><SMALL><SMALL>", {}, -6},
      {"<SMALL><BIG><BIG>", {}, 2},
      {"<SMALL><SMALL></SMALL>", {}, 0},
      {"<SMALL></BIG>", {}, 0},
  };
  for (const Case& C : Cases) {
    Start();
    EXPECT_EQ(ApplyAll(C.Tags), "") << C.Tags;
    EXPECT_EQ(CanvasFont().Style(), C.Style) << C.Tags;
    EXPECT_EQ(CanvasFont().Size(), Label.Font().Size() + C.SizeChange) << C.Tags;
    EXPECT_EQ(Label.Font().Style(), TFontStyles{}) << "the label font changed: " << C.Tags;
  }
  // The end tags return to the label font exactly.
  Start();
  ApplyAll("<BIG><SMALL><SMALL></SMALL>");
  EXPECT_EQ(CanvasFont().Height(), Label.Font().Height());
}

TEST_F(TagTest, ColourTagsByNameAndByHexadecimalValue) {
  const TColor LabelColour = clNavy;
  Label.Font().SetColor(LabelColour);
  struct Case {
    const char* Tags;
    TColor Expected;
  };
  const std::vector<Case> Cases = {
      {"<COLOR=Maroon>", clMaroon},
      {"<Color=Red>", clRed},
      {"<COLOR=Yellow>", clYellow},
      {"<Color=Black>", clBlack},
      {"<color=btnface>", clBtnFace},
      {"<COLOR=#FF0000>", clRed},
      {"<COLOR=#00ff00>", clLime},
      {"<COLOR=#FF>", clBlue},
      {"<COLOR=#FF0000AB>", clRed},
      {"<COLOR=#XYZ>", clBlack},
      {"<COLOR=#>", clBlack},
      {"<COLOR=Nonsense>", LabelColour},
      {"<COLOR= Red>", LabelColour},
      {"<COLOR=>", LabelColour},
      {"<COLOR=Red", LabelColour},
      {"<COLOR=Maroon><COLOR=Yellow></COLOR>", LabelColour},
      {"<COLOR=Red></COLOR><COLOR=Green>", clGreen},
  };
  for (const Case& C : Cases) {
    Start();
    std::string Text = C.Tags;
    while (!Text.empty() && Label.FirstTagPos(Text) == 1) Label.ApplyTag(Text, false);
    EXPECT_EQ(CanvasFont().Color(), C.Expected) << C.Tags;
  }
}

TEST_F(TagTest, HexToColorSwapsRedAndBlue) {
  struct Case {
    const char* Digits;
    TColor Expected;
  };
  const std::vector<Case> Cases = {
      {"FF0000", clRed}, {"00FF00", clLime},   {"0000FF", clBlue},
      {"FF", clBlue},    {"800000", clMaroon}, {"a6caf0", clSkyBlue},
      {"", clBlack},     {"GG", clBlack},      {"12 34", clBlack},
  };
  for (const Case& C : Cases) EXPECT_EQ(HexToColor(C.Digits), C.Expected) << C.Digits;
}

TEST_F(TagTest, WithoutColoursOnlyTheUnderlineOfAnAnchorShows) {
  Start(false);
  Label.Canvas().Font().SetColor(clGray);
  ApplyAll("<COLOR=Red><A x=y>");
  EXPECT_EQ(CanvasFont().Color(), clGray);
  EXPECT_TRUE(CanvasFont().Style().Contains(fsUnderline));
  ApplyAll("</A></COLOR>");
  EXPECT_EQ(CanvasFont().Color(), clGray);
  EXPECT_EQ(CanvasFont().Style(), TFontStyles{});
}

TEST_F(TagTest, AnchorArgumentsGiveNameAndValue) {
  struct Case {
    const char* Tag;
    const char* Name;
    const char* Value;
  };
  const std::vector<Case> Cases = {
      {"<A Name=detail>", "NAME", "detail"},
      {"<A HREF=file:test.txt>", "HREF", "file:test.txt"},
      {"<a href = Mixed.Case >", "HREF", "Mixed.Case"},
      {"<A>", "", ""},
      // The value is everything behind the first "=": a query keeps its own "=".
      {"<A HREF=http://x.org/?a=b&c=d>", "HREF", "http://x.org/?a=b&c=d"},
      {"<Abc=d>", "BC", "d"},
      {"<A name='q'>", "NAME", "'q'"},
      {"<A NAME>", "NAME", ""},
      // One pair of double quotes around the value goes; quotes inside or unpaired stay.
      {"<A HREF=\"https://a.b/?x=1\">", "HREF", "https://a.b/?x=1"},
      {"<A HREF= \"q\" >", "HREF", "q"},
      {"<A HREF=\"\"x\"\">", "HREF", "\"x\""},
      {"<A HREF=\"\">", "HREF", ""},
      {"<A NAME=\"\">", "NAME", ""},
      {"<A NAME=\"\"\">", "NAME", "\""},
      {"<A HREF=\"x>", "HREF", "\"x"},
      {"<A HREF=a\"b\">", "HREF", "a\"b\""},
      // Literal markers in the argument draw their characters, and do not end it.
      {"<A HREF=x<GT>y<LT>z>", "HREF", "x>y<z"},
  };
  for (const Case& C : Cases) {
    Start();
    std::string Text = std::string(C.Tag) + "link</A>";
    Label.ApplyTag(Text, false);
    EXPECT_EQ(Text, "link</A>") << C.Tag;
    ASSERT_TRUE(InAnchorOf(Label)) << C.Tag;
    EXPECT_EQ(AnchorTagOf(Label), C.Tag);
    ASSERT_NE(CurAnchorOf(Label), nullptr);
    EXPECT_EQ(CurAnchorOf(Label)->Name, C.Name) << C.Tag;
    EXPECT_EQ(CurAnchorOf(Label)->Value, C.Value) << C.Tag;
    EXPECT_EQ(RecordCount(), 0) << "recorded before its end: " << C.Tag;
    Text = "</A>";
    Label.ApplyTag(Text, false);
    // Nothing was drawn between start and end: an empty link is no record.
    EXPECT_EQ(RecordCount(), 0) << C.Tag;
    EXPECT_EQ(CurAnchorOf(Label), nullptr) << C.Tag;
    EXPECT_FALSE(InAnchorOf(Label));
  }
}

TEST_F(TagTest, AnchorChangesTheFontUntilItsEnd) {
  Start();
  Label.Canvas().Font().SetStyle({fsItalic});
  TFont Before;
  Before.Assign(CanvasFont());
  ApplyAll("<A x=y><B><BIG><COLOR=Red>");
  EXPECT_EQ(CanvasFont().Style(), (TFontStyles{fsItalic, fsUnderline, fsBold}));
  ApplyAll("</A>");
  EXPECT_TRUE(CanvasFont() == Before) << "the anchor end restores every attribute";
  EXPECT_EQ(AnchorTagOf(Label), "");
}

TEST_F(TagTest, LinkColourIsPlainWhileNoAnchorIsHot) {
  // No anchor is hot on a new label: the first anchor gets the plain link colour.
  Start();
  ApplyAll("<A x=1>");
  EXPECT_EQ(CanvasFont().Color(), clHighlight);
}

TEST_F(TagTest, MeasuringPassOpensNoRecord) {
  Start();
  std::string Text = "<A HREF=x>link";
  Label.ApplyTag(Text, true);
  EXPECT_EQ(Text, "link");
  EXPECT_EQ(AnchorTagOf(Label), "<A HREF=x>");
  EXPECT_TRUE(CanvasFont().Style().Contains(fsUnderline));
  EXPECT_EQ(CanvasFont().Color(), clHighlight);
  EXPECT_FALSE(InAnchorOf(Label));
  EXPECT_EQ(CurAnchorOf(Label), nullptr);
  Text = "</A>";
  Label.ApplyTag(Text, true);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(AnchorTagOf(Label), "");
  EXPECT_FALSE(CanvasFont().Style().Contains(fsUnderline));
}

TEST_F(TagTest, SecondAnchorStartReplacesTheFirst) {
  Start();
  ApplyAll("<A x=1><B><A y=2><I>");
  EXPECT_EQ(CurAnchorOf(Label)->Name, "Y");
  ApplyAll("</A>");
  EXPECT_EQ(RecordCount(), 0) << "nothing was drawn in it";
  // As it was at the later start: bold and underlined by the first anchor, not italic.
  EXPECT_EQ(CanvasFont().Style(), (TFontStyles{fsBold, fsUnderline}));
}

TEST_F(TagTest, AnchorEndWithoutStartOnlyEmptiesTheTag) {
  Start();
  Label.Canvas().Font().SetStyle({fsBold});
  ApplyAll("</A>");
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_FALSE(InAnchorOf(Label));
  EXPECT_EQ(CanvasFont().Style(), TFontStyles{fsBold});
}

TEST_F(TagTest, AnchorWithoutClosingBracketStaysOpen) {
  Start();
  std::string Text = "<A href=x";
  Label.ApplyTag(Text, false);
  EXPECT_EQ(Text, " href=x");
  EXPECT_EQ(AnchorTagOf(Label), "");
  ASSERT_TRUE(InAnchorOf(Label));
  EXPECT_EQ(CurAnchorOf(Label)->Name, "");
  EXPECT_EQ(CurAnchorOf(Label)->Value, "");
  Label.ClearAnchors();
  EXPECT_FALSE(InAnchorOf(Label));
  EXPECT_EQ(CurAnchorOf(Label), nullptr);
}

}  // namespace
}  // namespace decor::test
