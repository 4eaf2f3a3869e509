// Renders three formatted labels with the demo's sample captions on a form and saves the
// picture as a PNG file: render_samples [output.png] (default docs/samples.png).
// Runs headless on Qt's offscreen platform unless another one is asked for.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "support/sample_labels.h"

using namespace decor;
using namespace decor::platform;

namespace {

// One sample label set up as the demo has it, at the bounds it has in this picture.
void AddSample(TForm& Form, samples::TSample Sample, int Left, int Top, int Width, int Height) {
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  samples::SetUpSample(Label, Sample);
  Label.SetBounds(Left, Top, Width, Height);
}

void BuildSamples(TForm& Form) {
  Form.SetCaption("DecorLabel samples");
  Form.SetBorderStyle(bsNone);
  Form.SetColor(clBtnFace);
  Form.SetBounds(0, 0, 525, 500);
  AddSample(Form, samples::smTest, 2, 2, 521, 281);
  AddSample(Form, samples::smFormats, 5, 290, 512, 120);
  AddSample(Form, samples::smInfo, 5, 415, 515, 80);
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
    RenderControl(Form).SaveToPng(Output);
  } catch (const Exception& E) {
    std::cerr << "render_samples: " << E.Message() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << "Wrote " << Output << '\n';
  return EXIT_SUCCESS;
}
