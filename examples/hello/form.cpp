// A window read from a form description: a formatted label with a parameter and a button.

#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

// Builds a window from the description text below and, with --quit, prints its label's text
// instead of running the application. main registers the component classes before it creates the
// form, whose constructor fills a table with handlers and the Greeting field, then passes
// description and table to ReadForm. The table's keys repeat names used in the description, so a
// name changed in one has to change in the other.
const char* const Description = R"(
Main: TMyForm
PixelsPerInch: 96
Left: 200
Top: 100
Width: 400
Height: 300
Caption: Hello
OnCreate: FormCreate
Controls:
  - Greeting: TDecorLabel
    Align: alClient
    WordWrap: true
    InnerSpace: 3
    CaptionStrings:
      - <B>Hello</B>, <VAR>user</VAR>!
      - Read the <A NAME=help>help</A>.
    OnGetParameter: GreetingGetParameter
  - Close: TButton
    Left: 8
    Top: 240
    Caption: Close
    Font: {Name: MS Sans Serif, Height: -11, Style: [fsBold]}
    OnClick: CloseClick
)";

class TMyForm : public TForm {
 public:
  TDecorLabel* Greeting = nullptr;
  // Records whether Greeting was already set when FormCreate ran; while it is false, main puts a
  // notice before the printed text.
  bool Created = false;

  explicit TMyForm(TComponent* Owner) : TForm(Owner) {
    THandlerTable Table;
    Table.Add("FormCreate", TNotifyEvent([this](TObject*) { Created = Greeting != nullptr; }));
    Table.Add("CloseClick", TNotifyEvent([this](TObject*) { Close(); }));
    // Name brings the parameter's name in and takes its value out: user becomes Ada, other names
    // stay unchanged.
    Table.Add("GreetingGetParameter", TDecorLabel::TGetParameter([](TObject*, std::string& Name) {
                if (Name == "user") Name = "Ada";
              }));
    Table.AddField("Greeting", Greeting);
    ReadForm(*this, "TMyForm", Description, "myform.yaml", Table);
  }
};

}  // namespace

int main(int argc, char** argv) {
  RegisterComponentClasses();
  Application.Initialize(argc, argv);
  TMyForm* Form = nullptr;
  Application.CreateForm(Form);
  // With --quit the program only builds the window and prints what the label shows.
  if (argc > 1 && std::strcmp(argv[1], "--quit") == 0) {
    std::printf("%s%s\n", Form->Created ? "" : "OnCreate did not see the field: ",
                Form->Greeting->GetLabelText().c_str());
    Application.Finalize();
    return EXIT_SUCCESS;
  }
  Application.Run();
  Application.Finalize();
  return EXIT_SUCCESS;
}
