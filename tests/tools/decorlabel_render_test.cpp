// decorlabel-render as installed: checks print compiler-style diagnostics and set the exit
// status; pictures have the size the label takes and its ink. The program under test is
// $DECORLABEL_RENDER (tests/install/check_install.sh points it at the installed one).

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Bitmap.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Form.h>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;

namespace {

struct TRun {
  int Status = -1;
  std::string Output;  // standard output only: Qt may note things on standard error
};

std::string Quote(const std::string& S) {
  std::string Q = "'";
  for (char C : S) Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Q + "'";
}

TRun RunTool(const std::vector<std::string>& Args) {
  // SetUp has made sure the variable names the program.
  std::string Command = Quote(std::getenv("DECORLABEL_RENDER"));
  for (const std::string& A : Args) Command += " " + Quote(A);
  TRun Result;
  FILE* Pipe = popen((Command + " 2>/dev/null").c_str(), "r");
  if (!Pipe) return Result;
  char Buffer[4096];
  for (std::size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Result.Output.append(Buffer, N);
  const int Wait = pclose(Pipe);
  Result.Status = WIFEXITED(Wait) ? WEXITSTATUS(Wait) : -1;
  return Result;
}

std::string Source(const std::string& Path) { return std::string(DECOR_SOURCE_DIR) + "/" + Path; }

class RenderToolTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DECORLABEL_RENDER"), nullptr) << "run with DECORLABEL_RENDER=path of the tool";
    Folder = std::filesystem::temp_directory_path() /
             ("decorlabel-render-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  std::string Write(const std::string& Name, const std::string& Text) {
    const std::string Path = (Folder / Name).string();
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
  const TRun Good = RunTool({"--check", "-c", "<B>fine</B> <A HREF=https://example.com/>link</A>"});
  EXPECT_EQ(Good.Output, "");
  EXPECT_EQ(Good.Status, 0);
}

TEST_F(RenderToolTest, FilesAreCheckedAtTheirLines) {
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
  EXPECT_EQ(R.Output, Caption + ":2:1: '<B>' is never closed\n" + Caption + ":2:11: unknown tag '<X>' is drawn as text\n" +
                          Form + ":7:15: unknown colour name 'Reed'\n");
  EXPECT_EQ(R.Status, 1);
}

TEST_F(RenderToolTest, BadArgumentsAndUnreadableInputsExitWithTwo) {
  const std::string Broken = Write("broken.yaml", "Main: TAnyForm\nControls:\n  - L: TNoSuchClass\n");
  const std::vector<std::vector<std::string>> Cases = {
      {},
      {"-c", "x"},
      {"--width", "abc", "-c", "x", "-o", "x.png"},
      {"--no-such-option", "-c", "x", "--check"},
      {"--check", (Folder / "missing.txt").string()},
      {"--check", Broken},
  };
  for (const auto& Args : Cases) {
    const TRun R = RunTool(Args);
    EXPECT_EQ(R.Status, 2) << testing::PrintToString(Args);
    EXPECT_EQ(R.Output, "") << testing::PrintToString(Args);
  }
  EXPECT_EQ(RunTool({"--help"}).Status, 0);
}

TEST_F(RenderToolTest, CaptionPictureHasTheLabelsSizeAndInk) {
  const std::string Caption = "Hello world";
  TForm Form(nullptr);
  TDecorLabel Label(&Form);
  TCanvas& Canvas = Label.Canvas();
  Canvas.SetFont(Label.Font());
  const int W = Canvas.TextWidth(Caption);
  const int H = Canvas.TextHeight(Caption);
  const TColor Text = ColorToRGB(Label.Font().Color());
  struct Case {
    std::vector<std::string> Args;
    int Width;
    int Height;
    TColor Ink;
  };
  const std::vector<Case> Cases = {
      {{"-w", "200"}, 200, H, Text},
      {{"-w", "200", "--margin", "3"}, 200, H + 6, Text},
      {{"--no-wrap", "--margin", "2"}, W + 4, H + 4, Text},
      {{"-w", "150", "--height", "40", "--color", "#FF0000"}, 150, 40, clRed},
      {{"-w", "150", "--color", "Navy", "--background", "clWhite"}, 150, H, clNavy},
  };
  for (const Case& C : Cases) {
    const std::string Png = (Folder / "out.png").string();
    std::vector<std::string> Args = C.Args;
    Args.insert(Args.end(), {"-c", Caption, "-o", Png});
    ASSERT_EQ(RunTool(Args).Status, 0) << testing::PrintToString(C.Args);
    TBitmap Picture;
    Picture.LoadFromFile(Png);
    EXPECT_EQ(Picture.Width(), C.Width) << testing::PrintToString(C.Args);
    EXPECT_EQ(Picture.Height(), C.Height) << testing::PrintToString(C.Args);
    EXPECT_GT(test::InkOf(Picture, C.Ink).Count, 20) << testing::PrintToString(C.Args);
    std::filesystem::remove(Png);
  }
}

TEST_F(RenderToolTest, FormPictureShowsTheChosenPage) {
  const std::string First = (Folder / "first.png").string();
  const std::string Second = (Folder / "second.png").string();
  ASSERT_EQ(RunTool({Source("demo/f_main.yaml"), "--param", "p1=PARAM", "-o", First}).Status, 0);
  ASSERT_EQ(RunTool({Source("demo/f_main.yaml"), "--page", "TabSheet4", "-o", Second}).Status, 0);
  TBitmap A, B;
  A.LoadFromFile(First);
  B.LoadFromFile(Second);
  // The client size: that of the page control filling it (stored in f_main.yaml).
  EXPECT_EQ(A.Width(), 533);
  EXPECT_EQ(A.Height(), 498);
  EXPECT_EQ(B.Width(), A.Width());
  EXPECT_EQ(B.Height(), A.Height());
  EXPECT_GT(test::DifferingPixels(A, B), 1000) << "another page shows";
  EXPECT_EQ(RunTool({Source("demo/f_main.yaml"), "--page", "NoSheet", "-o", First}).Status, 2);
}

}  // namespace
