// Renders the demo's main window once per page, headless, as PNG files:
// render_demo [output folder] (default docs/) writes demo_page1.png ... demo_page4.png.

#include "f_main.h"

#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/Testing.h>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace decor;
using namespace decor::platform;

int main(int argc, char** argv) {
  // The final 0 keeps a platform already set in the environment, so offscreen is only the default.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string Folder = argc > 1 ? std::string(argv[1]) + "/" : "docs/";
  demo::RegisterDemoModule();
  Application.Initialize(argc, argv);
  int Status = EXIT_SUCCESS;
  try {
    // Declared inside the try block, the form is destroyed before Application.Finalize runs, also
    // after an exception.
    demo::TMain Form(nullptr);
    demo::Main = &Form;
    Form.Show();
    for (int I = 0; I < Form.PageControl1->PageCount(); ++I) {
      Form.PageControl1->SetActivePage(Form.PageControl1->Pages(I));
      // Lets the page switch take effect before the form is pictured.
      ProcessEvents();
      // Pages count from 0, file names from 1: I = 0 gives demo_page1.png.
      const std::string Path = Folder + "demo_page" + std::to_string(I + 1) + ".png";
      RenderControl(Form).SaveToPng(Path);
      std::cout << "Wrote " << Path << '\n';
    }
  } catch (const Exception& E) {
    std::cerr << "render_demo: " << E.Message() << '\n';
    Status = EXIT_FAILURE;
  }
  Application.Finalize();
  return Status;
}
