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
#include <initializer_list>
#include <iostream>
#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

TDecorLabel& AddLabel(TForm& Form, int Left, int Top, int Width, int Height,
                      std::initializer_list<std::string> Lines) {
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

  TDecorLabel& Test = AddLabel(
      Form, 2, 2, 521, 281,
      {"<B>DecorLabel support also anchor and parameter tags:</B>",
       "<COLOR=Maroon>User defined link:</COLOR> Click to <A Name=detail>details and "
       "settings</A> for more information.",
       "<COLOR=Maroon>Web link:</COLOR> More info on <A HREF=https://example.org/decorlabel/>my "
       "web pages</A>; <COLOR=Maroon>File link:</COLOR> More info in <A "
       "HREF=file:test.txt>readme file</A>",
       "This is the last line and has parameter p1: <VAR>p1</VAR>."});
  Test.SetAlignment(taCenter);
  Test.SetLayout(tlCenter);
  Test.SetShowBeveled(true);
  Test.OnGetParameter = [](TObject*, std::string& ParamStr) {
    if (ParamStr == "p1") ParamStr = "PARAM";
  };

  TDecorLabel& Formats = AddLabel(
      Form, 5, 290, 512, 120,
      {"<BIG><U>DecorLabel</U> can show one caption with more format:</BIG>",
       "<B>Bold</B>; <I>Italic</I>; <U>Underline</U>; or combination, i.e. <B><U>Bold "
       "Underline</B></U>",
       "and in any color, i.e. <B><Color=Red>Red; <Color=Blue>Blue; <COLOR=Yellow>Yellow</B>"});
  Formats.SetAlignment(taCenter);
  Formats.SetLayout(tlCenter);

  const std::string Mixed =
      "Any normal text <B>Any bold text</B> <U>Any underline text</U> <Color=Maroon>Any colored "
      "text</Color> <A NAME=Link>Any hypertext link</A>";
  TDecorLabel& Info =
      AddLabel(Form, 5, 415, 515, 80,
               {"Informative label with Info Background and word wrapping",
                Mixed + " " + Mixed + " " + Mixed});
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
    RenderControl(Form).SaveToPng(Output);
  } catch (const Exception& E) {
    std::cerr << "render_samples: " << E.Message() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << "Wrote " << Output << '\n';
  return EXIT_SUCCESS;
}
