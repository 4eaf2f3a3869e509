// Writes a form description whose labels hold the given strings, for readers other than ours:
//   form_writer_probe STRING...
// Label Ln of the form "Main" has caption and hint STRING n and its OnClick bound by name to
// STRING n (as a form read by a tool keeps its handlers' names unbound); the description goes
// to standard output.

#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace decor::platform;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application.SetToolkitMessages(false);
  static int Argc = 1;
  Application.Initialize(Argc, argv);
  int Status = 0;
  {
    TForm Form(nullptr);
    Form.SetName("Main");
    for (int I = 1; I < argc; ++I) {
      auto* Label = new TLabel(&Form);
      Label->SetName("L" + std::to_string(I - 1));
      Label->SetParent(&Form);
      Label->SetCaption(argv[I]);
      Label->SetHint(argv[I]);
      if (argv[I][0] != '\0') Label->SetBoundHandler("OnClick", argv[I]);
    }
    try {
      std::cout << WriteForm(Form, "TAnyForm");
    } catch (const std::exception& E) {
      std::cerr << "form_writer_probe: " << E.what() << '\n';
      Status = 1;
    }
  }
  Application.Finalize();
  return Status;
}
