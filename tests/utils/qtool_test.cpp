#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/utils/qtool.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace decor {
namespace {

namespace fs = std::filesystem;
using platform::TCursor;

TEST(AddSlash, AppendsTheSeparatorOnlyWhenMissing) {
  struct Case {
    std::string Path, Expected;
  };
  const std::vector<Case> Cases = {
      {"", ""},
      {"/tmp", "/tmp/"},
      {"/tmp/", "/tmp/"},
      {"/", "/"},
      {"dir//", "dir//"},
      {"relative/Dir", "relative/Dir/"},
      {"a\\b", "a\\b/"},  // a backslash is an ordinary file name character here
      {"c:", "c:/"},
  };
  for (const Case& C : Cases) EXPECT_EQ(AddSlash(C.Path), C.Expected) << "'" << C.Path << "'";
}

TEST(HelpDir, IsSetAtStartUpToTheHelpFolderOfExeDir) {
  EXPECT_EQ(HelpDir, ExeDir() + "help/");
}

// Runs Program with no arguments and no shell; returns what it wrote to its standard output.
std::string RunAndCapture(const std::string& Program, int& ExitStatus) {
  int Pipe[2];
  if (pipe(Pipe) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
  posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
  std::vector<char*> Argv = {const_cast<char*>(Program.c_str()), nullptr};
  pid_t Pid = 0;
  const int Error = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  close(Pipe[1]);
  if (Error != 0) {
    close(Pipe[0]);
    throw std::system_error(Error, std::generic_category(), "posix_spawn " + Program);
  }
  std::string Output;
  char Buffer[4096];
  for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) != 0;) {
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) break;
    Output.append(Buffer, static_cast<std::size_t>(N));
  }
  close(Pipe[0]);
  int Status = 0;
  while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
  }
  ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Output;
}

// Runs the probe Program, which prints ExeDir() and HelpDir, and checks that they name the
// folder the program lies in.
void ExpectProbeReportsItsFolder(const fs::path& Program) {
  int ExitStatus = -1;
  const std::string Output = RunAndCapture(Program.string(), ExitStatus);
  EXPECT_EQ(ExitStatus, 0);
  const std::string Dir = fs::canonical(Program).parent_path().string() + "/";
  EXPECT_EQ(Output, Dir + "\n" + Dir + "help/\n");
}

TEST(ExeDir, IsTheFolderOfTheRunningProgramEndingInSlash) {
  // Where the build put the probe.
  ExpectProbeReportsItsFolder(DECOR_EXEDIR_PROBE);
}

// A regression test for the program folder being lower-cased and given a backslash, which
// names a folder that does not exist on a case-sensitive file system.
TEST(ExeDir, KeepsTheCaseOfAFolderWithUpperCaseLetters) {
  std::string Template = (fs::temp_directory_path() / "decor_qtool_XXXXXX").string();
  ASSERT_NE(mkdtemp(Template.data()), nullptr);
  const fs::path Root = fs::canonical(Template);
  const fs::path Folder = Root / "Probe Dir" / "UpperCase";
  fs::create_directories(Folder);
  const fs::path Copy = Folder / "ExeDirProbe";
  fs::copy_file(DECOR_EXEDIR_PROBE, Copy);
  fs::permissions(Copy, fs::perms::owner_all, fs::perm_options::add);

  ExpectProbeReportsItsFolder(Copy);
  fs::remove_all(Root);
}

// Puts the application-wide cursor back when a test is done with it.
class SwapCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = platform::Screen.Cursor(); }
  void TearDown() override { platform::Screen.SetCursor(FSaved); }

 private:
  TCursor FSaved = platform::crDefault;
};

TEST_F(SwapCursorTest, ReturnsTheShapeInForceBeforeTheCall) {
  platform::Screen.SetCursor(platform::crArrow);
  EXPECT_EQ(SwapCursor(platform::crHandPoint), platform::crArrow);
  EXPECT_EQ(platform::Screen.Cursor(), platform::crHandPoint);
  EXPECT_EQ(SwapCursor(platform::crIBeam), platform::crHandPoint);
  EXPECT_EQ(platform::Screen.Cursor(), platform::crIBeam);
  EXPECT_EQ(SwapCursor(platform::crIBeam), platform::crIBeam);
}

TEST_F(SwapCursorTest, HourGlassAndDefaultSetTheirShapesAndReturnThePreviousOne) {
  platform::Screen.SetCursor(platform::crHandPoint);
  EXPECT_EQ(CursorHourGlass(), platform::crHandPoint);
  EXPECT_EQ(platform::Screen.Cursor(), platform::crHourGlass);
  EXPECT_EQ(CursorDefault(), platform::crHourGlass);
  EXPECT_EQ(platform::Screen.Cursor(), platform::crDefault);
  EXPECT_EQ(CursorHourGlass(), platform::crDefault);
  EXPECT_EQ(SwapCursor(platform::crHandPoint), platform::crHourGlass);
}

}  // namespace
}  // namespace decor
