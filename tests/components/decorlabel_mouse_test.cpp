// Links of TDecorLabel under the mouse, driven by real mouse events: hot anchor, cursor,
// repaint, click to the shell opener or to OnAnchorClick, leaving the label.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Shell.h>

#include <string>
#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

// Real mouse events go to a shown label with two links, record 0 named "detail" and record 1 with
// an href, and the effects are collected in Opened, Events, Preparations and Repainted. The empty
// parameter in front of the links adds no text, but asking for it counts in Preparations, so a
// test that sets the counter to 0 can tell afterwards whether the label prepared its caption
// again. Tests move the mouse onto an anchor first and then click or leave, because the earlier
// move decides which anchor is hot.
class MouseTest : public DecorLabelTest {
 protected:
  MouseTest() {
    // The lambda holds this and the opener outlives the fixture, so the destructor has to put the
    // previous one back. Returning true reports the target as opened without starting anything.
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
    Label.OnGetParameter = [this](TObject*, std::string& ParamStr) {
      ++Preparations;
      ParamStr = "";
    };
    Label.OnClick = [this](TObject* Sender) {
      EXPECT_EQ(Sender, &Label);
      Events.push_back("OnClick");
    };
    Label.OnMouseLeave = [this](TObject*) { Events.push_back("OnMouseLeave"); };
    Label.Font().SetHeight(-20);
    Place(
        10, 20, 500, 100,
        "<VAR>p</VAR><A Name=detail>details</A> plain text <A href=https://example.org/x>web</A>");
    // Showing the form and running the queue paints the label once, which fills the anchor records
    // that Middle() reads.
    Form.Show();
    ProcessEvents();
  }
  ~MouseTest() override { SetShellOpener(PreviousOpener); }

  // The middle of anchor record Index.
  TPoint Middle(int Index) const {
    // Reads the current record, so a test that changes the caption must paint before calling it.
    // Coordinates are the label's own: Left 10 and Right 41 give X 25 by integer division.
    const TRect& R = Label.Anchor(Index).Rect;
    return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }
  void MoveTo(TPoint P) { SimulateMouseMove(Label, P.X, P.Y); }

  int ColourIn(const TBitmap& Image, int Index, TColor Color) const {
    return Image.CountPixels(Label.Anchor(Index).Rect, ColorToRGB(Color));
  }

  // Whether one of the areas repainted since the last Repainted.Areas.clear() holds R.
  bool RepaintedAll(const TRect& R) const {
    // One single area has to hold R whole. Two areas that cover it only together, say its left and
    // right halves, count as not repainted.
    for (const TRect& Area : Repainted.Areas)
      if (Area.Left <= R.Left && Area.Top <= R.Top && R.Right <= Area.Right && R.Bottom <= Area.Bottom)
        return true;
    return false;
  }

  TShellOpener PreviousOpener;
  TRepaintRecorder Repainted{Label};
  std::vector<std::string> Opened;
  std::vector<std::string> Events;
  int Preparations = 0;
};

TEST_F(MouseTest, AnchorUnderTheMouseTurnsHotAtOnce) {
  ASSERT_EQ(Label.AnchorCount(), 2);
  // Drops what the first painting in the constructor counted, leaving just the preparations caused
  // by the move.
  Preparations = 0;
  MoveTo(Middle(0));
  EXPECT_EQ(Label.HotAnchor(), 0);
  EXPECT_EQ(Screen.Cursor(), crHandPoint);
  EXPECT_EQ(DisplayedCursor(Label), crHandPoint);
  // Read before RenderControl, whose own painting could raise the count, and without
  // ProcessEvents, so a repaint that was merely queued would not pass.
  EXPECT_GT(Preparations, 0) << "the anchor was not repainted inside the mouse handling";

  const TBitmap Image = RenderControl(Label);
  EXPECT_GT(ColourIn(Image, 0, clHotLight), 0);
  EXPECT_EQ(ColourIn(Image, 0, clHighlight), 0);
  EXPECT_GT(ColourIn(Image, 1, clHighlight), 0);
  EXPECT_EQ(ColourIn(Image, 1, clHotLight), 0);
}

// An anchor is hit strictly between its edges: with Left 10 and Right 50, X from 11 to 49 is
// inside while 10 and 50 are not. The same holds for Top and Bottom.
TEST_F(MouseTest, EdgesOfTheRectangleAreOutside) {
  // A copy, since the moves below repaint the label and painting rebuilds the records.
  const TRect R = Label.Anchor(0).Rect;
  const int MidX = (R.Left + R.Right) / 2;
  const int MidY = (R.Top + R.Bottom) / 2;
  struct Case {
    const char* Name;
    int X;
    int Y;
    bool Hot;
  };
  const std::vector<Case> Cases = {
      {"left edge", R.Left, MidY, false},
      {"right edge", R.Right, MidY, false},
      {"top edge", MidX, R.Top, false},
      {"bottom edge", MidX, R.Bottom, false},
      {"first inner corner", R.Left + 1, R.Top + 1, true},
      {"last inner corner", R.Right - 1, R.Bottom - 1, true},
  };
  for (const Case& C : Cases) {
    SimulateMouseMove(Label, C.X, C.Y);
    EXPECT_EQ(Label.HotAnchor() == 0, C.Hot) << C.Name;
    EXPECT_EQ(Screen.Cursor(), C.Hot ? crHandPoint : Label.Cursor()) << C.Name;
  }
}

TEST_F(MouseTest, MovingFromAnchorToAnchorRepaintsBoth) {
  MoveTo(Middle(0));
  MoveTo(Middle(1));
  EXPECT_EQ(Label.HotAnchor(), 1);
  EXPECT_EQ(Screen.Cursor(), crHandPoint);
  const TBitmap Image = RenderControl(Label);
  EXPECT_GT(ColourIn(Image, 0, clHighlight), 0);
  EXPECT_EQ(ColourIn(Image, 0, clHotLight), 0);
  EXPECT_GT(ColourIn(Image, 1, clHotLight), 0);
}

TEST_F(MouseTest, AMoveRepaintsTheAnchorsWhoseColourChangesAndNoMore) {
  // Rendering the whole label would hide a stale colour left on screen: what the move itself
  // repaints is checked.
  const TRect First = Label.Anchor(0).Rect;
  const TRect Second = Label.Anchor(1).Rect;
  // Fifteen pixels past the first link, inside " plain text ", at the height of the link's middle.
  const TPoint Plain{First.Right + 15, Middle(0).Y};
  struct TCase {
    const char* Name;
    TPoint From;
    TPoint To;
    bool FirstRepainted;
    bool SecondRepainted;
  };
  const std::vector<TCase> Cases = {
      {"anchor to anchor", Middle(0), Middle(1), true, true},
      {"anchor to plain text", Middle(0), Plain, true, false},
      {"plain text to anchor", Plain, Middle(1), false, true},
      {"within one anchor", Middle(0), TPoint{First.Left + 2, Middle(0).Y}, false, false},
  };
  for (const TCase& C : Cases) {
    // The starting state is reached and its pending painting finished before the areas are
    // cleared, otherwise the first move would be counted with the second. After the second move
    // the queue is not run, so the checks see what that move repaints by itself.
    MoveTo(C.From);
    ProcessEvents();
    Repainted.Areas.clear();
    MoveTo(C.To);
    EXPECT_EQ(RepaintedAll(First), C.FirstRepainted) << C.Name;
    EXPECT_EQ(RepaintedAll(Second), C.SecondRepainted) << C.Name;
    // Only the anchors: never the whole label.
    EXPECT_FALSE(RepaintedAll(TRect{0, 0, Label.Width(), Label.Height()})) << C.Name;
  }
}

TEST_F(MouseTest, PlainTextRestoresTheLabelCursor) {
  // A cursor other than the default shows that leaving the link restores the label's own setting
  // and not a fixed shape.
  Label.SetCursor(crIBeam);
  MoveTo(Middle(0));
  const TRect First = Label.Anchor(0).Rect;
  MoveTo(TPoint{First.Right + 15, Middle(0).Y});
  EXPECT_EQ(Label.HotAnchor(), -1);
  EXPECT_EQ(Screen.Cursor(), crIBeam);
  EXPECT_GT(ColourIn(RenderControl(Label), 0, clHighlight), 0);
}

TEST_F(MouseTest, ClickOnANamedAnchorRaisesOnAnchorClickThenOnClick) {
  Label.OnAnchorClick = [this](TObject* Sender, const std::string& LinkName) {
    EXPECT_EQ(Sender, &Label);
    // Painting inside the handler rebuilds the anchor records; the name must survive it.
    Label.Repaint();
    // LinkName is a reference read after the repaint, so it must not refer into a record that the
    // repaint replaced.
    Events.push_back("OnAnchorClick " + LinkName);
  };
  MoveTo(Middle(0));
  SimulateClick(Label, Middle(0).X, Middle(0).Y);
  // The link event comes before the general click event, and a named anchor is not handed to the
  // shell opener.
  EXPECT_EQ(Events, (std::vector<std::string>{"OnAnchorClick detail", "OnClick"}));
  EXPECT_TRUE(Opened.empty());
  // The click puts the label's cursor back although the anchor stays hot, as the next check shows.
  EXPECT_EQ(Screen.Cursor(), Label.Cursor());
  EXPECT_EQ(Label.HotAnchor(), 0);
}

TEST_F(MouseTest, ClickOnAnHrefAnchorOpensItsTarget) {
  bool AnchorEvent = false;
  Label.OnAnchorClick = [&](TObject*, const std::string&) { AnchorEvent = true; };
  MoveTo(Middle(1));
  SimulateClick(Label, Middle(1).X, Middle(1).Y);
  EXPECT_EQ(Opened, (std::vector<std::string>{"https://example.org/x"}));
  EXPECT_FALSE(AnchorEvent);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick"}));
  // Addresses are compared: the current anchor points at the label's own record, not at a copy of
  // it.
  EXPECT_EQ(CurAnchorOf(Label), &Label.Anchor(1));
}

// With no OnAnchorClick handler the click on a name does not fall back to the shell opener.
TEST_F(MouseTest, ClickOnANamedAnchorWithoutHandlerRaisesOnlyOnClick) {
  MoveTo(Middle(0));
  SimulateClick(Label, Middle(0).X, Middle(0).Y);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick"}));
  EXPECT_TRUE(Opened.empty());
}

TEST_F(MouseTest, ClickWithoutHotAnchorLeavesTheCursor) {
  bool AnchorEvent = false;
  Label.OnAnchorClick = [&](TObject*, const std::string&) { AnchorEvent = true; };
  // Below the only line of text.
  MoveTo(TPoint{2, 90});
  // Set after the move, because a move sets the screen cursor itself. The click must then keep the
  // hourglass, unlike a click on a hot anchor, which resets the cursor.
  Screen.SetCursor(crHourGlass);
  SimulateClick(Label, 2, 90);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick"}));
  EXPECT_FALSE(AnchorEvent);
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(Screen.Cursor(), crHourGlass);
}

TEST_F(MouseTest, LeavingEndsTheHotStateWithoutOnMouseLeave) {
  MoveTo(Middle(0));
  Preparations = 0;
  SimulateMouseLeave(Label);
  EXPECT_EQ(Label.HotAnchor(), -1);
  EXPECT_EQ(Screen.Cursor(), Label.Cursor());
  EXPECT_GT(Preparations, 0) << "the label was not repainted at once";
  EXPECT_EQ(ColourIn(RenderControl(Label), 0, clHotLight), 0);

  // A second leave with no hot anchor still resets the cursor but has no colour to change, so it
  // must not paint.
  Screen.SetCursor(crHandPoint);
  Preparations = 0;
  SimulateMouseLeave(Label);
  EXPECT_EQ(Screen.Cursor(), Label.Cursor());
  EXPECT_EQ(Preparations, 0);
  EXPECT_TRUE(Events.empty());
}

// Wrapping splits one link into a record for each piece, with the same Value in both pieces
// compared here. The hot state belongs to the record index, so the other piece keeps the normal
// link colour.
TEST_F(MouseTest, OnlyThePieceOfAWrappedAnchorUnderTheMouseIsHot) {
  Label.SetWordWrap(true);
  Label.SetCaption("<A href=x>alpha beta gamma delta epsilon zeta eta theta iota kappa lambda</A>");
  Label.SetWidth(200);
  ProcessEvents();
  RenderControl(Label);
  ASSERT_GE(Label.AnchorCount(), 2);
  EXPECT_EQ(Label.Anchor(0).Value, Label.Anchor(1).Value);
  MoveTo(Middle(1));
  EXPECT_EQ(Label.HotAnchor(), 1);
  const TBitmap Image = RenderControl(Label);
  EXPECT_GT(ColourIn(Image, 1, clHotLight), 0);
  EXPECT_EQ(ColourIn(Image, 0, clHotLight), 0);
  EXPECT_GT(ColourIn(Image, 0, clHighlight), 0);
}

TEST_F(MouseTest, HotIndexBeyondTheRecordsIsIgnored) {
  MoveTo(Middle(1));
  ASSERT_EQ(Label.HotAnchor(), 1);
  // The new caption has just record 0, while index 1 became hot under the old one. The click must
  // not read a record 1 that is gone, and the next move onto empty space sets the index to -1.
  Label.SetCaption("<A Name=only>one link</A>");
  RenderControl(Label);
  ASSERT_EQ(Label.AnchorCount(), 1);
  SimulateClick(Label, 2, 90);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick"}));
  MoveTo(TPoint{2, 90});
  EXPECT_EQ(Label.HotAnchor(), -1);
}

}  // namespace
}  // namespace decor::test
