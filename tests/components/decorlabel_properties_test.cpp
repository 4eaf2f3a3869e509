// TDecorLabel as a component: initial state, caption list, property writers, anchor list.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/core/Strings.h>

#include <functional>
#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

// Puts one label through its property writers, caption list and anchor calls, and checks the size,
// font, anchor state or repaint that follows. Repaints are seen indirectly: CountPreparations
// installs a parameter handler, and a caption with a VAR tag calls it whenever it is prepared. A
// test that counts must show the form first and reset Preparations just before the step it checks.
class PropertyTest : public DecorLabelTest {
 protected:
  // Every measuring and every painting prepares the caption, which asks for its parameter.
  void CountPreparations() {
    Label.OnGetParameter = [this](TObject*, std::string& ParamStr) {
      ++Preparations;
      ParamStr = "value";
    };
  }
  // Measuring raises this as well as painting, so the tests ask only whether it left zero, not by
  // how much.
  int Preparations = 0;
};

TEST_F(PropertyTest, NewLabelStartsEmpty) {
  EXPECT_EQ(Label.Width(), 65);
  EXPECT_TRUE(Label.AutoSize());
  EXPECT_TRUE(Label.ShowAccelChar());
  EXPECT_EQ(Label.CaptionStrings().Count(), 0);
  EXPECT_EQ(Label.EllipsisType(), etNone);
  EXPECT_FALSE(Label.ShowText3D());
  EXPECT_FALSE(Label.ShowBeveled());
  EXPECT_EQ(Label.InnerSpace(), 0);
  EXPECT_EQ(Label.HotAnchor(), -1);
  EXPECT_EQ(Label.AnchorCount(), 0);
  EXPECT_FALSE(InAnchorOf(Label));
  EXPECT_EQ(AnchorTagOf(Label), "");
  EXPECT_EQ(CurAnchorOf(Label), nullptr);
  EXPECT_FALSE(UseColorsOf(Label));
  EXPECT_FALSE(AutoHintOf(Label));
  EXPECT_FALSE(Label.OnAnchorClick);
  EXPECT_FALSE(Label.OnGetParameter);
}

TEST_F(PropertyTest, AssigningCaptionStringsCopiesAndEmptiesCaption) {
  Label.SetCaption("caption");
  TStringList Lines;
  Lines.Add("a");
  Lines.Add("b");
  Label.SetCaptionStrings(Lines);
  EXPECT_EQ(Label.Caption(), "");
  ASSERT_EQ(Label.CaptionStrings().Count(), 2);
  EXPECT_NE(&Label.CaptionStrings(), static_cast<TStrings*>(&Lines));
  Lines.Add("c");
  EXPECT_EQ(Label.CaptionStrings().Count(), 2);

  // Editing the list itself leaves Caption alone.
  Label.SetCaption("kept");
  Label.CaptionStrings().Add("d");
  // Assign replaces the whole content: the list held a, b, d and now holds a, b, c, so "d" is
  // gone.
  Label.CaptionStrings().Assign(Lines);
  EXPECT_EQ(Label.Caption(), "kept");
  EXPECT_EQ(Label.CaptionStrings().Text(), "a\r\nb\r\nc\r\n");
}

TEST_F(PropertyTest, EditingTheListReMeasuresAtEveryChange) {
  Label.SetInnerSpace(2);
  Label.CaptionStrings().Add("abc");
  // The inner space of 2 counts on both sides, which gives the 4 added to width and height.
  EXPECT_EQ(Label.Width(), TextWidthIn("abc") + 4);
  EXPECT_EQ(Label.Height(), LineHeight() + 4);
  Label.CaptionStrings().Add("abcdef");
  EXPECT_EQ(Label.Width(), TextWidthIn("abcdef") + 4);
  EXPECT_EQ(Label.Height(), 2 * LineHeight() + 4);
  // Inside an update bracket too: the label follows the list line by line.
  Label.CaptionStrings().BeginUpdate();
  Label.CaptionStrings().Add("<B>x</B>");
  // A tag moves the text to the formatted drawing, which adds 2 to the height besides the 4 of
  // inner space. The bold line counts with the height of its own font.
  EXPECT_EQ(Label.Height(), 2 * LineHeight() + LineHeight({fsBold}) + 2 + 4);
  Label.CaptionStrings().EndUpdate();
}

TEST_F(PropertyTest, EditingTheListRepaints) {
  CountPreparations();
  Place(0, 0, 200, 40, "<VAR>p</VAR>");
  Form.Show();
  ProcessEvents();
  Preparations = 0;
  Label.CaptionStrings().Add("line <VAR>p</VAR>");
  ProcessEvents();
  EXPECT_GT(Preparations, 0);
}

TEST_F(PropertyTest, WritersRepaintWithoutComparing) {
  CountPreparations();
  Place(0, 0, 200, 40, "<VAR>p</VAR>");
  Form.Show();
  struct Case {
    const char* Name;
    std::function<void()> Write;
    bool Repaints;
  };
  const std::vector<Case> Cases = {
      {"ShowBeveled unchanged", [&] { Label.SetShowBeveled(Label.ShowBeveled()); }, true},
      {"ShowText3D unchanged", [&] { Label.SetShowText3D(Label.ShowText3D()); }, true},
      {"InnerSpace unchanged", [&] { Label.SetInnerSpace(Label.InnerSpace()); }, true},
      {"EllipsisType unchanged", [&] { Label.SetEllipsisType(Label.EllipsisType()); }, true},
      // A base label writer that compares: shows that an unchanged value can go unpainted.
      {"Alignment unchanged", [&] { Label.SetAlignment(Label.Alignment()); }, false},
  };
  for (const Case& C : Cases) {
    // Paints still pending from the previous writer, or from showing the form, must be handled
    // before the reset, or they would count for this case.
    ProcessEvents();
    Preparations = 0;
    C.Write();
    ProcessEvents();
    EXPECT_EQ(Preparations > 0, C.Repaints) << C.Name;
  }
}

TEST_F(PropertyTest, InnerSpaceReachesTheSizeAtTheNextMeasuring) {
  Label.SetCaption("abc");
  const int Width = Label.Width();
  const int Height = Label.Height();
  Label.SetInnerSpace(4);
  EXPECT_EQ(Label.Width(), Width);
  EXPECT_EQ(Label.Height(), Height);
  // The new line has the same text as the caption, so only the inner space changes the size: 4 on
  // each side makes 8.
  Label.CaptionStrings().Add("abc");
  EXPECT_EQ(Label.Width(), TextWidthIn("abc") + 8);
  EXPECT_EQ(Label.Height(), LineHeight() + 8);
}

TEST_F(PropertyTest, EllipsisAndAutoSizeExcludeEachOther) {
  Label.SetEllipsisType(etPath);
  EXPECT_FALSE(Label.AutoSize());
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.EllipsisType(), etNone);
  Label.SetEllipsisType(etEnd);
  EXPECT_FALSE(Label.AutoSize());
  // AutoSize is already off here, and writing false again must not clear the ellipsis.
  Label.SetAutoSize(false);
  EXPECT_EQ(Label.EllipsisType(), etEnd);
  Label.SetEllipsisType(etNone);
  EXPECT_FALSE(Label.AutoSize());
}

TEST_F(PropertyTest, ClearAnchorsForgetsRecordsButNotTheHotIndex) {
  // The third tag lacks its ">", so its anchor is still open after the drawing, while the two
  // closed ones have records.
  Place(0, 0, 300, 40, "<A x=1>a</A> <A x=2>b</A> <A x=3 c");
  Draw();
  EXPECT_EQ(RecordCount(), 2);
  EXPECT_TRUE(InAnchorOf(Label));
  Label.ClearAnchors();
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_FALSE(InAnchorOf(Label));
  EXPECT_EQ(CurAnchorOf(Label), nullptr);
  EXPECT_EQ(Label.HotAnchor(), -1);
}

TEST_F(PropertyTest, StaleAnchorFontIsNotWrittenBackIntoTheNextDrawing) {
  // An anchor left open by a drawing (no ">") holds the font it saved.
  Place(0, 0, 300, 40, "x<A y");
  Draw();
  ASSERT_TRUE(InAnchorOf(Label));
  Label.Font().SetStyle({fsBold});
  Label.SetCaption("</A>zzzzzzzz");
  // If the old anchor still counted as open, the leading close tag would restore its saved font
  // and the text would be measured without bold. The 3 is what the formatted drawing adds to the
  // width.
  EXPECT_EQ(Measure().Right, TextWidthIn("zzzzzzzz", {fsBold}) + 3);
  EXPECT_TRUE(Label.Canvas().Font() == Label.Font());
}

TEST_F(PropertyTest, LabelFreedWhileAnAnchorIsOpen) {
  auto* Other = new TDecorLabel(&Form);
  Other->SetCaption("x<A href=y");
  TRect R = Other->ClientRect();
  // Without DT_CALCRECT this draws instead of measuring. It ends with the anchor open, so the
  // destructor has to run in that state.
  Other->DoDrawText(R, DT_EXPANDTABS);
  ASSERT_TRUE(InAnchorOf(*Other));
  delete Other;
  EXPECT_EQ(Form.ComponentCount(), 1);
}

}  // namespace
}  // namespace decor::test
