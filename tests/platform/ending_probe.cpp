// Ends a program that shows a form with a label in one of the ways programs end:
//   ending_probe finalize | return | exit-in-handler | form-outlives-finalize |
//                clipboard-after-finalize
// Exits 0 (3 for exit-in-handler) unless the ending touches freed memory or leaks, which
// crashes or, under the sanitizers, changes the exit status.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace decor::platform;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr
        << "usage: " << argv[0]
        << " finalize|return|exit-in-handler|form-outlives-finalize|clipboard-after-finalize\n";
    return 2;
  }
  const std::string Mode = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The windowing system keeps a reference to the count: it must outlive main.
  static int Argc = 1;
  Application.Initialize(Argc, argv);
  TForm* Form = nullptr;
  Application.CreateForm(Form);
  auto* Label = new TLabel(Form);
  Label->SetParent(Form);
  Label->SetCaption("Ending");
  Form->Show();
  ProcessEvents();

  if (Mode == "exit-in-handler") {
    Label->OnClick = [](TObject*) { std::exit(3); };
    SimulateClick(*Label, 2, 2);
    return 1;  // not reached
  }
  if (Mode == "finalize") Application.Finalize();
  if (Mode == "form-outlives-finalize") {
    // A form of main's own, freed when main returns: after Finalize.
    TForm Stacked(nullptr);
    auto* Other = new TLabel(&Stacked);
    Other->SetParent(&Stacked);
    Stacked.Show();
    ProcessEvents();
    Application.Finalize();
    return 0;
  }
  if (Mode == "clipboard-after-finalize") {
    Application.Finalize();
    try {
      Clipboard().AsText();
    } catch (const Exception& E) {
      std::cout << E.Message() << '\n';
      return E.Message() == "Clipboard read after Application.Finalize" ? 0 : 4;
    }
    return 5;
  }
  return 0;
}
