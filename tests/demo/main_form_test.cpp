// The demo's main form as its description builds it: the tree, the stored settings, the
// samples, the start-up order and the layout of every page.

#include "demo/demo_test_support.h"
#include "support/samples.h"

#include <DecorLabel/components/CaptionDiagnostics.h>

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/utils/qtool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace decor::test {
namespace {

using namespace platform;
using demo::TMain;

// The cast also succeeds for classes derived from T, so this tests for a kind of control, not an
// exact class. A null pointer gives false.
template <class T>
bool IsA(TComponent* C) {
  return dynamic_cast<T*>(C) != nullptr;
}

// One expected control. The check is stored as a function because each row asks about a different
// type; ClassName only makes a failure readable.
struct TreeRow {
  std::string Name;
  // The name of the control that contains this one on screen. The owner is the form in each case,
  // as the walk over Form's components shows.
  std::string Parent;
  std::function<bool(TComponent*)> ClassCheck;
  std::string ClassName;
};

// The whole control tree in creation order.
const std::vector<TreeRow>& Tree() {
  static const std::vector<TreeRow> Rows = {
      {"PageControl1", "Main", IsA<TPageControl>, "TPageControl"},
      {"TabSheet1", "PageControl1", IsA<TTabSheet>, "TTabSheet"},
      {"GroupBox8", "TabSheet1", IsA<TGroupBox>, "TGroupBox"},
      {"lblTest", "GroupBox8", IsA<TDecorLabel>, "TDecorLabel"},
      {"Memo", "GroupBox8", IsA<TMemo>, "TMemo"},
      {"Panel2", "GroupBox8", IsA<TPanel>, "TPanel"},
      {"Label13", "Panel2", IsA<TLabel>, "TLabel"},
      {"eP1", "Panel2", IsA<TEdit>, "TEdit"},
      {"TabSheet4", "PageControl1", IsA<TTabSheet>, "TTabSheet"},
      {"Panel1", "TabSheet4", IsA<TPanel>, "TPanel"},
      {"DecorLabel1", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"DecorLabel2", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"DecorLabel4", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"DecorLabel3", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"lblFont", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"DecorLabel5", "Panel1", IsA<TDecorLabel>, "TDecorLabel"},
      {"TabSheet2", "PageControl1", IsA<TTabSheet>, "TTabSheet"},
      {"GroupBox7", "TabSheet2", IsA<TGroupBox>, "TGroupBox"},
      {"lbURL1", "GroupBox7", IsA<TURLLabel>, "TURLLabel"},
      {"lbURL2", "GroupBox7", IsA<TURLLabel>, "TURLLabel"},
      {"DecorLabel6", "GroupBox7", IsA<TDecorLabel>, "TDecorLabel"},
      {"DecorLabel7", "GroupBox7", IsA<TDecorLabel>, "TDecorLabel"},
      {"lbURL3", "GroupBox7", IsA<TURLLabel>, "TURLLabel"},
      {"DecorLabel8", "GroupBox7", IsA<TDecorLabel>, "TDecorLabel"},
      {"lbURL4", "GroupBox7", IsA<TURLLabel>, "TURLLabel"},
      {"DecorLabel9", "GroupBox7", IsA<TDecorLabel>, "TDecorLabel"},
      {"TabSheet3", "PageControl1", IsA<TTabSheet>, "TTabSheet"},
      {"GroupBox1", "TabSheet3", IsA<TGroupBox>, "TGroupBox"},
      {"lRes", "GroupBox1", IsA<TLabel>, "TLabel"},
      {"Label5", "GroupBox1", IsA<TLabel>, "TLabel"},
      {"Label6", "GroupBox1", IsA<TLabel>, "TLabel"},
      {"Label8", "GroupBox1", IsA<TLabel>, "TLabel"},
      {"rgIcon", "GroupBox1", IsA<TRadioGroup>, "TRadioGroup"},
      {"rgBut", "GroupBox1", IsA<TRadioGroup>, "TRadioGroup"},
      {"btShowDlg", "GroupBox1", IsA<TButton>, "TButton"},
      {"btDlgQ", "GroupBox1", IsA<TButton>, "TButton"},
      {"btDlgQ2", "GroupBox1", IsA<TButton>, "TButton"},
      {"cb1", "GroupBox1", IsA<TComboBox>, "TComboBox"},
      {"cb2", "GroupBox1", IsA<TComboBox>, "TComboBox"},
      {"GroupBox2", "TabSheet3", IsA<TGroupBox>, "TGroupBox"},
      {"lIn", "GroupBox2", IsA<TLabel>, "TLabel"},
      {"Label7", "GroupBox2", IsA<TLabel>, "TLabel"},
      {"eInputStr", "GroupBox2", IsA<TEdit>, "TEdit"},
      {"Button4", "GroupBox2", IsA<TButton>, "TButton"},
      {"Button5", "GroupBox2", IsA<TButton>, "TButton"},
      {"Button32", "GroupBox2", IsA<TButton>, "TButton"},
      {"Button33", "GroupBox2", IsA<TButton>, "TButton"},
      {"eNum", "GroupBox2", IsA<TEdit>, "TEdit"},
      {"GroupBox3", "TabSheet3", IsA<TGroupBox>, "TGroupBox"},
      {"Button6", "GroupBox3", IsA<TButton>, "TButton"},
      {"Button7", "GroupBox3", IsA<TButton>, "TButton"},
      {"Button11", "GroupBox3", IsA<TButton>, "TButton"},
  };
  return Rows;
}

TEST_F(MainFormTest, TreeHasEveryControlWithItsClassParentAndCreationOrder) {
  // The counts must agree before the loop, which uses the component's number as an index into the
  // table.
  ASSERT_EQ(Form->ComponentCount(), static_cast<int>(Tree().size()));
  for (int I = 0; I < Form->ComponentCount(); ++I) {
    const TreeRow& Row = Tree()[static_cast<std::size_t>(I)];
    TComponent* C = Form->Components(I);
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(C->Name(), Row.Name) << "creation order";
    EXPECT_TRUE(Row.ClassCheck(C)) << "class " << Row.ClassName;
    auto* Control = dynamic_cast<TControl*>(C);
    // Stops the test for a component that is not a control, since its parent is asked for next.
    ASSERT_NE(Control, nullptr);
    ASSERT_NE(Control->Parent(), nullptr);
    EXPECT_EQ(Control->Parent()->Name(), Row.Parent);
  }
  EXPECT_EQ(Form->Name(), "Main");
  EXPECT_EQ(Form->Caption(), "DecorLabel Demo");
}

TEST_F(MainFormTest, FieldsReferToTheControlsOfTheirNames) {
  // Ties three things together for each entry: the field of the form class, the name of the
  // control it points to, and what a search by that name returns.
  const std::vector<std::pair<TComponent*, std::string>> Fields = {
      {Form->PageControl1, "PageControl1"}, {Form->TabSheet3, "TabSheet3"},
      {Form->lRes, "lRes"},                 {Form->rgBut, "rgBut"},
      {Form->btDlgQ2, "btDlgQ2"},           {Form->cb2, "cb2"},
      {Form->Button33, "Button33"},         {Form->Label8, "Label8"},
      {Form->lblTest, "lblTest"},           {Form->Memo, "Memo"},
      {Form->eP1, "eP1"},                   {Form->lbURL4, "lbURL4"},
      {Form->DecorLabel9, "DecorLabel9"},   {Form->DecorLabel3, "DecorLabel3"},
      {Form->DecorLabel5, "DecorLabel5"},   {Form->eNum, "eNum"},
  };
  for (const auto& [Field, Name] : Fields) {
    // A field left unset stops the test here, before its name is read through the pointer.
    ASSERT_NE(Field, nullptr) << Name;
    EXPECT_EQ(Field->Name(), Name);
    EXPECT_EQ(Form->FindComponent(Name), Field);
  }
}

TEST_F(MainFormTest, PagesInTabOrderWithTheFirstShowing) {
  TPageControl& Pages = *Form->PageControl1;
  ASSERT_EQ(Pages.PageCount(), 4);
  // The order of the pages does not follow the numbers in their names: TabSheet4 comes second, and
  // TabSheet3 is last.
  const std::vector<std::pair<TTabSheet*, std::string>> Expected = {
      {Form->TabSheet1, "TDecorLabel"},
      {Form->TabSheet4, "Various TDecorLabel"},
      {Form->TabSheet2, "URL Labels"},
      {Form->TabSheet3, "Dialogs"}};
  for (int I = 0; I < 4; ++I) {
    const auto& [Page, Caption] = Expected[static_cast<std::size_t>(I)];
    EXPECT_EQ(Pages.Pages(I), Page) << I;
    EXPECT_EQ(Pages.Pages(I)->Caption(), Caption) << I;
  }
  EXPECT_EQ(Pages.ActivePage(), Form->TabSheet1);
  EXPECT_EQ(Pages.Align(), alClient);
}

TEST_F(MainFormTest, FormKeepsItsStoredPlaceSizeAndFont) {
  EXPECT_EQ(Form->Left(), 302);
  EXPECT_EQ(Form->Top(), 122);
  EXPECT_EQ(Form->Width(), 541);
  EXPECT_EQ(Form->Height(), 525);
  EXPECT_EQ(Form->Color(), clBtnFace);
  EXPECT_EQ(Form->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(Form->Font().Height(), -11);
}

// Stored settings of the formatted labels.
TEST_F(MainFormTest, DecorLabelsCarryTheirStoredSettings) {
  // The rows below are filled by position, so the order of these fields must match the order of
  // the values in each row.
  struct Row {
    TDecorLabel* Label;
    bool AutoSize;
    TAlignment Alignment;
    TTextLayout Layout;
    bool WordWrap;
    bool ShowHint;
    TEllipsisType Ellipsis;
    bool Beveled;
    int InnerSpace;
    TAlign Align;
  };
  // The labels of the first two pages come first; DecorLabel6 and DecorLabel9 stand for the URL
  // page, where labels size themselves and are not aligned.
  const std::vector<Row> Rows = {
      {Form->lblTest, true, taCenter, tlCenter, true, false, etNone, true, 3, alClient},
      {Form->DecorLabel1, false, taLeftJustify, tlCenter, false, true, etEnd, true, 0, alTop},
      {Form->DecorLabel2, false, taLeftJustify, tlCenter, false, true, etPath, true, 0, alTop},
      {Form->DecorLabel4, true, taCenter, tlCenter, true, false, etNone, false, 3, alTop},
      {Form->DecorLabel3, true, taCenter, tlCenter, true, false, etNone, false, 3, alTop},
      {Form->lblFont, true, taCenter, tlCenter, true, false, etNone, false, 3, alClient},
      {Form->DecorLabel5, false, taLeftJustify, tlTop, true, false, etNone, true, 3, alBottom},
      {Form->DecorLabel6, true, taLeftJustify, tlTop, false, false, etNone, false, 0, alNone},
      {Form->DecorLabel9, true, taLeftJustify, tlTop, false, false, etNone, false, 0, alNone},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Label->Name());
    EXPECT_EQ(R.Label->AutoSize(), R.AutoSize);
    EXPECT_EQ(R.Label->Alignment(), R.Alignment);
    EXPECT_EQ(R.Label->Layout(), R.Layout);
    EXPECT_EQ(R.Label->WordWrap(), R.WordWrap);
    EXPECT_EQ(R.Label->ShowHint(), R.ShowHint);
    // The URL page's labels keep the parent's hint setting (off).
    EXPECT_EQ(R.Label->ParentShowHint(), R.Label->Parent() == Form->GroupBox7);
    // A label with its own setting uses that, and one that follows its parent gets the parent's,
    // which is off. Both ways lead to the value in the ShowHint column.
    EXPECT_EQ(R.Label->EffectiveShowHint(), R.ShowHint);
    EXPECT_EQ(R.Label->EllipsisType(), R.Ellipsis);
    EXPECT_FALSE(R.Label->ShowText3D());
    EXPECT_EQ(R.Label->ShowBeveled(), R.Beveled);
    EXPECT_EQ(R.Label->InnerSpace(), R.InnerSpace);
    EXPECT_EQ(R.Label->Align(), R.Align);
  }
  EXPECT_EQ(Form->DecorLabel5->Color(), clInfoBk);
  // A label with a stored colour of its own no longer follows its parent's.
  EXPECT_FALSE(Form->DecorLabel5->ParentColor());
  // Labels on the URL page keep the parent's font; the others store the form font.
  EXPECT_TRUE(Form->DecorLabel7->ParentFont());
  EXPECT_FALSE(Form->lblTest->ParentFont());
  // The label does not follow its parent's font, yet its stored font has the same values as the
  // form's, so the two compare equal.
  EXPECT_EQ(Form->lblTest->Font(), Form->Font());
}

TEST_F(MainFormTest, OtherControlsCarryTheirStoredSettings) {
  // The memo has a font of its own, with a different name, height and character set from the
  // form's.
  EXPECT_EQ(Form->Memo->Font().Name(), "Courier New");
  EXPECT_EQ(Form->Memo->Font().Height(), -13);
  EXPECT_EQ(Form->Memo->Font().Charset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(Form->Memo->ScrollBars(), ssBoth);
  EXPECT_FALSE(Form->Memo->WordWrap());
  EXPECT_EQ(Form->Panel2->BevelOuter(), bvNone);
  EXPECT_EQ(Form->Panel1->BevelOuter(), bvNone);
  EXPECT_EQ(Form->Panel1->BorderWidth(), 5);
  EXPECT_EQ(Form->eP1->Text(), "PARAM");
  EXPECT_EQ(Form->Label13->Caption(), "Parameter:");
  EXPECT_EQ(Form->eInputStr->Text(), "Input text");
  EXPECT_EQ(Form->eNum->Text(), "0");
  EXPECT_EQ(Form->lRes->Caption(), "lRes");
  EXPECT_EQ(Form->lRes->Font().Height(), -13);
  EXPECT_EQ(Form->lRes->Font().Style(), TFontStyles{fsBold});
  for (TGroupBox* Box : {Form->GroupBox1, Form->GroupBox2, Form->GroupBox3})
    EXPECT_EQ(Box->Font().Style(), TFontStyles{fsBold}) << Box->Name();
  // The frame on the first page is not bold, unlike the three on the dialogs page checked above.
  EXPECT_EQ(Form->GroupBox8->Font().Style(), TFontStyles{}) << "parent's font";
  // Label5 lies in GroupBox1, whose font is bold, and stays plain, so it does not take its font
  // from the box.
  EXPECT_EQ(Form->Label5->Font().Style(), TFontStyles{}) << "plain form font inside";

  // The positions matter as much as the words, because a choice is read as an index: 0 is None and
  // 4 is Error, and in the second list 3 is Yes + No + Cancel.
  const std::vector<std::string> Icons = {"None", "Info", "Question", "Warning", "Error"};
  const std::vector<std::string> ButtonSets = {"Ok", "Ok + Cancel", "Yes + No",
                                               "Yes + No + Cancel"};
  EXPECT_EQ(Lines(Form->rgIcon->Items()), Icons);
  EXPECT_EQ(Lines(Form->rgBut->Items()), ButtonSets);
  EXPECT_EQ(Form->rgIcon->ItemIndex(), 0);
  EXPECT_EQ(Form->rgBut->ItemIndex(), 0);

  // This is the button that Enter presses on the dialogs page, so the other buttons sampled below
  // must not claim the same role.
  EXPECT_TRUE(Form->btShowDlg->Default());
  for (TButton* B : {Form->btDlgQ, Form->btDlgQ2, Form->Button4, Form->Button11})
    EXPECT_FALSE(B->Default()) << B->Name();
  EXPECT_EQ(Form->cb1->Text(), "First Line");
  EXPECT_EQ(Form->cb2->Text(), "Second Line");
  for (TComboBox* Box : {Form->cb1, Form->cb2}) {
    EXPECT_EQ(Box->DropDownCount(), 16);
    EXPECT_EQ(Box->ItemHeight(), 13);
  }
}

TEST_F(MainFormTest, TabOrderAsStored) {
  // Tab order counts from 0 within each parent, which is why 0 appears many times: PageControl1 is
  // first on the form, GroupBox8 on its page, Memo in that box and eP1 in its panel.
  const std::vector<std::pair<TWinControl*, int>> Rows = {
      {Form->PageControl1, 0}, {Form->GroupBox8, 0}, {Form->Memo, 0},      {Form->Panel2, 1},
      {Form->eP1, 0},          {Form->rgIcon, 0},    {Form->rgBut, 1},     {Form->btShowDlg, 2},
      {Form->btDlgQ, 3},       {Form->btDlgQ2, 4},   {Form->cb1, 5},       {Form->cb2, 6},
      {Form->GroupBox2, 1},    {Form->eInputStr, 0}, {Form->Button33, 4},  {Form->eNum, 5},
      {Form->GroupBox3, 2},    {Form->Button6, 0},   {Form->Button7, 1},   {Form->Button11, 2},
  };
  for (const auto& [Control, Order] : Rows) EXPECT_EQ(Control->TabOrder(), Order) << Control->Name();
}

TEST_F(MainFormTest, SamplesAreStoredAsWritten) {
  EXPECT_EQ(Lines(Form->lblTest->CaptionStrings()), samples::Anchors);
  // The memo starts with the same lines as the label, so what the user first edits is what the
  // label shows.
  EXPECT_EQ(Lines(Form->Memo->Lines()), samples::Anchors);
  // The text is held in the caption list; the single caption is a separate property and stays
  // empty.
  EXPECT_EQ(Form->lblTest->Caption(), "");
  EXPECT_EQ(Lines(Form->lblFont->CaptionStrings()), samples::Formats);
  EXPECT_EQ(Lines(Form->DecorLabel5->CaptionStrings()), samples::Info);
  EXPECT_EQ(Lines(Form->cb1->Items()), samples::ComboItems);
  EXPECT_EQ(Lines(Form->cb2->Items()), samples::ComboItemsWithSeparators());
  EXPECT_EQ(Form->DecorLabel1->Caption(), samples::EndEllipsis);
  const std::string Path = Form->DecorLabel2->Caption();
  EXPECT_EQ(Path, samples::Path);
  EXPECT_EQ(Path.size(), 100u);
  // The backslash itself is written twice in the source but counted once. A path such as
  // C:\a\f.txt has one folder and two backslashes, so eight go with seven folders.
  EXPECT_EQ(std::count(Path.begin(), Path.end(), '\\'), 8) << "seven folders and a file";
}

TEST_F(MainFormTest, UrlLabelsCommandsAndHintsAfterLoadingAndFormCreate) {
  EXPECT_EQ(Form->lbURL1->URLCommand(), "https://www.example.com/decorlabel/");
  EXPECT_EQ(Form->lbURL2->URLCommand(), "mailto:author@example.com?subject=Decor label");
  // Loaded filled the hints from the commands; FormCreate gave lbURL3 its command (and so
  // its hint) afterwards.
  EXPECT_EQ(Form->lbURL1->Hint(), Form->lbURL1->URLCommand());
  EXPECT_EQ(Form->lbURL2->Hint(), Form->lbURL2->URLCommand());
  // The name is added with no separator, so ExeDir has to end with one: from /opt/demo/ the
  // command becomes file:/opt/demo/test.txt.
  const std::string FileCommand = "file:" + ExeDir() + "test.txt";
  EXPECT_EQ(Form->lbURL3->URLCommand(), FileCommand);
  EXPECT_EQ(Form->lbURL3->Hint(), FileCommand);
  EXPECT_EQ(Form->lbURL4->URLCommand(), "");
  // The label without a command has no address to show, so its tooltip is off.
  EXPECT_FALSE(Form->lbURL4->EffectiveShowHint());
  for (TURLLabel* L : {Form->lbURL1, Form->lbURL2, Form->lbURL3, Form->lbURL4}) {
    EXPECT_EQ(L->Cursor(), crHandPoint) << L->Name();
    EXPECT_EQ(L->Font().Color(), clHighlight) << L->Name();
    EXPECT_EQ(L->Font().Style(), TFontStyles{fsUnderline}) << L->Name();
  }
  // No component may still be marked as loading once the form is up; a mark left behind would mean
  // that its loading phase never ended.
  for (int I = 0; I < Form->ComponentCount(); ++I)
    EXPECT_FALSE(Form->Components(I)->ComponentState().Contains(csLoading))
        << Form->Components(I)->Name();
}

TEST_F(MainFormTest, ParameterIsFilledFromTheEditBoxAtStart) {
  // The value comes from the stored text of eP1, with nothing typed, so the form has passed it to
  // the label during start-up.
  const std::string Text = Form->lblTest->GetLabelText();
  EXPECT_NE(Text.find("has parameter p1: PARAM."), std::string::npos) << Text;
}

// Align results on each page, derived from the stored sizes.
TEST_F(MainFormTest, FirstPageStacksPanelMemoAndLabelInTheGroupBox) {
  ShowPage(Form->TabSheet1);
  TGroupBox& Box = *Form->GroupBox8;
  // The box fills its page, so its place within the page equals the page's own client area.
  EXPECT_EQ(Box.BoundsRect(), Form->TabSheet1->ClientRect());
  const TRect Panel = Form->Panel2->BoundsRect();
  const TRect Memo = Form->Memo->BoundsRect();
  const TRect Label = Form->lblTest->BoundsRect();
  EXPECT_EQ(Panel.Bottom - Panel.Top, 30);
  EXPECT_EQ(Memo.Bottom - Memo.Top, 142);
  // From the bottom up the parts are the panel, the memo and the label, each ending exactly where
  // the one below begins, with no gap and no overlap.
  EXPECT_EQ(Memo.Bottom, Panel.Top);
  EXPECT_EQ(Label.Bottom, Memo.Top);
  // The thickness of the frame depends on the platform, so the panel's lower edge is only held to
  // the last 8 pixels of the box.
  EXPECT_GT(Panel.Bottom, Box.Height() - 8) << "the panel sits on the frame's bottom edge";
  EXPECT_LE(Panel.Bottom, Box.Height());
  for (const TRect& R : {Panel, Memo, Label}) {
    // All three share the left and right edges of the label, which means that each spans the full
    // inner width of the box.
    EXPECT_EQ(R.Left, Label.Left);
    EXPECT_EQ(R.Right, Label.Right);
  }
  EXPECT_LT(Label.Left, 8);
  EXPECT_GT(Label.Top, 0) << "below the caption";
  EXPECT_GT(Label.Bottom - Label.Top, 100);
}

TEST_F(MainFormTest, SecondPageStacksHeadlinesAndSamplesInsideThePanelBorder) {
  ShowPage(Form->TabSheet4);
  TPanel& Panel = *Form->Panel1;
  EXPECT_EQ(Panel.BoundsRect(), Form->TabSheet4->ClientRect());
  // The same 5 that is stored as the border width of Panel1; aligned labels start inside it.
  const int Border = 5;
  // The order seen on screen, which is not the creation order: there DecorLabel1 comes first and
  // DecorLabel3 fourth.
  std::vector<TDecorLabel*> FromTop = {Form->DecorLabel3, Form->DecorLabel1, Form->DecorLabel4,
                                       Form->DecorLabel2};
  // The running top edge. If DecorLabel3 were 20 high, DecorLabel1 would start at 5 + 20 = 25 and,
  // being 17 high itself, put DecorLabel4 at 42.
  int Y = Border;
  for (TDecorLabel* L : FromTop) {
    EXPECT_EQ(L->Top(), Y) << L->Name();
    EXPECT_EQ(L->Left(), Border) << L->Name();
    EXPECT_EQ(L->Width(), Panel.ClientWidth() - 2 * Border) << L->Name();
    Y += L->Height();
  }
  EXPECT_EQ(Form->DecorLabel1->Height(), 17);
  EXPECT_EQ(Form->DecorLabel2->Height(), 17);
  EXPECT_EQ(Form->DecorLabel5->Height(), 80);
  // Aligned to the bottom, the 80 pixel high label ends where the lower border begins.
  EXPECT_EQ(Form->DecorLabel5->Top() + 80, Panel.ClientHeight() - Border);
  // Y now stands below the last label from the top. lblFont takes what is left between there and
  // DecorLabel5, so both of its edges are checked.
  EXPECT_EQ(Form->lblFont->Top(), Y);
  EXPECT_EQ(Form->lblFont->Top() + Form->lblFont->Height(), Form->DecorLabel5->Top());
}

TEST_F(MainFormTest, UrlPageHasOneGroupBoxAtTheTopWithLabelsBesideTheirLinks) {
  ShowPage(Form->TabSheet2);
  const TRect Box = Form->GroupBox7->BoundsRect();
  EXPECT_EQ(Box, Rect(0, 0, Form->TabSheet2->ClientWidth(), 121));
  // Each pair is a describing label and the link that stands to the right of it on the same line.
  const std::vector<std::pair<TControl*, TControl*>> Pairs = {
      {Form->DecorLabel6, Form->lbURL1},
      {Form->DecorLabel7, Form->lbURL2},
      {Form->DecorLabel8, Form->lbURL3},
      {Form->DecorLabel9, Form->lbURL4}};
  for (const auto& [Kind, Link] : Pairs) {
    EXPECT_EQ(Kind->Top(), Link->Top()) << Kind->Name();
    // Describing labels size themselves to their text, so this fails when one grows into its link;
    // the links all start at 84.
    EXPECT_LT(Kind->Left() + Kind->Width(), Link->Left()) << Kind->Name();
    EXPECT_EQ(Link->Left(), 84) << Link->Name();
  }
}

TEST_F(MainFormTest, DialogsPageStacksThreeGroupBoxes) {
  ShowPage(Form->TabSheet3);
  const int Width = Form->TabSheet3->ClientWidth();
  EXPECT_EQ(Form->GroupBox1->BoundsRect(), Rect(0, 0, Width, 189));
  // Each box starts where the previous one ends: 189 + 84 = 273, and the third ends at 273 + 64 =
  // 337. Rect takes edges, while Bounds below takes a width and a height.
  EXPECT_EQ(Form->GroupBox2->BoundsRect(), Rect(0, 189, Width, 189 + 84));
  EXPECT_EQ(Form->GroupBox3->BoundsRect(), Rect(0, 273, Width, 273 + 64));
  // Controls without Align keep their stored place.
  EXPECT_EQ(Form->btShowDlg->BoundsRect(), Bounds(232, 76, 97, 25));
  // Only the place and width are pinned; the height is taken from the box itself, so it is not
  // tested here.
  EXPECT_EQ(Form->cb1->BoundsRect(), Bounds(44, 16, 361, Form->cb1->Height()));
  EXPECT_EQ(Form->Button11->BoundsRect(), Bounds(8, 20, 75, 25));
}

// How many device pixels Qt paints for a control's pixel.
double Ratio(TControl& Control) {
  // The cast comes before the division so that fractions survive: a picture 150 wide for a control
  // 100 wide gives 1.5, not 1.
  return static_cast<double>(RenderControl(Control).Width()) / Control.Width();
}

// The rightmost column of Group's picture that is not its colour, below Top (its caption line)
// and short of its frame, in the group's pixels.
double RightmostInk(TRadioGroup& Group, int Top) {
  const TBitmap Image = RenderControl(Group);
  const double Scale = Ratio(Group);
  // The 3 pixels kept clear of the frame, in picture pixels and rounded down: at a scale of 1.5
  // that is 4.
  const int Frame = static_cast<int>(3 * Scale);
  // Stays -1 when nothing but the background is found, which makes the result negative and so less
  // than any real column.
  int Right = -1;
  // Each row is searched only to the right of the best column so far, since ink further left
  // cannot change the result. With Right at 40 the next row starts at 41.
  for (int Y = static_cast<int>(Top * Scale); Y < Image.Height() - Frame; ++Y)
    for (int X = Right + 1; X < Image.Width() - Frame; ++X)
      if (Image.Pixel(X, Y) != ColorToRGB(Group.Color())) Right = X;
  // Turns a picture column back into the group's own pixels: column 150 at a scale of 1.5 gives
  // 100.
  return Right / Scale;
}

// On every page, at whatever scale Qt paints (the suite runs this at 1, 1.5 and 2) and in both
// text renderings the demo offers, each group box's caption fits between its frame's corners
// as the canvas measures it, and each radio item ends inside its group's frame: drawn in a
// copy of the group with room to spare, no item reaches where the group's own frame stands.
TEST(MainFormLayoutTest, GroupCaptionsAndRadioItemsFitTheirFrames) {
  // This test does not use the fixture, so it has to register the demo's classes itself before it
  // builds a form.
  demo::RegisterDemoModule();
  for (const TTextRendering Rendering : {trDesktop, trClassic}) {
    const char* const Named = Rendering == trDesktop ? "desktop text" : "classic text";
    // Set before the form is made, so that the form is built and laid out with the text rendering
    // under test; each round gets a new form.
    Application.SetTextRendering(Rendering);
    TMain Form(nullptr);
    Form.Show();
    for (int P = 0; P < Form.PageControl1->PageCount(); ++P) {
      // Group boxes can be judged only on the page that is showing, so every page is brought up in
      // turn and given time to settle.
      Form.PageControl1->SetActivePage(Form.PageControl1->Pages(P));
      ProcessEvents();
      for (int I = 0; I < Form.ComponentCount(); ++I) {
        auto* Group = dynamic_cast<TGroupBox*>(Form.Components(I));
        if (!Group || !Group->CanFocus()) continue;  // not on the page shown
        TCanvas Measure;
        // Measured in the font of the box itself, since the boxes on the dialogs page are bold and
        // their captions run wider than the form's font would suggest.
        Measure.SetFont(Group->Font());
        // 16 pixels of the width are kept for the corners of the frame, so a box 100 wide may have
        // a caption of at most 84.
        EXPECT_LE(Measure.TextWidth(Group->Caption()), Group->Width() - 16)
            << Group->Name() << "'s caption \"" << Group->Caption() << "\" is cut by its frame ("
            << Named << ")";
        auto* Radio = dynamic_cast<TRadioGroup*>(Group);
        if (!Radio) continue;
        // Has no owner, so it is not added to the form's components while the loop walks over
        // them, and it goes away at the end of the round.
        TRadioGroup Roomy(nullptr);
        Roomy.SetParent(Radio->Parent());
        Roomy.SetFont(Radio->Font());
        Roomy.SetColumns(Radio->Columns());
        Roomy.SetItems(Radio->Items());
        // Drawn in the original, a long item would simply be cut at the edge. The extra 200 pixels
        // let it run on, so that its true end can be measured.
        Roomy.SetBounds(0, 0, Radio->Width() + 200, Radio->Height());
        ProcessEvents();
        // The search starts one text line down, past the caption. With a group 100 wide, the last
        // column with ink must lie left of 97.
        EXPECT_LT(RightmostInk(Roomy, Measure.TextHeight("0")), Radio->Width() - 3)
            << "an item of " << Radio->Name() << " runs into its frame (" << Named << ")";
      }
    }
  }
  // The setting belongs to the whole program, so tests that run later need the suite's usual value
  // back.
  Application.SetTextRendering(trClassic);
}

// The page of Form's control that has the focus; null when the focus is on none (on the tabs).
TTabSheet* FocusedPage(TMain& Form) {
  for (int I = 0; I < Form.ComponentCount(); ++I) {
    auto* C = dynamic_cast<TControl*>(Form.Components(I));
    if (!C || !C->Focused()) continue;
    // Starts at the focused control itself and climbs from parent to parent until it meets a page.
    // A focused control that lies on no page ends the climb at null, and the search goes on.
    for (TControl* P = C; P; P = P->Parent())
      if (auto* Page = dynamic_cast<TTabSheet*>(P)) return Page;
  }
  return nullptr;
}

// Ctrl+Tab from a control on a page moves the focus into the next page, also into one never
// shown before (whose labels have not been drawn yet to know their links).
TEST_F(MainFormTest, CtrlTabTakesTheFocusIntoEachPageOnItsFirstVisit) {
  TPageControl& Pages = *Form->PageControl1;
  // Gives the walk a known start inside the first page; the check below stops the test if the
  // focus did not arrive there.
  Form->eP1->SetFocus();
  ProcessEvents();
  ASSERT_EQ(FocusedPage(*Form), Pages.Pages(0));
  // Starts at 1 because page 0 already has the focus. Each round presses the keys once, so with
  // four pages there are three presses and each page is reached for the first time.
  for (int I = 1; I < Pages.PageCount(); ++I) {
    SimulateKey(*Form, vkTab, TShiftState{ssCtrl});
    ProcessEvents();
    EXPECT_EQ(Pages.ActivePageIndex(), I);
    // The page may be active while the focus is still on the tabs; then FocusedPage returns null
    // and this check fails where the one above passes.
    EXPECT_EQ(FocusedPage(*Form), Pages.Pages(I)) << "the focus stayed out of page " << I;
  }
}

TEST_F(MainFormTest, AlignFollowsTheWindowWhenItIsResized) {
  // Larger than the stored 541 by 525 in both directions, so controls that follow the window have
  // to move or grow.
  Form->SetBounds(Form->Left(), Form->Top(), 700, 640);
  ProcessEvents();
  EXPECT_EQ(Form->PageControl1->BoundsRect(), Form->ClientRect());
  // This box is on a page that is not showing, so it is compared with its page's own width and not
  // with a number.
  EXPECT_EQ(Form->GroupBox1->Width(), Form->TabSheet3->ClientWidth());
  // Aligned controls take on the new width but keep their stored height: the memo stays 142 high,
  // and DecorLabel5 stays 80 high at the bottom of its panel.
  EXPECT_EQ(Form->Memo->Height(), 142);
  EXPECT_EQ(Form->Memo->Top() + 142, Form->Panel2->Top());
  EXPECT_EQ(Form->DecorLabel5->Top() + 80, Form->Panel1->ClientHeight() - 5);
}

TEST_F(MainFormTest, StoredDescriptionIsBuiltIntoTheProgram) {
  const std::string Text = TMain::StoredDescription();
  // A backward search from position 0 can match only at the very start, so this asks whether the
  // text begins with that line.
  EXPECT_EQ(Text.rfind("# The demo's main window", 0), 0u);
  EXPECT_NE(Text.find("Main: TMain"), std::string::npos);
}

TEST_F(MainFormTest, ProgramIconIsA32By32PictureIn16Colours) {
  TBitmap Icon;
  Icon.LoadFromResourceName("MAINICON");
  ASSERT_EQ(Icon.Width(), 32);
  ASSERT_EQ(Icon.Height(), 32);
  // A set keeps each colour once, so its size is the number of different colours among the 1024
  // pixels.
  std::set<TColor> Colours;
  for (int Y = 0; Y < 32; ++Y)
    for (int X = 0; X < 32; ++X) Colours.insert(Icon.Pixel(X, Y));
  EXPECT_LE(Colours.size(), 16u);
  EXPECT_GE(Colours.size(), 3u) << "a picture, not a plain square";
}

TEST_F(MainFormTest, WrittenFormReadsBackToTheSameTreeAndValues) {
  // Goes full circle: the live form is written as text, a second form is built from that text, and
  // writing the second one must give the same text again.
  const std::string Written = WriteForm(*Form, "TMain");
  TMain Copy(nullptr, Written, "written.yaml");
  EXPECT_EQ(WriteForm(Copy, "TMain"), Written);
  ASSERT_EQ(Copy.ComponentCount(), Form->ComponentCount());
  // A value that the writer left out would be absent from both texts and go unnoticed, so names
  // and some captions are also compared directly between the two forms.
  for (int I = 0; I < Copy.ComponentCount(); ++I)
    EXPECT_EQ(Copy.Components(I)->Name(), Form->Components(I)->Name());
  EXPECT_EQ(Lines(Copy.lblTest->CaptionStrings()), Lines(Form->lblTest->CaptionStrings()));
  EXPECT_EQ(Copy.DecorLabel2->Caption(), Form->DecorLabel2->Caption());
}

TEST_F(MainFormTest, StoredDescriptionHasNoCaptionWarning) {
  std::vector<std::string> Warnings;
  TFormReadOptions Options;
  Options.OnWarning = [&](const TFormWarning& W) { Warnings.push_back(W.Text()); };
  // Goes with the empty handler table passed below: a plain form has no methods to attach to the
  // events that the description names.
  Options.UnboundEvents = true;
  TForm Plain(nullptr);
  ReadForm(Plain, "TMain", TMain::StoredDescription(), "f_main.yaml", THandlerTable(), Options);
  // Compared with an empty list instead of asking for emptiness, so that a failure prints the
  // texts of the warnings.
  EXPECT_EQ(Warnings, std::vector<std::string>());
}

TEST_F(MainFormTest, EveryDecorLabelCaptionChecksClean) {
  // Counted so that the test cannot pass by finding no label at all; Tree lists eleven rows of
  // this class, which is enough for the bound below.
  int Labels = 0;
  for (int I = 0; I < Form->ComponentCount(); ++I)
    if (auto* Label = dynamic_cast<TDecorLabel*>(Form->Components(I))) {
      ++Labels;
      EXPECT_TRUE(CheckCaption(Label->Caption()).empty()) << Label->Name();
      // The text may be held in either place, and lblTest has an empty caption beside a filled
      // list, so both are checked.
      EXPECT_TRUE(CheckCaption(Label->CaptionStrings().Text()).empty()) << Label->Name();
    }
  EXPECT_GT(Labels, 10) << "the demo's pages hold the formatted labels";
}

TEST(CommandLineTest, DesktopColorsOptionTakesTheDesktopsColours) {
  struct Case {
    std::string Name;
    std::vector<const char*> Args;
    bool DesktopColors;
  };
  // The option is found at any position after the program name and must match in full: the
  // spelling with colours is not accepted.
  const std::vector<Case> Cases = {
      {"no option", {"DecorLabelDemo"}, false},
      {"the option", {"DecorLabelDemo", "--desktop-colors"}, true},
      {"the option after another argument", {"DecorLabelDemo", "x", "--desktop-colors"}, true},
      {"another option", {"DecorLabelDemo", "--desktop-colours"}, false},
  };
  for (const Case& C : Cases) {
    // The arguments are passed as main would receive them, with the program's name at index 0 and
    // included in the count.
    demo::ApplyCommandLine(static_cast<int>(C.Args.size()), C.Args.data());
    EXPECT_EQ(Application.UseDesktopColors(), C.DesktopColors) << C.Name;
    // The application object is shared, so the option is switched off again; otherwise the last
    // case would start with the value left by the one before it.
    Application.SetUseDesktopColors(false);
  }
}

TEST(CommandLineTest, ClassicTextOptionKeepsAliasedText) {
  const struct {
    std::vector<const char*> Args;
    TTextRendering Rendering;
  } Cases[] = {
      {{"DecorLabelDemo"}, trDesktop},
      {{"DecorLabelDemo", "--classic-text"}, trClassic},
      {{"DecorLabelDemo", "--desktop-colors", "--classic-text"}, trClassic},
  };
  for (const auto& C : Cases) {
    // Starts each case from the desktop rendering, so that a classic result can only come from the
    // option; the suite itself runs with classic text.
    Application.SetTextRendering(trDesktop);
    demo::ApplyCommandLine(static_cast<int>(C.Args.size()), C.Args.data());
    EXPECT_EQ(Application.TextRendering(), C.Rendering) << C.Args.size();
    // The last case also turns on the desktop's colours, which must not carry over into other
    // tests.
    Application.SetUseDesktopColors(false);
  }
  Application.SetTextRendering(trClassic);  // as the tests' main set it
}

}  // namespace
}  // namespace decor::test
