// The status window and the error report.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/core/System.h>
#include <DecorLabel/utils/qtool.h>

#include "DialogResources.h"

namespace decor {

using namespace platform;

namespace {

constexpr int InfoWidth = 250;
constexpr int InfoHeight = 50;

// The panel that fills InfoForm and shows its text; freed with it.
TPanel* InfoPanel = nullptr;

void BuildInfoForm(TForm* Form) {
  InfoForm = new TForm(&Application);
  InfoForm->SetBorderIcons({});
  InfoForm->SetBorderStyle(bsNone);
  InfoForm->SetCaption("");
  // Screen readers announce the text as the window shows.
  InfoForm->SetKind(fkStatus);
  InfoForm->SetHeight(InfoHeight);
  InfoForm->SetWidth(InfoWidth);
  if (Form) {
    // On outer sizes; C++ division truncates toward zero, so a smaller form is overlapped
    // by half the difference, rounded toward zero, on each side.
    InfoForm->SetLeft((Form->Width() - InfoWidth) / 2 + Form->Left());
    InfoForm->SetTop((Form->Height() - InfoHeight) / 2 + Form->Top());
  } else {
    InfoForm->SetPosition(poScreenCenter);
  }
  InfoPanel = new TPanel(InfoForm);
  InfoPanel->SetParent(InfoForm);
  InfoPanel->SetAlign(alClient);
  InfoPanel->SetBevelWidth(2);
}

std::string MessageOf(const std::exception& E) {
  if (const auto* Own = dynamic_cast<const Exception*>(&E)) return Own->Message();
  return E.what();
}

}  // namespace

void ShowInfo(const std::string& Text, TForm* Form) {
  EnsureDialogsStarted();
  if (Text.empty()) {
    CursorDefault();
    if (InfoForm) {
      InfoForm->Hide();
      delete InfoForm;
      InfoForm = nullptr;
      InfoPanel = nullptr;
    }
    return;
  }
  if (!InfoForm) BuildInfoForm(Form);
  InfoPanel->SetCaption(Text);
  CursorHourGlass();
  InfoForm->Show();
  InfoForm->Update();
}

void ShowErr(const std::string& Headline, const std::exception& E, bool Terminate) {
  EnsureDialogsStarted();
  ShowInfo("", nullptr);
  if (Application.Terminated()) return;
  MessageBeep(MB_ICONWARNING);
  const std::string Message = LoadStr(sErrorDescription) + '\r' + MessageOf(E);
  if (Headline.empty())
    DlgErr(Message);
  else
    DlgErr2(Headline, Message);
  if (Terminate) Application.Terminate();
}

}  // namespace decor
