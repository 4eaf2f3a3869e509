/*
 * Checks the reading of YAML form descriptions into live forms and the writing of forms back to
 * text. A read creates the components, sets their properties while they are loading, binds
 * references and fields, then runs Loaded and at last OnCreate; a failure on the way must leave
 * the form empty and name the place in the text. The fixture registers a probe class and a handler
 * table, both of which report into one shared log, and the tests compare that log to see the order
 * of events. Screen resolution is also shared, so it is reset after each test.
 */
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "support/every_class.h"
#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace decor::platform;

namespace {

// What the probe classes and handlers saw, in order.
std::vector<std::string>& Log() {
  // One list for the whole program, made at the first call. It is returned by reference so that
  // tests can clear it, and it keeps its entries until somebody does.
  static std::vector<std::string> Entries;
  return Entries;
}

// A label that counts its measurements, logs its loading and has a property of each kind the
// platform classes lack: a plain number that tells whether it was set while loading, and a
// reference to a button.
class TProbeLabel : public TLabel {
 public:
  using TLabel::TLabel;
  // Raised by DoDrawText for calls that only calculate the text rectangle, so it counts
  // measurements and not painting.
  int Measured = 0;

  int Probe() const { return FProbe; }
  // Logs whether csLoading was set at the moment of the call, which is how the load order test
  // proves that properties arrive before loading ends. The description's range of 0..100 is
  // declared at registration and not checked here.
  void SetProbe(int Value) {
    FProbe = Value;
    Log().push_back(Name() + ".Probe " + (ComponentState().Contains(csLoading) ? "loading" : "not loading"));
  }
  TButton* Buddy() const { return FBuddy; }
  // Value must not be null, because its name goes into the log. That name also shows that the
  // button already had one when the reference was set.
  void SetBuddy(TButton* Value) {
    FBuddy = Value;
    Log().push_back(Name() + ".Buddy " + Value->Name());
  }

  // DT_CALCRECT marks a call that wants the size of the text and draws nothing. Both kinds of call
  // go on to TLabel, so counting does not change how the label sizes or paints itself.
  void DoDrawText(TRect& R, unsigned Flags) override {
    if (Flags & DT_CALCRECT) ++Measured;
    TLabel::DoDrawText(R, Flags);
  }

 protected:
  // The entry is written after the inherited work, so "Loaded Probe1" in the log means that TLabel
  // has finished its own part.
  void Loaded() override {
    TLabel::Loaded();
    Log().push_back("Loaded " + Name());
  }

 private:
  int FProbe = 0;
  TButton* FBuddy = nullptr;
};

class FormDescriptionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test, so the registry has to accept the same class again. TProbeLabel
    // builds on the TLabel entry and adds only the two kinds of property that the platform classes
    // do not offer, a ranged integer and a reference.
    TClassBuilder<TProbeLabel>("TProbeLabel", "TLabel")
        .Integer("Probe", &TProbeLabel::Probe, &TProbeLabel::SetProbe, 0, 100)
        .Reference<TButton>("Buddy", "TButton", &TProbeLabel::Buddy, &TProbeLabel::SetBuddy)
        .Register();
    // Cleared here because the log outlives the fixture, and entries from an earlier test would
    // upset the comparisons of the whole list.
    Log().clear();
    Handlers.Add("FormCreate", TControl::TNotifyEvent([](TObject* Sender) {
                   Log().push_back("OnCreate " + dynamic_cast<TComponent*>(Sender)->Name());
                 }));
    Handlers.Add("ButtonClick", TControl::TNotifyEvent([](TObject* Sender) {
                   Log().push_back("Click " + dynamic_cast<TComponent*>(Sender)->Name());
                 }));
    // Never expected to run. It gives the table a handler of another event type, so that binding
    // it to OnClick can be refused by type and not as an unknown name.
    Handlers.Add("PanelMouseDown", TControl::TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {}));
  }
  // Zero drops a resolution set by the test and returns to the measured one. Without this, a test
  // that chose 192 would double the positions read by the next.
  void TearDown() override { Screen.SetPixelsPerInch(0); }

  // The class name and "test.yaml" are fixed here, so expected messages in tests that use this
  // helper begin with that file name, and the root of their texts must be a TTestForm.
  void Read(TForm& Form, const std::string& Text) { ReadForm(Form, "TTestForm", Text, "test.yaml", Handlers); }

  THandlerTable Handlers;
};

TEST_F(FormDescriptionTest, BadDescriptionsNameFileLineColumnAndLeaveNothingBehind) {
  struct Case {
    const char* Name;
    // Holds a std::string because one case contains a NUL byte. That case passes its length, 30,
    // since a constructor taking only the pointer would stop at the NUL; 16 bytes of first line
    // and 14 of caption reach up to the closing quote.
    std::string Text;
    // Lines and columns count from 1. In the deep nesting case "Caption: " fills nine columns, so
    // bracket n stands in column 9 + n, and the reported column 210 is bracket 201, the first
    // beyond the 200 levels. With 3000 pairs the reported column is 6010, just after the last
    // bracket.
    std::string Message;
  };
  const std::string Head = "Main: TTestForm\nControls:\n  - Label1: TLabel\n";
  // Some limits apply to the result and not to the text. At 48 pixels per inch a font height of
  // -9000 is within range, but doubles to -18000 on a 96 screen and is refused. The alias bomb is
  // a few short lines, yet its lists grow from 11 nodes to 111, 1111, 11111 and 111111, counting
  // each list with its items, which passes the limit of 33800.
  const std::vector<Case> Cases = {
      {"unknown class", "Main: TTestForm\nControls:\n  - Label1: TLable\n",
       "bad.yaml:3:13: unknown class 'TLable' of component 'Label1'"},
      {"class not created by descriptions", "Main: TTestForm\nControls:\n  - Thing: TControl\n",
       "bad.yaml:3:12: class TControl cannot be created by a form description ('Thing')"},
      {"unknown property", Head + "    Colour: clRed\n", "bad.yaml:4:5: unknown property 'Colour' of class TLabel (component 'Label1')"},
      {"text for a number", Head + "    Width: abc\n",
       "bad.yaml:4:12: invalid value 'abc' for property 'Width': an integer is expected (component 'Label1')"},
      {"quoted number", Head + "    Width: \"12\"\n",
       "bad.yaml:4:12: invalid value '12' for property 'Width': an integer is expected (component 'Label1')"},
      {"negative size", Head + "    Width: -5\n",
       "bad.yaml:4:12: value -5 out of range 0..32767 for property 'Width' (component 'Label1')"},
      {"beyond 32 bits", Head + "    Left: 4294967296\n",
       "bad.yaml:4:11: value 4294967296 out of range -32767..32767 for property 'Left' (component 'Label1')"},
      // Limits a window system or the font engine sets, each named.
      {"position beyond the window system", Head + "    Left: 2147483647\n",
       "bad.yaml:4:11: value 2147483647 out of range -32767..32767 for property 'Left' (component 'Label1')"},
      {"size beyond the window system", Head + "    Width: 2147483647\n",
       "bad.yaml:4:12: value 2147483647 out of range 0..32767 for property 'Width' (component 'Label1')"},
      {"bevel width", "Main: TTestForm\nControls:\n  - Panel1: TPanel\n    BevelWidth: 2147483647\n",
       "bad.yaml:4:17: value 2147483647 out of range 1..32767 for property 'BevelWidth' (component 'Panel1')"},
      {"border width", "Main: TTestForm\nBorderWidth: 2147483647\n",
       "bad.yaml:2:14: value 2147483647 out of range 0..32767 for property 'BorderWidth' (component 'Main')"},
      {"columns", "Main: TTestForm\nControls:\n  - Radio1: TRadioGroup\n    Columns: 2147483647\n",
       "bad.yaml:4:14: value 2147483647 out of range 1..10000 for property 'Columns' (component 'Radio1')"},
      {"font height", Head + "    Font: {Height: -30000}\n",
       "bad.yaml:4:20: value -30000 out of range -10000..10000 for property 'Font.Height' (component 'Label1')"},
      {"font height scaled beyond the font engine", "Main: TTestForm\nPixelsPerInch: 48\nFont: {Height: -9000}\n",
       "bad.yaml:3:16: value -9000 of property 'Font.Height' is -18000 at this screen's resolution, out of range "
       "-10000..10000 (component 'Main')"},
      // What Loaded or the parent refuses is placed at the component.
      {"item index beyond the items", "Main: TTestForm\nControls:\n  - Radio1: TRadioGroup\n    Items: [a, b]\n    ItemIndex: 5\n",
       "bad.yaml:3:5: component 'Radio1': Item index 5 out of range (2 items) in Radio1"},
      {"tab sheet outside a page control", "Main: TTestForm\nControls:\n  - Sheet1: TTabSheet\n",
       "bad.yaml:3:5: component 'Sheet1': The parent of tab sheet Sheet1 must be a page control, not Main"},
      // Text that is no UTF-8 text, and YAML's own traps, in words a user understands.
      {"Latin-1 byte", "Main: TTestForm\nCaption: caf\xe9\n",
       "bad.yaml:2:13: invalid UTF-8 (byte 0xE9): a form description is UTF-8 text"},
      {"NUL byte", std::string("Main: TTestForm\nCaption: \"a\0b\"\n", 30),
       "bad.yaml:2:12: a NUL byte (code 0): a form description is text, without NUL characters"},
      {"tab in the indentation", "Main: TTestForm\nControls:\n\t- Label1: TLabel\n",
       "bad.yaml:3:1: syntax error: a tab in the indentation: YAML indents with blanks only"},
      {"nested too deeply", "Main: TTestForm\nCaption: " + std::string(250, '[') + std::string(250, ']') + "\n",
       "bad.yaml:2:210: the description is nested too deeply: at most 200 levels (or an alias contains itself)"},
      {"nested beyond the YAML reader", "Main: TTestForm\nCaption: " + std::string(3000, '[') + std::string(3000, ']') + "\n",
       "bad.yaml:2:6010: the description is nested too deeply: at most 200 levels"},
      {"not a boolean", Head + "    Visible: yes\n",
       "bad.yaml:4:14: invalid value 'yes' for property 'Visible': true or false is expected (component 'Label1')"},
      {"unknown enumeration value", Head + "    Alignment: taMiddle\n",
       "bad.yaml:4:16: unknown value 'taMiddle' for property 'Alignment' (one of taLeftJustify, "
       "taRightJustify, taCenter) (component 'Label1')"},
      {"unknown set member", "Main: TTestForm\nBorderIcons: [biSystemMenu, biClose]\n",
       "bad.yaml:2:29: unknown member 'biClose' for property 'BorderIcons' (of biSystemMenu, biMinimize, "
       "biMaximize, biHelp) (component 'Main')"},
      {"bad colour", Head + "    Color: \"#12345\"\n",
       "bad.yaml:4:12: invalid value '#12345' for property 'Color': a colour identifier, \"#RRGGBB\" or "
       "$00BBGGRR is expected (component 'Label1')"},
      {"unknown cursor", Head + "    Cursor: crHand\n",
       "bad.yaml:4:13: unknown value 'crHand' for property 'Cursor': a cursor identifier or number is expected (component 'Label1')"},
      {"unknown font attribute", Head + "    Font: {Name: Arial, Colour: clRed}\n",
       "bad.yaml:4:25: unknown font attribute 'Colour' (Name, Height, Color, Style, Charset) (component 'Label1')"},
      {"font height as text", Head + "    Font: {Height: big}\n",
       "bad.yaml:4:20: invalid value 'big' for property 'Font.Height': an integer is expected (component 'Label1')"},
      {"value missing", Head + "    Caption:\n", "bad.yaml:4:5: property 'Caption' has no value (component 'Label1')"},
      {"property twice", Head + "    Caption: a\n    Caption: b\n", "bad.yaml:5:5: property 'Caption' is given twice (component 'Label1')"},
      {"setter refuses", "Main: TTestForm\nControls:\n  - Edit1: TEdit\n    PasswordChar: ab\n",
       "bad.yaml:4:19: cannot set property 'PasswordChar': 'ab' is more than one character (component 'Edit1')"},
      {"unknown handler", Head + "    OnClick: Label1Clik\n",
       "bad.yaml:4:14: unknown handler 'Label1Clik' for event 'OnClick' (component 'Label1')"},
      {"handler of another type", Head + "    OnClick: PanelMouseDown\n",
       "bad.yaml:4:14: handler 'PanelMouseDown' is a TMouseEvent, event 'OnClick' needs a TNotifyEvent (component 'Label1')"},
      {"duplicate component name", Head + "  - Label1: TButton\n",
       "bad.yaml:4:5: duplicate component name 'Label1'"},
      {"component named like the form", "Main: TTestForm\nControls:\n  - Main: TLabel\n",
       "bad.yaml:3:5: duplicate component name 'Main'"},
      {"name no identifier", "Main: TTestForm\nControls:\n  - 1st: TLabel\n",
       "bad.yaml:3:5: invalid component name '1st'"},
      {"children of a label", Head + "    Controls:\n      - Label2: TLabel\n",
       "bad.yaml:4:5: component 'Label1' cannot hold controls"},
      {"children not a sequence", "Main: TTestForm\nControls: Label1\n",
       "bad.yaml:2:11: the controls of 'Main' must be a sequence"},
      {"child entry not a mapping", "Main: TTestForm\nControls:\n  - Label1\n",
       "bad.yaml:3:5: a component entry must be a mapping beginning with name: class"},
      {"unknown referenced component", "Main: TTestForm\nControls:\n  - Probe1: TProbeLabel\n    Buddy: Nobody\n",
       "bad.yaml:4:12: unknown component 'Nobody' for property 'Buddy' (component 'Probe1')"},
      {"referenced component of another class",
       "Main: TTestForm\nControls:\n  - Probe1: TProbeLabel\n    Buddy: Probe1\n",
       "bad.yaml:4:12: component 'Probe1' is not a TButton (property 'Buddy') (component 'Probe1')"},
      {"form named as a focus control", "Main: TTestForm\nControls:\n  - Label1: TLabel\n    FocusControl: Main\n",
       "bad.yaml:4:19: 'Main' is the form itself: property 'FocusControl' names a TControl on the form "
       "(component 'Label1')"},
      {"form inside a description", "Main: TTestForm\nControls:\n  - Other: TForm\n",
       "bad.yaml:3:12: class TForm is a form: a form is the root of a description, never inside one ('Other')"},
      {"tagged value", Head + "    Width: !!int 5\n",
       "bad.yaml:4:12: the tag '!!int' is not supported: values are written without tags, each property "
       "decides what its value is"},
      {"local tag", "Main: TTestForm\nCaption: !mine x\n",
       "bad.yaml:2:10: the tag '!mine' is not supported: values are written without tags, each property "
       "decides what its value is"},
      {"component name longer than a key", "Main: TTestForm\nControls:\n  - " + std::string(100000, 'L') + ": TLabel\n",
       "bad.yaml:3:5: syntax error: a name of 100000 characters before ':': YAML reads at most 1024 as a key"},
      {"property name longer than a key", "Main: TTestForm\n" + std::string(2000, 'x') + ": 1\n",
       "bad.yaml:2:1: syntax error: a name of 2000 characters before ':': YAML reads at most 1024 as a key"},
      {"form of another class", "Main: TOtherForm\n",
       "bad.yaml:1:7: the form description is for class 'TOtherForm', not TTestForm"},
      {"root not a mapping", "- Main: TTestForm\n",
       "bad.yaml:1:1: the form description must be a mapping beginning with name: class"},
      {"root an empty mapping", "{}\n",
       "bad.yaml:1:1: the form description must be a mapping beginning with name: class"},
      {"syntax error", "Main: TTestForm\nCaption: a: b\n", "bad.yaml:2:11: syntax error: illegal map value"},
      {"unterminated quoted string", "Main: TTestForm\nCaption: \"abc\nHint: x\n",
       "bad.yaml:2:10: syntax error: unterminated quoted string: \" missing"},
      {"unterminated single-quoted string", "Main: TTestForm\nCaption: 'it''s\n",
       "bad.yaml:2:10: syntax error: unterminated quoted string: ' missing"},
      {"unterminated flow mapping", "Main: TTestForm\nFont: {Name: Arial, Height: -11\nCaption: x\n",
       "bad.yaml:3:8: syntax error: unterminated flow mapping: '}' missing"},
      {"unterminated flow sequence", "Main: TTestForm\nBorderIcons: [biSystemMenu\n",
       "bad.yaml:3:1: syntax error: unterminated flow sequence: ']' missing"},
      {"alias that contains itself", "Main: TTestForm\nHint: &loop [x, *loop]\n",
       "bad.yaml:2:14: the description is nested too deeply: at most 200 levels (or an alias contains itself)"},
      {"alias bomb", "Main: TTestForm\na: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
                     "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
                     "e: [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\n",
       "bad.yaml:2:8: the description expands to more than 33800 nodes through its aliases: an alias contains "
       "itself or repeats too often"},
      {"two documents", "Main: TTestForm\n---\nOther: TTestForm\n",
       "bad.yaml:3:1: a form description holds one document, this is a second"},
      {"empty file", "", "bad.yaml:1:1: the form description is empty"},
      // Reading every document at once never ends on this text.
      {"stray flow indicator before an alias of itself", ",a: &x [*x]\n",
       "bad.yaml:1:1: a form description holds one document, this is a second"},
      {"only a comment", "# nothing yet\n", "bad.yaml:1:1: the form description is empty"},
  };
  for (const Case& C : Cases) {
    // A fresh form for each case, so that the counts below show only what this failed read left
    // behind.
    TForm Form(nullptr);
    SCOPED_TRACE(C.Name);
    decor::test::ExpectRaises<EFormError>(
        [&] { ReadForm(Form, "TTestForm", C.Text, "bad.yaml", Handlers); }, C.Message);
    // Many cases fail after Label1 or another component has been created, so zero here means that
    // the reader removed what it had already made.
    EXPECT_EQ(Form.ComponentCount(), 0) << C.Name;
    EXPECT_EQ(Form.ControlCount(), 0) << C.Name;
    // A form left in the loading state would go on behaving as if its properties were still
    // arriving, so the flag has to be cleared on failure too.
    EXPECT_FALSE(Form.ComponentState().Contains(csLoading)) << C.Name;
  }
}

// The label has the form as its owner but no parent, so it is in no control list; owning the name
// is enough to make it taken.
TEST_F(FormDescriptionTest, NameOfAComponentTheFormMadeItselfIsTaken) {
  TForm Form(nullptr);
  (new TLabel(&Form))->SetName("Label1");
  decor::test::ExpectRaises<EFormError>(
      [&] { Read(Form, "Main: TTestForm\nControls:\n  - Label1: TLabel\n"); },
      "test.yaml:3:5: duplicate component name 'Label1'");
  // Cleaning up after a failed read removes only what the read created. The label that was there
  // before stays, which is why the count is 1 and not 0.
  EXPECT_EQ(Form.ComponentCount(), 1);
}

TEST_F(FormDescriptionTest, MissingOrUnreadableFileNamesThePath) {
  struct Case {
    std::string Path;
    std::string Message;
  };
  const std::string Folder = testing::TempDir();
  const std::string Big = Folder + "/formdescription_big.yaml";
  // The caption alone has MaxFormBytes characters, so the text around it puts the file 26 bytes
  // over the limit. The temporary stream is closed at the end of the statement, which gets the
  // whole text into the file before it is read.
  std::ofstream(Big, std::ios::binary) << "Main: TTestForm\nCaption: " << std::string(MaxFormBytes, 'x') << "\n";
  // A named pipe nobody writes to would be waited on for ever.
  const std::string Pipe = Folder + "/formdescription_pipe.yaml";
  // A pipe left by an interrupted run would make mkfifo fail because the name exists. The result
  // is ignored, since usually there is nothing to remove.
  std::remove(Pipe.c_str());
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0) << std::strerror(errno);
  // Each path must be refused by its kind or size before its content is read: the pipe would
  // block, and /dev/zero has no end.
  for (const Case& C : std::vector<Case>{
           {Pipe, "Cannot read the form description \"" + Pipe + "\": it is a named pipe, not a file"},
           {Big, "Cannot read the form description \"" + Big + "\": it is larger than 16 MB, the most a description may be"},
           {"/nonexistent-folder/main.yaml",
            "Cannot read the form description \"/nonexistent-folder/main.yaml\": No such file or directory"},
           {Folder, "Cannot read the form description \"" + Folder + "\": it is a folder"},
           {"/dev/zero", "Cannot read the form description \"/dev/zero\": it is a device, not a file"}}) {
    TForm Form(nullptr);
    decor::test::ExpectRaises<EFormError>(
        [&] { ReadFormFile(Form, "TTestForm", C.Path, Handlers); }, C.Message);
  }
  std::remove(Big.c_str());
  std::remove(Pipe.c_str());
}

TEST_F(FormDescriptionTest, ErrorInAFileNamesTheFile) {
  const std::string Path = testing::TempDir() + "/formdescription_error.yaml";
  FILE* F = std::fopen(Path.c_str(), "w");
  ASSERT_TRUE(F);
  std::fputs("Main: TTestForm\nWidth: wide\n", F);
  // Closing writes out the buffered text, so it has to happen before ReadFormFile opens the path.
  std::fclose(F);
  TForm Form(nullptr);
  decor::test::ExpectRaises<EFormError>(
      [&] { ReadFormFile(Form, "TTestForm", Path, Handlers); },
      Path + ":2:8: invalid value 'wide' for property 'Width': an integer is expected (component 'Main')");
  std::remove(Path.c_str());
}

// Probe1 names Button1 as its Buddy before Button1 appears, so the reference can be set only after
// all components exist. Caption comes before Font, so a label measured as each property arrived
// would at first use the wrong font.
const char* const LoadOrderText = R"(Main: TTestForm
PixelsPerInch: 96
Caption: Load order
OnCreate: FormCreate
Controls:
  - Panel1: TPanel
    Align: alClient
    Controls:
      - Probe1: TProbeLabel
        Caption: A caption that sets the width
        Font: {Name: Courier New, Height: -16, Style: [fsBold]}
        WordWrap: false
        Alignment: taRightJustify
        Layout: tlCenter
        Probe: 7
        Buddy: Button1
  - Button1: TButton
    Caption: OK
    OnClick: ButtonClick
)";

TEST_F(FormDescriptionTest, PropertiesAreSetWhileLoadingThenLoadedThenOnCreate) {
  TForm Form(nullptr);
  Read(Form, LoadOrderText);
  // Buddy is logged after Probe because references wait until the components have been created.
  // Only the probe class logs Loaded, so the other components leave no entry, and OnCreate comes
  // last, when the whole form is ready.
  const std::vector<std::string> Expected = {"Probe1.Probe loading", "Probe1.Buddy Button1", "Loaded Probe1",
                                             "OnCreate Main"};
  EXPECT_EQ(Log(), Expected);
  auto* Probe = FindTyped<TProbeLabel>(Form, "Probe1");
  for (int I = 0; I < Form.ComponentCount(); ++I)
    EXPECT_FALSE(Form.Components(I)->ComponentState().Contains(csLoading)) << Form.Components(I)->Name();
  EXPECT_FALSE(Form.ComponentState().Contains(csLoading));
  // Compares pointers, so the reference must lead to the very button the form holds, not just to
  // one of the same name.
  EXPECT_EQ(Probe->Buddy(), FindTyped<TButton>(Form, "Button1"));
  EXPECT_EQ(Probe->Parent(), FindTyped<TPanel>(Form, "Panel1"));
  EXPECT_EQ(Form.Name(), "Main");
  EXPECT_EQ(Form.Caption(), "Load order");
}

TEST_F(FormDescriptionTest, AutoSizeLabelIsMeasuredOnceAtLoadedNotPerProperty) {
  TForm Form(nullptr);
  Read(Form, LoadOrderText);
  auto* Probe = FindTyped<TProbeLabel>(Form, "Probe1");
  // Checked before the lines below use the canvas. Font, caption and word wrap each affect the
  // size, and a label that measured itself at each of them would give a higher count.
  EXPECT_EQ(Probe->Measured, 1);
  // The one measurement used the stored font and caption.
  TCanvas& Canvas = Probe->Canvas();
  // The canvas may hold another font at this point, so the label's own is selected before the
  // expected width and height are taken from it.
  Canvas.SetFont(Probe->Font());
  EXPECT_EQ(Probe->Width(), Canvas.TextWidth("A caption that sets the width"));
  EXPECT_EQ(Probe->Height(), Canvas.TextHeight("A caption that sets the width"));
}

TEST_F(FormDescriptionTest, BoundHandlersAreCalledWithTheirSender) {
  TForm Form(nullptr);
  Read(Form, LoadOrderText);
  auto* Button = FindTyped<TButton>(Form, "Button1");
  // Reading has already logged the loading and OnCreate entries; they are dropped so that the
  // click is the only entry to compare.
  Log().clear();
  SimulateClick(*Button, 5, 5);
  EXPECT_EQ(Log(), std::vector<std::string>{"Click Button1"});
  // The name stays beside the bound function. The writer needs it, because a function by itself
  // cannot be turned back into text.
  EXPECT_EQ(Button->BoundHandler("OnClick"), "ButtonClick");
  EXPECT_EQ(Form.BoundHandler("OnCreate"), "FormCreate");
}

TEST_F(FormDescriptionTest, UnboundEventsKeepTheirHandlerNamesAndCallNothing) {
  TForm Form(nullptr);
  TFormReadOptions Options;
  // The handler table passed below is empty, so without this option the first event would be
  // refused as an unknown handler. With it the names are stored and the events stay unassigned,
  // which lets a tool open a form whose code it does not have.
  Options.UnboundEvents = true;
  ReadForm(Form, "", "Main: TAnyForm\nOnCreate: NoSuchHandler\nControls:\n  - Button1: TButton\n    OnClick: Missing\n",
           "any.yaml", THandlerTable(), Options);
  auto* Button = FindTyped<TButton>(Form, "Button1");
  EXPECT_FALSE(Button->OnClick);
  EXPECT_FALSE(Form.OnCreate);
  EXPECT_EQ(Button->BoundHandler("OnClick"), "Missing");
  EXPECT_EQ(Form.BoundHandler("OnCreate"), "NoSuchHandler");
  SimulateClick(*Button, 5, 5);  // calls nothing
}

// The same root class is refused when TTestForm is asked for and taken when the class name is
// empty. The error stands in column 7, where the class begins after "Main: ".
TEST_F(FormDescriptionTest, OnlyAnEmptyFormClassAcceptsAnyRootClass) {
  TForm Form(nullptr);
  decor::test::ExpectRaises<EFormError>([&] { Read(Form, "Main: TAnyForm\n"); },
                                        "test.yaml:1:7: the form description is for class 'TAnyForm', not TTestForm");
  TForm Any(nullptr);
  ReadForm(Any, "", "Main: TAnyForm\nCaption: any\n", "any.yaml", Handlers);
  EXPECT_EQ(Any.Caption(), "any");
}

TEST_F(FormDescriptionTest, PositionsSizesAndFontHeightsFollowTheScreenResolution) {
  const std::string Text =
      "Main: TTestForm\nPixelsPerInch: 96\nLeft: 100\nWidth: 400\nFont: {Height: -11}\nControls:\n"
      "  - Edit1: TEdit\n    Left: 10\n    Top: 30\n    Width: 121\n    Height: 21\n";
  struct Case {
    int ScreenPPI;
    // Expected values are the written ones times ScreenPPI / 96, rounded to the nearest whole
    // number with halves away from zero. At 120, left 10 becomes 12.5 and then 13, and width 121
    // becomes 151.25 and then 151; at 144, font height -11 becomes -16.5 and then -17.
    int Left, Width, EditLeft, EditTop, EditWidth, EditHeight, FontHeight;
  };
  for (const Case& C : std::vector<Case>{{96, 100, 400, 10, 30, 121, 21, -11},
                                         {120, 125, 500, 13, 38, 151, 26, -14},
                                         {144, 150, 600, 15, 45, 182, 32, -17}}) {
    // Must be set before the read, which scales by the screen's resolution at that time.
    Screen.SetPixelsPerInch(C.ScreenPPI);
    TForm Form(nullptr);
    Read(Form, Text);
    auto* Edit = FindTyped<TEdit>(Form, "Edit1");
    EXPECT_EQ(Form.PixelsPerInch(), C.ScreenPPI);
    EXPECT_EQ(Form.Left(), C.Left) << C.ScreenPPI;
    EXPECT_EQ(Form.Width(), C.Width) << C.ScreenPPI;
    EXPECT_EQ(Edit->BoundsRect(), Bounds(C.EditLeft, C.EditTop, C.EditWidth, C.EditHeight)) << C.ScreenPPI;
    EXPECT_EQ(Form.Font().Height(), C.FontHeight) << C.ScreenPPI;
    // The description gives the edit box no font of its own, so it shows the form's scaled one.
    // Scaling it a second time would give -18 at 120 instead of -14.
    EXPECT_EQ(Edit->Font().Height(), C.FontHeight) << C.ScreenPPI;
    // Written back, the description holds the screen's resolution and reads back unscaled.
    TForm Again(nullptr);
    // The written text carries the new resolution, so the factor is now 1. If it still said 96, an
    // edit box 151 wide at 120 would come back 189 wide.
    Read(Again, WriteForm(Form, "TTestForm"));
    EXPECT_EQ(FindTyped<TEdit>(Again, "Edit1")->BoundsRect(), Edit->BoundsRect()) << C.ScreenPPI;
  }
}

TEST_F(FormDescriptionTest, PositionScaledBeyondTheWindowSystemIsRefused) {
  // Twice the 96 of the texts below, so 20000, a valid value as written, becomes 40000 and is
  // refused, while 16000 becomes 32000 and just fits. The range therefore has to be checked again
  // after scaling.
  Screen.SetPixelsPerInch(192);
  TForm Form(nullptr);
  decor::test::ExpectRaises<EFormError>(
      [&] { Read(Form, "Main: TTestForm\nPixelsPerInch: 96\nLeft: 20000\n"); },
      "test.yaml:3:7: value 20000 of property 'Left' is 40000 at this screen's resolution, out of range "
      "-32767..32767 (component 'Main')");
  TForm Within(nullptr);
  Read(Within, "Main: TTestForm\nPixelsPerInch: 96\nLeft: 16000\nTop: -16000\n");
  EXPECT_EQ(Within.Left(), 32000);
  EXPECT_EQ(Within.Top(), -32000);
}

TEST_F(FormDescriptionTest, ComponentsBeyondTheLimitAreRefused) {
  std::string Text = "Main: TTestForm\nControls:\n";
  for (int I = 0; I <= MaxFormComponents; ++I) Text += "  - L" + std::to_string(I) + ": TLabel\n";
  TForm Form(nullptr);
  decor::test::ExpectRaises<EFormError>(
      [&] { Read(Form, Text); }, "test.yaml:" + std::to_string(MaxFormComponents + 3) +
                                     ":5: a form description holds at most 10000 components; 'L10000' is one more");
  EXPECT_EQ(Form.ComponentCount(), 0);
}

// A description that reuses one list through an alias expands to many times its text, and
// stays far below the budget.
TEST_F(FormDescriptionTest, ListReusedThroughAnAliasIsRead) {
  std::string Lines = "[";
  for (int I = 0; I < 200; ++I) Lines += (I ? ", " : "") + std::string("x");
  Lines += "]";
  // The first group writes the list out and gives it the anchor; the other 59 only refer to it.
  // Together that is 60 times 200 items, or 12,000, from one written list.
  std::string Text = "Main: TTestForm\nControls:\n  - Radio0: TRadioGroup\n    Items: &lines " + Lines + "\n";
  for (int I = 1; I < 60; ++I) Text += "  - Radio" + std::to_string(I) + ": TRadioGroup\n    Items: *lines\n";
  ASSERT_LT(Text.size(), 3500u);  // about 3 KB, expanding to 12,000 nodes
  TForm Form(nullptr);
  Read(Form, Text);
  // The last group got its items through the alias alone, so 200 here means that the list was
  // expanded in full.
  EXPECT_EQ(FindTyped<TRadioGroup>(Form, "Radio59")->Items().Count(), 200);
}

// Whatever makes a read fail, including Loaded and OnCreate, no field keeps a freed component.
TEST_F(FormDescriptionTest, FailedReadLeavesEveryFieldNull) {
  struct Case {
    const char* Name;
    std::string Text;
  };
  const std::string Radio = "Main: TTestForm\nOnCreate: FormCreate\nControls:\n  - Button1: TButton\n"
                            "  - Radio1: TRadioGroup\n    Items: [a, b]\n";
  // Item index 7 does not fit two items and is refused in Loaded. Index 1 is valid, so that read
  // gets past Loaded and fails only when FormCreate throws.
  for (const Case& C : std::vector<Case>{{"in Loaded", Radio + "    ItemIndex: 7\n"},
                                         {"in OnCreate", Radio + "    ItemIndex: 1\n"}}) {
    TButton* Button = nullptr;
    TRadioGroup* Group = nullptr;
    THandlerTable Own;
    Own.Add("FormCreate", TControl::TNotifyEvent([](TObject*) { throw Exception("refused at create"); }));
    // Fields are filled before Loaded runs, so in both cases they have already pointed to
    // components that the failed read then frees. Finding null below means they were reset and do
    // not dangle.
    Own.AddField("Button1", Button);
    Own.AddField("Radio1", Group);
    TForm Form(nullptr);
    EXPECT_THROW(ReadForm(Form, "TTestForm", C.Text, "test.yaml", Own), Exception) << C.Name;
    EXPECT_EQ(Button, nullptr) << C.Name;
    EXPECT_EQ(Group, nullptr) << C.Name;
    EXPECT_EQ(Form.ComponentCount(), 0) << C.Name;
  }
}

// Every string kind that a YAML 1.1 or 1.2 reader resolves to something else is quoted, and
// events a tool read unbound are kept.
TEST_F(FormDescriptionTest, StringsThatLookLikeOtherValuesAreQuotedAndUnboundEventsKept) {
  TFormReadOptions Options;
  Options.UnboundEvents = true;
  TForm Form(nullptr);
  // The name of the handler is itself a word that YAML 1.1 takes for a boolean, so handler names
  // must be quoted by the same rule as captions.
  ReadForm(Form, "", "Main: TAnyForm\nOnCreate: NoSuchHandler\nControls:\n  - Button1: TButton\n    OnClick: \"yes\"\n",
           "any.yaml", THandlerTable(), Options);
  const std::string Text = WriteForm(Form, "TAnyForm");
  EXPECT_NE(Text.find("OnCreate: NoSuchHandler\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("OnClick: \"yes\"\n"), std::string::npos) << Text;
  // Among these are booleans, nulls, numbers in several notations, dates, times, and the merge and
  // value keys. Written plain, a reader could turn 0x10 into 16 or 12:30:00 into a number; the
  // search includes both quotes, so a plain scalar does not match.
  for (const char* S : {"yes", "Off", "y", "NULL", "~", "0x10", "0o17", "3.14", ".5", "1e3", "-1", "+1", "0",
                        "2024-01-01", "12:30:00", ".inf", ".NaN", "=", "<<", "1_000", ""}) {
    TForm One(nullptr);
    One.SetName("Main");
    One.SetCaption(S);
    const std::string Written = WriteForm(One, "TTestForm");
    EXPECT_NE(Written.find("Caption: \"" + std::string(S) + "\"\n"), std::string::npos) << Written;
  }
}

// A string marked "!!str" is the string it holds; a number property does not take it.
TEST_F(FormDescriptionTest, StringMarkedAsAStringIsTaken) {
  TForm Form(nullptr);
  ReadForm(Form, "", "Main: TTestForm\nCaption: !!str yes\n", "str.yaml", THandlerTable());
  EXPECT_EQ(Form.Caption(), "yes");
  TForm Other(nullptr);
  decor::test::ExpectRaises<EFormError>(
      [&] { ReadForm(Other, "", "Main: TTestForm\nWidth: !!str 5\n", "str.yaml", THandlerTable()); },
      "str.yaml:2:8: invalid value '5' for property 'Width': an integer is expected (component 'Main')");
}

TEST_F(FormDescriptionTest, ScreenResolutionIsMeasuredUnlessSet) {
  EXPECT_EQ(Screen.PixelsPerInch(), 96);  // the offscreen platform's
  Screen.SetPixelsPerInch(120);
  EXPECT_EQ(Screen.PixelsPerInch(), 120);
  Screen.SetPixelsPerInch(0);
  EXPECT_EQ(Screen.PixelsPerInch(), 96);
}

// A form with one control of every class the registry can create, each with settings other
// than its defaults where it has them.
void BuildEveryClass(TForm& Form, THandlerTable& Handlers) {
  Form.SetName("Main");
  Form.SetCaption("Every class");
  Form.SetBounds(30, 40, 500, 400);
  Form.SetBorderStyle(bsDialog);
  Form.SetBorderIcons({biSystemMenu});
  Form.SetPosition(poScreenCenter);
  Form.Font().SetName("Courier New");
  Form.Font().SetStyle({fsItalic, fsUnderline, fsStrikeOut});
  Form.Font().SetCharset(EASTEUROPE_CHARSET);
  Form.OnCreate = [](TObject*) {};
  // The writer refuses an event that has a function but no handler name, so the name is stored
  // beside the empty lambda. On reading back, it is the fixture's FormCreate that gets bound.
  Form.SetBoundHandler("OnCreate", "FormCreate");
  (void)Handlers;

  auto* Panel = new TPanel(&Form);
  Panel->SetName("Panel1");
  Panel->SetParent(&Form);
  Panel->SetAlign(alClient);
  Panel->SetBevelOuter(bvLowered);
  Panel->SetBorderWidth(5);
  Panel->SetColor(RGB(1, 2, 3));

  // Owned by the panel, while the other controls made here belong to the form. The writer
  // therefore has to find it through its parent and not in the form's list of components.
  auto* Label = new TLabel(Panel);
  Label->SetName("Label1");
  Label->SetParent(Panel);
  Label->SetCaption("<B>tags</B> & \"quotes\": kept");
  Label->SetAlignment(taCenter);
  Label->SetLayout(tlBottom);
  Label->SetWordWrap(true);
  Label->SetShowAccelChar(false);
  Label->SetHint("a hint");
  Label->SetShowHint(true);
  Label->SetCursor(crHandPoint);
  Label->Font().SetColor(clMaroon);

  auto* Edit = new TEdit(&Form);
  Edit->SetName("Edit1");
  Edit->SetParent(Panel);
  Edit->SetBounds(10, 60, 100, 21);
  Edit->SetText("secret");
  Edit->SetPasswordChar('*');
  Edit->SetEnabled(false);

  auto* Button = new TButton(&Form);
  Button->SetName("Button1");
  Button->SetParent(Panel);
  Button->SetCaption("&OK");
  Button->SetDefault(true);
  Button->SetModalResult(mrOk);
  // A cursor given as a number, next to the label's crHandPoint; the test reads -3 back.
  Button->SetCursor(-3);
  Button->OnClick = [](TObject*) {};
  Button->SetBoundHandler("OnClick", "ButtonClick");

  auto* Image = new TImage(&Form);
  Image->SetName("Image1");
  Image->SetParent(Panel);
  Image->SetTransparent(true);
  Image->SetVisible(false);

  auto* Probe = new TProbeLabel(&Form);
  Probe->SetName("Probe1");
  Probe->SetParent(Panel);
  // Has to lie within the 0..100 declared at registration, or the reader would refuse the text
  // written from this form.
  Probe->SetProbe(42);
  Probe->SetBuddy(Button);

  // Every other creatable class, at its defaults.
  decor::test::AddEveryRegisteredClass(Form, Form);
}

TEST_F(FormDescriptionTest, WrittenFormReadsBackToTheSameTreeAndValues) {
  TForm Original(nullptr);
  BuildEveryClass(Original, Handlers);
  const std::string Text = WriteForm(Original, "TTestForm");
  for (const TClassInfo* Class : RegisteredClasses()) {
    // Classes that cannot be created have no place in a description, and TForm appears only as the
    // root, which is written here under the name TTestForm.
    if (Class->Create && Class->Type != typeid(TForm)) {
      EXPECT_NE(Text.find(": " + Class->Name + "\n"), std::string::npos) << Class->Name << "\n" << Text;
    }
  }

  TForm Read1(nullptr);
  Read(Read1, Text);
  // Equal text shows that nothing changed between the two writes, but a property the writer left
  // out would be missing from both and go unnoticed. The checks below therefore compare values
  // with those set in BuildEveryClass.
  EXPECT_EQ(WriteForm(Read1, "TTestForm"), Text);

  EXPECT_EQ(Read1.BorderStyle(), bsDialog);
  EXPECT_EQ(Read1.Width(), 500);
  EXPECT_EQ(Read1.Font(), Original.Font());
  auto* Label = FindTyped<TLabel>(Read1, "Label1");
  EXPECT_EQ(Label->Caption(), "<B>tags</B> & \"quotes\": kept");
  EXPECT_EQ(Label->Parent()->Name(), "Panel1");
  EXPECT_EQ(Label->Font().Color(), clMaroon);
  EXPECT_EQ(Label->Cursor(), crHandPoint);
  EXPECT_TRUE(Label->EffectiveShowHint());
  EXPECT_EQ(FindTyped<TPanel>(Read1, "Panel1")->Color(), RGB(1, 2, 3));
  EXPECT_EQ(FindTyped<TEdit>(Read1, "Edit1")->PasswordChar(), '*');
  EXPECT_FALSE(FindTyped<TEdit>(Read1, "Edit1")->Enabled());
  EXPECT_EQ(FindTyped<TButton>(Read1, "Button1")->Cursor(), -3);
  // The buddy must be the button of the form just read; a pointer to the one in Original would
  // fail here.
  EXPECT_EQ(FindTyped<TProbeLabel>(Read1, "Probe1")->Buddy(), FindTyped<TButton>(Read1, "Button1"));
  EXPECT_FALSE(FindTyped<TImage>(Read1, "Image1")->Visible());
  // Original has an empty lambda for OnCreate, so this entry can come only from the handler bound
  // by name during the read, and it is the last thing a read does.
  EXPECT_EQ(Log().back(), "OnCreate Main");
}

TEST_F(FormDescriptionTest, StringsOfEveryShapeSurviveTheRoundTrip) {
  const std::vector<std::string> Captions = {
      "null", "~", "true", "123", "", "  leading and trailing  ", "a: b", "#not a comment",
      "<COLOR=Maroon>User defined link:</COLOR> Click", "- dash", "two\r\nlines", "it's", "caf\xc3\xa9",
      "tab\there", "[x]", "{y}", "a #b", "'single'", "\"double\"", "back\\slash"};
  TForm Form(nullptr);
  Form.SetName("Main");
  for (std::size_t I = 0; I < Captions.size(); ++I) {
    auto* Label = new TLabel(&Form);
    // The index ties each label to its caption, so the loop after the read can find the label
    // again and compare it with the same entry.
    Label->SetName("Label" + std::to_string(I));
    Label->SetParent(&Form);
    Label->SetCaption(Captions[I]);
  }
  const std::string Text = WriteForm(Form, "TTestForm");
  TForm Back(nullptr);
  // Captions such as "a: b", "#not a comment" or one with a line break would end or split a plain
  // scalar, and leading blanks would be lost. Comparing after a full read checks the writer's
  // quoting and the reader's decoding together.
  Read(Back, Text);
  for (std::size_t I = 0; I < Captions.size(); ++I)
    EXPECT_EQ(FindTyped<TLabel>(Back, "Label" + std::to_string(I))->Caption(), Captions[I]) << Text;
}

TEST_F(FormDescriptionTest, WriterRefusesWhatItCannotExpress) {
  struct Case {
    const char* Name;
    std::function<void(TForm&)> Setup;
    std::string Message;
  };
  const std::vector<Case> Cases = {
      {"event assigned in code",
       [](TForm& F) {
         auto* B = new TButton(&F);
         B->SetName("Button1");
         B->SetParent(&F);
         // The button has a name and a parent, so the function without a handler name is the only
         // thing left to refuse.
         B->OnClick = [](TObject*) {};
       },
       "Cannot write form Main: event OnClick of Button1 is assigned in code, not bound to a handler by name"},
      {"control without a name",
       [](TForm& F) { (new TLabel(&F))->SetParent(&F); },
       "Cannot write form Main: a TLabel has the invalid name ''"},
      {"component outside the control tree", [](TForm& F) { (new TLabel(&F))->SetName("Loose"); },
       "Cannot write form Main: component Loose has no place in the control tree"},
      // Every reader, ours included, refuses a description that is not UTF-8.
      {"caption that is not UTF-8",
       [](TForm& F) {
         auto* L = new TLabel(&F);
         L->SetName("Label1");
         L->SetParent(&F);
         // The offset in the message counts bytes from 0: c, a and f take 0 to 2, so the bad byte
         // is at 3. The reader's columns count from 1 instead.
         L->SetCaption("caf\xe9");
       },
       "Cannot write form Main: property Caption of Label1 is not UTF-8 text (byte 0xE9 at offset 3)"},
  };
  for (const Case& C : Cases) {
    TForm Form(nullptr);
    // Named before Setup runs, since the messages begin with the form's name and a form without a
    // valid one might be refused for that reason first.
    Form.SetName("Main");
    C.Setup(Form);
    SCOPED_TRACE(C.Name);
    decor::test::ExpectRaises<EFormError>([&] { WriteForm(Form, "TTestForm"); }, C.Message);
  }
}

TEST_F(FormDescriptionTest, FindTypedNamesTheMissingOrMistypedField) {
  TForm Form(nullptr);
  Read(Form, LoadOrderText);
  struct Case {
    // Returns nothing, because the two lookups give pointers of different types and only the
    // exception matters.
    std::function<void()> Find;
    std::string Message;
  };
  for (const Case& C : std::vector<Case>{
           {[&] { FindTyped<TButton>(Form, "btMissing"); }, "Form Main has no component named 'btMissing'"},
           {[&] { FindTyped<TEdit>(Form, "Button1"); }, "Component 'Button1' of form Main is a TButton, not a TEdit"}}) {
    decor::test::ExpectRaises<EFormError>([&] { C.Find(); }, C.Message);
  }
}

// Fields receive their components before any Loaded runs, so Loaded and OnCreate can use them.
TEST_F(FormDescriptionTest, FieldsAreBoundBeforeLoadedAndOnCreate) {
  TForm Form(nullptr);
  TProbeLabel* Probe = nullptr;
  TButton* Button = nullptr;
  TButton* SeenAtCreate = nullptr;
  THandlerTable Own;
  // Copies the field at the moment OnCreate runs. Had the fields been filled only after that,
  // SeenAtCreate would be null and differ from Button at the end.
  Own.Add("FormCreate", TControl::TNotifyEvent([&](TObject*) { SeenAtCreate = Button; }));
  // LoadOrderText names this handler as well, and the read would fail on an unknown name, so a
  // table used in place of the fixture's has to supply it.
  Own.Add("ButtonClick", TControl::TNotifyEvent([](TObject*) {}));
  Own.AddField("Probe1", Probe);
  Own.AddField("Button1", Button);
  ReadForm(Form, "TTestForm", LoadOrderText, "test.yaml", Own);
  EXPECT_EQ(Probe, Form.FindComponent("Probe1"));
  EXPECT_EQ(Button, Form.FindComponent("Button1"));
  EXPECT_EQ(SeenAtCreate, Button);
}

TEST_F(FormDescriptionTest, FieldWithoutItsComponentFailsTheReadAndFreesTheForm) {
  struct Case {
    std::function<void(THandlerTable&)> AddField;
    std::string Message;
  };
  TEdit* Edit = nullptr;
  TButton* Missing = nullptr;
  for (const Case& C : std::vector<Case>{
           {[&](THandlerTable& T) { T.AddField("Button1", Edit); },
            "test.yaml: Component 'Button1' of form Main is a TButton, not a TEdit"},
           {[&](THandlerTable& T) { T.AddField("btMissing", Missing); },
            "test.yaml: Form Main has no component named 'btMissing'"}}) {
    TForm Form(nullptr);
    Log().clear();
    // A copy, so that the field added for one case does not stay in the table and fail the next.
    // The message has no line or column, because the missing field is not a place in the text.
    THandlerTable Own = Handlers;
    C.AddField(Own);
    decor::test::ExpectRaises<EFormError>(
        [&] { ReadForm(Form, "TTestForm", LoadOrderText, "test.yaml", Own); }, C.Message);
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Form.ControlCount(), 0);
    // The log was cleared just before the read, so a count of 0 shows that fields are checked
    // before Loaded runs and that no component finishes loading on a form about to be emptied.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Loaded Probe1"), 0) << "no Loaded after the failure";
  }
}

}  // namespace
