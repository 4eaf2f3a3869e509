// The demo program: shows the formatted label, the URL label and the dialogs on four pages.
// DecorLabelDemo [--desktop-colors] [--classic-text]: the desktop's colours (a dark theme
// included) instead of the built-in light scheme; aliased, fully hinted text instead of text
// drawn as the desktop's font settings say.

#include "f_main.h"

#include <DecorLabel/platform/app/Application.h>

using namespace decor;
using platform::Application;

int main(int argc, char** argv) {
  demo::RegisterDemoModule();
  demo::ApplyCommandLine(argc, argv);
  Application.Initialize(argc, argv);
  Application.CreateForm(demo::Main);
  Application.Run();
  Application.Finalize();
  return 0;
}
