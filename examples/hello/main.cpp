// A window with a formatted label and a hyperlink label.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/forms/Form.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace decor;
using namespace decor::platform;

int main(int argc, char** argv) {
  Application.Initialize(argc, argv);

  TForm* Form = nullptr;
  Application.CreateForm(Form);  // the first form is the main form: closing it ends the program
  Form->SetCaption("Hello DecorLabel");
  Form->SetClientWidth(360);
  Form->SetClientHeight(120);

  auto* Label = new TDecorLabel(Form);
  Label->SetParent(Form);
  Label->SetBounds(10, 10, 340, 60);
  Label->SetWordWrap(true);
  Label->SetCaption("<B>Hello</B>, <COLOR=Maroon>formatted</COLOR> world with a "
                    "<A NAME=greet>link</A>.");
  Label->OnAnchorClick = [](TObject*, const std::string& LinkName) {
    std::printf("link clicked: %s\n", LinkName.c_str());
  };

  auto* Link = new TURLLabel(Form);
  Link->SetParent(Form);
  Link->SetBounds(10, 80, 100, 13);
  Link->SetCaption("Open the project page");
  Link->SetURLCommand("https://www.example.com/decorlabel/");

  // With --quit the program only builds the window (used to check that it links and runs).
  if (argc > 1 && std::strcmp(argv[1], "--quit") == 0) {
    Application.Finalize();
    return EXIT_SUCCESS;
  }
  Application.Run();
  Application.Finalize();
  return EXIT_SUCCESS;
}
