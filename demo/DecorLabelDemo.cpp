// The demo program: a window with a plain label and a hyperlink label.

#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Form.h>
#include <DecorLabel/platform/Label.h>

using namespace decor;
using namespace decor::platform;

namespace {

class TMain : public TForm {
 public:
  explicit TMain(TComponent* AOwner) : TForm(AOwner) {
    SetName("Main");
    SetCaption("DecorLabel Demo");
    SetBounds(302, 122, 541, 525);

    auto* Intro = new TLabel(this);
    Intro->SetParent(this);
    Intro->SetBounds(24, 28, 65, 17);
    Intro->SetCaption("HTTP link:");

    auto* Link = new TURLLabel(this);
    Link->SetParent(this);
    Link->SetBounds(84, 28, 83, 13);
    Link->SetCaption("Show home page");
    Link->SetShowHint(true);
    Link->SetURLCommand("https://www.example.com/decorlabel/");
  }
};

}  // namespace

int main(int argc, char** argv) {
  Application.Initialize(argc, argv);
  TMain* Main = nullptr;
  Application.CreateForm(Main);
  Application.Run();
  Application.Finalize();
  return 0;
}
