// Renders words in the controls that draw text (a plain and a formatted label, a button, the
// message line of a dialog) at the device pixel ratio the process runs at (QT_SCALE_FACTOR), in the text rendering named
// by its argument ("classic" or "desktop"), and prints for each the width
// of its ink and the widest run of blank columns inside it, in device pixels:
//   KIND<TAB>WORD<TAB>INK-WIDTH<TAB>WIDEST-GAP<TAB>COLUMNS
// (COLUMNS: "#" for a column with ink, "." for one without, from the first to the last inked).
// scaled_text.py runs it at several ratios and compares the words with ratio 1.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

// Words without blanks: a gap inside one is a fault of the drawing, not of the text.
const std::vector<std::string> Words = {
    "parameter",       "web",        "pages",       "EllipsisType", "ShowDlg()",
    "InputPassword()", "ShowInfo()", "information", "for",          "DecorLabel"};

// The ink of the darkest pixels (text) in Area of Image: its width and the widest blank stretch
// of columns between its first and last column.
struct TColumns {
  int Width = 0;
  int WidestGap = 0;
  std::string Pattern;
};

TColumns Measure(const TBitmap& Image, const TRect& Area) {
  std::vector<bool> Inked;
  for (int X = Area.Left; X < Area.Right; ++X) {
    bool Any = false;
    for (int Y = Area.Top; Y < Area.Bottom && !Any; ++Y) {
      const TColor C = Image.Pixel(X, Y);
      // Text is black on a light background; antialiased edges count from half intensity on.
      const int Sum = (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF);
      Any = Sum < 3 * 128;
    }
    Inked.push_back(Any);
  }
  const auto First = std::find(Inked.begin(), Inked.end(), true);
  const auto Last = std::find(Inked.rbegin(), Inked.rend(), true);
  TColumns Result;
  if (First == Inked.end()) return Result;
  const int From = static_cast<int>(First - Inked.begin());
  const int To = static_cast<int>(Inked.rend() - Last);
  Result.Width = To - From;
  int Gap = 0;
  for (int X = From; X < To; ++X) {
    Result.Pattern += Inked[static_cast<std::size_t>(X)] ? '#' : '.';
    Gap = Inked[static_cast<std::size_t>(X)] ? 0 : Gap + 1;
    Result.WidestGap = std::max(Result.WidestGap, Gap);
  }
  return Result;
}

// The label of Parent or of its children whose caption is Caption; null when none is.
TLabel* LabelCalled(const TWinControl& Parent, const std::string& Caption) {
  for (int I = 0; I < Parent.ControlCount(); ++I) {
    TControl* Child = Parent.Controls(I);
    if (auto* Label = dynamic_cast<TLabel*>(Child); Label && Label->Caption() == Caption) return Label;
    if (auto* Inner = dynamic_cast<TWinControl*>(Child))
      if (TLabel* Found = LabelCalled(*Inner, Caption)) return Found;
  }
  return nullptr;
}

void Report(const char* Kind, const std::string& Word, const TColumns& C) {
  std::printf("%s\t%s\t%d\t%d\t%s\n", Kind, Word.c_str(), C.Width, C.WidestGap, C.Pattern.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Application.Initialize(argc, argv);
  Application.SetTextRendering(argc > 1 && std::string(argv[1]) == "classic" ? trClassic
                                                                             : trDesktop);
  {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 400, 200);
    Form.SetColor(clWhite);
    Form.Show();
    for (const std::string& Word : Words) {
      for (const bool Formatted : {false, true}) {
        TDecorLabel Label(nullptr);
        Label.SetParent(&Form);
        Label.SetColor(clWhite);
        Label.SetAutoSize(false);
        Label.SetBounds(0, 0, 300, 30);
        Label.SetCaption(Formatted ? "<I></I>" + Word : Word);
        const TBitmap Image = RenderControl(Label);
        Report(Formatted ? "formatted" : "plain", Word,
               Measure(Image, {0, 0, Image.Width(), Image.Height()}));
      }
      TButton Button(nullptr);
      Button.SetParent(&Form);
      Button.SetBounds(0, 0, 200, 30);
      Button.SetCaption(Word);
      const TBitmap Image = RenderControl(Button);
      // Inside the button's frame (6 pixels at ratio 1).
      const int Inset = (Image.Width() * 6 + 199) / 200;
      Report("button", Word,
             Measure(Image, {Inset, Inset, Image.Width() - Inset, Image.Height() - Inset}));
      // The message line of an information dialog, in the dialog's own font.
      SetModalHook([&](TForm& Dialog) {
        TLabel* Message = LabelCalled(Dialog, Word);
        const TBitmap Line = Message ? RenderControl(*Message) : TBitmap();
        Report("dialog", Word, Message ? Measure(Line, {0, 0, Line.Width(), Line.Height()}) : TColumns());
        Dialog.SetModalResult(mrOk);
      });
      DlgInfo(Word);
      SetModalHook(nullptr);
    }
  }
  Application.Finalize();
  return 0;
}
