// The formatted label's tooltip: where the mouse rests on an HREF link, the link's target,
// unless the program set a Hint of its own.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/forms/Form.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace decor::test {
namespace {

using namespace decor::platform;

// The label with its tooltip at a point open to the tests: a tooltip request over a control
// comes at one place only.
class THintLabel : public TDecorLabel {
 public:
  using TDecorLabel::HintAt;
  using TDecorLabel::TDecorLabel;
};

// How a label is set up: its caption, the program's Hint, a caption cut by FormattedEllipsis
// (the label then sets the whole caption as its hint), a label read from a form description
// (which copies its caption into an empty Hint).
struct TSetup {
  std::string Caption;
  std::string Hint{};
  bool Cut = false;
  bool Loaded = false;
};

class DecorLabelHintTest : public ::testing::Test {
 protected:
  // A label as Setup says, placed away from the form's corner (so that the label's own
  // coordinates differ from the form's) and drawn.
  THintLabel& Make(const TSetup& Setup) {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(0, 0, 400, 200);
    auto& Label = *new THintLabel(Form.get());
    Label.SetParent(Form.get());
    Label.SetAutoSize(false);
    // Too narrow for a cut caption, which also keeps to one line.
    Label.SetBounds(30, 20, Setup.Cut ? 120 : 360, 60);
    if (Setup.Loaded) {
      Form->BeginLoading();
      Form->EndLoading();
    }
    Label.SetHint(Setup.Hint);
    Label.SetShowHint(true);
    Label.SetFormattedEllipsis(Setup.Cut);
    Label.SetCaption(Setup.Caption);
    Form->Show();
    RenderControl(Label);
    return Label;
  }

  std::unique_ptr<TForm> Form;
};

TPoint CentreOf(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// Each label shows plain text, then a link: the mouse rests on the text, then on the link.
TEST_F(DecorLabelHintTest, HrefLinkShowsItsTargetUnlessTheProgramSetAHint) {
  struct TCase {
    const char* Name;
    TSetup Setup;
    std::string OnText;
    std::string OnLink;
  };
  const std::string Tail = " and a tail that does not fit";
  const std::vector<TCase> Cases = {
      {"HREF link: its target as written", {"text <A HREF=http://a.example/p?q=1&r=<s>>site</A>"},
       "", "http://a.example/p?q=1&r=<s"},
      {"NAME link: no target", {"text <A NAME=part>site</A>"}, "", ""},
      {"program's Hint", {"text <A HREF=http://a.example>site</A>", "own"}, "own", "own"},
      {"program's Hint on a NAME link", {"text <A NAME=part>site</A>", "own"}, "own", "own"},
      {"program's Hint on a cut caption",
       {"text <A HREF=http://a.example>site</A>" + Tail, "own", true}, "own", "own"},
      {"cut caption's hint yields to the link",
       {"text <A HREF=http://a.example>site</A>" + Tail, "", true}, "text site" + Tail,
       "http://a.example"},
      {"loaded label's caption hint yields to the link",
       {"text <A HREF=http://a.example>site</A>", "", false, true},
       "text <A HREF=http://a.example>site</A>", "http://a.example"},
  };
  for (const TCase& C : Cases) {
    THintLabel& Label = Make(C.Setup);
    ASSERT_EQ(Label.AnchorCount(), 1) << C.Name;
    const TRect Link = Label.Anchor(0).Rect;
    // Halfway to the link lies its text's first word.
    EXPECT_EQ(Label.HintAt({Link.Left / 2, CentreOf(Link).Y}), C.OnText) << C.Name;
    EXPECT_EQ(Label.HintAt(CentreOf(Link)), C.OnLink) << C.Name;
  }
}

// The tooltip follows the mouse: each place it rests on gets its own text.
TEST_F(DecorLabelHintTest, TooltipFollowsTheMouseFromLinkToLink) {
  THintLabel& Label =
      Make({"<A HREF=http://one.example>first</A> text <A NAME=n>second</A> "
            "<A HREF=http://two.example>third</A>"});
  ASSERT_EQ(Label.AnchorCount(), 3);
  const TRect First = Label.Anchor(0).Rect;
  const TPoint OnText{(First.Right + Label.Anchor(1).Rect.Left) / 2, CentreOf(First).Y};
  struct TCase {
    const char* Name;
    TPoint At;
    std::string Shown;
  };
  const std::vector<TCase> Path = {
      {"first link", CentreOf(First), "http://one.example"},
      {"third link", CentreOf(Label.Anchor(2).Rect), "http://two.example"},
      {"text between links", OnText, ""},
      {"NAME link", CentreOf(Label.Anchor(1).Rect), ""},
      {"back on the first link", CentreOf(First), "http://one.example"},
      {"first link's edge", {First.Left, CentreOf(First).Y}, ""},
  };
  for (const TCase& C : Path) EXPECT_EQ(Label.HintAt(C.At), C.Shown) << C.Name;
}

TEST_F(DecorLabelHintTest, WrappedLinkShowsItsTargetOnEveryLine) {
  THintLabel& Label = Make({"<A HREF=http://wrap.example>a link that wraps</A>"});
  Label.SetWordWrap(true);
  Label.Canvas().SetFont(Label.Font());
  // Room for the first two words only (and the few pixels the label keeps at its edge).
  Label.SetWidth(Label.Canvas().TextWidth("a link that") + 4);
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 2);
  ASSERT_TRUE(Label.Anchor(1).Continued);
  for (int I = 0; I < 2; ++I)
    EXPECT_EQ(Label.HintAt(CentreOf(Label.Anchor(I).Rect)), "http://wrap.example") << "piece " << I;
}

// The label's hint of a cut caption yields to a link's target; a Hint the program sets
// afterwards does not.
TEST_F(DecorLabelHintTest, HintSetAfterTheCutShowsOnTheLinkToo) {
  THintLabel& Label =
      Make({"text <A HREF=http://a.example>site</A> and a tail that is cut", "", true});
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TPoint OnLink = CentreOf(Label.Anchor(0).Rect);
  ASSERT_EQ(Label.HintAt(OnLink), "http://a.example");
  Label.SetHint("own");
  EXPECT_EQ(Label.HintAt(OnLink), "own");
}

}  // namespace
}  // namespace decor::test
