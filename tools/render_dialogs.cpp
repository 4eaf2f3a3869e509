// Renders the dialogs of the dialogs module into PNG files: one message dialog per icon kind,
// the three input dialogs and the status window. render_dialogs [folder] (default docs).
// Runs headless on Qt's offscreen platform unless another one is asked for; each dialog is
// pictured once it is up and then closed.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

// Calls Show, pictures the dialog it brings up into Path and closes the dialog.
void RenderModal(const std::string& Path, const std::function<void()>& Show) {
  SetModalHook([&](TForm& Form) {
    ProcessEvents();
    RenderControl(Form).SaveToPng(Path);
    Form.SetModalResult(mrCancel);
  });
  Show();
  SetModalHook(nullptr);
  std::cout << "Wrote " << Path << '\n';
}

void RenderAll(const std::string& Folder) {
  RenderModal(Folder + "/dialog_info.png", [] {
    ShowDlg(1, 0, {"^BDocument saved.", "The document was saved as <I>report.txt</I>."});
  });
  RenderModal(Folder + "/dialog_question.png", [] {
    ShowDlg(2, 3, {"^BSave the changes?", "The document has changes that are not saved yet."});
  });
  RenderModal(Folder + "/dialog_warning.png", [] {
    ShowDlg(3, 1, {"^LLow disk space", "Only <COLOR=Red><B>12 MB</B></COLOR> are left on the disk.",
                   "Continue anyway?"});
  });
  RenderModal(Folder + "/dialog_error.png", [] {
    ShowErr("Error during calculation.", EDivByZero(), false);
  });
  RenderModal(Folder + "/dialog_none.png", [] {
    ShowDlg(0, 2, {"^CDecision", "Do you want to keep the <U>new</U> settings?"});
  });
  RenderModal(Folder + "/input_text.png", [] {
    std::string Value = "Jane Doe";
    InputStr("Caption", "Enter the <B>name</B> of the new user:", Value);
  });
  RenderModal(Folder + "/input_password.png", [] {
    std::string Value = "secret";
    InputPassword("Caption", Value);
  });
  RenderModal(Folder + "/input_integer.png", [] {
    int Value = 42;
    InputInt("", "Number of copies:", Value);
  });

  ShowInfo("Loading...", nullptr);
  ProcessEvents();
  const std::string Status = Folder + "/status_window.png";
  RenderControl(*InfoForm).SaveToPng(Status);
  ShowInfo("", nullptr);
  std::cout << "Wrote " << Status << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string Folder = argc > 1 ? argv[1] : "docs";
  Application.Initialize(argc, argv);
  int Result = EXIT_SUCCESS;
  try {
    RenderAll(Folder);
  } catch (const Exception& E) {
    std::cerr << "render_dialogs: " << E.Message() << '\n';
    Result = EXIT_FAILURE;
  }
  Application.Finalize();
  return Result;
}
