/*
 * Replaces the function that opens a target with one that records it, so ShellExecute can be
 * tested without starting a program. The tests check the address handed over, which requests never
 * get that far, and how a failing opener is reported.
 */
#include <DecorLabel/platform/app/Shell.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace decor::platform;

namespace {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetShellOpener returns the opener it replaces. The new one captures this, so TearDown must
    // put the old one back before the fixture is destroyed.
    Previous = SetShellOpener([this](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
  }
  void TearDown() override { SetShellOpener(Previous); }
  TShellOpener Previous;
  std::vector<std::string> Opened;
};

TEST_F(ShellTest, OpenHandsOneTargetToTheOpener) {
  // Relative targets are resolved against the working directory, which is known only at run time.
  const std::string Cwd = std::filesystem::current_path().string();
  struct Case {
    const char* Name;
    std::string File, Expected;
  };
  // Web and mail addresses pass through unchanged, even with a blank in them; plain paths become
  // file addresses with blanks written as %20.
  const std::vector<Case> Cases = {
      {"web address", "http://www.example.com/a?b=c", "http://www.example.com/a?b=c"},
      {"mail address", "mailto:me@example.com?subject=Decor label", "mailto:me@example.com?subject=Decor label"},
      {"absolute file address", "file:///tmp/x.txt", "file:///tmp/x.txt"},
      {"relative file address", "file:test.txt", "file://" + Cwd + "/test.txt"},
      {"absolute path", "/tmp/readme.txt", "file:///tmp/readme.txt"},
      {"relative path", "docs/readme.txt", "file://" + Cwd + "/docs/readme.txt"},
      {"shell characters stay one argument", "a; rm -rf x.txt", "file://" + Cwd + "/a;%20rm%20-rf%20x.txt"},
  };
  for (const Case& C : Cases) {
    Opened.clear();
    EXPECT_TRUE(ShellExecute(0, "open", C.File, "", "", SW_SHOWNORMAL)) << C.Name;
    // Stops the test if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(Opened.size(), 1u) << C.Name;
    EXPECT_EQ(Opened[0], C.Expected) << C.Name;
  }
}

TEST_F(ShellTest, OtherOperationsAndEmptyTargetsOpenNothing) {
  EXPECT_FALSE(ShellExecute(0, "print", "file:///tmp/x.txt", "", "", SW_SHOWNORMAL));
  EXPECT_FALSE(ShellExecute(0, "open", "", "", "", SW_SHOWNORMAL));
  EXPECT_TRUE(Opened.empty());
}

TEST_F(ShellTest, FailuresAreSilent) {
  // The exception must not leave ShellExecute; the caller gets false, just as when the opener
  // itself returns false.
  SetShellOpener([](const std::string&) -> bool { throw std::runtime_error("no opener"); });
  EXPECT_FALSE(ShellExecute(0, "open", "http://example.com/", "", "", SW_SHOWNORMAL));
  SetShellOpener([](const std::string&) { return false; });
  EXPECT_FALSE(ShellExecute(0, "open", "http://example.com/", "", "", SW_SHOWNORMAL));
}

}  // namespace
