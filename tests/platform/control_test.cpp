/*
 * Checks layout, coordinates, hints, cursors, clicks and lifetime of controls placed on a real
 * form. Most tests build a form on the stack, create the controls with the form as owner, give
 * them a parent and show the form before they simulate input or ask what is displayed. Owner and
 * parent are set separately, and one test depends on the difference. Screen and Application are
 * shared by all tests, so a test that changes them puts the earlier state back before it ends.
 */
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <memory>

using namespace decor::platform;

namespace {

TEST(ControlTest, AlignStacksTopByTopBottomByBottomEdgeAndClientTakesTheRest) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 300, 400);
  // As a stored form is read: positions first, aligning once loading ends.
  Form.BeginLoading();
  // The position is stored before the parent and the alignment are set, because the stacking order
  // is taken from these stored positions.
  auto Make = [&](TAlign A, int Top, int Height) {
    auto* C = new TWinControl(&Form);
    C->SetBounds(0, Top, 50, Height);
    C->SetParent(&Form);
    C->SetAlign(A);
    return C;
  };
  // Created in an order that differs from their stored positions.
  TWinControl* Second = Make(alTop, 40, 20);
  // Created second but stored at top 5, above the 40 of Second, so it must get the first strip, 0
  // to 30.
  TWinControl* First = Make(alTop, 5, 30);
  TWinControl* Client = Make(alClient, 0, 10);
  TWinControl* Lowest = Make(alBottom, 380, 20);   // bottom edge 400
  TWinControl* Above = Make(alBottom, 200, 100);   // bottom edge 300
  Form.EndLoading();

  EXPECT_EQ(First->BoundsRect(), Bounds(0, 0, 300, 30));
  EXPECT_EQ(Second->BoundsRect(), Bounds(0, 30, 300, 20));
  EXPECT_EQ(Lowest->BoundsRect(), Bounds(0, 380, 300, 20));
  // The bottom edge decides: 400 beats 300, so Lowest takes 380 to 400 and Above the 100 pixels
  // over it, 280 to 380. The client control is left with 50 to 280.
  EXPECT_EQ(Above->BoundsRect(), Bounds(0, 280, 300, 100));
  EXPECT_EQ(Client->BoundsRect(), Rect(0, 50, 300, 280));

  Form.SetBorderWidth(5);
  // The border takes 5 pixels from each side, so the width is 300 - 10 = 290. The top strips now
  // end at 5 + 30 + 20 = 55 and the bottom ones start at 395 - 20 - 100 = 275.
  EXPECT_EQ(First->BoundsRect(), Bounds(5, 5, 290, 30));
  EXPECT_EQ(Client->BoundsRect(), Rect(5, 55, 295, 275));
}

TEST(ControlTest, ClientToScreenAddsTheParentsPositionsToTheFormsPlace) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(40, 30, 300, 200);
  auto* Outer = new TWinControl(&Form);
  Outer->SetParent(&Form);
  Outer->SetBounds(10, 20, 200, 150);
  auto* Inner = new TLabel(&Form);
  Inner->SetParent(Outer);
  Inner->SetBounds(5, 7, 50, 13);
  Form.Show();
  ProcessEvents();
  // Taken relative to the form's own origin, so the result does not depend on where the window is
  // really placed.
  const TPoint Origin = Form.ClientToScreen({0, 0});
  const TPoint At = Inner->ClientToScreen({1, 2});
  EXPECT_EQ(At.X - Origin.X, 10 + 5 + 1);
  EXPECT_EQ(At.Y - Origin.Y, 20 + 7 + 2);
}

TEST(ControlTest, HintIsShownAsPlainTextAndFollowsParentShowHint) {
  TForm Form(nullptr);
  auto* L = new TLabel(&Form);
  L->SetParent(&Form);
  L->SetCaption("x");
  L->SetHint("<b>not bold</b> & <i>kept</i>");
  Form.Show();
  EXPECT_EQ(DisplayedHint(*L), "");  // inherits the form's ShowHint (off)
  Form.SetShowHint(true);
  EXPECT_EQ(DisplayedHint(*L), "<b>not bold</b> & <i>kept</i>");
  L->SetShowHint(false);
  EXPECT_FALSE(L->ParentShowHint());
  EXPECT_EQ(DisplayedHint(*L), "");
}

TEST(ControlTest, HintKeepsItsOwnLineBreaksOnly) {
  TForm Form(nullptr);
  Form.SetShowHint(true);
  auto* L = new TLabel(&Form);
  L->SetParent(&Form);
  L->SetCaption("x");
  Form.Show();
  L->SetHint("first line\r\nsecond <b>line</b>\rthird");
  // CR LF counts as one break and a lone CR as one too. Both come out as LF, and the tags stay
  // literal text.
  EXPECT_EQ(DisplayedHint(*L), "first line\nsecond <b>line</b>\nthird");
}

TEST(ControlTest, ScreenCursorOverridesTheControlsOwn) {
  TForm Form(nullptr);
  auto* L = new TLabel(&Form);
  L->SetParent(&Form);
  L->SetCursor(crHandPoint);
  Form.Show();
  EXPECT_EQ(DisplayedCursor(*L), crHandPoint);
  Screen.SetCursor(crHourGlass);
  EXPECT_EQ(DisplayedCursor(*L), crHourGlass);
  // Setting crDefault ends the override, and it also keeps the hourglass from reaching later
  // tests.
  Screen.SetCursor(crDefault);
  EXPECT_EQ(DisplayedCursor(*L), crHandPoint);
}

TEST(ControlTest, ClickNeedsPressAndReleaseOverTheControl) {
  TForm Form(nullptr);
  auto* L = new TLabel(&Form);
  L->SetParent(&Form);
  L->SetCaption("click me");
  Form.Show();
  int Clicks = 0;
  L->OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, L);
    ++Clicks;
  };
  SimulateClick(*L, 2, 2);
  EXPECT_EQ(Clicks, 1);
  SimulateClick(*L, L->Width() + 5, 2);  // released outside
  EXPECT_EQ(Clicks, 1);
}

TEST(ControlTest, ChildrenAreFreedWithTheirParentAndLeaveTheirOwner) {
  auto Owner = std::make_unique<TComponent>(nullptr);
  auto* Parent = new TWinControl(Owner.get());
  auto* Child = new TLabel(Owner.get());
  Child->SetParent(Parent);
  EXPECT_EQ(Owner->ComponentCount(), 2);
  // The label is owned by Owner but parented to Parent. Deleting Parent must free it and also take
  // both out of Owner's list, or Owner would later free them a second time.
  delete Parent;
  EXPECT_EQ(Owner->ComponentCount(), 0);
}

TEST(ControlTest, ExceptionInAnEventHandlerGoesToTheApplication) {
  TForm Form(nullptr);
  auto* L = new TLabel(&Form);
  L->SetParent(&Form);
  L->SetCaption("boom");
  Form.Show();
  L->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid integer value"); };
  std::string Seen;
  // The handler is kept and put back because the one installed here captures the local Seen by
  // reference and must not outlive this test.
  auto Previous = Application.OnException;
  Application.OnException = [&](const std::exception& E) { Seen = E.what(); };
  SimulateClick(*L, 2, 2);
  Application.OnException = Previous;
  EXPECT_EQ(Seen, "'abc' is not a valid integer value");
}

}  // namespace
