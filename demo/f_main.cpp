/*
 * Ties a textual form description to C++ code and runs the demo's dialogs. Build collects event
 * handlers and control members by name in one table and passes it to ReadForm, which creates the
 * window from the description. From then on the handlers take their input from the controls, call
 * the dialog functions and write the results back to controls. RegisterDemoModule has to run
 * before the one-argument constructor, because StoredDescription looks up a resource registered
 * there.
 */
#include "f_main.h"

#include "DemoResources.h"

#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/core/System.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/utils/qtool.h>

#include <iostream>

namespace decor::demo {

using namespace platform;

TMain* Main = nullptr;

void RegisterDemoModule() {
  RegisterDemoResources();
  RegisterComponentClasses();
  EnsureDialogsStarted();
}

void ApplyCommandLine(int Argc, const char* const* Argv) {
  // Starts at 1 to skip the program name. Both tests run for every argument, so the options may
  // come in either order or together.
  for (int I = 1; I < Argc; ++I) {
    if (std::string(Argv[I]) == "--desktop-colors") platform::Application.SetUseDesktopColors(true);
    if (std::string(Argv[I]) == "--classic-text")
      platform::Application.SetTextRendering(platform::trClassic);
  }
}

std::string TMain::StoredDescription() {
  const TResourceData Data = FindResource("F_MAIN");
  // The size is passed explicitly, so the resource needs no terminating zero.
  return std::string(reinterpret_cast<const char*>(Data.Data), Data.Size);
}

TMain::TMain(TComponent* AOwner) : TMain(AOwner, StoredDescription(), "f_main.yaml") {}

TMain::TMain(TComponent* AOwner, const std::string& Description, const std::string& FileName)
    : TForm(AOwner) {
  Build(Description, FileName);
}

void TMain::Build(const std::string& Description, const std::string& FileName) {
  // The strings are the names by which the description refers to its events, so a changed string
  // needs the same change in the description. The lambdas capture this and must not outlive the
  // form.
  THandlerTable Handlers;
  Handlers.Add("FormCreate", TNotifyEvent([this](TObject* S) { FormCreate(S); }));
  Handlers.Add("btShowDlgClick", TNotifyEvent([this](TObject* S) { btShowDlgClick(S); }));
  Handlers.Add("btDlgQClick", TNotifyEvent([this](TObject* S) { btDlgQClick(S); }));
  Handlers.Add("btDlgQ2Click", TNotifyEvent([this](TObject* S) { btDlgQ2Click(S); }));
  Handlers.Add("Button4Click", TNotifyEvent([this](TObject* S) { Button4Click(S); }));
  Handlers.Add("Button5Click", TNotifyEvent([this](TObject* S) { Button5Click(S); }));
  Handlers.Add("Button32Click", TNotifyEvent([this](TObject* S) { Button32Click(S); }));
  Handlers.Add("Button33Click", TNotifyEvent([this](TObject* S) { Button33Click(S); }));
  Handlers.Add("Button11Click", TNotifyEvent([this](TObject* S) { Button11Click(S); }));
  Handlers.Add("Button7Click", TNotifyEvent([this](TObject* S) { Button7Click(S); }));
  Handlers.Add("Button6Click", TNotifyEvent([this](TObject* S) { Button6Click(S); }));
  Handlers.Add("lbURL4Click", TNotifyEvent([this](TObject* S) { lbURL4Click(S); }));
  Handlers.Add("lblTestAnchorClick",
               TDecorLabel::TAnchorClickEvent([this](TObject* S, const std::string& Link) {
                 lblTestAnchorClick(S, Link);
               }));
  // Param is passed on by reference, so the handler's replacement reaches the label.
  Handlers.Add("lblTestGetParameter",
               TDecorLabel::TGetParameter(
                   [this](TObject* S, std::string& Param) { lblTestGetParameter(S, Param); }));
  Handlers.Add("eP1Change", TNotifyEvent([this](TObject* S) { eP1Change(S); }));
  Handlers.Add("MemoChange", TNotifyEvent([this](TObject* S) { MemoChange(S); }));
  // The table must be complete, fields included, before ReadForm uses it.
  AddFields(Handlers);
  TFormReadOptions Options;
  // A caption mistake draws leniently; whoever edits the description reads of it here.
  Options.OnWarning = [](const TFormWarning& Warning) { std::cerr << Warning.Text() << '\n'; };
  ReadForm(*this, "TMain", Description, FileName, Handlers, Options);
}

// Pairs each control name with the member that is to point to it. The members are still nullptr at
// this point, and the handlers below use them without a null check, so the description must
// contain the controls they touch.
void TMain::AddFields(THandlerTable& Handlers) {
  Handlers.AddField("PageControl1", PageControl1);
  Handlers.AddField("TabSheet1", TabSheet1);
  Handlers.AddField("TabSheet3", TabSheet3);
  Handlers.AddField("GroupBox1", GroupBox1);
  Handlers.AddField("lRes", lRes);
  Handlers.AddField("Label5", Label5);
  Handlers.AddField("Label6", Label6);
  Handlers.AddField("rgIcon", rgIcon);
  Handlers.AddField("rgBut", rgBut);
  Handlers.AddField("btShowDlg", btShowDlg);
  Handlers.AddField("btDlgQ", btDlgQ);
  Handlers.AddField("btDlgQ2", btDlgQ2);
  Handlers.AddField("cb1", cb1);
  Handlers.AddField("cb2", cb2);
  Handlers.AddField("GroupBox2", GroupBox2);
  Handlers.AddField("lIn", lIn);
  Handlers.AddField("Label7", Label7);
  Handlers.AddField("eInputStr", eInputStr);
  Handlers.AddField("Button4", Button4);
  Handlers.AddField("Button5", Button5);
  Handlers.AddField("Button32", Button32);
  Handlers.AddField("Button33", Button33);
  Handlers.AddField("GroupBox3", GroupBox3);
  Handlers.AddField("Button6", Button6);
  Handlers.AddField("Button7", Button7);
  Handlers.AddField("Button11", Button11);
  Handlers.AddField("Label8", Label8);
  Handlers.AddField("GroupBox8", GroupBox8);
  Handlers.AddField("lblTest", lblTest);
  Handlers.AddField("Memo", Memo);
  Handlers.AddField("Panel2", Panel2);
  Handlers.AddField("Label13", Label13);
  Handlers.AddField("eP1", eP1);
  Handlers.AddField("TabSheet2", TabSheet2);
  Handlers.AddField("GroupBox7", GroupBox7);
  Handlers.AddField("lbURL1", lbURL1);
  Handlers.AddField("lbURL2", lbURL2);
  Handlers.AddField("DecorLabel6", DecorLabel6);
  Handlers.AddField("DecorLabel7", DecorLabel7);
  Handlers.AddField("lbURL3", lbURL3);
  Handlers.AddField("DecorLabel8", DecorLabel8);
  Handlers.AddField("lbURL4", lbURL4);
  Handlers.AddField("DecorLabel9", DecorLabel9);
  Handlers.AddField("TabSheet4", TabSheet4);
  Handlers.AddField("Panel1", Panel1);
  Handlers.AddField("DecorLabel1", DecorLabel1);
  Handlers.AddField("DecorLabel2", DecorLabel2);
  Handlers.AddField("DecorLabel4", DecorLabel4);
  Handlers.AddField("DecorLabel3", DecorLabel3);
  Handlers.AddField("lblFont", lblFont);
  Handlers.AddField("DecorLabel5", DecorLabel5);
  Handlers.AddField("eNum", eNum);
}

void TMain::FormCreate(TObject*) {
  // The file link opens the test.txt that lies beside the program.
  lbURL3->SetURLCommand("file:" + ExeDir() + "test.txt");
}

void TMain::btShowDlgClick(TObject*) {
  // The radio positions serve directly as icon kind and button set, so the order of the items
  // matters: position 2 in both gives a question with Yes and No. An index of -1 would become 255
  // in the cast, which ShowDlg rejects with EInvalidOperation.
  const int R = ShowDlg(static_cast<std::uint8_t>(rgIcon->ItemIndex()),
                        static_cast<std::uint8_t>(rgBut->ItemIndex()), {cb1->Text(), cb2->Text()});
  lRes->SetCaption(IntToStr(R));
}

void TMain::btDlgQClick(TObject*) { lRes->SetCaption(IntToStr(DlgQ(cb1->Text()))); }

void TMain::btDlgQ2Click(TObject*) {
  // The text of cb1 becomes the bold headline and that of cb2 the line below it; the label then
  // shows the number of the modal result.
  lRes->SetCaption(IntToStr(DlgQ2(cb1->Text(), cb2->Text())));
}

void TMain::Button4Click(TObject*) {
  // The dialog edits a copy, and the edit box is written only after OK, so cancelling leaves it as
  // it was.
  std::string S = eInputStr->Text();
  if (InputStr("Caption", cb1->Text(), S)) eInputStr->SetText(S);
}

void TMain::Button32Click(TObject*) {
  std::string S;
  // S starts empty, so no earlier text is offered. "Caption" is the prompt here, since
  // InputPassword sets its own window title.
  if (InputPassword("Caption", S)) eInputStr->SetText(S);
}

void TMain::Button5Click(TObject*) {
  int N = 0;
  try {
    N = StrToInt(eNum->Text());
  } catch (...) {
    N = 0;  // any text that is no number starts the dialog at 0, silently
  }
  // InputInt itself asks again when the text is no integer, so N holds a valid number here.
  // Cancelling leaves eNum alone, even if its text was unreadable and the dialog started at 0.
  if (InputInt("", cb1->Text(), N)) eNum->SetText(IntToStr(N));
}

void TMain::Button33Click(TObject*) {
  std::string S = eInputStr->Text();
  // 500 is the dialog's width in pixels, and the password character 0 leaves the text readable.
  if (ShowInput("Caption", cb1->Text(), S, 500, 0)) eInputStr->SetText(S);
}

// Sleep blocks the event loop for two seconds in total; the messages still appear because ShowInfo
// paints before it returns. The second call reuses the window, so its nullptr does not move it
// away from the centre of Main. The last call, with an empty text, is needed to remove the window
// and the hourglass cursor.
void TMain::Button11Click(TObject*) {
  ShowInfo("Loading...", Main);
  Sleep(1000);
  ShowInfo("Final...", nullptr);
  Sleep(1000);
  ShowInfo("", nullptr);
}

// Random(1) picks a number from 0 up to but not including 1, so R is 0 and IntDiv(1, 0) raises
// before DlgInfo can show anything. The false passed to ShowErr keeps the application running
// after the report.
void TMain::ShowDivisionError(const std::string& Headline) {
  try {
    const int R = Random(1);
    DlgInfo(IntToStr(IntDiv(1, R)));
  } catch (const Exception& E) {
    ShowErr(Headline, E, false);
  }
}

// With an empty headline the report has no bold line above the exception's message.
void TMain::Button7Click(TObject*) { ShowDivisionError(""); }

void TMain::Button6Click(TObject*) { ShowDivisionError("Error during calculation."); }

void TMain::lbURL4Click(TObject*) { DlgInfo("Clicked"); }

void TMain::lblTestAnchorClick(TObject*, const std::string& LinkName) {
  DlgInfo("Click on link named: " + LinkName);
}

// ParamStr carries the parameter's name in and its value out; a name other than "p1" is left
// unchanged.
void TMain::lblTestGetParameter(TObject*, std::string& ParamStr) {
  if (ParamStr == "p1") ParamStr = eP1->Text();
}

// The caption stays the same when only the parameter's value changes, so the repaint has to be
// requested here.
void TMain::eP1Change(TObject*) { lblTest->Invalidate(); }

// Replaces the label's whole caption with the memo's lines at each edit, so formatting can be
// tried out while typing.
void TMain::MemoChange(TObject*) {
  lblTest->CaptionStrings().Assign(Memo->Lines());
  lblTest->Invalidate();
}

}  // namespace decor::demo
