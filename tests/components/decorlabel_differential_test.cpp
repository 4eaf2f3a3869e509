// The label's drawing against the straightforward one (decorlabel_reference.h) over many
// generated captions, widths and settings: the same prepared text, measured sizes, automatic
// size, anchor records with their rectangles, and pixels, also with a hot anchor.

#include <DecorLabel/platform/Testing.h>

#include <random>
#include <sstream>
#include <vector>

#include "decorlabel_reference.h"
#include "decorlabel_test_support.h"
#include "support/pixels.h"
#include "support/samples.h"

namespace decor::test {
namespace {

// The mix is meant to strain wrapping: runs of twenty or more letters that cannot fit a narrow
// label, words with punctuation inside, and characters of several bytes. "q\\r" is a backslash and
// an r as plain text, not a line end.
const std::vector<std::string> Words{
    "alpha", "be", "x", "Wide", "W", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xE2\x82\xACuro",
    "mmmmmmmmmmmmmmmmmmmm", "a-b", "path/to/file", "x.y", "a_b", "50$", "#1", "me@host", "a|b",
    "R&D", "fi", "ffl", "q\\r", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", "Ta", "VA",
    // Scripts written without blanks, which break between their characters.
    "日本語の文章です。", "「かな」と漢字", "中文的句子，没有空格", "한국어문장"};
// Entries are picked with equal chance, so repeating one raises its share: a single blank comes up
// three times in seven.
const std::vector<std::string> Gaps{" ", " ", " ", "  ", "\t", "-", "<TAB>"};
// Tags are drawn without regard to pairing, so closing tags without an opening one, unclosed tags,
// an unknown colour, an unknown tag and single angle brackets all occur.
const std::vector<std::string> Tags{
    "<B>", "</B>", "<i>", "</I>", "<U>", "</u>", "<BIG>", "</BIG>", "<SMALL>", "</SMALL>",
    "<A NAME=n1>", "<a href=http://x.org/?a=b>", "<A>", "</A>", "</A>", "<COLOR=Red>",
    "<color=#00FF00>", "<COLOR=Nope>", "</COLOR>", "<Q>", "<", ">"};
const std::vector<std::string> Breaks{"\r\n", "<BR>", "\r\n\r\n", "\n"};
// Rare, and at the end only: they swallow the rest of the caption into a tag argument.
const std::vector<std::string> OpenTags{"<A", "<COLOR="};

// The defaults matter to tests that set only a few fields; Generate assigns every field itself.
struct TSettings {
  std::string Caption;
  int Width = 100, Height = 100;
  bool WordWrap = true, Enabled = true, Text3D = false, Beveled = false, Transparent = false;
  TAlignment Alignment = taLeftJustify;
  TTextLayout Layout = tlTop;
  std::uint8_t InnerSpace = 0;
  int FontHeight = -11;
  TFontStyles Style;
  TEllipsisType Ellipsis = etNone;

  // Used as the trace of a failed comparison. Line ends and tabs are written as visible escapes to
  // keep the caption on one line, and InnerSpace is cast to int because a std::uint8_t would be
  // streamed as a character.
  std::string Describe() const {
    std::ostringstream S;
    std::string Shown;
    for (char C : Caption) Shown += C == '\r' ? "\\r" : C == '\n' ? "\\n" : C == '\t' ? "\\t" : std::string(1, C);
    S << "caption \"" << Shown << "\" " << Width << "x" << Height << " wrap " << WordWrap << " enabled "
      << Enabled << " 3D " << Text3D << " bevel " << Beveled << " align " << Alignment << " layout "
      << Layout << " inner " << int(InnerSpace) << " font " << FontHeight << " ellipsis " << Ellipsis;
    return S.str();
  }
};

// Every choice is drawn from the one generator passed in, so the seed and the order of the draws
// decide all cases. Adding or moving a draw changes each case after it, and another standard
// library may turn the same seed into other cases.
TSettings Generate(std::mt19937& Random) {
  auto Pick = [&](const std::vector<std::string>& From) {
    return From[std::uniform_int_distribution<std::size_t>(0, From.size() - 1)(Random)];
  };
  // Compares a number from 0 to 99 with Percent, so 0 never happens and 100 always does.
  auto Chance = [&](int Percent) { return std::uniform_int_distribution<int>(0, 99)(Random) < Percent; };
  auto Between = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
  TSettings S;
  const int Tokens = Between(0, 60);
  // One caption in five gets no tags from this list, so captions of mostly plain text are compared
  // as well.
  const int TagPercent = Chance(20) ? 0 : Between(5, 40);
  for (int I = 0; I < Tokens; ++I) {
    if (Chance(TagPercent)) S.Caption += Pick(Tags);
    S.Caption += Chance(85) ? Pick(Words) : Pick(Breaks);
    S.Caption += Pick(Gaps);
  }
  if (Chance(5)) S.Caption += Pick(OpenTags) + Pick(Words);
  S.Width = Between(8, 420);
  S.Height = Between(10, 300);
  S.WordWrap = Chance(75);
  S.Enabled = Chance(80);
  S.Text3D = Chance(20);
  S.Beveled = Chance(30);
  S.Transparent = Chance(10);
  // The casts rely on the alignment and layout values being numbered 0 to 2.
  S.Alignment = static_cast<TAlignment>(Between(0, 2));
  S.Layout = static_cast<TTextLayout>(Between(0, 2));
  S.InnerSpace = static_cast<std::uint8_t>(Between(0, 6));
  S.FontHeight = -Between(6, 24);
  if (Chance(20)) S.Style = S.Style + fsBold;
  if (Chance(20)) S.Style = S.Style + fsItalic;
  S.Ellipsis = static_cast<TEllipsisType>(Chance(80) ? 0 : Between(1, 2));
  return S;
}

// Automatic sizing is switched off first, because Compare leaves it on and the setters below could
// then change the bounds just given.
void Apply(TDecorLabel& L, const TSettings& S) {
  L.SetAutoSize(false);
  L.SetBounds(3, 4, S.Width, S.Height);
  L.SetWordWrap(S.WordWrap);
  L.SetEnabled(S.Enabled);
  L.SetShowText3D(S.Text3D);
  L.SetShowBeveled(S.Beveled);
  L.SetTransparent(S.Transparent);
  L.SetAlignment(S.Alignment);
  L.SetLayout(S.Layout);
  L.SetInnerSpace(S.InnerSpace);
  L.Font().SetHeight(S.FontHeight);
  L.Font().SetStyle(S.Style);
  L.SetEllipsisType(S.Ellipsis);
  L.SetCaption(S.Caption);
}

// In both text renderings: the reference measures and draws with the label's own mode.
class DifferentialTest : public ::testing::TestWithParam<TTextRendering> {
 protected:
  DifferentialTest() : Fast(*new TDecorLabel(&Form)), Reference(*new TReferenceLabel(&Form)) {
    SetTextRendering(GetParam());
    Form.SetBounds(0, 0, 900, 700);
    Fast.SetParent(&Form);
    Reference.SetParent(&Form);
  }

  // DoDrawText may change the rectangle it is given, and that result is compared. With DT_CALCRECT
  // in Flags the text is only measured; without it, it is drawn too.
  static TRect Measured(TDecorLabel& L, unsigned Flags) {
    TRect R = L.ClientRect();
    L.DoDrawText(R, Flags);
    return R;
  }

  // Left alignment adds no flag, since DT_LEFT is zero.
  static unsigned PaintFlags(const TDecorLabel& L) {
    unsigned Flags = DT_EXPANDTABS | (L.WordWrap() ? DT_WORDBREAK : 0);
    if (L.Alignment() == taRightJustify) Flags |= DT_RIGHT;
    if (L.Alignment() == taCenter) Flags |= DT_CENTER;
    return Flags;
  }

  // The counts are asserted first because the loop indexes both labels by the same number. The
  // assertion leaves only this helper, so the caller goes on with its other checks.
  void ExpectSameAnchors() {
    ASSERT_EQ(Fast.AnchorCount(), Reference.AnchorCount());
    for (int I = 0; I < Fast.AnchorCount(); ++I) {
      EXPECT_EQ(Fast.Anchor(I).Name, Reference.Anchor(I).Name) << "anchor " << I;
      EXPECT_EQ(Fast.Anchor(I).Value, Reference.Anchor(I).Value) << "anchor " << I;
      EXPECT_EQ(Fast.Anchor(I).Rect, Reference.Anchor(I).Rect) << "anchor " << I;
    }
    EXPECT_EQ(UseColorsOf(Fast), UseColorsOf(Reference));
  }

  void ExpectSamePixels() {
    const TBitmap A = RenderControl(Fast);
    const TBitmap B = RenderControl(Reference);
    ASSERT_EQ(A.Width(), B.Width());
    ASSERT_EQ(A.Height(), B.Height());
    EXPECT_EQ(test::DifferingPixels(A, B), 0);
  }

  // Both labels in the same settings give the same results in every observable way.
  void Compare(const TSettings& S) {
    SCOPED_TRACE(S.Describe());
    Apply(Fast, S);
    Apply(Reference, S);
    EXPECT_EQ(Fast.GetLabelText(), Reference.GetLabelText());
    // The first set of flags leaves the alignment out and the second includes it. For a
    // left-aligned label the two are equal.
    for (unsigned Flags : {DT_EXPANDTABS | DT_CALCRECT | (S.WordWrap ? DT_WORDBREAK : 0u),
                           PaintFlags(Fast) | DT_CALCRECT})
      EXPECT_EQ(Measured(Fast, Flags), Measured(Reference, Flags)) << "flags " << Flags;
    EXPECT_EQ(Measured(Fast, PaintFlags(Fast)), Measured(Reference, PaintFlags(Reference)));
    ExpectSameAnchors();
    ExpectSamePixels();
    if (Fast.AnchorCount() > 0) {
      // The first anchor turns hot: both repaint it in the hot colour.
      const TRect R = Fast.Anchor(0).Rect;
      // Rectangles up to two pixels wide or high are passed over, as they offer hardly any inside
      // for the mouse to hit.
      if (R.Right - R.Left > 2 && R.Bottom - R.Top > 2) {
        SimulateMouseMove(Fast, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
        SimulateMouseMove(Reference, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
        EXPECT_EQ(Fast.HotAnchor(), Reference.HotAnchor());
        ExpectSamePixels();
        ExpectSameAnchors();
        // Takes the mouse off both labels, so no hot anchor is carried into the next settings.
        SimulateMouseLeave(Fast);
        SimulateMouseLeave(Reference);
      }
    }
    // Comes last because it changes the size that the checks above depend on.
    Fast.SetAutoSize(true);
    Reference.SetAutoSize(true);
    EXPECT_EQ(Fast.BoundsRect(), Reference.BoundsRect());
  }

  // Must stay declared before the two references: members are initialised in this order, and both
  // labels are created with the address of Form.
  TForm Form{nullptr};
  TDecorLabel& Fast;
  TReferenceLabel& Reference;

 public:
  ~DifferentialTest() override { SetTextRendering(trClassic); }  // as the tests' main set it
};

TEST_P(DifferentialTest, GeneratedCaptionsAndSettings) {
  std::mt19937 Random(20261217);
  // Stops at the first case that fails, so the log shows one caption to look into instead of
  // hundreds.
  for (int I = 0; I < 400 && !HasFailure(); ++I) {
    SCOPED_TRACE("case " + std::to_string(I));
    Compare(Generate(Random));
  }
}

TEST_P(DifferentialTest, CaptionListChangedLineByLine) {
  // Lines taken over from the layout before the change must give what measuring them afresh
  // gives, whatever the font and anchor state that the lines before them leave.
  std::mt19937 Random(1217);
  // The cast gives both pointers one type, which the braced list needs.
  for (TDecorLabel* L : {&Fast, static_cast<TDecorLabel*>(&Reference)}) {
    L->SetBounds(3, 4, 240, 20);
    L->SetWordWrap(true);
    L->SetAutoSize(true);
  }
  // Checked after each single change, so a failure names the step that caused it.
  auto Same = [&](const std::string& Step) {
    SCOPED_TRACE(Step);
    EXPECT_EQ(Fast.BoundsRect(), Reference.BoundsRect());
    EXPECT_EQ(Measured(Fast, PaintFlags(Fast)), Measured(Reference, PaintFlags(Reference)));
    ExpectSameAnchors();
    ExpectSamePixels();
  };
  for (int I = 0; I < 40 && !HasFailure(); ++I) {
    // The cut at 120 counts bytes, so it can fall inside a tag or a character; both labels get the
    // same bytes. Line ends are erased to make the text one entry of the list, though a <BR> in it
    // still breaks the line.
    std::string Line = Generate(Random).Caption.substr(0, 120);
    std::erase(Line, '\r');
    std::erase(Line, '\n');
    Fast.CaptionStrings().Add(Line);
    Reference.CaptionStrings().Add(Line);
    Same("line " + std::to_string(I) + " added: " + Line);
  }
  for (int I = 0; I < 10 && !HasFailure(); ++I) {
    // The list cannot run empty here: it starts with 40 lines, and the rounds insert and delete in
    // turn, beginning with an insertion.
    const int Index = std::uniform_int_distribution<int>(0, Fast.CaptionStrings().Count() - 1)(Random);
    if (I % 2) {
      Fast.CaptionStrings().Delete(Index);
      Reference.CaptionStrings().Delete(Index);
      Same("line " + std::to_string(Index) + " deleted");
    } else {
      // Neither the bold tag nor the link is closed, so the new line changes the font and anchor
      // state that the lines below it start with.
      const std::string Line = "<B>changed " + std::to_string(I) + " <A NAME=c>link";
      Fast.CaptionStrings().Insert(Index, Line);
      Reference.CaptionStrings().Insert(Index, Line);
      Same("line inserted at " + std::to_string(Index));
    }
  }
}

TEST_P(DifferentialTest, DemoSamplesAndLongLines) {
  // The last two captions hold runs of 3000 and 2000 letters without a blank, far wider than any
  // width used here, once behind bold text and once within a link.
  const std::vector<std::string> Captions{samples::Anchors[0] + "\r\n" + samples::Anchors[1],
                                          samples::Formats[0] + "\r\n" + samples::Formats[1],
                                          samples::Info[1], "<B>x</B>" + std::string(3000, 'x'),
                                          "<A NAME=long>" + std::string(2000, 'y') + "</A>"};
  for (const std::string& Caption : Captions)
    for (int Width : {60, 200, 515})
      for (bool Wrap : {true, false}) {
        // Starts from the defaults each time; five captions, three widths and wrapping on or off
        // make 30 comparisons.
        TSettings S;
        S.Caption = Caption;
        S.Width = Width;
        S.Height = 200;
        S.WordWrap = Wrap;
        S.InnerSpace = 3;
        Compare(S);
      }
}

// Runs each test of the fixture once per rendering; the function supplies the readable ending of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Renderings, DifferentialTest, ::testing::Values(trClassic, trDesktop),
                         [](const ::testing::TestParamInfo<TTextRendering>& Info) {
                           return Info.param == trClassic ? "Classic" : "Desktop";
                         });

}  // namespace
}  // namespace decor::test
