// Tells the end-to-end test where things are on the demo's window, and what a label looks
// like with a given caption: both computed headless from the same form description, so the
// test clicks and compares against the program's own layout instead of figures of its own.
//
//   demo_layout places              "NAME X Y W H" for every control, "TAB I X Y W H" for
//                                   every tab, "LINK LABEL VALUE X Y W H" for every link
//                                   (form client coordinates)
//   demo_layout label NAME TEXT OUT  the control NAME with caption TEXT, as a PNG file
//   demo_layout stops               "STOPS I N" for every page: N presses of Tab take the
//                                   focus once round the form while page I shows

#include "f_main.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

// Top-left corner of Control in the client area of its form.
TPoint InForm(const TControl& Control, const TForm& Form) {
  const TPoint Screen = Control.ClientToScreen({0, 0});
  const TPoint Origin = Form.ClientToScreen({0, 0});
  return {Screen.X - Origin.X, Screen.Y - Origin.Y};
}

void Print(const std::string& What, const TPoint& P, int Width, int Height) {
  std::cout << What << ' ' << P.X << ' ' << P.Y << ' ' << Width << ' ' << Height << '\n';
}

void PrintPlaces(demo::TMain& Form) {
  TPageControl& Pages = *Form.PageControl1;
  const TPoint PagesAt = InForm(Pages, Form);
  for (int I = 0; I < Pages.PageCount(); ++I) {
    const TRect R = Pages.TabRect(I);
    Print("TAB " + std::to_string(I), {PagesAt.X + R.Left, PagesAt.Y + R.Top}, R.Right - R.Left,
          R.Bottom - R.Top);
  }
  for (int I = 0; I < Pages.PageCount(); ++I) {
    Pages.SetActivePage(Pages.Pages(I));
    ProcessEvents();
    for (int C = 0; C < Form.ComponentCount(); ++C) {
      auto* Control = dynamic_cast<TControl*>(Form.Components(C));
      if (!Control || !Control->Visible()) continue;
      bool OnPage = false;
      for (TControl* P = Control; P; P = P->Parent()) OnPage |= P == Pages.Pages(I);
      if (!OnPage) continue;
      Print(Control->Name(), InForm(*Control, Form), Control->Width(), Control->Height());
      if (auto* Label = dynamic_cast<TDecorLabel*>(Control)) {
        RenderControl(*Label);
        const TPoint At = InForm(*Label, Form);
        for (int A = 0; A < Label->AnchorCount(); ++A) {
          const TRect& R = Label->Anchor(A).Rect;
          Print("LINK " + Label->Name() + ' ' + Label->Anchor(A).Value,
                {At.X + R.Left, At.Y + R.Top}, R.Right - R.Left, R.Bottom - R.Top);
        }
      }
    }
  }
}

// Counts, page by page, the Tab presses that bring the focus from the tabs back to them (a
// label with links stops at each of its links).
void PrintStops(demo::TMain& Form) {
  TPageControl& Pages = *Form.PageControl1;
  for (int I = 0; I < Pages.PageCount(); ++I) {
    Pages.SetActivePage(Pages.Pages(I));
    Pages.SetFocus();
    ProcessEvents();
    int Count = 0;
    do {
      if (++Count > 1000) throw Exception("the focus never came back to the tabs");
      SimulateKey(Form, vkTab);
      ProcessEvents();
    } while (!Pages.Focused());
    std::cout << "STOPS " << I << ' ' << Count << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string Mode = argc > 1 ? argv[1] : "";
  if (!((Mode == "places" || Mode == "stops") && argc == 2) && !(Mode == "label" && argc == 5)) {
    std::cerr << "usage: demo_layout places | demo_layout stops | demo_layout label NAME TEXT "
                 "OUT.png\n";
    return 2;
  }
  demo::RegisterDemoModule();
  Application.Initialize(argc, argv);
  int Status = EXIT_SUCCESS;
  try {
    demo::TMain Form(nullptr);
    demo::Main = &Form;
    Form.Show();
    ProcessEvents();
    if (Mode == "places") {
      PrintPlaces(Form);
    } else if (Mode == "stops") {
      PrintStops(Form);
    } else {
      auto* Control = dynamic_cast<TControl*>(Form.FindComponent(argv[2]));
      if (!Control) throw Exception(std::string("no control named ") + argv[2]);
      Control->SetCaption(argv[3]);
      ProcessEvents();
      RenderControl(*Control).SaveToPng(argv[4]);
    }
  } catch (const Exception& E) {
    std::cerr << "demo_layout: " << E.Message() << '\n';
    Status = EXIT_FAILURE;
  }
  Application.Finalize();
  return Status;
}
