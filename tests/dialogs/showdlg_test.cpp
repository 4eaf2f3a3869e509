/*
 * Opens message dialogs through ShowDlg and its shortcuts and checks their layout, buttons, keys,
 * line prefixes, help context, cursor and drawing. A test passes RunDialogs the call that opens
 * the dialog and a step that receives the open form; the step inspects the controls and then
 * closes the dialog, and the button or key it uses decides the result that comes back. The layout
 * helpers derive the expected positions from the controls' own measured sizes, so the checks do
 * not depend on the height of a font. Starting sizes, such as the client width of 400, are fixed
 * numbers.
 */
#include "dialog_test_support.h"
#include "support/expect_raises.h"
#include "support/pixels.h"

#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace decor {
namespace {

using namespace platform;
using test::Buttons;
using test::Labels;
using test::Press;
using test::RunDialogs;
using test::TStep;

// Closes a message dialog with its first button.
void PressFirst(TForm& Form) {
  // The check for an empty list comes first because B[0] does not exist in one. The first button
  // is OK in sets 0 and 1 and Yes in sets 2 and 3, so a dialog closed here returns mrOk or mrYes.
  auto B = Buttons(Form);
  ASSERT_FALSE(B.empty());
  Press(*B[0]);
}

// Each label lies 10 pixels below the one before it, all at Left; the buttons lie 20 pixels
// below the last label (at 50 at least), and the form ends 10 pixels below the buttons.
void ExpectVerticalLayout(TForm& Form, int Left, int FirstTop) {
  // Y is where the next label should start. With FirstTop 18 and two labels 13 pixels high, they
  // start at 18 and 41, and Y ends at 64.
  int Y = FirstTop;
  for (TDecorLabel* L : Labels(Form)) {
    EXPECT_EQ(L->Left(), Left) << L->Caption();
    EXPECT_EQ(L->Top(), Y) << L->Caption();
    Y += L->Height() + 10;
  }
  // Y already includes 10 pixels below the last label, so 10 more make the 20. A Y of 64 puts the
  // buttons at 74 and the form's end at 109. Without labels Y is still FirstTop, 10 or 18 in these
  // tests, and the minimum of 50 applies.
  const int ButtonTop = std::max(Y + 10, 50);
  for (TBitBtn* B : Buttons(Form)) EXPECT_EQ(B->Top(), ButtonTop) << B->Caption();
  EXPECT_EQ(Form.ClientHeight(), ButtonTop + 25 + 10);
}

// The buttons are 80 x 25 on one row, spread over the client width less 10 on each side with
// equal gaps before, between and after them: the space left over after the last gap is what
// whole pixels cannot share out, less than one pixel per gap.
void ExpectButtonsSpread(TForm& Form) {
  auto B = Buttons(Form);
  ASSERT_FALSE(B.empty());
  // The first gap is the measure for the others. It is counted from the margin of 10, not from the
  // form's edge: a single button at 160 has a gap of 150.
  const int Gap = B[0]->Left() - 10;
  EXPECT_GT(Gap, 0);
  for (std::size_t I = 0; I < B.size(); ++I) {
    EXPECT_EQ(B[I]->Width(), 80);
    EXPECT_EQ(B[I]->Height(), 25);
    EXPECT_EQ(B[I]->Top(), B[0]->Top());
    if (I > 0) {
      EXPECT_EQ(B[I]->Left() - (B[I - 1]->Left() + 80), Gap) << "gap before button " << I + 1;
    }
  }
  // What remains at the right after one more full gap. With two buttons on 400 pixels, 220 free
  // pixels over three gaps give 73 each and 1 left over. There is one gap more than there are
  // buttons and each loses less than a pixel, so the rest is at most the number of buttons.
  const int LeftOver = Form.ClientWidth() - 10 - (B.back()->Left() + 80) - Gap;
  EXPECT_GE(LeftOver, 0);
  EXPECT_LE(LeftOver, static_cast<int>(B.size())) << "the gaps share the width out";
}

TEST(ShowDlgTest, ButtonsOfEverySetAtTheStartingWidth) {
  struct Case {
    std::uint8_t Set;
    std::vector<int> Lefts;
  };
  // The positions follow from 380 usable pixels less 80 per button, divided by one gap more than
  // there are buttons. One button: 300 / 2 = 150, so it starts at 160. Two: 220 / 3 = 73, so 83
  // and 236. Three: 140 / 4 = 35, so 45, 160 and 275.
  const std::vector<Case> Cases = {{0, {160}}, {1, {83, 236}}, {2, {83, 236}}, {3, {45, 160, 275}}};
  for (std::uint8_t Icon : std::initializer_list<std::uint8_t>{0, 1}) {
    for (const Case& C : Cases) {
      SCOPED_TRACE("icon " + std::to_string(Icon) + ", set " + std::to_string(C.Set));
      RunDialogs([&] { return ShowDlg(Icon, C.Set, {}); },
                 {[&](TForm& F) {
                   EXPECT_EQ(F.ClientWidth(), 400);
                   // Without lines the buttons sit at their minimum top of 50, and 50 + 25 + 10
                   // gives 85. An icon changes nothing here, as it ends at 42.
                   EXPECT_EQ(F.ClientHeight(), 85);
                   EXPECT_TRUE(Labels(F).empty());
                   auto B = Buttons(F);
                   ASSERT_EQ(B.size(), C.Lefts.size());
                   for (std::size_t I = 0; I < B.size(); ++I) {
                     EXPECT_EQ(B[I]->Left(), C.Lefts[I]) << "button " << I + 1;
                     EXPECT_EQ(B[I]->Top(), 50);
                     EXPECT_EQ(B[I]->Width(), 80);
                   }
                   ExpectButtonsSpread(F);
                   PressFirst(F);
                 }});
    }
  }
}

TEST(ShowDlgTest, IconAndTextColumn) {
  RunDialogs([] { return ShowDlg(1, 0, {"First line", "Second line"}); },
             {[](TForm& F) {
               auto Images = test::ControlsOf<TImage>(F);
               ASSERT_EQ(Images.size(), 1u);
               const TImage& Icon = *Images[0];
               EXPECT_EQ(Icon.BoundsRect(), Bounds(10, 10, 32, 32));
               EXPECT_TRUE(Icon.AutoSize());
               EXPECT_TRUE(Icon.Transparent());
               // A screen reader reads the icon by its kind.
               const TAccessibleNode Node = DescribeAccessible(*Images[0]);
               EXPECT_EQ(Node.Role, "graphic");
               EXPECT_EQ(Node.Name, "Information");
               auto L = Labels(F);
               ASSERT_EQ(L.size(), 2u);
               // The text column starts 10 pixels to the right of the icon: 10 + 32 + 10 = 52. The
               // first line starts at 18, 8 pixels below the icon's top edge; without an icon both
               // values are 10, as the second dialog shows.
               EXPECT_EQ(L[0]->Left(), 52);
               EXPECT_EQ(L[0]->Top(), 18);
               for (TDecorLabel* Line : L) {
                 EXPECT_TRUE(Line->WordWrap());
                 EXPECT_TRUE(Line->AutoSize());
                 EXPECT_EQ(Line->Height(), test::TextHeight(Line->Font())) << "one line high";
                 // The room for a line is the client width less the text column's left edge and a
                 // right margin of 10, which is 338 beside an icon.
                 EXPECT_LE(Line->Width(), 400 - 52 - 10);
               }
               EXPECT_EQ(L[1]->Top(), 18 + L[0]->Height() + 10);
               ExpectVerticalLayout(F, 52, 18);
               EXPECT_EQ(F.ClientWidth(), 400);
               PressFirst(F);
             }});
  RunDialogs([] { return ShowDlg(0, 1, {"Only line"}); },
             {[](TForm& F) {
               EXPECT_TRUE(test::ControlsOf<TImage>(F).empty());
               auto L = Labels(F);
               ASSERT_EQ(L.size(), 1u);
               ExpectVerticalLayout(F, 10, 10);
               // This states the button rule again without the helper: a label 13 pixels high
               // would give 43 and leave the buttons at 50, while one 30 pixels high would push
               // them to 60.
               EXPECT_EQ(Buttons(F)[0]->Top(), std::max(50, 10 + L[0]->Height() + 20));
               PressFirst(F);
             }});
}

TEST(ShowDlgTest, WrappedLineTakesTheHeightOfAllItsLines) {
  std::string Long;
  // Forty repeats make 600 characters with a blank after each word, so the text can break at many
  // places and has to fill several lines within 338 pixels.
  for (int I = 0; I < 40; ++I) Long += "wrapping words ";
  RunDialogs([&] { return ShowDlg(2, 3, {Long, "after"}); },
             {[&](TForm& F) {
               auto L = Labels(F);
               ASSERT_EQ(L.size(), 2u);
               const int LineHeight = test::TextHeight(L[0]->Font());
               EXPECT_GE(L[0]->Height(), 3 * LineHeight);
               // A height that is a whole multiple of the line height shows that no line is cut
               // off and no extra space is added.
               EXPECT_EQ(L[0]->Height() % LineHeight, 0);
               EXPECT_LE(L[0]->Width(), 338);
               EXPECT_EQ(F.ClientWidth(), 400) << "wrapping does not widen";
               ExpectVerticalLayout(F, 52, 18);
               PressFirst(F);
             }});
}

// A word wider than the room widens the form; later lines and the buttons use the new width.
TEST(ShowDlgTest, LongWordWidensTheFormAndTheButtonsSpreadOverIt) {
  const TFont FormFont;  // the font of a new form, which the lines use
  const std::string Word(70, 'W');
  const int WordWidth = test::TextWidth(FormFont, Word);
  // The word must be clearly wider than the room, or the later checks would prove little. Above
  // 418 pixels it makes the form wider than 480 with an icon (52 + 418 + 10) and wider than 438
  // without one.
  ASSERT_GT(WordWidth, 338 + 80);
  // Too wide for the starting room, narrow enough for the widened one.
  std::string Sentence;
  while (test::TextWidth(FormFont, Sentence + "words ") < 338 + 40) Sentence += "words ";
  // The loop stops before the text reaches 378 pixels, and the closing word adds a little more. It
  // also makes the sentence end in a letter, so no trailing blank is left to be trimmed and change
  // the measured width.
  Sentence += "end";
  // The sentence has to fit on one line of the widened form with 20 pixels to spare; otherwise the
  // check for a height of one line below could not hold.
  ASSERT_LT(test::TextWidth(FormFont, Sentence), WordWidth - 20);

  for (std::uint8_t Icon : std::initializer_list<std::uint8_t>{0, 4}) {
    const int Left = Icon ? 52 : 10;
    for (std::uint8_t Set : std::initializer_list<std::uint8_t>{0, 3}) {
      // These are the last button's positions at a width of 400, the same numbers as in the test
      // of the starting width.
      const int StartingLastLeft = Set == 0 ? 160 : 275;
      SCOPED_TRACE("icon " + std::to_string(Icon) + ", set " + std::to_string(Set));
      RunDialogs([&] { return ShowDlg(Icon, Set, {"short", Word, Sentence}); },
                 {[&](TForm& F) {
                   auto L = Labels(F);
                   ASSERT_EQ(L.size(), 3u);
                   EXPECT_EQ(L[1]->Width(), WordWidth);
                   EXPECT_EQ(F.ClientWidth(), Left + WordWidth + 10);
                   EXPECT_EQ(L[2]->Height(), test::TextHeight(L[2]->Font()))
                       << "the later line wraps to the widened form";
                   // A width above 338 cannot come from the starting room beside an icon, so the
                   // line must have been laid out after the long word widened the form.
                   EXPECT_GT(L[2]->Width(), 338);
                   ExpectVerticalLayout(F, Left, Icon ? 18 : 10);
                   ExpectButtonsSpread(F);
                   const TBitBtn& LastButton = *Buttons(F).back();
                   // A quarter of the growth is a bound that both sets pass. If the form grows by
                   // 100, the single button of set 0 moves by 50, and the third button of set 3
                   // moves by 75, as each of the three gaps before it grows by 25.
                   EXPECT_GT(LastButton.Left(), StartingLastLeft + (F.ClientWidth() - 400) / 4)
                       << "spread over the widened form";
                   PressFirst(F);
                 }});
    }
  }
}

TEST(ShowDlgTest, ButtonSetsCaptionsGlyphsAndKeys) {
  struct ButtonSpec {
    std::string Caption, Glyph;
    TModalResult Result;
    bool Default, Cancel;
  };
  // The outer position is the button set. In set 0 the one button is both default and cancel
  // button, so Enter and Escape both press it. Set 2 has neither, and set 3 has a cancel button
  // but no default one.
  const std::vector<std::vector<ButtonSpec>> Sets = {
      {{"&Ok", "bmpOK", mrOk, true, true}},
      {{"&Ok", "bmpOK", mrOk, true, false}, {"&Cancel", "bmpCancel", mrCancel, false, true}},
      {{"&Yes", "bmpOK", mrYes, false, false}, {"&No", "bmpNo", mrNo, false, false}},
      {{"&Yes", "bmpOK", mrYes, false, false},
       {"&No", "bmpNo", mrNo, false, false},
       {"&Cancel", "bmpCancel", mrCancel, false, true}},
  };
  for (std::uint8_t Set = 0; Set < 4; ++Set) {
    SCOPED_TRACE("set " + std::to_string(Set));
    RunDialogs([&] { return ShowDlg(3, Set, {"Text"}); },
               {[&](TForm& F) {
                 EXPECT_EQ(F.BorderStyle(), bsDialog);
                 EXPECT_EQ(F.Position(), poScreenCenter);
                 EXPECT_EQ(F.BorderIcons().Empty(), Set == 2) << "only set 2 has no close box";
                 auto B = Buttons(F);
                 ASSERT_EQ(B.size(), Sets[Set].size());
                 for (std::size_t I = 0; I < B.size(); ++I) {
                   const ButtonSpec& S = Sets[Set][I];
                   SCOPED_TRACE(S.Caption);
                   EXPECT_EQ(B[I]->Caption(), S.Caption);
                   EXPECT_EQ(B[I]->ModalResult(), S.Result);
                   EXPECT_EQ(B[I]->Default(), S.Default);
                   EXPECT_EQ(B[I]->Cancel(), S.Cancel);
                   // The glyph is compared with the named resource pixel by pixel. The sizes are
                   // asserted first, so the loops read inside both bitmaps.
                   TBitmap Expected;
                   Expected.LoadFromResourceName(S.Glyph);
                   ASSERT_EQ(B[I]->Glyph().Width(), Expected.Width());
                   ASSERT_EQ(B[I]->Glyph().Height(), Expected.Height());
                   for (int Y = 0; Y < Expected.Height(); ++Y)
                     for (int X = 0; X < Expected.Width(); ++X)
                       ASSERT_EQ(B[I]->Glyph().Pixel(X, Y), Expected.Pixel(X, Y)) << X << "," << Y;
                 }
                 PressFirst(F);
               }});
  }
}

TEST(ShowDlgTest, ResultOfEveryWayToCloseEverySet) {
  struct Case {
    std::uint8_t Set;
    const char* Name;
    TStep Act;
    int Expected;
  };
  auto Button = [](int I) {
    return [I](TForm& F) {
      auto B = Buttons(F);
      ASSERT_LT(I, static_cast<int>(B.size()));
      Press(*B[static_cast<std::size_t>(I)]);
    };
  };
  auto Key = [](TKey K) { return [K](TForm& F) { SimulateKey(F, K); }; };
  const TStep CloseBox = [](TForm& F) { SimulateCloseBox(F); };
  // Set 2 ignores Escape and has no close box: the dialog stays until a button is pressed.
  auto StaysOpen = [](TStep Try, int ThenButton) {
    // Try must leave the result at mrNone before a button ends the dialog. The two rows that use
    // this finish with different buttons, so the value returned is also that of the button
    // pressed.
    return [Try, ThenButton](TForm& F) {
      Try(F);
      EXPECT_EQ(F.ModalResult(), mrNone) << "still open";
      Press(*Buttons(F)[static_cast<std::size_t>(ThenButton)]);
    };
  };
  // Escape and the close box are not the same thing: in set 0 Escape presses OK and gives mrOk,
  // while the close box gives mrCancel although that set has no Cancel button.
  const std::vector<Case> Cases = {
      {0, "OK", Button(0), mrOk},
      {0, "Enter", Key(vkReturn), mrOk},
      {0, "Escape", Key(vkEscape), mrOk},
      {0, "close box", CloseBox, mrCancel},
      {1, "OK", Button(0), mrOk},
      {1, "Cancel", Button(1), mrCancel},
      {1, "Enter", Key(vkReturn), mrOk},
      {1, "Escape", Key(vkEscape), mrCancel},
      {1, "close box", CloseBox, mrCancel},
      {2, "Yes", Button(0), mrYes},
      {2, "No", Button(1), mrNo},
      {2, "Escape does nothing", StaysOpen(Key(vkEscape), 1), mrNo},
      {2, "no close box", StaysOpen(CloseBox, 0), mrYes},
      {3, "Yes", Button(0), mrYes},
      {3, "No", Button(1), mrNo},
      {3, "Cancel", Button(2), mrCancel},
      {3, "Alt+N", [](TForm& F) { test::PressAccelerator(F, 'n'); }, mrNo},
      {2, "Alt+Y", [](TForm& F) { test::PressAccelerator(F, 'y'); }, mrYes},
      {3, "Escape", Key(vkEscape), mrCancel},
      {3, "close box", CloseBox, mrCancel},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE("set " + std::to_string(C.Set) + ": " + C.Name);
    EXPECT_EQ(RunDialogs([&] { return ShowDlg(2, C.Set, {"Question?"}); }, {C.Act}), C.Expected);
  }
}

// Pixels in the outer three-pixel ring of two renderings of one control that differ.
int RingDifference(const TBitmap& A, const TBitmap& B) {
  // Counts the differences in the whole image and takes away those in the inner area, which leaves
  // the ring. For a button of 80 x 25 the inner area is 74 x 19, so the ring holds 2000 - 1406 =
  // 594 pixels. Both images must have the same size for the counts to match up.
  return test::DifferingPixels(A, B) - test::DifferingPixels(A, B, Rect(3, 3, A.Width() - 3, A.Height() - 3));
}

// Sets 2 and 3 have no default button: Enter presses the focused one, which shows its focus
// from the moment the dialog is up. Its frame looks otherwise once the focus moves on, and
// the next button then shows it.
TEST(ShowDlgTest, FocusedButtonShowsItsFocusFromTheStart) {
  for (std::uint8_t Set : std::initializer_list<std::uint8_t>{2, 3}) {
    SCOPED_TRACE("set " + std::to_string(Set));
    const int Result = RunDialogs([&] { return ShowDlg(2, Set, {"Question?"}); },
               {[&](TForm& F) {
                 ProcessEvents();  // the dialog's window becomes the active one
                 auto B = Buttons(F);
                 ASSERT_GE(B.size(), 2u);
                 ASSERT_TRUE(B[0]->Focused());
                 // Both pictures have to be taken before the focus moves: they are the "before"
                 // state of each button, and the same buttons are rendered again afterwards for
                 // comparison.
                 const TBitmap FirstFocused = RenderControl(*B[0]);
                 const TBitmap SecondUnfocused = RenderControl(*B[1]);
                 B[1]->SetFocus();
                 ProcessEvents();
                 ASSERT_TRUE(B[1]->Focused());
                 // For a button of 80 x 25 this is 210, so at least 105 ring pixels must change.
                 // That asks for a visible frame and not just a few stray pixels.
                 const int Perimeter = 2 * (B[0]->Width() + B[0]->Height());
                 EXPECT_GE(RingDifference(FirstFocused, RenderControl(*B[0])), Perimeter / 2)
                     << "the first button's frame shows the focus";
                 EXPECT_GE(RingDifference(SecondUnfocused, RenderControl(*B[1])), Perimeter / 2)
                     << "the second button's frame shows the focus once it has it";
                 // The focus is on the second button by now, which is No in both sets. A result of
                 // mrYes would mean that Enter still went to the first one.
                 SimulateKey(F, vkReturn);
               }});
    EXPECT_EQ(Result, mrNo) << "Enter pressed the button that showed the focus";
  }
}

TEST(ShowDlgTest, ShortcutsGiveIconButtonsAndLines) {
  struct Case {
    const char* Name;
    std::function<int()> Call;
    std::string Caption;
    std::size_t ButtonCount;
    std::vector<std::string> Lines;
    bool BoldFirst;
    int Expected;
  };
  // DlgQ and DlgQ2 open with two buttons, the first of which gives mrYes; the others have a single
  // OK. The form's caption comes from the icon kind, as no line here starts with ^C.
  const std::vector<Case> Cases = {
      {"DlgInfo", [] { return DlgInfo("Saved."); }, "Information", 1, {"Saved."}, false, mrOk},
      {"DlgQ", [] { return DlgQ("Really?"); }, "Question", 2, {"Really?"}, false, mrYes},
      {"DlgErr", [] { return DlgErr("Failed."); }, "Error", 1, {"Failed."}, false, mrOk},
      {"DlgQ2", [] { return DlgQ2("Delete file?", "It cannot be undone."); }, "Question", 2,
       {"Delete file?", "It cannot be undone."}, true, mrYes},
      {"DlgErr2", [] { return DlgErr2("Disk full.", "Nothing was saved."); }, "Error", 1,
       {"Disk full.", "Nothing was saved."}, true, mrOk},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    const int Result = RunDialogs(C.Call, {[&](TForm& F) {
                                    EXPECT_EQ(F.Caption(), C.Caption);
                                    EXPECT_EQ(test::ControlsOf<TImage>(F).size(), 1u);
                                    EXPECT_EQ(Buttons(F).size(), C.ButtonCount);
                                    auto L = Labels(F);
                                    ASSERT_EQ(L.size(), C.Lines.size());
                                    for (std::size_t I = 0; I < L.size(); ++I) {
                                      EXPECT_EQ(L[I]->Caption(), C.Lines[I]);
                                      // In the variants with two texts the first is a bold
                                      // headline and the second stays plain. The one-text
                                      // shortcuts use no style at all.
                                      const bool Bold = C.BoldFirst && I == 0;
                                      EXPECT_EQ(L[I]->Font().Style(),
                                                Bold ? TFontStyles{fsBold} : TFontStyles{});
                                    }
                                    PressFirst(F);
                                  }});
    EXPECT_EQ(Result, C.Expected);
  }
}

TEST(ShowDlgTest, LineSyntax) {
  struct Line {
    std::string Caption;
    // The defaults let a row name just the caption for a plain line: no style and no change of
    // size.
    TFontStyles Style = {};
    int SizeStep = 0;
  };
  struct Case {
    const char* Name;
    std::vector<TDlgValue> Values;
    std::string FormCaption;  // with icon kind 3
    std::vector<Line> Lines;
  };
  // The rows fix the order of the steps: the prefix is looked for first and blanks are trimmed
  // afterwards, so " ^Btext" keeps its caret as text. A caret at the start takes the whole next
  // character with it, known or not, which for a UTF-8 letter can be two or three bytes; removing
  // one byte would leave broken text. A ^C line sets the form's caption and adds no label, and the
  // last such line wins, even over the caption of the icon.
  const std::vector<Case> Cases = {
      {"plain line", {"Plain text"}, "Warning", {{"Plain text"}}},
      {"caption line", {"^C  My caption  "}, "My caption", {}},
      {"two caption lines", {"^CFirst", "^CSecond"}, "Second", {}},
      {"empty caption line", {"^C"}, "", {}},
      {"bold", {"^BBold"}, "Warning", {{"Bold", {fsBold}}}},
      {"italic", {"^IItalic"}, "Warning", {{"Italic", {fsItalic}}}},
      {"underline", {"^UUnder"}, "Warning", {{"Under", {fsUnderline}}}},
      {"2 points larger", {"^LLarger"}, "Warning", {{"Larger", {}, 2}}},
      {"4 points larger", {"^XLargest"}, "Warning", {{"Largest", {}, 4}}},
      {"caret with another letter", {"^Qtext"}, "Warning", {{"text"}}},
      {"caret with small c", {"^ctext"}, "Warning", {{"text"}}},
      {"small b is no style", {"^btext"}, "Warning", {{"text"}}},
      {"blank before the caret", {" ^Btext"}, "Warning", {{"^Btext"}}},
      {"trimmed after the prefix", {"^B \t padded \t "}, "Warning", {{"padded", {fsBold}}}},
      {"second prefix is text", {"^Bbold ^Iitalic"}, "Warning", {{"bold ^Iitalic", {fsBold}}}},
      {"carriage return kept", {"first\rsecond"}, "Warning", {{"first\rsecond"}}},
      {"tags go to the label", {"<B>x</B> y"}, "Warning", {{"<B>x</B> y"}}},
      {"caret alone", {"^"}, "Warning", {{""}}},
      {"caret with a letter of two bytes", {"^\xC3\xA9t\xC3\xA9"}, "Warning", {{"t\xC3\xA9"}}},
      {"caret with a character of three bytes", {"^\xE2\x82\xAC 5"}, "Warning", {{"5"}}},
      {"blanks only", {"   "}, "Warning", {{""}}},
      {"empty line", {""}, "Warning", {{""}}},
      {"lines around a caption line", {"one", "^CTitle", "two"}, "Title", {{"one"}, {"two"}}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    RunDialogs([&] { return ShowDlg(3, 0, C.Values); },
               {[&](TForm& F) {
                 EXPECT_EQ(F.Caption(), C.FormCaption);
                 auto L = Labels(F);
                 ASSERT_EQ(L.size(), C.Lines.size());
                 for (std::size_t I = 0; I < L.size(); ++I) {
                   EXPECT_EQ(L[I]->Caption(), C.Lines[I].Caption);
                   EXPECT_EQ(L[I]->Font().Style(), C.Lines[I].Style);
                   // Sizes are compared with the form's font and not with fixed numbers: ^L adds 2
                   // points and ^X adds 4, so a form font of 8 points gives 10 and 12.
                   EXPECT_EQ(L[I]->Font().Size(), F.Font().Size() + C.Lines[I].SizeStep);
                   EXPECT_GE(L[I]->Height(), test::TextHeight(L[I]->Font()))
                        << "at least one line of its font";
                   // Comparing the whole font catches a change of name or colour that the checks
                   // of style and size would miss. It applies to plain lines, since the others
                   // differ on purpose.
                   if (C.Lines[I].Style.Empty() && C.Lines[I].SizeStep == 0) {
                     EXPECT_EQ(L[I]->Font(), F.Font()) << "plain lines use the form's font";
                   }
                 }
                 ExpectVerticalLayout(F, 52, 18);
                 PressFirst(F);
               }});
  }
}

// An empty line keeps the height that the label reports for an empty caption.
TEST(ShowDlgTest, EmptyLineTakesTheHeightOfAnEmptyLabel) {
  TForm Reference(nullptr);
  auto* Empty = new TDecorLabel(&Reference);
  Empty->SetParent(&Reference);
  Empty->SetWordWrap(true);
  // The reference label gets the width a line has beside an icon, 400 - 52 - 10, and word wrap
  // like the dialog's labels, so the two heights can be compared.
  Empty->SetWidth(338);
  Empty->SetCaption("");
  RunDialogs([] { return ShowDlg(1, 0, {"above", "", "below"}); },
             {[&](TForm& F) {
               auto L = Labels(F);
               ASSERT_EQ(L.size(), 3u);
               EXPECT_EQ(L[1]->Height(), Empty->Height());
               // The empty line still takes up its place: the line below starts after its height
               // and the usual 10 pixels, as it would after a line with text.
               EXPECT_EQ(L[2]->Top(), L[1]->Top() + Empty->Height() + 10);
               PressFirst(F);
             }});
}

TEST(ShowDlgTest, IconCaptionsAndHelpContext) {
  const std::vector<std::string> Captions = {"", "Information", "Question", "Warning", "Error"};
  // With no lines given, the caption can come from the icon kind alone. Kind 0 leaves it empty and
  // adds no image.
  for (std::uint8_t Icon = 0; Icon <= 4; ++Icon)
    RunDialogs([&] { return ShowDlg(Icon, 0, {}); },
               {[&](TForm& F) {
                 EXPECT_EQ(F.Caption(), Captions[Icon]) << "icon kind " << int(Icon);
                 EXPECT_EQ(test::ControlsOf<TImage>(F).size(), Icon ? 1u : 0u);
                 PressFirst(F);
               }});

  struct Case {
    const char* Name;
    std::vector<TDlgValue> Values;
    int HelpContext;
    std::size_t LineCount;
  };
  // Only a 32-bit signed integer sets the help context, and the last one in the list counts. The
  // other kinds in these rows are skipped without an error, wherever they stand: they neither
  // change the context from 0 nor add a line.
  const std::vector<Case> Cases = {
      {"32-bit integer", {std::int32_t{5}}, 5, 0},
      {"a later integer replaces an earlier one", {5, "line", 7}, 7, 1},
      {"negative", {-3}, -3, 0},
      {"64-bit integer", {std::int64_t{9}}, 0, 0},
      {"16-bit integer", {std::int16_t{9}}, 0, 0},
      {"unsigned 32-bit integer", {9u}, 0, 0},
      {"byte", {std::uint8_t{9}}, 0, 0},
      {"boolean", {true}, 0, 0},
      {"floating point", {2.5, 1.5f}, 0, 0},
      {"wide strings", {L"wide", std::wstring(L"wider")}, 0, 0},
      {"empty", {std::monostate{}, TDlgValue{}}, 0, 0},
      {"skipped kinds between lines", {"a", true, 2.5, L"w", std::int64_t{4}, "b"}, 0, 2},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    RunDialogs([&] { return ShowDlg(0, 0, C.Values); },
               {[&](TForm& F) {
                 EXPECT_EQ(F.HelpContext(), C.HelpContext);
                 EXPECT_EQ(Labels(F).size(), C.LineCount);
                 PressFirst(F);
               }});
  }
}

TEST(ShowDlgTest, StringLiteralIsOneLine) {
  RunDialogs([] { return ShowDlg(1, 0, {"text"}); },
             {[](TForm& F) {
               auto L = Labels(F);
               ASSERT_EQ(L.size(), 1u);
               EXPECT_EQ(L[0]->Caption(), "text");
               PressFirst(F);
             }});
  // The values can also come from a ready-made vector. Two of the three are text and become lines,
  // while the 12 goes to the help context.
  const std::vector<TDlgValue> Values = {"from", std::string("a vector"), 12};
  RunDialogs([&] { return ShowDlg(1, 0, Values); },
             {[](TForm& F) {
               EXPECT_EQ(Labels(F).size(), 2u);
               EXPECT_EQ(F.HelpContext(), 12);
               PressFirst(F);
             }});
}

TEST(ShowDlgTest, CursorIsTheDefaultArrowWhileOpenAndTheCallersAfterwards) {
  // Two cursors that differ from the default show that the dialog switches to the arrow and puts
  // the old one back. With crDefault as the caller's cursor, both states must simply stay equal.
  for (TCursor Callers : {crHourGlass, crHandPoint, crDefault}) {
    SCOPED_TRACE(Callers);
    Screen.SetCursor(Callers);
    RunDialogs([] { return ShowDlg(1, 1, {"Text"}); },
               {[](TForm& F) {
                 EXPECT_EQ(Screen.Cursor(), crDefault);
                 EXPECT_EQ(DisplayedCursor(F), crDefault);
                 EXPECT_EQ(DisplayedCursor(*Buttons(F)[0]), crDefault);
                 PressFirst(F);
               }});
    EXPECT_EQ(Screen.Cursor(), Callers);
  }
  // Screen outlives this test, so the cursor is set back for the tests that run after it.
  Screen.SetCursor(crDefault);
}

// The icon and the glyphs are drawn with their background colour transparent.
TEST(ShowDlgTest, BitmapsAreDrawnTransparent) {
  // Kind 0 is left out because it has no icon to draw. Button set 3 is used since its three
  // buttons carry the three glyphs bmpOK, bmpNo and bmpCancel.
  for (std::uint8_t Icon = 1; Icon <= 4; ++Icon) {
    SCOPED_TRACE("icon kind " + std::to_string(Icon));
    RunDialogs([&] { return ShowDlg(Icon, 3, {"^BHeadline", "Text"}); },
               {[](TForm& F) {
                 const TBitmap R = RenderControl(F);
                 const TRect All = Rect(0, 0, R.Width(), R.Height());
                 EXPECT_EQ(R.CountPixels(All, clOlive), 0);
                 EXPECT_EQ(R.CountPixels(All, clFuchsia), 0);
                 // The form's colour may be a symbolic system colour, so it is turned into the RGB
                 // value that the rendered pixels hold.
                 const TColor Face = ColorToRGB(F.Color());
                 // The icon's corners and the glyph's corner show the form.
                 EXPECT_EQ(R.Pixel(10, 10), Face);
                 // This is the icon's last pixel: it starts at 10 and is 32 wide and high, so it
                 // ends at 41. Blank corners alone would also fit a missing icon, so more than 200
                 // of its 1024 pixels must differ from the form's colour.
                 EXPECT_EQ(R.Pixel(41, 41), Face);
                 // The icon itself is drawn.
                 EXPECT_GT(32 * 32 - R.CountPixels(Rect(10, 10, 42, 42), Face), 200);
                 PressFirst(F);
               }});
  }
}

TEST(ShowDlgTest, IconKindAndButtonSetOutsideTheTablesRaise) {
  struct Case {
    std::uint8_t Icon, Set;
    std::string Message;
  };
  // 5 and 4 are the first values past the two tables, and 255 is the largest a std::uint8_t can
  // hold. The message names the value as a number, not as a character.
  for (const Case& C : {Case{5, 0, "ShowDlg: icon kind 5 is none of 0 to 4"},
                        Case{255, 0, "ShowDlg: icon kind 255 is none of 0 to 4"},
                        Case{0, 4, "ShowDlg: button set 4 is none of 0 to 3"}}) {
    // The list of steps is empty because the call should raise before there is a dialog to act on.
    test::ExpectRaises<EInvalidOperation>(
        [&] { RunDialogs([&] { return ShowDlg(C.Icon, C.Set, {"text"}); }, {}); }, C.Message);
  }
}

}  // namespace
}  // namespace decor
