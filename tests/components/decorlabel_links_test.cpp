// Links of TDecorLabel and TURLLabel for the keyboard, screen readers and the context menu,
// driven by real key, mouse and accessibility requests: Tab through the links and on, the
// focus frame on rendered pixels, Enter and Space as a click, the accessibility interface,
// and the link menu with the clipboard.

#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/expect_raises.h"

namespace decor::test {
namespace {

constexpr const char* ThreeLinks =
    "<A NAME=detail>details</A> plain <A HREF=https://example.org/x>web</A> and "
    "<A name=third>third link</A>";

// Every other pixel of a top edge Width wide, counted from its first one (a focus frame's
// dots keep their rhythm round the corner, so an odd width ends on a dot too).
int DotsAlong(int Width) { return (Width + 1) / 2; }

class LinksTest : public DecorLabelTest {
 protected:
  LinksTest() {
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Events.push_back("open " + Target);
      return true;
    });
    Form.SetName("Form");
    Label.SetName("Label");
    Label.Font().SetHeight(-20);
    Label.OnAnchorClick = [this](TObject* Sender, const std::string& Link) {
      EXPECT_EQ(Sender, &Label);
      Events.push_back("OnAnchorClick " + Link);
    };
    Label.OnClick = [this](TObject*) { Events.push_back("OnClick"); };
    Place(10, 10, 600, 60, ThreeLinks);
    First = AddEdit("First", 100);
    Second = AddEdit("Second", 130);
    Ok = new TButton(&Form);
    Ok->SetName("OK");
    Ok->SetParent(&Form);
    Ok->SetBounds(10, 160, 80, 25);
    Ok->SetDefault(true);
    Ok->OnClick = [this](TObject*) { Events.push_back("default button"); };
    Form.Show();
    ProcessEvents();
  }
  ~LinksTest() override { SetShellOpener(PreviousOpener); }

  TEdit* AddEdit(const std::string& Name, int Top) {
    auto* E = new TEdit(&Form);
    E->SetName(Name);
    E->SetParent(&Form);
    E->SetBounds(10, Top, 200, 24);
    return E;
  }

  // The name of the control with the focus, and the focused link when it is the label.
  std::string FocusAt() const {
    for (const TControl* C : {static_cast<const TControl*>(&Label), static_cast<const TControl*>(First),
                              static_cast<const TControl*>(Second), static_cast<const TControl*>(Ok)})
      if (C->Focused())
        return C == &Label ? "Label link " + std::to_string(Label.FocusedLink()) : C->Name();
    return "nothing";
  }

  // The top edge of the focus frame round anchor record Index: one pixel out from the
  // record's text, within the label.
  TRect FrameTop(int Index) const {
    TRect B = Label.Anchor(Index).Bounds;
    InflateRect(B, 1, 1);
    const int Top = std::max(B.Top, 0);
    return Rect(std::max(B.Left, 0), Top, std::min(B.Right, Label.Width()), Top + 1);
  }
  // Pixels of the label's font colour on the top edge of the frame round anchor record Index:
  // the focus frame's dots, as the link text itself is drawn in the link colour.
  int FrameDotsOn(const TBitmap& Image, int Index) const {
    return Image.CountPixels(FrameTop(Index), ColorToRGB(Label.Font().Color()));
  }
  int FrameDotsExpected(int Index) const { return DotsAlong(FrameTop(Index).Width()); }

  void MiddleOf(int Index, int& X, int& Y) const {
    const TRect& R = Label.Anchor(Index).Rect;
    X = (R.Left + R.Right) / 2;
    Y = (R.Top + R.Bottom) / 2;
  }

  TShellOpener PreviousOpener;
  std::vector<std::string> Events;
  TEdit* First = nullptr;
  TEdit* Second = nullptr;
  TButton* Ok = nullptr;  // the default button, last in the tab order
};

TEST_F(LinksTest, TabStopsOnlyAtALabelThatShowsLinks) {
  EXPECT_TRUE(Label.TabStop());
  Label.SetCaption("<B>no links</B> here");
  Label.Repaint();
  EXPECT_FALSE(Label.TabStop());
  Label.SetCaption(ThreeLinks);
  Label.Repaint();
  Label.SetTabStop(false);
  EXPECT_FALSE(Label.TabStop());
  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  EXPECT_EQ(FocusAt(), "First") << "a label with TabStop off was not skipped";
}

TEST_F(LinksTest, TabAndShiftTabMoveThroughTheLinksInDrawingOrderAndOn) {
  ASSERT_EQ(Label.AnchorCount(), 3);
  Ok->SetFocus();
  struct Step {
    bool Back;
    std::string Focus;
  };
  // The label comes first in the form (controls without a window of their own before the
  // windowed ones); from the last control Tab wraps around to it.
  const std::vector<Step> Steps = {
      {false, "Label link 0"}, {false, "Label link 1"}, {false, "Label link 2"}, {false, "First"},
      {true, "Label link 2"},  {true, "Label link 1"},  {true, "Label link 0"},  {true, "OK"},
  };
  for (std::size_t I = 0; I < Steps.size(); ++I) {
    SimulateKey(Form, vkTab, Steps[I].Back ? TShiftState{ssShift} : TShiftState{});
    EXPECT_EQ(FocusAt(), Steps[I].Focus) << "after step " << I;
  }
}

TEST_F(LinksTest, EnterAndSpaceActivateTheFocusedLinkAsAClickDoes) {
  struct Case {
    std::string Name;
    int Tabs;  // from the default button, the last control
    TKey Key;
    std::vector<std::string> Events;
  };
  const std::vector<Case> Cases = {
      {"Enter on a named link", 1, vkReturn, {"OnAnchorClick detail", "OnClick"}},
      {"Space on a named link", 1, vkSpace, {"OnAnchorClick detail", "OnClick"}},
      {"Enter on an HREF link", 2, vkReturn, {"open https://example.org/x", "OnClick"}},
      {"Space on the third link", 3, vkSpace, {"OnAnchorClick third", "OnClick"}},
  };
  for (const Case& C : Cases) {
    Ok->SetFocus();
    for (int I = 0; I < C.Tabs; ++I) SimulateKey(Form, vkTab);
    Events.clear();
    SimulateKey(Form, C.Key);
    EXPECT_EQ(Events, C.Events) << C.Name;
  }
  // Enter on an edit still presses the default button.
  Second->SetFocus();
  Events.clear();
  SimulateKey(Form, vkReturn);
  EXPECT_EQ(Events, std::vector<std::string>{"default button"});
}

TEST_F(LinksTest, TheFocusedLinkShowsAFocusFrame) {
  const TBitmap Before = RenderControl(Label);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(FrameDotsOn(Before, I), 0) << "link " << I;
  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  SimulateKey(Form, vkTab);
  ProcessEvents();
  const TBitmap Focused = RenderControl(Label);
  EXPECT_EQ(FrameDotsOn(Focused, 0), 0);
  EXPECT_EQ(FrameDotsOn(Focused, 1), FrameDotsExpected(1));
  EXPECT_EQ(FrameDotsOn(Focused, 2), 0);
  // The frame goes when the focus leaves the label.
  First->SetFocus();
  ProcessEvents();
  const TBitmap After = RenderControl(Label);
  EXPECT_EQ(FrameDotsOn(After, 1), 0);
}

// A link of several runs (a style change inside it) is framed as a whole, not its last run.
TEST_F(LinksTest, TheFocusFrameSurroundsEveryRunOfTheLink) {
  Place(10, 10, 600, 60, "<A NAME=x>one <B>two</B> three</A>");
  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  ProcessEvents();
  ASSERT_EQ(FocusAt(), "Label link 0");
  const TBitmap Focused = RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  const TRect Whole = Label.Anchor(0).Bounds;
  ASSERT_GT(Whole.Width(), Label.Anchor(0).Rect.Width()) << "the link has more than one run";
  EXPECT_EQ(Whole.Width(), TextWidthIn("one ", {fsUnderline}) +
                               TextWidthIn("two", {fsUnderline, fsBold}) +
                               TextWidthIn(" three", {fsUnderline}));
  EXPECT_EQ(FrameDotsOn(Focused, 0), FrameDotsExpected(0));
}

// An anchor that draws nothing is no link: no tab stop, nothing for Enter, no record.
TEST_F(LinksTest, AnEmptyLinkIsNoStop) {
  Place(10, 10, 600, 60, "<A NAME=e></A>text <A NAME=f>real</A>");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  EXPECT_EQ(Label.Anchor(0).Value, "f");
  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  EXPECT_EQ(FocusAt(), "Label link 0");
  Events.clear();
  SimulateKey(Form, vkReturn);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnAnchorClick f", "OnClick"}));
  // With only an empty link the label is no stop at all.
  Place(10, 10, 600, 60, "<A NAME=e></A>text");
  RenderControl(Label);
  EXPECT_EQ(Label.AnchorCount(), 0);
  EXPECT_FALSE(Label.TabStop());
  EXPECT_TRUE(DescribeAccessible(Label).Children.empty());
}

// A label that was never painted (its form never shown) still shows its links to a screen
// reader, with their names, values and places.
TEST(UnpaintedLinksTest, ALabelNeverPaintedReportsItsLinks) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 640, 200);
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  Label.SetAutoSize(false);
  Label.SetBounds(10, 10, 600, 60);
  Label.SetCaption(ThreeLinks);
  ASSERT_FALSE(Form.Visible());
  ASSERT_EQ(Label.AnchorCount(), 3);
  const TAccessibleNode Node = DescribeAccessible(Label);
  ASSERT_EQ(Node.Children.size(), 3u);
  EXPECT_EQ(Node.Children[0].Name, "details");
  EXPECT_EQ(Node.Children[1].Description, "https://example.org/x");
  EXPECT_EQ(Node.Children[2].Name, "third link");
  ASSERT_EQ(Label.AnchorCount(), 3);
  EXPECT_GT(Label.Anchor(1).Rect.Left, Label.Anchor(0).Rect.Right);
  // Shown, the same links are drawn where the unpainted layout put them.
  const std::vector<TRect> Unpainted = {Label.Anchor(0).Rect, Label.Anchor(1).Rect, Label.Anchor(2).Rect};
  Form.Show();
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 3);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Label.Anchor(I).Rect, Unpainted[static_cast<std::size_t>(I)]) << I;
}

// The label's links as AnchorCount() and Anchor() report them follow every change, painted or
// not: laid out again only after a change, and then as the drawing lays them out.
TEST(UnpaintedLinksTest, AnchorsFollowChangesWithoutAPaint) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 640, 200);
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  Label.SetAutoSize(false);
  Label.SetBounds(10, 10, 600, 60);
  int Asked = 0;
  std::string Value = "first";
  Label.OnGetParameter = [&](TObject*, std::string& P) {
    ++Asked;
    P = Value;
  };
  Label.SetCaption("<A NAME=a>one</A> <A NAME=<VAR>p</VAR>>two</A>");
  ASSERT_FALSE(Form.Visible());
  ASSERT_EQ(Label.AnchorCount(), 2);
  EXPECT_EQ(Label.Anchor(0).Value, "a");
  EXPECT_EQ(Label.Anchor(1).Value, "first");
  EXPECT_EQ(Label.Anchor(1).Text, "two");
  // Asked again with nothing changed, the links are not laid out again.
  Asked = 0;
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Label.AnchorCount(), 2);
  EXPECT_EQ(Asked, 0);
  // The program's Invalidate refreshes the parameters, as a paint would.
  Value = "second";
  Label.Invalidate();
  ASSERT_EQ(Label.AnchorCount(), 2);
  EXPECT_EQ(Label.Anchor(1).Value, "second");
  // A new caption, a measuring in between (which empties the drawing's list), a narrower
  // label that wraps the second link onto a line of its own.
  Label.SetCaption("<A NAME=x>link one</A> and <A NAME=y>link two</A>");
  TRect R = Label.ClientRect();
  Label.DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT);
  ASSERT_EQ(Label.AnchorCount(), 2);
  EXPECT_EQ(Label.Anchor(0).Text, "link one");
  EXPECT_EQ(Label.Anchor(0).Rect.Top, Label.Anchor(1).Rect.Top);
  Label.SetWordWrap(true);
  Label.SetBounds(10, 10, Label.Anchor(1).Rect.Left, 60);
  ASSERT_EQ(Label.AnchorCount(), 2);
  EXPECT_GT(Label.Anchor(1).Rect.Top, Label.Anchor(0).Rect.Top);
  // A larger font and another alignment move them.
  const TRect Before = Label.Anchor(0).Rect;
  Label.Font().SetSize(Label.Font().Size() + 4);
  EXPECT_GT(Label.Anchor(0).Rect.Height(), Before.Height());
  Label.SetAlignment(taRightJustify);
  EXPECT_GT(Label.Anchor(0).Rect.Left, Before.Left);
  // What a paint then records is what was reported.
  std::vector<TRect> Reported;
  for (int I = 0; I < Label.AnchorCount(); ++I) Reported.push_back(Label.Anchor(I).Rect);
  Form.Show();
  RenderControl(Label);
  ASSERT_EQ(static_cast<std::size_t>(Label.AnchorCount()), Reported.size());
  for (std::size_t I = 0; I < Reported.size(); ++I)
    EXPECT_EQ(Label.Anchor(static_cast<int>(I)).Rect, Reported[I]) << I;
}

TEST_F(LinksTest, ScreenReadersSeeThePlainTextAndEachLink) {
  const TAccessibleNode Node = DescribeAccessible(Label);
  EXPECT_EQ(Node.Role, "static text");
  EXPECT_EQ(Node.Name, "details plain web and third link");
  struct Expected {
    std::string Name, Description;
  };
  const std::vector<Expected> Links = {
      {"details", ""}, {"web", "https://example.org/x"}, {"third link", ""}};
  ASSERT_EQ(Node.Children.size(), Links.size());
  for (std::size_t I = 0; I < Links.size(); ++I) {
    EXPECT_EQ(Node.Children[I].Role, "link") << I;
    EXPECT_EQ(Node.Children[I].Name, Links[I].Name) << I;
    EXPECT_EQ(Node.Children[I].Description, Links[I].Description) << I;
    EXPECT_EQ(Node.Children[I].Actions, std::vector<std::string>{"Press"}) << I;
    EXPECT_FALSE(Node.Children[I].Focused) << I;
  }
  EXPECT_EQ(Node.FocusChild, -1);

  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  SimulateKey(Form, vkTab);
  const TAccessibleNode Focused = DescribeAccessible(Label);
  EXPECT_EQ(Focused.FocusChild, 1);
  EXPECT_TRUE(Focused.Children[1].Focused);
  EXPECT_FALSE(Focused.Children[0].Focused);

  // The press returns before the link is activated (a handler may run a modal dialog), and
  // the activation follows from the event loop.
  Events.clear();
  SimulateAccessibleAction(Label, {0}, "Press");
  EXPECT_TRUE(Events.empty());
  ProcessEvents();
  EXPECT_EQ(Events, (std::vector<std::string>{"OnAnchorClick detail", "OnClick"}));
}

// The places of a label's links in the text interface: runs of equal attributes split at each
// link, a link's characters one underlined run (offsets in UTF-16 units, as screen readers
// count them); a link that draws nothing and one with the same words as the text before it are
// placed right.
std::vector<TAccessibleNode::TTextRun> UnderlinedRuns(const TAccessibleNode& Node) {
  std::vector<TAccessibleNode::TTextRun> Runs;
  for (const auto& Run : Node.TextRuns)
    if (Run.Attributes.find("text-underline-style:solid") != std::string::npos) Runs.push_back({Run.Begin, Run.End, ""});
  return Runs;
}

TEST_F(LinksTest, TheTextInterfaceSaysWhereEachLinkSits) {
  using TRun = TAccessibleNode::TTextRun;
  const struct {
    std::string Caption, Text;
    std::vector<int> Edges;  // where the runs of equal attributes end
    std::vector<TRun> Links;
  } Cases[] = {
      {"Click <A NAME=x>here</A> or <A HREF=y>there</A>.",
       "Click here or there.",
       {6, 10, 14, 19, 20},
       {{6, 10, ""}, {14, 19, ""}}},
      // Two UTF-16 units for the emoji, one for each other character.
      {"Grüße 😀 <A NAME=x>link</A>", "Grüße 😀 link", {9, 13}, {{9, 13, ""}}},
      // An empty anchor is no link; the words of a link also found before it.
      {"web <A NAME=e></A>and <A NAME=w>web</A>", "web and web", {4, 8, 11}, {{8, 11, ""}}},
      {"<B>no links</B>", "no links", {8}, {}},
  };
  for (const auto& C : Cases) {
    Label.SetCaption(C.Caption);
    const TAccessibleNode Node = DescribeAccessible(Label);
    EXPECT_TRUE(Node.HasText) << C.Caption;
    EXPECT_EQ(Node.Text, C.Text) << C.Caption;
    std::vector<int> Edges;
    for (const auto& Run : Node.TextRuns) Edges.push_back(Run.End);
    EXPECT_EQ(Edges, C.Edges) << C.Caption;
    EXPECT_EQ(UnderlinedRuns(Node), C.Links) << C.Caption;
  }
  // A plain label reads its caption, without accelerator marks.
  TLabel Plain(nullptr);
  Plain.SetParent(&Form);
  Plain.SetCaption("&Parameter:");
  EXPECT_EQ(DescribeAccessible(Plain).Text, "Parameter:");
}

// A link's run of underlined characters holds the characters the link shows: not the blanks at
// the end of its anchor, nor what an ellipsis cuts off.
TEST_F(LinksTest, ALinksRunHoldsOnlyTheCharactersItShows) {
  using TRun = TAccessibleNode::TTextRun;
  Label.SetCaption("<A NAME=x>here  </A>next");
  ASSERT_EQ(DescribeAccessible(Label).Text, "here  next");
  EXPECT_EQ(UnderlinedRuns(DescribeAccessible(Label)), (std::vector<TRun>{{0, 4, ""}}));
  // Cut by the ellipsis inside the first link: the second is not drawn at all.
  Label.SetFormattedEllipsis(true);
  Place(10, 10, TextWidthIn("Go somewh"), 60, "Go <A HREF=x>somewhere</A> <A NAME=later>now</A>");
  ASSERT_EQ(Label.AnchorCount(), 1);
  const auto End = static_cast<int>(3 + Label.Anchor(0).Text.size());
  ASSERT_LT(End, 3 + 9) << "the link is not cut";
  EXPECT_EQ(UnderlinedRuns(DescribeAccessible(Label)), (std::vector<TRun>{{3, End, ""}}));
}

// A reader walking the runs of a label with many links has the links gathered once, not once
// per run: 4 times the links, at most 6 times the work.
TEST(ManyLinksTest, WalkingTheRunsOfALabelGathersItsLinksOnce) {
  const auto WorkFor = [](int Links) {
    TForm Form(nullptr);
    auto& Label = *new TDecorLabel(&Form);
    Label.SetParent(&Form);
    std::string Caption;
    for (int I = 0; I < Links; ++I)
      Caption += "<A NAME=n" + std::to_string(I) + ">link " + std::to_string(I) + "</A> and ";
    Label.SetCaption(Caption);
    const std::size_t Before = AccessibleLinkTextsGathered();
    const TAccessibleNode Node = DescribeAccessible(Label);
    const std::size_t Work = AccessibleLinkTextsGathered() - Before;
    EXPECT_EQ(Node.Children.size(), static_cast<std::size_t>(Links));
    EXPECT_EQ(Node.TextRuns.size(), static_cast<std::size_t>(2 * Links));
    return Work;
  };
  const std::size_t Small = WorkFor(100);
  const std::size_t Large = WorkFor(400);
  EXPECT_GT(Small, 0u);
  EXPECT_LE(Large, 6 * Small) << "links gathered: " << Small << " for 100 links, " << Large
                              << " for 400";
}

// A press whose label is freed before the event loop gets to it activates nothing.
TEST_F(LinksTest, AccessiblePressOfALabelFreedMeanwhileDoesNothing) {
  auto* Other = new TDecorLabel(&Form);
  Other->SetParent(&Form);
  Other->SetBounds(10, 100, 300, 30);
  Other->SetCaption("<A NAME=gone>gone</A>");
  Other->OnAnchorClick = [&](TObject*, const std::string& Name) {
    Events.push_back("OnAnchorClick " + Name);
  };
  Events.clear();
  SimulateAccessibleAction(*Other, {0}, "Press");
  delete Other;
  ProcessEvents();
  EXPECT_TRUE(Events.empty());
}

TEST_F(LinksTest, AccessibleTextHasNoTagsAndKeepsTheLineBreaks) {
  Label.SetCaption("<B>Bold</B> <COLOR=Red>red</COLOR><BR><I>next</I> <UNKNOWN> line");
  EXPECT_EQ(DescribeAccessible(Label).Name, "Bold red\nnext <UNKNOWN> line");
  EXPECT_TRUE(DescribeAccessible(Label).Children.empty());
}

TEST_F(LinksTest, AccessibleActionOnAMissingChildIsAnError) {
  ExpectRaises<EInvalidOperation>([&] { SimulateAccessibleAction(Label, {7}, "Press"); },
                                  "No accessible child 7 of Label");
  ExpectRaises<EInvalidOperation>([&] { SimulateAccessibleAction(Label, {0}, "Open"); },
                                  "No action 'Open' on accessible child 0 of Label");
}

TEST_F(LinksTest, RightClickOnALinkOffersToOpenOrCopyIt) {
  struct Case {
    std::string Name;
    int Link;
    std::string Pick;
    std::vector<std::string> Items;
    std::string Clipboard;  // after the pick
    std::vector<std::string> Events;
  };
  const std::vector<Case> Cases = {
      {"copy an address", 1, "Copy Link Address", {"Open Link", "Copy Link Address"},
       "https://example.org/x", {}},
      {"copy a named link's text", 2, "Copy Link Text", {"Open Link", "Copy Link Text"}, "third link", {}},
      {"open an address", 1, "Open Link", {"Open Link", "Copy Link Address"}, "unchanged",
       {"open https://example.org/x"}},
      {"open a named link", 0, "Open Link", {"Open Link", "Copy Link Text"}, "unchanged",
       {"OnAnchorClick detail"}},
  };
  for (const Case& C : Cases) {
    Clipboard().SetAsText("unchanged");
    Events.clear();
    int X = 0, Y = 0;
    MiddleOf(C.Link, X, Y);
    SimulateContextClick(Label, X, Y);
    EXPECT_EQ(ShownPopupItems(), C.Items) << C.Name;
    SimulatePopupPick(C.Pick);
    ProcessEvents();
    EXPECT_EQ(Clipboard().AsText(), C.Clipboard) << C.Name;
    EXPECT_EQ(Events, C.Events) << C.Name;
  }
}

TEST_F(LinksTest, RightClickBesideTheLinksShowsNoMenu) {
  const TRect& Plain = Label.Anchor(0).Rect;
  SimulateContextClick(Label, Plain.Right + 4, (Plain.Top + Plain.Bottom) / 2);
  ExpectRaises<EInvalidOperation>([] { ShownPopupItems(); }, "No popup menu is shown");
  ExpectRaises<EInvalidOperation>([] { SimulatePopupPick("Open Link"); }, "No popup menu is shown");
}

TEST_F(LinksTest, AnAddressLinkHasNoCopyLinkTextItem) {
  int X = 0, Y = 0;
  MiddleOf(1, X, Y);
  SimulateContextClick(Label, X, Y);
  ExpectRaises<EInvalidOperation>([] { SimulatePopupPick("Copy Link Text"); },
                                  "No item 'Copy Link Text' in the popup menu");
  SimulatePopupPick("Copy Link Address");
}

TEST_F(LinksTest, AWrappedLinkIsOneStopAndOneAccessibleLink) {
  const int Wide = TextWidthIn("wrapped link");
  Label.SetWordWrap(true);
  Place(10, 10, Wide + 8, 80, "<A NAME=w>wrapped link text here</A>");
  Label.Repaint();
  ASSERT_EQ(Label.AnchorCount(), 2) << "the link did not wrap";
  const TAccessibleNode Node = DescribeAccessible(Label);
  ASSERT_EQ(Node.Children.size(), 1u);
  EXPECT_EQ(Node.Children[0].Name, "wrapped link text here");
  Ok->SetFocus();
  SimulateKey(Form, vkTab);
  EXPECT_EQ(FocusAt(), "Label link 0");
  ProcessEvents();
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(FrameDotsOn(Image, 0), FrameDotsExpected(0));
  EXPECT_EQ(FrameDotsOn(Image, 1), FrameDotsExpected(1));
  SimulateKey(Form, vkTab);
  EXPECT_EQ(FocusAt(), "First");
}

class URLLabelFocusTest : public ::testing::Test {
 protected:
  URLLabelFocusTest() {
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Events.push_back("open " + Target);
      return true;
    });
    Form.SetBounds(0, 0, 300, 200);
    Url->SetParent(&Form);
    Url->SetBounds(10, 10, 100, 20);
    Url->SetCaption("Home page");
    Url->SetURLCommand("https://example.org/");
    Url->OnClick = [this](TObject*) { Events.push_back("OnClick"); };
    Edit->SetParent(&Form);
    Edit->SetBounds(10, 50, 100, 24);
    Form.Show();
    ProcessEvents();
  }
  ~URLLabelFocusTest() override { SetShellOpener(PreviousOpener); }

  TForm Form{nullptr};
  TURLLabel* Url = new TURLLabel(&Form);
  TEdit* Edit = new TEdit(&Form);
  TShellOpener PreviousOpener;
  std::vector<std::string> Events;
};

TEST_F(URLLabelFocusTest, TakesTheFocusByTabAndEnterClicksIt) {
  EXPECT_TRUE(Url->TabStop());
  Edit->SetFocus();
  const TBitmap Before = RenderControl(*Url);
  const TColor Frame = ColorToRGB(Url->Font().Color());
  const TRect TopEdge = Rect(0, 0, Url->Width(), 1);
  EXPECT_EQ(Before.CountPixels(TopEdge, Frame), 0);
  SimulateKey(Form, vkTab);
  EXPECT_TRUE(Url->Focused());
  ProcessEvents();
  EXPECT_EQ(RenderControl(*Url).CountPixels(TopEdge, Frame), DotsAlong(Url->Width()));
  SimulateKey(Form, vkReturn);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick", "open https://example.org/"}));
  SimulateKey(Form, vkTab);
  EXPECT_TRUE(Edit->Focused());
}

TEST_F(URLLabelFocusTest, ScreenReadersSeeOneLink) {
  const TAccessibleNode Node = DescribeAccessible(*Url);
  EXPECT_EQ(Node.Role, "static text");
  EXPECT_EQ(Node.Name, "Home page");
  ASSERT_EQ(Node.Children.size(), 1u);
  EXPECT_EQ(Node.Children[0].Role, "link");
  EXPECT_EQ(Node.Children[0].Name, "Home page");
  EXPECT_EQ(Node.Children[0].Description, "https://example.org/");
  SimulateAccessibleAction(*Url, {0}, "Press");
  EXPECT_TRUE(Events.empty());
  ProcessEvents();
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick", "open https://example.org/"}));
}

}  // namespace
}  // namespace decor::test
