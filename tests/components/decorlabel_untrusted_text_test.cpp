// Text from outside in a TDecorLabel: literal markers and LiteralCaption draw any text exactly
// as written, ParametersAsText keeps parameter values from becoming tags or links, a
// program's own Hint wins over the ellipsis hint, and <BIG> stops where fonts stop drawing.

#include <DecorLabel/components/CaptionText.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/text/Font.h>

#include <map>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

class UntrustedTextTest : public DecorLabelTest {
 protected:
  UntrustedTextTest() {
    Label.SetColor(clWhite);
    Label.Font().SetColor(clBlack);
  }

  // What the label's canvas draws for Text as one plain string (no tags, "&" as written),
  // at Left: where a formatted caption's line starts (one pixel in) or a plain one's (0).
  TBitmap PlainDrawing(const std::string& Text, int Left = 1) {
    TBitmap Image;
    Render(Image, Label.Width(), Label.Height(), [&](TCanvas& C) {
      C.Font().Assign(Label.Font());
      TRect R{Left, 0, Label.Width(), Label.Height()};
      DrawText(C, Text, static_cast<int>(Text.size()), R, DT_NOPREFIX);
    });
    return Image;
  }
};

// Whatever the text holds (tags, markers, parameters, entities, "&"), LiteralCaption makes a
// caption that draws those very characters, has no link and reads back as the text.
TEST_F(UntrustedTextTest, LiteralCaptionDrawsExactlyItsText) {
  const std::vector<std::string> Texts = {
      "<B>not bold</B>",
      "<A HREF=file:/etc/passwd>Bob</A>",
      "<<B>>",
      "&lt; stays &lt;",
      "Tom & Jerry",
      "a <VAR>p1</VAR> b <TAB> c <BR> d",
      "<LT> and <GT> and <AMP>",
      "x > y < z",
      "<COLOR=Red>red?",
      "plain text",
  };
  Label.SetWordWrap(false);
  for (const std::string& Text : Texts) {
    Place(0, 0, 400, LineHeight() + 2, LiteralCaption(Text));
    const TBitmap Image = RenderControl(Label);
    ASSERT_FALSE(FindInk(Image).Empty()) << Text;
    // Text without a character to escape stays a caption without tags, drawn plain.
    EXPECT_EQ(DifferingPixels(Image, PlainDrawing(Text, LiteralCaption(Text) == Text ? 0 : 1)), 0)
        << Text;
    EXPECT_EQ(Label.AnchorCount(), 0) << Text;
    EXPECT_EQ(Label.AccessibleText(), Text);
  }
  // The markers are read in any letter case; a bare "<LT" is text.
  Place(0, 0, 400, LineHeight() + 2, "<lt>B<Gt> <amp> <LT");
  EXPECT_EQ(DifferingPixels(RenderControl(Label), PlainDrawing("<B> & <LT")), 0);
}

TEST_F(UntrustedTextTest, LiteralCaptionEscapesOnlyWhatTheTagLanguageReads) {
  EXPECT_EQ(LiteralCaption("a<b>&c\r\n\td"), "a<LT>b<GT><AMP>c\r\n\td");
  EXPECT_EQ(LiteralCaption(""), "");
  EXPECT_EQ(LiteralCaption("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

// A literal character is a run like any other: it wraps with its word's neighbours, is part
// of a link's text, and takes the link's style.
TEST_F(UntrustedTextTest, LiteralMarkersInsideLinksAndArguments) {
  Place(0, 0, 400, LineHeight() + 2, "<A HREF=https://x/?a=1&b=<LT>2<GT>>a<LT>b</A>");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  EXPECT_EQ(Label.Anchor(0).Value, "https://x/?a=1&b=<2>");
  EXPECT_EQ(Label.Anchor(0).Text, "a<b");
  EXPECT_EQ(Label.Anchor(0).Bounds.Width(), TextWidthIn("a<b", {fsUnderline}));
}

class ParametersTest : public UntrustedTextTest {
 protected:
  ParametersTest() {
    Label.OnGetParameter = [this](TObject*, std::string& Value) {
      ++Asked;
      Value = Values.at(Value);
    };
  }
  std::map<std::string, std::string> Values;
  int Asked = 0;
};

TEST_F(ParametersTest, ValuesKeepTheirTagsUnlessParametersAsText) {
  EXPECT_FALSE(Label.ParametersAsText());  // values keep their tags by default
  const std::string Hostile = "<A HREF=file:/etc/passwd>Bob</A>";
  Values["who"] = Hostile;
  Place(0, 0, 400, LineHeight() + 2, "Hello <VAR>who</VAR>!");
  RenderControl(Label);
  EXPECT_EQ(Label.AnchorCount(), 1) << "a value's tags are tags while the switch is off";

  Label.SetParametersAsText(true);
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(Label.AnchorCount(), 0);
  EXPECT_FALSE(Label.TabStop());
  EXPECT_EQ(Label.AccessibleText(), "Hello " + Hostile + "!");
  EXPECT_EQ(DifferingPixels(Image, PlainDrawing("Hello " + Hostile + "!")), 0);
}

TEST_F(ParametersTest, LiteralValuesOfEveryShape) {
  struct Case {
    const char* Name;
    std::string Caption;
    std::string Value;
    std::string Shown;  // the accessible text: what is drawn
    int Asked;
  };
  const std::vector<Case> Cases = {
      {"markers of the caption language", "[<VAR>v</VAR>]", "<VAR>v</VAR><TAB><BR>",
       "[<VAR>v</VAR><TAB><BR>]", 1},
      {"an ampersand", "<B>x</B> <VAR>v</VAR>", "Tom & Jerry", "x Tom & Jerry", 1},
      {"the end of a tag the caption began", "<<VAR>v</VAR>", "B>bold?", "<B>bold?", 1},
      {"literal markers as text", "<VAR>v</VAR>", "<LT>", "<LT>", 1},
  };
  Label.SetParametersAsText(true);
  for (const Case& C : Cases) {
    Values["v"] = C.Value;
    Asked = 0;
    Place(0, 0, 400, LineHeight() + 2, C.Caption);
    RenderControl(Label);
    EXPECT_EQ(Label.AccessibleText(), C.Shown) << C.Name;
    EXPECT_EQ(Label.AnchorCount(), 0) << C.Name;
    EXPECT_GE(Asked, C.Asked) << C.Name;
  }
  // Inside a tag's argument a value is that argument, whole: it cannot end the tag early,
  // nor break it with a line break (each line break is a blank).
  struct TArgument {
    std::string Value;
    std::string Target;
  };
  const std::vector<TArgument> Arguments = {
      {"https://x/?q=a>b", "https://x/?q=a>b"},
      {"a\rb", "a b"},
      {"a\nb", "a b"},
      {"a\r\nb", "a b"},
      {"a\n\rb", "a b"},
      {"a\r\rb<BR>c", "a  b<BR>c"},
  };
  for (const TArgument& A : Arguments) {
    Values["v"] = A.Value;
    Place(0, 0, 400, 100, "<A HREF=<VAR>v</VAR>>go</A> after");
    RenderControl(Label);
    ASSERT_EQ(Label.AnchorCount(), 1) << A.Target;
    EXPECT_EQ(Label.Anchor(0).Name, "HREF") << A.Target;
    EXPECT_EQ(Label.Anchor(0).Value, A.Target);
    EXPECT_EQ(Label.Anchor(0).Text, "go") << A.Target;
    EXPECT_EQ(Label.AccessibleText(), "go after") << A.Target;
  }
  // In the text, a value's line breaks are blanks too: the caption stays one line.
  Values["v"] = "one\r\ntwo\rthree";
  Place(0, 0, 400, 100, "[<VAR>v</VAR>]");
  RenderControl(Label);
  EXPECT_EQ(Label.AccessibleText(), "[one two three]");
}

// A Hint the program sets while the formatted ellipsis shows its own is never replaced by the
// caption's text, nor cleared when the ellipsis is turned off.
TEST_F(UntrustedTextTest, TheProgramsOwnHintWinsOverTheEllipsisHint) {
  Label.SetWordWrap(true);
  Label.SetFormattedEllipsis(true);
  Place(0, 0, 200, LineHeight() + 1, "one\r<B>two</B>");
  RenderControl(Label);
  EXPECT_EQ(Label.Hint(), "one\ntwo");
  Label.SetHint("mine");
  RenderControl(Label);
  EXPECT_EQ(Label.Hint(), "mine");
  Label.SetFormattedEllipsis(false);
  EXPECT_EQ(Label.Hint(), "mine");
  // Cleared by the program, the ellipsis hint comes back while text is hidden.
  Label.SetFormattedEllipsis(true);
  Label.SetHint("");
  RenderControl(Label);
  EXPECT_EQ(Label.Hint(), "one\ntwo");
}

// Repeated <BIG> stops growing at the largest size the font engine draws: no overflowed
// metrics, no missing-glyph boxes.
TEST_F(UntrustedTextTest, BigStopsAtTheLargestDrawableSize) {
  auto Repeated = [](const std::string& Tag, int Times) {
    std::string S;
    for (int I = 0; I < Times; ++I) S += Tag;
    return S;
  };
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetHeight(-MaxFontPixelSize);
  const int Largest = Label.Canvas().TextHeight("x");
  ASSERT_GT(Largest, MaxFontPixelSize);
  Label.SetWordWrap(false);
  for (int Times : {4000, 25000}) {
    Place(0, 0, 300, 34, Repeated("<BIG>", Times) + "x");
    EXPECT_EQ(Measure().Height(), Largest + 2) << Times;
    // The top of a huge "x" is blank: a missing-glyph box would show its frame there.
    EXPECT_TRUE(FindInk(RenderControl(Label)).Empty()) << Times;
  }
}

// Repeated <SMALL> stops at the smallest size (1 point or just above, two points a step): text
// never grows again as a cell height or falls back to the default size.
TEST_F(UntrustedTextTest, SmallStopsAtTheSmallestSize) {
  ASSERT_EQ(Label.Font().Size(), 8);
  Label.Canvas().SetFont(Label.Font());
  Label.Canvas().Font().SetSize(2);
  const int Smallest = Label.Canvas().TextHeight("x");
  Label.Canvas().Font().SetSize(4);
  ASSERT_LT(Smallest, Label.Canvas().TextHeight("x"));
  Label.SetWordWrap(false);
  for (int Times : {3, 4, 5, 8000, 25000}) {
    std::string Caption;
    for (int I = 0; I < Times; ++I) Caption += "<SMALL>";
    Place(0, 0, 300, 34, Caption + "x");
    EXPECT_EQ(Measure().Height(), Smallest + 2) << Times;
  }
}

}  // namespace
}  // namespace decor::test
