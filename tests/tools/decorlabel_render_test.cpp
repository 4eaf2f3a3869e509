// decorlabel-render as installed: checks print compiler-style diagnostics and set the exit
// status; pictures have the size the label takes and its ink. The program under test is
// $DECORLABEL_RENDER (tests/install/check_install.sh points it at the installed one).

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

// Status keeps -1 when the pipe could not be opened or the shell did not exit normally. Exit codes
// lie between 0 and 255, so -1 cannot be mistaken for an answer of the tool.
struct TRun {
  int Status = -1;
  std::string Output;
  std::string Errors;  // standard error: the tool's own messages only
};

// Makes one shell word of S. Inside single quotes the shell leaves everything alone except the
// quote itself, which is closed, escaped and reopened: a'b becomes 'a'\''b'. An empty S becomes
// '', so an empty argument still reaches the tool, as the case of an empty --scale needs.
std::string Quote(const std::string& S) {
  std::string Q = "'";
  for (char C : S) Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Q + "'";
}

// How the tool is started besides its arguments: shell words before it (variables, limits)
// and after it (redirections of its standard streams).
struct TShell {
  // Stands in front of the timeout command, so variables and limits set here are inherited by
  // timeout and by the tool it starts.
  std::string Before;
  // A redirection of standard output given here takes the place of the pipe that RunShell reads,
  // so Output then stays empty.
  std::string After;
};

// A run that outlasts this is taken for a hang (exit status 124).
constexpr int HangSeconds = 300;

// Runs the tool with Args as Shell says.
TRun RunShell(const TShell& Shell, const std::vector<std::string>& Args) {
  // SetUp has made sure the variable names the program.
  std::string Command = Shell.Before + " timeout -k 10 " + std::to_string(HangSeconds) + " " +
                        Quote(std::getenv("DECORLABEL_RENDER"));
  // Quoting keeps the shell from reading captions as syntax: unquoted, <B> would be a redirection
  // and $10 would be expanded.
  for (const std::string& A : Args) Command += " " + Quote(A);
  // Before and After are joined unquoted, since the shell has to interpret them. A path inside
  // them must be quoted by the caller, as RunTool does.
  Command += " " + Shell.After;
  // The process id keeps test programs running at the same time apart. Runs within one process
  // share the name, which works because they follow one another and each removes the file at its
  // end.
  const std::string ErrorFile =
      (std::filesystem::temp_directory_path() / ("decorlabel-render-errors-" + std::to_string(getpid()))).string();
  TRun Result;
  // Only standard output comes through the pipe. With standard error in a file there is no second
  // pipe that could fill up and block the tool while this one is being read.
  FILE* Pipe = popen((Command + " 2>" + Quote(ErrorFile)).c_str(), "r");
  if (!Pipe) return Result;
  char Buffer[4096];
  // Reads to the end of the stream before pclose, which would otherwise close the pipe on a tool
  // still writing. Appending by length keeps zero bytes in the output.
  for (std::size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Result.Output.append(Buffer, N);
  const int Wait = pclose(Pipe);
  // pclose gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, so it
  // has to be unpacked before it is compared.
  Result.Status = WIFEXITED(Wait) ? WEXITSTATUS(Wait) : -1;
  std::ifstream Errors(ErrorFile, std::ios::binary);
  Result.Errors.assign(std::istreambuf_iterator<char>(Errors), std::istreambuf_iterator<char>());
  std::filesystem::remove(ErrorFile);
  // 124 is the status timeout itself exits with when the time is up. The note goes into Errors
  // because the failure messages of many tests print that.
  if (Result.Status == 124) Result.Errors += "(no end after " + std::to_string(HangSeconds) + " s)";
  return Result;
}

// Runs the tool with Args, its standard input read from Input (a path) when one is given.
TRun RunTool(const std::vector<std::string>& Args, const std::string& Input = "") {
  // Without an Input nothing is redirected, and the tool inherits the standard input of the test
  // program.
  return RunShell({"", Input.empty() ? "" : "<" + Quote(Input)}, Args);
}

// The characters measured plus searched that the tool reports with --work; -1 when none.
long long WorkOf(const TRun& R) {
  // The report is searched for anywhere in Errors, so diagnostics may come before it. Both numbers
  // must be read, or the result is -1: "text work: 1200 measured, 300 searched" gives 1500.
  long long Measured = 0, Searched = 0;
  const std::size_t At = R.Errors.find("text work: ");
  if (At == std::string::npos ||
      std::sscanf(R.Errors.c_str() + At, "text work: %lld measured, %lld searched", &Measured, &Searched) != 2)
    return -1;
  return Measured + Searched;
}

// Actual is Expected exactly, or begins with it when Expected ends in "*".
void ExpectText(const std::string& Actual, const std::string& Expected, const std::string& Name) {
  // Both sides are cut to the length before the star: "Usage: decorlabel-render *" compares the
  // first 25 characters. An Actual shorter than that is compared whole and so fails. An empty
  // Expected must match exactly, and is tested first because back() needs a character.
  if (!Expected.empty() && Expected.back() == '*')
    EXPECT_EQ(Actual.substr(0, Expected.size() - 1), Expected.substr(0, Expected.size() - 1)) << Name;
  else
    EXPECT_EQ(Actual, Expected) << Name;
}

std::string Source(const std::string& Path) { return std::string(DECOR_SOURCE_DIR) + "/" + Path; }

// Gives each test an empty folder of its own for inputs and pictures. GoogleTest builds a new
// fixture for each test, so files do not pass from one test to the next.
class RenderToolTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body. RunShell relies on that: it
    // hands the result of getenv to Quote without checking for null.
    ASSERT_NE(std::getenv("DECORLABEL_RENDER"), nullptr) << "run with DECORLABEL_RENDER=path of the tool";
    Folder = std::filesystem::temp_directory_path() /
             ("decorlabel-render-test-" + std::to_string(getpid()));
    // The folder has the same name for all tests of the process, so TearDown has to remove it
    // before the next test starts with an empty one.
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  // Returns the full path, ready to be an argument. A file of the same name is replaced, which
  // lets a test write its input again with other contents.
  std::string Write(const std::string& Name, const std::string& Text) {
    const std::string Path = (Folder / Name).string();
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before any tool run opens it. Binary mode writes the bytes as given, which the line and
    // column checks and the random input depend on.
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
  }

  std::filesystem::path Folder;
};

TEST_F(RenderToolTest, DemoFormDescriptionChecksClean) {
  const TRun R = RunTool({"--check", Source("demo/f_main.yaml")});
  EXPECT_EQ(R.Output, "");
  EXPECT_EQ(R.Status, 0);
}

TEST_F(RenderToolTest, BadCaptionsPrintTheirDiagnostics) {
  struct Case {
    std::string Caption;
    std::string Expected;
  };
  // Positions are line and column, both counted from 1, and point at the '<' of the tag: in
  // "x<BOLD>y" that is column 2, in "text</U>" column 5. The last caption has two problems,
  // reported in the order of their positions.
  const std::vector<Case> Cases = {
      {"x<BOLD>y", "<caption>:1:2: unknown tag '<BOLD>' is drawn as text\n"},
      {"<B>bold", "<caption>:1:1: '<B>' is never closed\n"},
      {"text</U>", "<caption>:1:5: '</U>' closes nothing\n"},
      {"<COLOR=Reed>x", "<caption>:1:1: unknown colour name 'Reed'\n"},
      {"<COLOR=#F00>x", "<caption>:1:1: colour '#F00' needs six hexadecimal digits\n"},
      {"<A HRF=x>y</A>", "<caption>:1:1: anchor '<A HRF=x>' has neither HREF= nor NAME=\n"},
      {"<VAR>p1", "<caption>:1:1: '<VAR>' without '</VAR>'\n"},
      {"<I>a</B>", "<caption>:1:1: '<I>' is never closed\n<caption>:1:5: '</B>' closes nothing\n"},
  };
  for (const Case& C : Cases) {
    const TRun R = RunTool({"--check", "--caption", C.Caption});
    EXPECT_EQ(R.Output, C.Expected) << C.Caption;
    EXPECT_EQ(R.Status, 1) << C.Caption;
  }
  // The counterpart to the cases above: a tool that reported a problem for every caption would
  // pass them all but fail here. It also covers the short option -c.
  const TRun Good = RunTool({"--check", "-c", "<B>fine</B> <A HREF=https://example.com/>link</A>"});
  EXPECT_EQ(Good.Output, "");
  EXPECT_EQ(Good.Status, 0);
}

TEST_F(RenderToolTest, FilesAreCheckedAtTheirLines) {
  // In the second line <B> takes columns 1 to 3, "second" 4 to 9 and the blank 10, which puts <X>
  // at column 11.
  const std::string Caption = Write("caption.txt", "first line\n<B>second <X>\n");
  const std::string Form = Write("form.yaml",
                                 "Main: TAnyForm\n"
                                 "Controls:\n"
                                 "  - L: TDecorLabel\n"
                                 "    OnAnchorClick: NoSuchHandler\n"
                                 "    CaptionStrings:\n"
                                 "      - fine\n"
                                 "      - \"also <COLOR=Reed>\"\n");
  const TRun R = RunTool({"--check", Caption, Form});
  // One run checks both files, in the order of the arguments, and each message starts with the
  // path as it was given.
  EXPECT_EQ(R.Output, Caption + ":2:1: '<B>' is never closed\n" + Caption + ":2:11: unknown tag '<X>' is drawn as text\n" +
                          Form + ":7:15: unknown colour name 'Reed'\n");
  EXPECT_EQ(R.Status, 1);
}

TEST_F(RenderToolTest, BadArgumentsAndUnreadableInputsExitWithTwo) {
  const std::string Broken = Write("broken.yaml", "Main: TAnyForm\nControls:\n  - L: TNoSuchClass\n");
  // Status 2 stands for a request that cannot be carried out, unlike the 1 for problems found in a
  // caption. A caption with neither --check nor an output file belongs here, and so does a
  // description naming an unknown class.
  const std::vector<std::vector<std::string>> Cases = {
      {},
      {"-c", "x"},
      {"--width", "abc", "-c", "x", "-o", "x.png"},
      {"--no-such-option", "-c", "x", "--check"},
      {"--check", (Folder / "missing.txt").string()},
      {"--check", Broken},
      {"--scale", "0.5", "-c", "x", "-o", "x.png"},
      {"--scale", "2x", "-c", "x", "-o", "x.png"},
      {"--text", "smooth", "-c", "x", "-o", "x.png"},
      {"--list-classes", "-c", "x"},
      {"--list-classes", "--check"},
  };
  for (const auto& Args : Cases) {
    const TRun R = RunTool(Args);
    EXPECT_EQ(R.Status, 2) << testing::PrintToString(Args);
    // Standard output carries only results, so a refused request must leave it empty.
    EXPECT_EQ(R.Output, "") << testing::PrintToString(Args);
  }
  EXPECT_EQ(RunTool({"--help"}).Status, 0);
}

TEST_F(RenderToolTest, CaptionPictureHasTheLabelsSizeAndInk) {
  const std::string Caption = "Hello world";
  TForm Form(nullptr);
  TDecorLabel Label(&Form);
  TCanvas& Canvas = Label.Canvas();
  // The canvas measures with its own font, so it needs the label's before the sizes are taken.
  // They are measured here rather than written down because they depend on the fonts installed.
  Canvas.SetFont(Label.Font());
  const int W = Canvas.TextWidth(Caption);
  const int H = Canvas.TextHeight(Caption);
  // A font colour may be a symbolic system colour, while the pixels of a picture hold plain RGB
  // values.
  const TColor Text = ColorToRGB(Label.Font().Color());
  struct Case {
    std::vector<std::string> Args;
    int Width;
    int Height;
    TColor Ink;
  };
  // The margin counts on both sides. With a given width it lies inside that width and only the
  // height grows, by 6 for a margin of 3; with --no-wrap both sides grow, by 4 for a margin of 2.
  const std::vector<Case> Cases = {
      {{"-w", "200"}, 200, H, Text},
      {{"-w", "200", "--margin", "3"}, 200, H + 6, Text},
      {{"--no-wrap", "--margin", "2"}, W + 4, H + 4, Text},
      {{"-w", "150", "--height", "40", "--color", "#FF0000"}, 150, 40, clRed},
      {{"-w", "150", "--color", "Navy", "--background", "clWhite"}, 150, H, clNavy},
      // A picture for a screen of 2 device pixels per pixel is twice as large.
      {{"-w", "150", "--height", "40", "--scale", "2"}, 300, 80, Text},
      {{"-w", "150", "--height", "40", "--scale", "1.5"}, 225, 60, Text},
  };
  for (const Case& C : Cases) {
    const std::string Png = (Folder / "out.png").string();
    // Classic text, as this process measures it, with pixels of the exact text colour.
    std::vector<std::string> Args = C.Args;
    Args.insert(Args.end(), {"--text", "classic", "-c", Caption, "-o", Png});
    // Fatal, because without a successful run there is no picture to load.
    ASSERT_EQ(RunTool(Args).Status, 0) << testing::PrintToString(C.Args);
    TBitmap Picture;
    Picture.LoadFromFile(Png);
    EXPECT_EQ(Picture.Width(), C.Width) << testing::PrintToString(C.Args);
    EXPECT_EQ(Picture.Height(), C.Height) << testing::PrintToString(C.Args);
    // A floor rather than an exact count, since the number of text pixels varies with the font.
    EXPECT_GT(test::InkOf(Picture, C.Ink).Count, 20) << testing::PrintToString(C.Args);
    // Removed so that the next case cannot pass by loading this picture again.
    std::filesystem::remove(Png);
  }
}

// By default the tool draws text as the desktop does (fontconfig's antialiasing: on here),
// with shades between the text colour and the background; classic text has none.
TEST_F(RenderToolTest, DesktopTextIsTheDefault) {
  // Counts the distinct colours of the picture. Two means text and background only; antialiasing
  // adds shades in between.
  auto Colours = [&](const std::vector<std::string>& Mode) {
    const std::string Png = (Folder / "mode.png").string();
    std::vector<std::string> Args = Mode;
    Args.insert(Args.end(),
                {"--background", "clWhite", "--color", "clBlack", "-c", "Hello world", "-o", Png});
    // Not ASSERT_EQ: its bare return does not compile in a lambda that returns a value.
    EXPECT_EQ(RunTool(Args).Status, 0);
    TBitmap Picture;
    Picture.LoadFromFile(Png);
    std::set<TColor> Seen;
    test::ForEachPixel(Picture, test::WholeOf(Picture),
                       [&](int, int, TColor C) { Seen.insert(C); });
    return Seen.size();
  };
  EXPECT_EQ(Colours({"--text", "classic"}), 2u);
  EXPECT_GT(Colours({}), 2u);
  EXPECT_GT(Colours({"--text", "desktop"}), 2u);
  // The desktop's settings as fontconfig gives them to every program: antialiasing off, then
  // on; classic text stays aliased either way.
  for (const bool Antialias : {false, true}) {
    // The system's configuration is included first so that its fonts are still found. The rule
    // after it then overrides whatever that configuration says about antialiasing.
    const std::string Config = Write("fonts.conf", std::string(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="antialias" mode="assign"><bool>)") +
                                                       (Antialias ? "true" : "false") +
                                                       "</bool></edit></match>\n</fontconfig>\n");
    // Set in this process and inherited by the shell that RunShell starts.
    setenv("FONTCONFIG_FILE", Config.c_str(), 1);
    if (Antialias)
      EXPECT_GT(Colours({}), 2u);
    else
      EXPECT_EQ(Colours({}), 2u);
    EXPECT_EQ(Colours({"--text", "classic"}), 2u) << Antialias;
    // Later runs in this process would otherwise inherit the variable too, pointing to a file that
    // TearDown removes.
    unsetenv("FONTCONFIG_FILE");
  }
}

// Inputs and outputs a tool meets in the wild, each answered with its own message and exit
// status, never an abort, a flood of toolkit notices or a silently broken picture.
TEST_F(RenderToolTest, HostileInputsAndOutputsGetClearAnswers) {
  std::string Random;
  unsigned Seed = 7;
  // A fixed seed gives the same bytes in every run, so a failure can be repeated. Unsigned
  // arithmetic wraps by definition, and the shift skips the low bits, which repeat quickly in such
  // a generator.
  for (int I = 0; I < 256 * 1024; ++I) Random += static_cast<char>((Seed = Seed * 1103515245u + 12345u) >> 16);
  std::string Breaks;
  for (int I = 0; I < 100000; ++I) Breaks += "<BR>";
  std::string Siblings = "Main: TAnyForm\nControls:\n";
  for (int I = 0; I <= 10000; ++I) Siblings += "  - P" + std::to_string(I) + ": TPanel\n";
  // One byte more than 16 MB, the smallest size that must be refused.
  const std::string Big = Write("big.txt", std::string(16 * 1024 * 1024 + 1, 'x'));
  const std::string Png = (Folder / "out.png").string();
  const std::string Pipe = (Folder / "pipe.txt").string();
  const std::string FormPipe = (Folder / "pipe.yaml").string();
  // Nothing ever writes to these pipes. A tool that opened one for reading in the usual way would
  // block until the time limit.
  for (const std::string& Name : {Pipe, FormPipe}) ASSERT_EQ(mkfifo(Name.c_str(), 0600), 0) << Name;
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    TShell Shell;  // variables, limits, redirections
    int Status;
    std::string Errors;  // what standard error says (exactly; "*" at the end: begins with)
  };
  // Ends with a star because the toolkit's own words follow, and those are not compared.
  const std::string PlatformFails =
      "(QT_QPA_PLATFORM=offscreen needs no display); the toolkit says:\n*";
  // Inputs that cannot be read and displays that cannot start give 2, an output that cannot be
  // written gives 1, and a picture that is merely cut gives 0. Cases run in this order, and the
  // tall picture must stay the last one that writes Png, because the check after the loop loads
  // it.
  const std::vector<Case> Cases = {
      {"a folder as caption", {Folder.string(), "-o", Png}, {}, 2,
       "decorlabel-render: cannot read \"" + Folder.string() + "\": it is a folder\n"},
      {"a device as caption", {"/dev/zero", "-o", Png}, {}, 2,
       "decorlabel-render: cannot read \"/dev/zero\": it is a device, not a file\n"},
      {"a named pipe as caption", {Pipe, "--check"}, {}, 2,
       "decorlabel-render: cannot read \"" + Pipe + "\": it is a pipe, not a file\n"},
      {"a named pipe as form description", {FormPipe, "-o", Png}, {}, 2,
       "decorlabel-render: cannot read \"" + FormPipe + "\": it is a pipe, not a file\n"},
      {"a file that fails to read", {"/proc/self/mem", "--check"}, {}, 2,
       "decorlabel-render: cannot read \"/proc/self/mem\": Input/output error\n"},
      {"endless standard input", {"-", "--check"}, {"", "</dev/zero"}, 2,
       "decorlabel-render: standard input is larger than 16 MB, the most this tool reads\n"},
      {"closed standard input", {"-", "--check"}, {"", "<&-"}, 2,
       "decorlabel-render: cannot read standard input: Bad file descriptor\n"},
      {"closed standard input, rendered", {"-", "-o", Png}, {"", "<&-"}, 2,
       "decorlabel-render: cannot read standard input: Bad file descriptor\n"},
      {"a folder as standard input", {"-", "--check"}, {"", "</"}, 2,
       "decorlabel-render: cannot read standard input: Is a directory\n"},
      {"standard input that fails to read", {"-", "--check"}, {"", "</proc/self/mem"}, 2,
       "decorlabel-render: cannot read standard input: Input/output error\n"},
      {"a file beyond the cap", {Big, "--check"}, {}, 2,
       "decorlabel-render: \"" + Big + "\" is larger than 16 MB, the most this tool reads\n"},
      {"a full disk", {"-c", "x", "-o", "/dev/full"}, {}, 1,
       "decorlabel-render: Cannot write the PNG file \"/dev/full\": No space left on device\n"},
      {"the class list to a full disk", {"--list-classes"}, {"", ">/dev/full"}, 1,
       "decorlabel-render: cannot write standard output: No space left on device\n"},
      {"the help to a full disk", {"--help"}, {"", ">/dev/full"}, 1,
       "decorlabel-render: cannot write standard output: No space left on device\n"},
      {"the class list to closed standard output", {"--list-classes"}, {"", ">&-"}, 1,
       "decorlabel-render: cannot write standard output: Bad file descriptor\n"},
      {"problems to closed standard output", {"--check", "-c", "<B>x"}, {"", ">&-"}, 1,
       "decorlabel-render: cannot write standard output: Bad file descriptor\n"},
      {"an unknown display platform", {"-c", "x", "-o", Png}, {"QT_QPA_PLATFORM=nosuch", ""}, 2,
       "decorlabel-render: the display platform 'nosuch' cannot start " + PlatformFails},
      {"a display platform without its display", {"-c", "x", "-o", Png},
       {"env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", ""}, 2,
       "decorlabel-render: the display platform 'xcb' cannot start " + PlatformFails},
      {"an empty picture", {Write("empty.yaml", "Main: TAnyForm\nBorderStyle: bsNone\nWidth: 0\nHeight: 0\n"), "-o", Png},
       {}, 1, "decorlabel-render: Cannot write the PNG file \"" + Png + "\": the picture is empty (0 x 0 pixels)\n"},
      {"more components than a form may hold", {Write("many.yaml", Siblings), "-o", Png}, {}, 2,
       "decorlabel-render: " + (Folder / "many.yaml").string() + ":10003:5: a form description holds at most 10000 "
       "components; 'P10000' is one more\n"},
      {"random bytes", {Write("random.bin", Random), "--height", "200", "-o", Png}, {}, 0, ""},
      {"a picture taller than pictures may be", {Write("breaks.txt", Breaks), "-o", Png}, {}, 0,
       "decorlabel-render: the picture is cut to at most 16384 pixels (it needs 300 x *"},
  };
  for (const Case& C : Cases) {
    const TRun R = RunShell(C.Shell, C.Args);
    EXPECT_EQ(R.Status, C.Status) << C.Name << ": " << R.Errors;
    ExpectText(R.Errors, C.Errors, C.Name);
    EXPECT_EQ(R.Output, "") << C.Name;
  }
  TBitmap Picture;
  Picture.LoadFromFile(Png);
  EXPECT_EQ(Picture.Height(), 16384) << "the last picture written is the cut one";
}

// Checking and listing draw nothing: they run whatever display platform is asked for, one
// that cannot start included.
TEST_F(RenderToolTest, ChecksAndListsNeedNoDisplay) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Output;  // exactly; "*" at the end: begins with
  };
  const std::vector<Case> Cases = {
      {{"--check", "-c", "<B>x"}, 1, "<caption>:1:1: '<B>' is never closed\n"},
      {{"--check", Source("demo/f_main.yaml")}, 0, ""},
      {{"--list-classes"}, 0, "# Classes of form descriptions\n*"},
      {{"--help"}, 0, "Usage: decorlabel-render *"},
  };
  // Two ways for a display to fail: a platform that does not exist, and one that exists but finds
  // no display variables.
  for (const std::string Platform :
       {"QT_QPA_PLATFORM=nosuch", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"})
    for (const Case& C : Cases) {
      const std::string Name = Platform + " " + testing::PrintToString(C.Args);
      const TRun R = RunShell({Platform, ""}, C.Args);
      EXPECT_EQ(R.Status, C.Status) << Name << ": " << R.Errors;
      ExpectText(R.Output, C.Output, Name);
      // Empty even though the platform could not start, so a notice from the toolkit fails the
      // test as well.
      EXPECT_EQ(R.Errors, "") << Name;
    }
}

// The cap on picture sides holds in device pixels: a picture for a scaled screen is cut
// before it is drawn, never made larger first.
TEST_F(RenderToolTest, PicturesAreCutInDevicePixels) {
  // A picture that came out whole again fails at once instead of taking the machine's memory
  // (the address sanitizer reserves address space of its own: no limit under it).
#ifdef __SANITIZE_ADDRESS__
  const TShell Limited;
#else
  // Limits the address space to 1,000,000,000 bytes. Limits are inherited, so it holds for timeout
  // and for the tool.
  const TShell Limited{"prlimit --as=1000000000", ""};
#endif
  const std::string Png = (Folder / "out.png").string();
  struct Case {
    std::vector<std::string> Args;
    int Width;  // device pixels
    int Height;
    std::string Errors;
  };
  const std::string Cut = "decorlabel-render: the picture is cut to at most 16384 pixels (it needs ";
  // Sizes are multiplied by the scale and then held against 16384: 6000 at 4 needs 24000 and is
  // cut, while 4096 at 4 is exactly 16384 and passes without a message. At 1.5 one more pixel than
  // 10922 would need 16384.5.
  const std::vector<Case> Cases = {
      {{"--scale", "4", "-w", "6000", "--height", "40"}, 16384, 160, Cut + "24000 x 160)\n"},
      {{"--scale", "4", "-w", "8192", "--height", "2"}, 16384, 8, Cut + "32768 x 8)\n"},
      {{"--scale", "2", "-w", "100", "--height", "9000"}, 200, 16384, Cut + "200 x 18000)\n"},
      // 10922 pixels, the most whose picture at 1.5 is at most 16384 device pixels.
      {{"--scale", "1.5", "-w", "12000", "--height", "10"}, 16383, 15, Cut + "18000 x 15)\n"},
      {{"--scale", "4", "-w", "4096", "--height", "2"}, 16384, 8, ""},
      {{"-w", "16384", "--height", "2"}, 16384, 2, ""},
  };
  for (const Case& C : Cases) {
    std::vector<std::string> Args = C.Args;
    Args.insert(Args.end(), {"-c", "x", "-o", Png});
    const TRun R = RunShell(Limited, Args);
    const std::string Name = testing::PrintToString(C.Args);
    // A cut picture is still a success; only the message on standard error tells of it.
    ASSERT_EQ(R.Status, 0) << Name << ": " << R.Errors;
    EXPECT_EQ(R.Errors, C.Errors) << Name;
    TBitmap Picture;
    Picture.LoadFromFile(Png);
    EXPECT_EQ(Picture.Width(), C.Width) << Name;
    EXPECT_EQ(Picture.Height(), C.Height) << Name;
    std::filesystem::remove(Png);
  }
}

// Numbers are read whole: what only begins with a number, or is written as no ratio is
// (hexadecimal, blanks, infinity), is refused instead of read as something else.
TEST_F(RenderToolTest, NumbersAreReadWhole) {
  struct Case {
    std::vector<std::string> Option;
    std::string Errors;
  };
  // Starts with the closing quote because it is appended right after the refused value.
  const std::string Ratio = "' is no ratio from 1 to 4\n";
  // The values reach the tool unchanged, blanks and $ included, because RunShell quotes them. 4.5
  // is a proper number and fails only for its range.
  const std::vector<Case> Cases = {
      {{"--scale", "0x4"}, "--scale: '0x4" + Ratio},
      {{"--scale", "4abc"}, "--scale: '4abc" + Ratio},
      {{"--scale", ""}, "--scale: '" + Ratio},
      {{"--scale", "nan"}, "--scale: 'nan" + Ratio},
      {{"--scale", "inf"}, "--scale: 'inf" + Ratio},
      {{"--scale", " 2"}, "--scale: ' 2" + Ratio},
      {{"--scale", "4.5"}, "--scale: '4.5" + Ratio},
      {{"-w", "0x10"}, "-w: '0x10' is no whole number from 1 to 16384\n"},
      {{"-w", "$10"}, "-w: '$10' is no whole number from 1 to 16384\n"},
      {{"--width", " 12"}, "--width: ' 12' is no whole number from 1 to 16384\n"},
      {{"--width", "abc"}, "--width: 'abc' is no whole number from 1 to 16384\n"},
      {{"--margin", "3px"}, "--margin: '3px' is no whole number from 0 to 255\n"},
      {{"--font-size", "0"}, "--font-size: '0' is no whole number from 1 to 1000\n"},
  };
  for (const Case& C : Cases) {
    std::vector<std::string> Args = C.Option;
    Args.insert(Args.end(), {"-c", "x", "-o", (Folder / "out.png").string()});
    const TRun R = RunTool(Args);
    EXPECT_EQ(R.Status, 2) << testing::PrintToString(C.Option);
    EXPECT_EQ(R.Errors, "decorlabel-render: " + C.Errors + "Try 'decorlabel-render --help'.\n")
        << testing::PrintToString(C.Option);
    // remove returns false when there was no file, which shows that the refused run wrote no
    // picture.
    EXPECT_FALSE(std::filesystem::remove(Folder / "out.png")) << testing::PrintToString(C.Option);
  }
}

// Captions are laid out once at the width asked for: four times the lines cost about four
// times the work (each line wrapped at the width of the first cost quadratic work).
TEST_F(RenderToolTest, WorkGrowsInStepWithTheInput) {
  struct Case {
    const char* Name;
    // Builds an input of N repeated units, so that the same case can be run at two sizes.
    std::function<std::string(int)> Input;
    std::vector<std::string> Args;
    // The form case needs another name, since its text is a form description and not a caption.
    const char* File = "input.txt";
  };
  const std::string Png = (Folder / "out.png").string();
  // Several inputs open something that never ends. Looking for the missing '>' or '</VAR>' from
  // each start to the end of the text would cost quadratic work.
  const std::vector<Case> Cases = {
      {"short caption lines", [](int N) {
         std::string S;
         for (int I = 0; I < N; ++I) S += "line " + std::to_string(I) + "\n";
         return S;
       }, {"-o", Png}},
      {"a paragraph without tags", [](int N) {
         std::string S;
         for (int I = 0; I < N; ++I) S += "word" + std::to_string(I % 10) + " ";
         return S;
       }, {"-o", Png}},
      {"anchor starts without '>'", [](int N) {
         std::string S;
         for (int I = 0; I < N; ++I) S += "<A ";
         return S;
       }, {"-o", Png}},
      {"unclosed parameters, checked", [](int N) {
         std::string S;
         for (int I = 0; I < N; ++I) S += "<VAR>";
         return S;
       }, {"--check"}},
      {"anchor starts without '>', checked", [](int N) {
         std::string S;
         for (int I = 0; I < N; ++I) S += "<A ";
         return S;
       }, {"--check"}},
      {"a form with a caption warning on every line", [](int N) {
         std::string S = "Main: TAnyForm\nControls:\n  - L: TDecorLabel\n    CaptionStrings:\n";
         for (int I = 0; I < N; ++I) S += "      - a<X>b\n";
         return S;
       }, {"--check"}, "form.yaml"},
  };
  for (const Case& C : Cases) {
    auto Work = [&](int N) {
      std::vector<std::string> Args = C.Args;
      Args.insert(Args.end(), {"--work", Write(C.File, C.Input(N))});
      const TRun R = RunTool(Args);
      // Only a refusal is wrong here: the checked inputs contain problems, so they may well end
      // with 1.
      EXPECT_NE(R.Status, 2) << C.Name << ": " << R.Errors;
      return WorkOf(R);
    };
    // Linear work grows fourfold from 1000 to 4000 units, quadratic work sixteenfold. The bound of
    // six lies between them and leaves room for longer numbers in the later lines. Counting
    // characters instead of time keeps the result independent of the machine's load.
    const long long Small = Work(1000);
    const long long Large = Work(4000);
    // Also catches the -1 of a missing report, which would make the bound below meaningless.
    ASSERT_GT(Small, 0) << C.Name;
    EXPECT_LE(Large, 6 * Small) << C.Name << ": " << Small << " then " << Large;
  }
}

TEST_F(RenderToolTest, FormPictureShowsTheChosenPage) {
  const std::string First = (Folder / "first.png").string();
  const std::string Second = (Folder / "second.png").string();
  // No page is named here, so this is the page the form shows by itself.
  ASSERT_EQ(RunTool({Source("demo/f_main.yaml"), "--param", "p1=PARAM", "-o", First}).Status, 0);
  ASSERT_EQ(RunTool({Source("demo/f_main.yaml"), "--page", "TabSheet4", "-o", Second}).Status, 0);
  TBitmap A, B;
  A.LoadFromFile(First);
  B.LoadFromFile(Second);
  // The client size: that of the page control filling it (stored in f_main.yaml).
  EXPECT_EQ(A.Width(), 533);
  EXPECT_EQ(A.Height(), 498);
  // The size belongs to the form, so choosing another page must not change it.
  EXPECT_EQ(B.Width(), A.Width());
  EXPECT_EQ(B.Height(), A.Height());
  // The two pictures have 533 x 498 = 265434 pixels each; more than 1000 different ones cannot
  // come from a few stray pixels.
  EXPECT_GT(test::DifferingPixels(A, B), 1000) << "another page shows";
  // A page that does not exist is refused like any other bad argument, not replaced by the default
  // page.
  EXPECT_EQ(RunTool({Source("demo/f_main.yaml"), "--page", "NoSheet", "-o", First}).Status, 2);
}

}  // namespace
