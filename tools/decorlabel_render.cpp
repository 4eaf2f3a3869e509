// decorlabel-render: renders a formatted caption or a whole form description headless to a
// PNG file, or checks captions for mistakes and prints them compiler style. Installed with the
// library; draws on Qt's offscreen platform unless another one is asked for, and checks and
// lists on it always.

#include "class_list.h"
#include "input_file.h"
#include "standard_streams.h"

#include <DecorLabel/components/CaptionDiagnostics.h>
#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

constexpr const char* Usage = R"(Usage: decorlabel-render [OPTION]... FILE...
       decorlabel-render [OPTION]... --caption TEXT
       decorlabel-render --list-classes
Renders a formatted caption, or the form of a form description, headless to a PNG file; or
checks captions for mistakes.

Input:
  FILE                   a form description when its name ends in .yaml or .yml (its form
                         is rendered and every TDecorLabel caption checked); else a caption
                         whose lines are the caption's lines ("-": standard input)
  -c, --caption TEXT     the caption itself, as a Caption property holds it

What to do:
  -o, --output PATH      write the picture of the one input to PATH (PNG)
      --check            print each caption problem of every input as
                         FILE:LINE:COLUMN: message (FILE is <caption> or <stdin> for a
                         caption given so); no picture
      --list-classes     print the classes a form description may name, with their
                         properties (type, default) and events, as Markdown

Caption settings:
  -w, --width N          label width in pixels (default 300); without word wrap and
                         --height the label takes its text's width
      --height N         fixed label height (default: the text's height)
      --font NAME        font face (default: the label's, MS Sans Serif)
      --font-size N      font size in points (default: the label's, 8)
      --color COLOR      text colour: an identifier (clNavy or Navy) or #RRGGBB
      --background COLOR label colour (default clBtnFace)
      --no-wrap          no word wrapping (default: wrap)
      --align WHERE      left, center or right (default left)
      --3d               3D (shadowed) text
      --bevel            sunken bevel frame
      --margin N         inner space in pixels, 0 to 255 (default 0)
      --disabled         draw the label disabled

Form settings:
      --page NAME        show the tab sheet NAME of its page control

Both:
      --param NAME=VALUE value of the parameter <VAR>NAME</VAR> (repeatable; others are empty)
      --text MODE        desktop (the default: antialiasing and hinting as the font
                         settings say) or classic (aliased, every text pixel in the text
                         colour)
      --scale RATIO      device pixels per pixel, 1 to 4 (default 1), as on a screen scaled
                         so: the picture is RATIO times as large
      --work             print the work done on text to standard error at the end: the
                         characters measured and the characters searched
  -h, --help             show this text

Inputs are read up to 16 MB each; folders, devices and named pipes are refused. Pictures
are at most 16384 device pixels wide and high (larger ones are cut, with a note on standard
error). Pictures are drawn on the display platform QT_QPA_PLATFORM names (default:
offscreen); --check and --list-classes need none.

Exit status: 0 done (with --check: no problem found), 1 --check found problems or the picture
or standard output could not be written whole, 2 bad arguments, an input that cannot be read
or rendered, or a display platform that cannot start.
)";

// The largest picture side written, in device pixels.
constexpr int MaxPictureSide = 16384;

// Exit statuses: bad arguments or inputs, and a result not written whole.
constexpr int Failed = 2;
constexpr int NotWritten = 1;

// A mistake in the arguments.
class EUsage : public Exception {
 public:
  using Exception::Exception;
};

struct TSettings {
  bool Help = false;
  bool ListClasses = false;
  std::optional<std::string> Caption;
  std::vector<std::string> Files;
  std::optional<std::string> Output;
  std::optional<std::string> Page;
  bool Check = false;
  int Width = 300;
  std::optional<int> Height;
  std::optional<std::string> FontName;
  std::optional<int> FontSize;
  std::optional<TColor> Color;
  TColor Background = clBtnFace;
  bool Wrap = true;
  TAlignment Alignment = taLeftJustify;
  bool Text3D = false;
  bool Bevel = false;
  int Margin = 0;
  bool Disabled = false;
  bool Work = false;
  double Scale = 1;  // device pixels per pixel
  TTextRendering Rendering = trDesktop;
  std::map<std::string, std::string> Parameters;
};

// Text as a number from Min to Max, the whole text and nothing else (no blanks, no "0x",
// no "inf"); What names the kind of number in the message.
template <class T>
T Number(const std::string& Option, const std::string& Text, T Min, T Max, const char* What) {
  T Value{};
  const char* End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
  if (Error != std::errc() || Stop != End || !(Value >= Min && Value <= Max)) {
    std::ostringstream Range;
    Range << Min << " to " << Max;
    throw EUsage(Option + ": '" + Text + "' is no " + What + " from " + Range.str());
  }
  return Value;
}

int Number(const std::string& Option, const std::string& Text, int Min, int Max) {
  return Number(Option, Text, Min, Max, "whole number");
}

TColor ColorArgument(const std::string& Option, const std::string& Text) {
  TColor Color = 0;
  if (IdentToColor(Text, Color) || IdentToColor("cl" + Text, Color)) return Color;
  const bool Hex = Text.size() == 7 && Text[0] == '#' &&
                   std::all_of(Text.begin() + 1, Text.end(), [](char C) { return std::isxdigit(static_cast<unsigned char>(C)); });
  if (!Hex) throw EUsage(Option + ": '" + Text + "' is no colour identifier and no #RRGGBB");
  return HexToColor(Text.substr(1));
}

TSettings ParseArguments(const std::vector<std::string>& Args) {
  TSettings S;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string& A = Args[I];
    auto Value = [&]() -> const std::string& {
      if (I + 1 >= Args.size()) throw EUsage(A + " needs a value");
      return Args[++I];
    };
    if (A == "-h" || A == "--help") {
      S.Help = true;
      return S;
    } else if (A == "-c" || A == "--caption") {
      S.Caption = Value();
    } else if (A == "-o" || A == "--output") {
      S.Output = Value();
    } else if (A == "--list-classes") {
      S.ListClasses = true;
    } else if (A == "--check") {
      S.Check = true;
    } else if (A == "--page") {
      S.Page = Value();
    } else if (A == "-w" || A == "--width") {
      S.Width = Number(A, Value(), 1, 16384);
    } else if (A == "--height") {
      S.Height = Number(A, Value(), 1, 16384);
    } else if (A == "--font") {
      S.FontName = Value();
    } else if (A == "--font-size") {
      S.FontSize = Number(A, Value(), 1, 1000);
    } else if (A == "--color") {
      S.Color = ColorArgument(A, Value());
    } else if (A == "--background") {
      S.Background = ColorArgument(A, Value());
    } else if (A == "--no-wrap") {
      S.Wrap = false;
    } else if (A == "--align") {
      const std::string& Where = Value();
      if (Where == "left") S.Alignment = taLeftJustify;
      else if (Where == "center") S.Alignment = taCenter;
      else if (Where == "right") S.Alignment = taRightJustify;
      else throw EUsage(A + ": '" + Where + "' is none of left, center, right");
    } else if (A == "--3d") {
      S.Text3D = true;
    } else if (A == "--bevel") {
      S.Bevel = true;
    } else if (A == "--margin") {
      S.Margin = Number(A, Value(), 0, 255);
    } else if (A == "--disabled") {
      S.Disabled = true;
    } else if (A == "--work") {
      S.Work = true;
    } else if (A == "--text") {
      const std::string& Mode = Value();
      if (Mode == "desktop")
        S.Rendering = trDesktop;
      else if (Mode == "classic")
        S.Rendering = trClassic;
      else
        throw EUsage(A + ": '" + Mode + "' is neither desktop nor classic");
    } else if (A == "--scale") {
      S.Scale = Number(A, Value(), 1.0, 4.0, "ratio");
    } else if (A == "--param") {
      const std::string& Pair = Value();
      const std::size_t Equals = Pair.find('=');
      if (Equals == std::string::npos) throw EUsage(A + ": '" + Pair + "' is not NAME=VALUE");
      S.Parameters[Pair.substr(0, Equals)] = Pair.substr(Equals + 1);
    } else if (A.size() > 1 && A[0] == '-') {
      throw EUsage("unknown option " + A);
    } else {
      S.Files.push_back(A);
    }
  }
  const std::size_t Inputs = S.Files.size() + (S.Caption ? 1 : 0);
  if (S.ListClasses) {
    if (Inputs > 0 || S.Check || S.Output)
      throw EUsage("--list-classes takes no input and no other task");
    return S;
  }
  if (Inputs == 0) throw EUsage("no input: give FILE or --caption TEXT");
  if (!S.Check && !S.Output) throw EUsage("give --output PATH for the picture, or --check");
  if (!S.Check && Inputs > 1) throw EUsage("one input makes one picture: " + std::to_string(Inputs) + " given");
  return S;
}

// A caption as given: its text, the name its problems are reported under, and whether it
// holds lines (from a file) or is one Caption (from the command line).
struct TCaptionInput {
  std::string Text;
  std::string Name;
  bool Lines = false;
};

TCaptionInput CaptionFile(const std::string& Path) {
  return {InputText(Path), Path == "-" ? "<stdin>" : Path, true};
}

bool IsFormDescription(const std::string& Path) {
  const auto EndsWith = [&](const std::string& End) {
    return Path.size() >= End.size() && Path.compare(Path.size() - End.size(), End.size(), End) == 0;
  };
  return EndsWith(".yaml") || EndsWith(".yml");
}

// Fills every parameter from --param; a name not given is empty, as without a handler.
void FillParameters(TDecorLabel& Label, const std::map<std::string, std::string>& Parameters) {
  Label.OnGetParameter = [&Parameters](TObject*, std::string& Param) {
    const auto It = Parameters.find(Param);
    Param = It != Parameters.end() ? It->second : std::string();
  };
}

// The one place that turns a control into pixels.
void SavePicture(TControl& Control, const std::string& Path) {
  RenderControl(Control).SaveToPng(Path);
}

// Cuts a control whose picture at Scale device pixels per pixel would be larger than
// MaxPictureSide device pixels, with a note; before anything is drawn, so that no picture
// larger is ever made.
void CapPicture(TControl& Control, double Scale) {
  const auto Device = [Scale](int Side) { return std::lround(Side * Scale); };
  if (Device(Control.Width()) <= MaxPictureSide && Device(Control.Height()) <= MaxPictureSide) return;
  std::cerr << "decorlabel-render: the picture is cut to at most " << MaxPictureSide
            << " pixels (it needs " << Device(Control.Width()) << " x " << Device(Control.Height())
            << ")\n";
  const int Side = static_cast<int>(MaxPictureSide / Scale);
  Control.SetBounds(Control.Left(), Control.Top(), std::min(Control.Width(), Side),
                    std::min(Control.Height(), Side));
}

void RenderCaption(const TSettings& S, const TCaptionInput& Caption) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetColor(S.Background);
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  FillParameters(Label, S.Parameters);
  if (S.FontName) Label.Font().SetName(*S.FontName);
  if (S.FontSize) Label.Font().SetSize(*S.FontSize);
  if (S.Color) Label.Font().SetColor(*S.Color);
  Label.SetWordWrap(S.Wrap);
  Label.SetAlignment(S.Alignment);
  Label.SetShowText3D(S.Text3D);
  Label.SetShowBeveled(S.Bevel);
  Label.SetInnerSpace(static_cast<std::uint8_t>(S.Margin));
  Label.SetEnabled(!S.Disabled);
  // The caption is laid out once, at the width asked for: sizing the label to every line as
  // it comes would wrap each later line at the width of the first.
  Label.SetAutoSize(false);
  Label.SetBounds(0, 0, S.Width, S.Height.value_or(Label.Height()));
  // A file's lines end in line feeds, which end no line of a Caption: they are its lines.
  if (Caption.Lines)
    Label.CaptionStrings().SetText(Caption.Text);
  else
    Label.SetCaption(Caption.Text);
  if (!S.Height) {
    Label.SetAutoSize(true);
    // Automatic sizing gives a wrapped caption the width of its widest line: the picture
    // keeps the width asked for, so alignment shows.
    if (S.Wrap) {
      const int Height = Label.Height();
      Label.SetAutoSize(false);
      Label.SetBounds(0, 0, S.Width, Height);
    }
  }
  CapPicture(Label, S.Scale);
  Form.SetBounds(0, 0, Label.Width(), Label.Height());
  Form.Show();
  Application.ProcessMessages();
  SavePicture(Form, *S.Output);
}

// The tab sheet named Name of Form, shown.
void ShowPage(TForm& Form, const std::string& Name) {
  auto* Sheet = dynamic_cast<TTabSheet*>(Form.FindComponent(Name));
  if (!Sheet || !Sheet->PageControl()) throw EUsage("--page: the form has no tab sheet named '" + Name + "'");
  Sheet->PageControl()->SetActivePage(Sheet);
}

// Reads and, unless only checking, renders the form in Path; returns the number of warnings.
int RenderForm(const TSettings& S, const std::string& Path) {
  int Warnings = 0;
  TFormReadOptions Options;
  Options.UnboundEvents = true;
  Options.OnWarning = [&](const TFormWarning& W) {
    ++Warnings;
    (S.Check ? std::cout : std::cerr) << W.Text() << '\n';
  };
  const std::string Text = InputText(Path);
  TForm Form(nullptr);
  ReadForm(Form, "", Text, Path, THandlerTable(), Options);
  if (S.Check) return Warnings;
  for (int I = 0; I < Form.ComponentCount(); ++I)
    if (auto* Label = dynamic_cast<TDecorLabel*>(Form.Components(I))) {
      FillParameters(*Label, S.Parameters);
      Label->AdjustBounds();
    }
  if (S.Page) ShowPage(Form, *S.Page);
  CapPicture(Form, S.Scale);
  Form.Show();
  Application.ProcessMessages();
  SavePicture(Form, *S.Output);
  return Warnings;
}

// Checks (or renders) one caption; returns the number of problems found.
int RunCaption(const TSettings& S, const TCaptionInput& Caption) {
  if (!S.Check) {
    if (S.Page) throw EUsage("--page applies to a form description");
    RenderCaption(S, Caption);
    return 0;
  }
  const std::vector<TCaptionProblem> Problems = CheckCaption(Caption.Text);
  for (const TCaptionProblem& P : Problems)
    std::cout << Caption.Name << ':' << P.Line << ':' << P.Column << ": " << P.Message << '\n';
  return static_cast<int>(Problems.size());
}

int Run(const TSettings& S) {
  if (S.ListClasses) {
    std::cout << FormClassList();
    return EXIT_SUCCESS;
  }
  int Problems = 0;
  if (S.Caption) Problems += RunCaption(S, {*S.Caption, "<caption>", false});
  for (const std::string& File : S.Files)
    Problems += IsFormDescription(File) ? RenderForm(S, File) : RunCaption(S, CaptionFile(File));
  return S.Check && Problems > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Whether S needs the windowing system: pictures and forms (whose controls are windows) do;
// checking captions does not.
bool NeedsToolkit(const TSettings& S) {
  return S.ListClasses || !S.Check || std::any_of(S.Files.begin(), S.Files.end(), IsFormDescription);
}

// Starts the windowing system for S, or ends the program with a message when it cannot start.
void StartToolkit(const TSettings& S, char* Program) {
  // What shows nothing runs on the offscreen platform, which starts everywhere, whatever
  // platform is asked for; pictures on the one asked for, offscreen unless another is.
  setenv("QT_QPA_PLATFORM", "offscreen", S.Check || S.ListClasses ? 1 : 0);
  // The toolkit scales everything it draws by this ratio, text laid out for such a screen;
  // set always, so that the picture's size is what CapPicture counted with.
  char Ratio[32] = {};
  std::to_chars(Ratio, Ratio + sizeof Ratio - 1, S.Scale);
  setenv("QT_SCALE_FACTOR", Ratio, 1);
  // Standard error carries this tool's messages only (no font or session notices).
  Application.SetToolkitMessages(false);
  Application.SetStartFailureHandler([](const std::string& Reason) {
    std::cerr << "decorlabel-render: the display platform '" << std::getenv("QT_QPA_PLATFORM")
              << "' cannot start (QT_QPA_PLATFORM=offscreen needs no display); the toolkit says:\n";
    std::istringstream Lines(Reason);
    for (std::string Line; std::getline(Lines, Line);)
      if (Line.find_first_not_of(' ') != std::string::npos) std::cerr << "  " << Line << '\n';
    // The toolkit is half started: nothing of it may run on the way out.
    std::_Exit(Failed);
  });
  // The toolkit sees the program's name only: our options are none of its business.
  int ToolkitArgc = 1;
  char* ToolkitArgv[] = {Program, nullptr};
  Application.Initialize(ToolkitArgc, ToolkitArgv);
  Application.SetTextRendering(S.Rendering);
}

// Status, or at least NotWritten with a message when standard output did not take it all.
int WithOutput(TStandardOutput& Output, int Status) {
  const std::string Error = Output.Finish();
  if (Error.empty()) return Status;
  std::cerr << "decorlabel-render: cannot write standard output: " << Error << '\n';
  return std::max(Status, NotWritten);
}

}  // namespace

int main(int argc, char** argv) {
  TStandardOutput Output;
  HoldStandardInput();
  HoldIfClosed(STDERR_FILENO);
  TSettings Settings;
  try {
    Settings = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& E) {
    std::cerr << "decorlabel-render: " << E.what() << "\nTry 'decorlabel-render --help'.\n";
    return Failed;
  }
  if (Settings.Help) {
    std::cout << Usage;
    return WithOutput(Output, EXIT_SUCCESS);
  }
  if (NeedsToolkit(Settings)) StartToolkit(Settings, argv[0]);
  RegisterComponentClasses();
  int Status = Failed;
  try {
    Status = Run(Settings);
  } catch (const EWriteError& E) {
    std::cerr << "decorlabel-render: " << E.Message() << '\n';
    Status = NotWritten;
  } catch (const std::bad_alloc&) {
    std::cerr << "decorlabel-render: out of memory\n";
  } catch (const std::exception& E) {
    std::cerr << "decorlabel-render: " << E.what() << '\n';
  }
  if (Application.Initialized()) Application.Finalize();
  if (Settings.Work)
    std::cerr << "text work: " << MeasuredTextLength() << " measured, " << ScannedTextLength()
              << " searched\n";
  return WithOutput(Output, Status);
}
