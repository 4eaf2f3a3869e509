// Selecting and copying a formatted label's text: the mouse (drag, double and triple click,
// Shift+click), the keys (Shift with arrows, Home and End; Ctrl+A, Ctrl+C), the highlight on
// rendered pixels, the program's selection calls, links clicked only by a click that stays on
// them, and the context menu of a selectable label.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/app/DoubleClick.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <string>
#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

// Drives a selectable label with presses, drags, releases and keys, then compares the selected
// text, the clipboard and the recorded events. Positions are byte offsets into the plain text,
// where tags count nothing and a line break counts one; CharRect turns an offset into the drawn
// rectangle, and LeftOf and RightOf turn that into a pointer position before or after the
// character. Show must come first, because the positions depend on the caption, size and wrapping
// it sets up. Anchor clicks and opened addresses both end up in Events, in the order they happen.
class SelectionTest : public DecorLabelTest {
 protected:
  SelectionTest() {
    // The opener is shared beyond this fixture, so the previous one is kept and the destructor
    // puts it back. The recorder captures this and must not outlive the test.
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Events.push_back("open " + Target);
      return true;
    });
    Label.OnAnchorClick = [this](TObject*, const std::string& Link) { Events.push_back("click " + Link); };
    Label.Font().SetHeight(-20);
    Label.SetSelectable(true);
    Form.Show();
  }
  ~SelectionTest() override { SetShellOpener(PreviousOpener); }

  void Show(const std::string& Caption, int Width = 600, int Height = 100) {
    Place(10, 10, Width, Height, Caption);
    ProcessEvents();
  }

  auto& State() { return DecorLabelAccess::State(Label); }
  // Where the character at plain byte Offset is drawn.
  TRect CharRect(std::size_t Offset) { return State().CharacterRect(Offset); }
  // Just inside the left and the right edge of that character, halfway down.
  TPoint LeftOf(std::size_t Offset) {
    const TRect R = CharRect(Offset);
    // One pixel inside the edge keeps the point on this character and nearest to the boundary
    // before it. A press here therefore starts a selection with the character included.
    return {R.Left + 1, (R.Top + R.Bottom) / 2};
  }
  TPoint RightOf(std::size_t Offset) {
    const TRect R = CharRect(Offset);
    return {R.Right - 1, (R.Top + R.Bottom) / 2};
  }

  // The left button as the platform hands it to the control: the press, moves with the
  // button held (real mouse events), the release, and the click of a release over the label.
  void Press(TPoint P, TShiftState Extra = {}) { Label.MouseDown(mbLeft, Extra + ssLeft, P.X, P.Y); }
  void DragTo(TPoint P) { SimulateMouseMove(Label, P.X, P.Y, {ssLeft}); }
  void Release(TPoint P) {
    Label.MouseUp(mbLeft, {}, P.X, P.Y);
    // A click follows the release only over the label. The right and bottom edges are outside: at
    // a width of 600, X = 599 still clicks and X = 600 does not.
    if (P.X >= 0 && P.Y >= 0 && P.X < Label.Width() && P.Y < Label.Height()) Label.Click();
  }
  void ClickAt(TPoint P, TShiftState Extra = {}) {
    Press(P, Extra);
    Release(P);
  }
  // As Qt tells of it: the second press, then the double click while the button is down.
  void DoubleClickAt(TPoint P) {
    ClickAt(P);
    Press(P);
    // The button is still down from the press before, so no release comes between the two. A drag
    // can go on directly from this state.
    Press(P, {ssDouble});
    Release(P);
  }
  void Drag(TPoint From, TPoint To) {
    Press(From);
    DragTo(To);
    Release(To);
  }
  // SelectionKey returns whether it handled the key, so each key sent through here must be one the
  // label takes. A failed assertion leaves only this helper, and the calling test continues.
  void Key(TKeyCode Code, TShiftState Shift) { ASSERT_TRUE(State().SelectionKey(Code, Shift)); }

  // Pixels of Color (resolved as drawn) in R of Image.
  static int PixelsOf(const TBitmap& Image, const TRect& R, TColor Color) {
    return Image.CountPixels(R, ColorToRGB(Color));
  }

  TShellOpener PreviousOpener;
  std::vector<std::string> Events;
};

TEST_F(SelectionTest, ADragSelectsWholeCharactersAndCtrlCCopiesThem) {
  struct Case {
    const char* Name;
    const char* Caption;
    std::size_t From;  // plain bytes: the drag starts at the left of From's character
    std::size_t Last;  // and ends at the right of Last's
    std::string Selected;
  };
  // In "alpha beta gamma" byte 2 is the "p" and byte 12 the first "a" of "gamma", which gives "pha
  // beta ga". In the third case Last = 5 is the second byte of a two-byte letter, and the whole
  // letter is still selected.
  const std::vector<Case> Cases = {
      {"across runs", "alpha <B>beta</B> gamma", 2, 12, "pha beta ga"},
      {"backwards", "alpha <B>beta</B> gamma", 12, 2, "pha beta ga"},
      {"multi-byte characters", "Gr\u00fc\u00dfe aus K\u00f6ln", 2, 5, "\u00fc\u00df"},
      {"a combining mark stays with its letter", "Cafe\u0301 ok", 1, 3, "afe\u0301"},
      {"over a line break", "first line<BR><I>second</I> line", 6, 13, "line\nsec"},
  };
  for (const Case& C : Cases) {
    Show(C.Caption);
    Clipboard().SetAsText("unchanged");
    // A backwards drag starts after From's character and ends before Last's, so both end
    // characters are selected in either direction.
    if (C.From <= C.Last)
      Drag(LeftOf(C.From), RightOf(C.Last));
    else
      Drag(RightOf(C.From), LeftOf(C.Last));
    EXPECT_EQ(Label.SelectedText(), C.Selected) << C.Name;
    Key('C', {ssCtrl});
    EXPECT_EQ(Clipboard().AsText(), C.Selected) << C.Name;
  }
}

TEST_F(SelectionTest, CtrlCWithNothingSelectedLeavesTheClipboard) {
  Show("alpha beta");
  ClickAt(LeftOf(3));
  Clipboard().SetAsText("unchanged");
  // The key counts as handled even with no selection; it just must not overwrite the clipboard
  // with an empty text.
  Key('C', {ssCtrl});
  EXPECT_EQ(Clipboard().AsText(), "unchanged");
}

TEST_F(SelectionTest, TheSelectionIsDrawnInTheHighlightColours) {
  Show("alpha beta gamma");
  Drag(LeftOf(6), RightOf(9));
  ASSERT_EQ(Label.SelectedText(), "beta");
  const TBitmap Image = RenderControl(Label);
  for (std::size_t Offset = 0; Offset < 16; ++Offset) {
    const bool Selected = Offset >= 6 && Offset < 10;
    const TRect R = CharRect(Offset);
    if (Offset == 5 || Offset == 10) continue;  // blanks: no text pixels to look for
    EXPECT_EQ(PixelsOf(Image, R, clHighlight) > 0, Selected) << "character " << Offset;
    EXPECT_EQ(PixelsOf(Image, R, clHighlightText) > 0, Selected) << "character " << Offset;
    // The text colour must change, not only the background: a selected character shows none of the
    // label's own font colour, and an unselected one shows it.
    EXPECT_EQ(PixelsOf(Image, R, Label.Font().Color()) > 0, !Selected) << "character " << Offset;
  }
}

TEST_F(SelectionTest, ShiftClickExtendsTheSelection) {
  Show("alpha beta gamma");
  ClickAt(LeftOf(2));
  // The plain click left the start at byte 2, and this one moves only the end, past byte 7: bytes
  // 2 to 7 are "pha be".
  ClickAt(RightOf(7), {ssShift});
  EXPECT_EQ(Label.SelectedText(), "pha be");
  // A drag from a Shift+click goes on from the same start.
  Press(RightOf(12), {ssShift});
  DragTo(RightOf(14));
  Release(RightOf(14));
  EXPECT_EQ(Label.SelectedText(), "pha beta gamm");
}

TEST_F(SelectionTest, ADoubleClickSelectsTheWordUnderThePointer) {
  struct Case {
    const char* Name;
    const char* Caption;
    std::size_t At;
    std::string Word;
  };
  // The word is found in the plain text, so a tag inside it does not split it: byte 8 of "one
  // partial two" is the "i" in the bold part, and the whole of "partial" is selected.
  const std::vector<Case> Cases = {
      {"a word", "alpha beta gamma", 7, "beta"},
      {"the right half of its last letter", "alpha beta gamma", 9, "beta"},
      {"a word across formatting", "one par<B>tial</B> two", 8, "partial"},
      {"multi-byte letters", "Gr\u00fc\u00dfe aus K\u00f6ln", 13, "K\u00f6ln"},
      {"a link's word", "see <A HREF=x>the site</A> now", 9, "site"},
  };
  for (const Case& C : Cases) {
    Show(C.Caption);
    // On a word's last letter this point is nearest to the boundary after the word. The word must
    // come from the character under the pointer, not from the text after that boundary.
    DoubleClickAt(RightOf(C.At));
    EXPECT_EQ(Label.SelectedText(), C.Word) << C.Name;
  }
}

TEST_F(SelectionTest, ADragAfterADoubleClickExtendsByWords) {
  Show("alpha beta gamma delta");
  const TPoint Second = LeftOf(7);
  ClickAt(Second);
  Press(Second);
  Press(Second, {ssDouble});
  // Byte 12 is the second letter of "gamma". Selecting by words takes that word whole, although
  // the pointer has only just entered it.
  DragTo(LeftOf(12));
  Release(LeftOf(12));
  EXPECT_EQ(Label.SelectedText(), "beta gamma");
}

TEST_F(SelectionTest, ATripleClickSelectsTheDrawnLine) {
  Show("first line<BR>second <B>line</B> here<BR>third");
  const std::size_t InSecond = 14;  // the "c" of "second"
  DoubleClickAt(LeftOf(InSecond));
  // A further press soon after a double click and close to it counts as the third click. The line
  // is selected without its break.
  ClickAt(LeftOf(InSecond));
  EXPECT_EQ(Label.SelectedText(), "second line here");

  // Far from the double click the third press only places the caret.
  const TPoint Far{LeftOf(InSecond).X + DoubleClickDistance() + 5, LeftOf(InSecond).Y};
  DoubleClickAt(LeftOf(InSecond));
  ClickAt(Far);
  EXPECT_EQ(Label.SelectedText(), "");
}

TEST_F(SelectionTest, ATripleClickOnAWrappedLineSelectsWhatIsDrawnThere) {
  Label.SetWordWrap(true);
  // "gamma" no longer fits on the first line.
  Show("<B>alpha</B> beta gamma delta", TextWidthIn("alpha beta gamma") - 1, 120);
  auto& Lines = State().FPlacement.Lines;
  ASSERT_EQ(Lines.size(), 2u) << "the caption did not wrap";
  // Byte 18 is the "e" of "delta", which the wrap puts on the second drawn line; the assertion
  // below makes sure of that before the clicks.
  const std::size_t InDelta = 18;
  ASSERT_GT(CharRect(InDelta).Top, CharRect(0).Top);
  DoubleClickAt(LeftOf(InDelta));
  ClickAt(LeftOf(InDelta));
  EXPECT_EQ(Label.SelectedText(), "gamma delta");
  DoubleClickAt(LeftOf(1));
  ClickAt(LeftOf(1));
  // Checking the beginning, and below it the absence of "gamma", leaves open whether the blank at
  // the wrap belongs to the first line's selection.
  EXPECT_EQ(Label.SelectedText().rfind("alpha beta", 0), 0u) << Label.SelectedText();
  EXPECT_EQ(Label.SelectedText().find("gamma"), std::string::npos) << Label.SelectedText();
}

TEST_F(SelectionTest, ShiftWithArrowsHomeAndEndMovesTheSelectionsEnd) {
  // Plain: "one Cafe\u0301 two\nthird line" (the combining accent is bytes 8 and 9).
  struct Case {
    const char* Name;
    std::size_t Caret;
    std::vector<std::pair<TKeyCode, TShiftState>> Keys;
    std::string Selected;
  };
  // The start stays where the click put it while the keys move the end, even across it: from 5,
  // left goes to 4, then right twice to 6, which leaves byte 5, the "a". From 10, left goes back
  // to 7, over the accent and its letter together.
  const std::vector<Case> Cases = {
      {"right by characters", 4, {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}}, "Ca"},
      {"right over a combining mark", 7, {{VK_RIGHT, {ssShift}}}, "e\u0301"},
      {"left over a combining mark", 10, {{VK_LEFT, {ssShift}}}, "e\u0301"},
      {"left then right", 5, {{VK_LEFT, {ssShift}}, {VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}}, "a"},
      {"home of the drawn line", 7, {{VK_HOME, {ssShift}}}, "one Caf"},
      {"home of the second drawn line", 17, {{VK_HOME, {ssShift}}}, "th"},
      {"end of the drawn line", 4, {{VK_END, {ssShift}}}, "Cafe\u0301 two"},
      {"home of the text", 17, {{VK_HOME, {ssShift, ssCtrl}}}, "one Cafe\u0301 two\nth"},
      {"end of the text", 17, {{VK_END, {ssShift, ssCtrl}}}, "ird line"},
  };
  for (const Case& C : Cases) {
    Show("one Cafe\u0301 two<BR><B>third</B> line");
    // Clicking first sets the start in front of this character and drops what the previous case
    // selected.
    ClickAt(LeftOf(C.Caret));
    for (const auto& [Code, Shift] : C.Keys) Key(Code, Shift);
    EXPECT_EQ(Label.SelectedText(), C.Selected) << C.Name;
  }
}

TEST_F(SelectionTest, ArrowsFromTheKeyboardReachTheFocusedLabel) {
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(10, 200, 100, 24);
  Show("alpha beta");
  // The edit takes the focus first, so the label can be focused below only because of the press.
  Edit->SetFocus();
  ClickAt(LeftOf(2));
  EXPECT_TRUE(Label.Focused()) << "a press did not focus the label";
  // Sent to the form, the key has to find its way to the focused label, unlike the other tests,
  // which call SelectionKey directly.
  SimulateKey(Form, vkRight, {ssShift});
  SimulateKey(Form, vkRight, {ssShift});
  EXPECT_EQ(Label.SelectedText(), "ph");
  // Without Shift the arrows select nothing.
  SimulateKey(Form, vkRight);
  EXPECT_EQ(Label.SelectedText(), "ph");
}

TEST_F(SelectionTest, CtrlAOnACutLabelCopiesTheWholeText) {
  Label.SetFormattedEllipsis(true);
  Show("<B>first</B> line<BR>second line<BR>third line", 600, LineHeight() + 2);
  ASSERT_TRUE(State().FPlacement.HidesText) << "the caption was not cut";
  Key('A', {ssCtrl});
  Key('C', {ssCtrl});
  EXPECT_EQ(Clipboard().AsText(), "first line\nsecond line\nthird line");
  // The hidden lines count as well, and each break counts as one character: 10 + 1 + 11 + 1 + 10 =
  // 33.
  EXPECT_EQ(Label.SelLength(), 33);
}

TEST_F(SelectionTest, TheProgramSelectsInCharacters) {
  struct Case {
    const char* Name;
    bool Selectable;
    int Start;
    int Length;  // -1: SelectAll
    std::string Selected;
    int SelStart;
    int SelLength;
  };
  // "Gr\u00fc\u00dfe \u65e5\u672c": 8 characters, 13 bytes.
  const std::vector<Case> Cases = {
      {"inside multi-byte text", true, 2, 3, "\u00fc\u00dfe", 2, 3},
      {"wide characters", true, 6, 2, "\u65e5\u672c", 6, 2},
      {"clamped to the text", true, 5, 99, " \u65e5\u672c", 5, 3},
      {"length 0 selects nothing", true, 3, 0, "", 0, 0},
      {"all", true, 0, -1, "Gr\u00fc\u00dfe \u65e5\u672c", 0, 8},
      {"not selectable", false, 0, -1, "", 0, 0},
  };
  for (const Case& C : Cases) {
    Label.SetSelectable(C.Selectable);
    Show("<I>Gr\u00fc\u00dfe</I> \u65e5\u672c");
    // Clears what the previous case selected, so that a call that does nothing cannot pass on an
    // old selection.
    Label.SetSelection(0, 0);
    if (C.Length < 0)
      Label.SelectAll();
    else
      Label.SetSelection(C.Start, C.Length);
    EXPECT_EQ(Label.SelectedText(), C.Selected) << C.Name;
    EXPECT_EQ(Label.SelStart(), C.SelStart) << C.Name;
    EXPECT_EQ(Label.SelLength(), C.SelLength) << C.Name;
  }
}

TEST_F(SelectionTest, ScreenReadersGetTheSelectionADragMade) {
  Show("alpha <B>beta</B>");
  std::size_t Begin = 0, End = 0;
  EXPECT_FALSE(Label.AccessibleSelection(Begin, End));
  Drag(LeftOf(3), RightOf(7));
  ASSERT_TRUE(Label.AccessibleSelection(Begin, End));
  EXPECT_EQ(Begin, 3u);
  // The end is one past the last selected byte: the drag covers bytes 3 to 7, which gives 3 and 8.
  EXPECT_EQ(End, 8u);
}

TEST_F(SelectionTest, ALinkIsClickedOnlyByAPressAndReleaseOnIt) {
  const char* Caption = "<A NAME=first>first link</A> plain <A HREF=https://example.org/>second</A>";
  // Plain: "first link plain second"; "plain" starts at 11, "second" at 17.
  struct Case {
    const char* Name;
    std::size_t Press;
    std::size_t Release;
    std::vector<std::string> Events;
  };
  // A named link reports to OnAnchorClick, a link with an address goes to the shell opener. The
  // events listed are those of a selectable label; the one case that differs without selection is
  // adjusted in the loop.
  const std::vector<Case> Cases = {
      {"a click on a link", 2, 2, {"click first"}},
      {"a release elsewhere on the same link", 1, 8, {}},  // selects when selectable
      {"a release on plain text", 2, 13, {}},
      {"a release on another link", 2, 19, {}},
      {"a press on plain text released on a link", 13, 19, {}},
      {"an address", 18, 18, {"open https://example.org/"}},
  };
  for (const bool Selectable : {false, true}) {
    for (const Case& C : Cases) {
      Label.SetSelectable(Selectable);
      Show(Caption);
      Events.clear();
      const TPoint From = LeftOf(C.Press);
      // Equal offsets mean a click that does not move at all, so the release reuses the very same
      // point. LeftOf and RightOf of one character would already be a small drag.
      const TPoint To = C.Press == C.Release ? From : RightOf(C.Release);
      // The pointer arrives with no button held, as it would before a real press, so that the
      // label has seen it over the link.
      SimulateMouseMove(Label, From.X, From.Y);
      Press(From);
      DragTo(To);
      Release(To);
      std::vector<std::string> Expected = C.Events;
      // Without a selection a release anywhere on the press's link is a click on it.
      if (!Selectable && C.Press == 1) Expected = {"click first"};
      EXPECT_EQ(Events, Expected) << C.Name << (Selectable ? " (selectable)" : "");
    }
  }
}

TEST_F(SelectionTest, AClickOnALinkOfASelectableLabelActivatesIt) {
  Show("see <A NAME=here>this link</A> please");
  const TRect R = Label.Anchor(0).Rect;
  const TPoint Middle{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  SimulateMouseMove(Label, Middle.X, Middle.Y);
  // This takes the platform's own click instead of the fixture's Press and Release, and must
  // neither lose the link's click nor leave a selection.
  SimulateClick(Label, Middle.X, Middle.Y);
  EXPECT_EQ(Events, std::vector<std::string>{"click here"});
  EXPECT_EQ(Label.SelectedText(), "");
}

TEST_F(SelectionTest, TheContextMenuCopiesAndSelectsAll) {
  const char* Caption = "alpha <A HREF=https://example.org/>beta</A> gamma";
  struct Case {
    const char* Name;
    bool Selectable;
    bool SelectFirst;  // "alpha" selected before the right click
    std::size_t At;    // plain byte right-clicked
    std::vector<std::string> Items;
    std::string Pick;
    std::string Clipboard;  // after the pick
    std::string Selected;   // after the pick
  };
  // The menu is put together from the state: link items only over a link, Copy only with a
  // selection, Select All only on a selectable label.
  const std::vector<Case> Cases = {
      {"plain text, nothing selected", true, false, 13, {"Select All"}, "Select All", "unchanged",
       "alpha beta gamma"},
      {"plain text with a selection", true, true, 13, {"Copy", "Select All"}, "Copy", "alpha", "alpha"},
      {"a link with a selection", true, true, 7,
       {"Open Link", "Copy Link Address", "Copy", "Select All"}, "Copy Link Address",
       "https://example.org/", "alpha"},
      {"a link of a label that does not select", false, false, 7, {"Open Link", "Copy Link Address"},
       "Copy Link Address", "https://example.org/", ""},
  };
  for (const Case& C : Cases) {
    Label.SetSelectable(C.Selectable);
    Show(Caption);
    Label.SetSelection(0, C.SelectFirst ? 5 : 0);
    Clipboard().SetAsText("unchanged");
    const TPoint P = LeftOf(C.At);
    // Byte 13 lies outside the selected "alpha", and still the right click must keep the
    // selection, or Copy would have nothing to copy.
    SimulateContextClick(Label, P.X, P.Y);
    EXPECT_EQ(ShownPopupItems(), C.Items) << C.Name;
    SimulatePopupPick(C.Pick);
    ProcessEvents();
    EXPECT_EQ(Clipboard().AsText(), C.Clipboard) << C.Name;
    EXPECT_EQ(Label.SelectedText(), C.Selected) << C.Name;
  }
}

TEST_F(SelectionTest, TheMenuKeyOpensTheSelectionsMenu) {
  Show("alpha beta");
  ClickAt(LeftOf(0));
  ClickAt(RightOf(4), {ssShift});
  ASSERT_TRUE(State().ShowKeyboardMenu(State().DrawnLinks()));
  EXPECT_EQ(ShownPopupItems(), (std::vector<std::string>{"Copy", "Select All"}));
  Clipboard().SetAsText("unchanged");
  SimulatePopupPick("Copy");
  EXPECT_EQ(Clipboard().AsText(), "alpha");
  Label.SetSelectable(false);
  // With no links and no selection allowed there is nothing to offer, so no menu opens and the
  // call returns false.
  EXPECT_FALSE(State().ShowKeyboardMenu(State().DrawnLinks()));
}

TEST_F(SelectionTest, ASelectableLabelIsATabStopWithoutLinks) {
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(10, 200, 100, 24);
  Show("no links here");
  EXPECT_TRUE(Label.TabStop());
  Edit->SetFocus();
  SimulateKey(Form, vkTab);
  EXPECT_TRUE(Label.Focused());
  // The label itself holds the focus; -1 says that no link in it does.
  EXPECT_EQ(Label.FocusedLink(), -1);
  Label.SetTabStop(false);
  EXPECT_FALSE(Label.TabStop());
  Label.SetTabStop(true);
  // TabStop gives a combined answer, not just the value written: it was set to true a line above,
  // yet a label with neither links nor selection is no tab stop.
  Label.SetSelectable(false);
  EXPECT_FALSE(Label.TabStop());
}

}  // namespace
}  // namespace decor::test
