/*
 * Checks form descriptions against the label classes in both directions: reading a text creates,
 * fills and binds the components, and writing a form gives a text that reads back to the same
 * text. The fixture registers the classes and fills a table of named handlers, which Read hands to
 * ReadForm with every text. Two of the handlers note what they saw in fields of the fixture, where
 * the tests look afterwards. The error cases check message and place, and that a failed read
 * leaves the form without components.
 */
#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include "decorlabel_test_support.h"
#include "support/every_class.h"
#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

class ComponentClassesTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterComponentClasses();
    // Each lambda is wrapped in its exact event type, because the reader compares the handler's
    // type with the event's and refuses a mismatch, as the error cases below show.
    Handlers.Add("LinkClick", TDecorLabel::TAnchorClickEvent([this](TObject*, const std::string& Link) {
                   Clicked.push_back(Link);
                 }));
    // Answers by changing Param in place: "p1" becomes "value of p1".
    Handlers.Add("GetParameter", TDecorLabel::TGetParameter([](TObject*, std::string& Param) {
                   Param = "value of " + Param;
                 }));
    Handlers.Add("FormCreate", TControl::TNotifyEvent([this](TObject* Sender) {
                   auto& Form = *dynamic_cast<TForm*>(Sender);
                   // Keeps the hint as it is while OnCreate runs; read after loading, it could not
                   // show which of the two came first.
                   HintAtCreate = FindTyped<TURLLabel>(Form, "lbURL1")->Hint();
                 }));
  }
  void Read(TForm& Form, const std::string& Text) { ReadForm(Form, "TMain", Text, "main.yaml", Handlers); }

  THandlerTable Handlers;
  std::vector<std::string> Clicked;
  std::string HintAtCreate;
};

// Sets both Caption and CaptionStrings on lblTest to show that neither disturbs the other, and
// gives neither label a Hint, so that the hints tested come from loading. The last list item needs
// its quotes, as YAML would take the ": " after "p1" for a key and its value.
const char* const DemoLikeText = R"(Main: TMain
PixelsPerInch: 96
Caption: DecorLabel Demo
OnCreate: FormCreate
Controls:
  - lblTest: TDecorLabel
    Left: 2
    Top: 15
    Width: 521
    Height: 281
    Caption: kept while the list is filled
    CaptionStrings:
      - <B>DecorLabel support also anchor and parameter tags:</B>
      - "<COLOR=Maroon>User defined link:</COLOR> Click to <A Name=detail>details and settings</A> for more information."
      - 'This is the last line and has parameter p1: <VAR>p1</VAR>.'
    Alignment: taCenter
    Layout: tlCenter
    WordWrap: true
    AutoSize: false
    EllipsisType: etNone
    ShowText3D: false
    ShowBeveled: true
    InnerSpace: 3
    OnAnchorClick: LinkClick
    OnGetParameter: GetParameter
  - lbURL1: TURLLabel
    Caption: Show home page
    ShowHint: true
    URLCommand: https://www.example.com/decorlabel/
)";

TEST_F(ComponentClassesTest, DescriptionFillsTheFormattedLabelAndBindsItsEvents) {
  TForm Form(nullptr);
  Read(Form, DemoLikeText);
  auto* Label = FindTyped<TDecorLabel>(Form, "lblTest");
  // Stops the test on a wrong count, since the next check reads the second item, index 1.
  ASSERT_EQ(Label->CaptionStrings().Count(), 3);
  EXPECT_EQ(Label->CaptionStrings().Strings(1),
            "<COLOR=Maroon>User defined link:</COLOR> Click to <A Name=detail>details and settings</A> for "
            "more information.");
  // Filling the list while loading leaves Caption alone (the property writer would empty it).
  EXPECT_EQ(Label->Caption(), "kept while the list is filled");
  EXPECT_EQ(Label->Alignment(), taCenter);
  EXPECT_TRUE(Label->ShowBeveled());
  EXPECT_EQ(Label->InnerSpace(), 3);
  EXPECT_EQ(Label->BoundsRect(), Bounds(2, 15, 521, 281));
  // Loaded ran: the empty hint makes the label show its prepared caption as its hint.
  EXPECT_TRUE(test::AutoHintOf(*Label));

  // Asserted first because the next line calls the event, which needs a bound handler.
  ASSERT_TRUE(Label->OnAnchorClick);
  Label->OnAnchorClick(Label, "detail");
  EXPECT_EQ(Clicked, std::vector<std::string>{"detail"});
  // The text "<VAR>p1</VAR>." has become "value of p1.", so GetParameter was bound and asked.
  EXPECT_NE(Label->GetLabelText().find("parameter p1: value of p1."), std::string::npos);
}

TEST_F(ComponentClassesTest, URLLabelCommandIsStoredThenLoadedMakesItTheHintBeforeOnCreate) {
  TForm Form(nullptr);
  Read(Form, DemoLikeText);
  auto* Link = FindTyped<TURLLabel>(Form, "lbURL1");
  EXPECT_EQ(Link->URLCommand(), "https://www.example.com/decorlabel/");
  EXPECT_EQ(Link->Hint(), "https://www.example.com/decorlabel/");
  // Noted by FormCreate during the reading, which proves that the hint was in place by then.
  EXPECT_EQ(HintAtCreate, "https://www.example.com/decorlabel/");
}

TEST_F(ComponentClassesTest, FormattedLabelErrorsNameTheirPlace) {
  struct Case {
    const char* Name;
    std::string Line;
    std::string Message;
  };
  const std::vector<Case> Cases = {
      {"inner space beyond a byte", "InnerSpace: 256",
       "main.yaml:4:17: value 256 out of range 0..255 for property 'InnerSpace' (component 'lblTest')"},
      {"unknown ellipsis", "EllipsisType: etMiddle",
       "main.yaml:4:19: unknown value 'etMiddle' for property 'EllipsisType' (one of etNone, etPath, etEnd) (component 'lblTest')"},
      {"caption lines not a list", "CaptionStrings: <B>one line</B>",
       "main.yaml:4:21: property 'CaptionStrings' needs a sequence of strings (component 'lblTest')"},
      {"notify handler on an anchor event", "OnAnchorClick: FormCreate",
       "main.yaml:4:20: handler 'FormCreate' is a TNotifyEvent, event 'OnAnchorClick' needs a TAnchorClickEvent (component 'lblTest')"},
      {"anchor handler on a parameter event", "OnGetParameter: LinkClick",
       "main.yaml:4:21: handler 'LinkClick' is a TAnchorClickEvent, event 'OnGetParameter' needs a TGetParameter (component 'lblTest')"},
      {"property of another class", "URLCommand: x",
       "main.yaml:4:5: unknown property 'URLCommand' of class TDecorLabel (component 'lblTest')"},
  };
  for (const Case& C : Cases) {
    // A new form for each case, so that nothing from one read can affect the count checked after
    // the next.
    TForm Form(nullptr);
    SCOPED_TRACE(C.Name);
    test::ExpectRaises<EFormError>(
        [&] {
          Read(Form, "Main: TMain\nControls:\n  - lblTest: TDecorLabel\n    " + C.Line + "\n");
        },
        C.Message);
    EXPECT_EQ(Form.ComponentCount(), 0) << C.Name;
  }
}

TEST_F(ComponentClassesTest, ValuePropertiesAreWrittenAtTheirInitialValuesAndEmptyCaptionListsNot) {
  TForm Form(nullptr);
  Form.SetName("Main");
  auto* Label = new TDecorLabel(&Form);
  Label->SetName("DecorLabel1");
  Label->SetParent(&Form);
  const std::string Text = WriteForm(Form, "TMain");
  // The leading spaces and the line end belong to the search, so "InnerSpace: 0" cannot match the
  // start of a longer value.
  for (const char* Line : {"    EllipsisType: etNone\n", "    FormattedEllipsis: false\n", "    ShowText3D: false\n", "    ShowBeveled: false\n",
                           "    InnerSpace: 0\n"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line << Text;
  EXPECT_EQ(Text.find("CaptionStrings"), std::string::npos) << Text;
  EXPECT_EQ(Text.find("OnAnchorClick"), std::string::npos) << Text;
}

TEST_F(ComponentClassesTest, FormWithEveryClassReadsBackToTheSameText) {
  TForm Form(nullptr);
  Read(Form, DemoLikeText);
  auto* Panel = new TPanel(&Form);
  Panel->SetName("Panel1");
  Panel->SetParent(&Form);
  decor::test::AddEveryRegisteredClass(Form, *Panel);
  auto* Ellipsis = FindTyped<TDecorLabel>(Form, "lblTest");
  // These three differ from the values a new label is written with, so losing one on the way would
  // show.
  Ellipsis->SetEllipsisType(etEnd);
  Ellipsis->SetShowText3D(true);
  Ellipsis->SetFormattedEllipsis(true);

  const std::string Text = WriteForm(Form, "TMain");
  EXPECT_NE(Text.find("    OnAnchorClick: LinkClick\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("      - <B>DecorLabel support also anchor and parameter tags:</B>\n"), std::string::npos) << Text;
  TForm Back(nullptr);
  Read(Back, Text);
  // Equal texts alone would not reveal a property that is never written, as it would be absent
  // from both; hence the values are also checked one by one below.
  EXPECT_EQ(WriteForm(Back, "TMain"), Text);
  auto* Label = FindTyped<TDecorLabel>(Back, "lblTest");
  EXPECT_EQ(Label->EllipsisType(), etEnd);
  EXPECT_FALSE(Label->AutoSize());
  EXPECT_TRUE(Label->ShowText3D());
  EXPECT_TRUE(Label->FormattedEllipsis());
  EXPECT_EQ(Label->CaptionStrings().Text(), Ellipsis->CaptionStrings().Text());
}

}  // namespace
