#pragma once
// TMain: the demo's main window, built from its form description (f_main.yaml), with the
// handlers that connect its controls to the formatted label, the URL label and the dialogs.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/Form.h>

#include <string>

namespace decor::demo {

class TMain : public platform::TForm {
 public:
  // Builds the window from the description built into the program.
  explicit TMain(platform::TComponent* AOwner);
  // Builds the window from Description (the text of a form description named FileName).
  TMain(platform::TComponent* AOwner, const std::string& Description,
        const std::string& FileName);

  // The form description built into the program.
  static std::string StoredDescription();

  platform::TPageControl* PageControl1 = nullptr;
  platform::TTabSheet* TabSheet1 = nullptr;
  platform::TTabSheet* TabSheet3 = nullptr;
  platform::TGroupBox* GroupBox1 = nullptr;
  platform::TLabel* lRes = nullptr;
  platform::TLabel* Label5 = nullptr;
  platform::TLabel* Label6 = nullptr;
  platform::TRadioGroup* rgIcon = nullptr;
  platform::TRadioGroup* rgBut = nullptr;
  platform::TButton* btShowDlg = nullptr;
  platform::TButton* btDlgQ = nullptr;
  platform::TButton* btDlgQ2 = nullptr;
  platform::TComboBox* cb1 = nullptr;
  platform::TComboBox* cb2 = nullptr;
  platform::TGroupBox* GroupBox2 = nullptr;
  platform::TLabel* lIn = nullptr;
  platform::TLabel* Label7 = nullptr;
  platform::TEdit* eInputStr = nullptr;
  platform::TButton* Button4 = nullptr;
  platform::TButton* Button5 = nullptr;
  platform::TButton* Button32 = nullptr;
  platform::TButton* Button33 = nullptr;
  platform::TGroupBox* GroupBox3 = nullptr;
  platform::TButton* Button6 = nullptr;
  platform::TButton* Button7 = nullptr;
  platform::TButton* Button11 = nullptr;
  platform::TLabel* Label8 = nullptr;
  platform::TGroupBox* GroupBox8 = nullptr;
  TDecorLabel* lblTest = nullptr;
  platform::TMemo* Memo = nullptr;
  platform::TPanel* Panel2 = nullptr;
  platform::TLabel* Label13 = nullptr;
  platform::TEdit* eP1 = nullptr;
  platform::TTabSheet* TabSheet2 = nullptr;
  platform::TGroupBox* GroupBox7 = nullptr;
  TURLLabel* lbURL1 = nullptr;
  TURLLabel* lbURL2 = nullptr;
  TDecorLabel* DecorLabel6 = nullptr;
  TDecorLabel* DecorLabel7 = nullptr;
  TURLLabel* lbURL3 = nullptr;
  TDecorLabel* DecorLabel8 = nullptr;
  TURLLabel* lbURL4 = nullptr;
  TDecorLabel* DecorLabel9 = nullptr;
  platform::TTabSheet* TabSheet4 = nullptr;
  platform::TPanel* Panel1 = nullptr;
  TDecorLabel* DecorLabel1 = nullptr;
  TDecorLabel* DecorLabel2 = nullptr;
  TDecorLabel* DecorLabel4 = nullptr;
  TDecorLabel* DecorLabel3 = nullptr;
  TDecorLabel* lblFont = nullptr;
  TDecorLabel* DecorLabel5 = nullptr;
  platform::TEdit* eNum = nullptr;

  void FormCreate(platform::TObject* Sender);
  void btShowDlgClick(platform::TObject* Sender);
  void btDlgQClick(platform::TObject* Sender);
  void btDlgQ2Click(platform::TObject* Sender);
  void Button4Click(platform::TObject* Sender);
  void Button5Click(platform::TObject* Sender);
  void Button32Click(platform::TObject* Sender);
  void Button33Click(platform::TObject* Sender);
  void Button11Click(platform::TObject* Sender);
  void Button7Click(platform::TObject* Sender);
  void Button6Click(platform::TObject* Sender);
  void lbURL4Click(platform::TObject* Sender);
  void lblTestAnchorClick(platform::TObject* Sender, const std::string& LinkName);
  void lblTestGetParameter(platform::TObject* Sender, std::string& ParamStr);
  void eP1Change(platform::TObject* Sender);
  void MemoChange(platform::TObject* Sender);

 private:
  void Build(const std::string& Description, const std::string& FileName);
  void AddFields(platform::THandlerTable& Handlers);
  // The error demonstration of the two ShowErr buttons.
  void ShowDivisionError(const std::string& Headline);
};

// The application's main form, set when the program creates it.
extern TMain* Main;

// Registers what the demo builds into the program (its form description and icon) and the
// component classes its description uses, and starts the dialogs module. Call once before
// creating TMain.
void RegisterDemoModule();

// Applies the program's command-line options: "--desktop-colors" takes the system colours
// from the desktop's palette (Application.SetUseDesktopColors); "--classic-text" draws text
// aliased and fully hinted (Application.SetTextRendering). Other arguments are left alone.
void ApplyCommandLine(int Argc, const char* const* Argv);

}  // namespace decor::demo
