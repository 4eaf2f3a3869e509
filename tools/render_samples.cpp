// Renders three formatted labels with the demo's sample captions on a form and saves the
// picture as a PNG file: render_samples [output.png] (default docs/samples.png).
// Runs headless on Qt's offscreen platform unless another one is asked for.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/Form.h>
#include <DecorLabel/platform/Testing.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "support/samples.h"

using namespace decor;
using namespace decor::platform;

namespace {

TDecorLabel& AddLabel(TForm& Form, int Left, int Top, int Width, int Height,
                      const std::vector<std::string>& Lines) {
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  Label.SetAutoSize(false);
  Label.SetBounds(Left, Top, Width, Height);
  Label.SetWordWrap(true);
  Label.SetInnerSpace(3);
  for (const std::string& Line : Lines) Label.CaptionStrings().Add(Line);
  return Label;
}

void BuildSamples(TForm& Form) {
  Form.SetCaption("DecorLabel samples");
  Form.SetBorderStyle(bsNone);
  Form.SetColor(clBtnFace);
  Form.SetBounds(0, 0, 525, 500);

  TDecorLabel& Test = AddLabel(Form, 2, 2, 521, 281, samples::Anchors);
  Test.SetAlignment(taCenter);
  Test.SetLayout(tlCenter);
  Test.SetShowBeveled(true);
  Test.OnGetParameter = [](TObject*, std::string& ParamStr) {
    if (ParamStr == "p1") ParamStr = "PARAM";
  };

  TDecorLabel& Formats = AddLabel(Form, 5, 290, 512, 120, samples::Formats);
  Formats.SetAlignment(taCenter);
  Formats.SetLayout(tlCenter);

  TDecorLabel& Info = AddLabel(Form, 5, 415, 515, 80, samples::Info);
  Info.SetColor(clInfoBk);
  Info.SetShowBeveled(true);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string Output = argc > 1 ? argv[1] : "docs/samples.png";
  Application.Initialize(argc, argv);
  try {
    TForm Form(nullptr);
    BuildSamples(Form);
    Form.Show();
    ProcessEvents();
    RenderControl(Form).SavePng(Output);
  } catch (const Exception& E) {
    std::cerr << "render_samples: " << E.Message() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << "Wrote " << Output << '\n';
  return EXIT_SUCCESS;
}
