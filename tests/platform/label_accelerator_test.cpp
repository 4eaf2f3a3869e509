// The character a label's caption marks as its accelerator: the first one behind a single "&".

#include <DecorLabel/platform/controls/Label.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

// Zero stands for no accelerator. In "A&&B&c" the doubled ampersand is a literal one and is passed
// over, so the single one before "c" decides. The result is a whole code point, which is why a
// four-byte character fits.
TEST(LabelAccelerator, IsTheFirstCharacterBehindASingleAmpersand) {
  struct TCase {
    const char* Name;
    std::string Caption;
    char32_t Expected;
  };
  const std::vector<TCase> Cases{
      {"first letter", "&File", U'f'},
      {"after a doubled ampersand", "A&&B&c", U'c'},
      {"doubled ampersands only", "x&&y&&", 0},
      {"ampersand at the end", "Save&", 0},
      {"none", "Plain", 0},
      {"upper case letter, lower cased", "Say &YES", U'y'},
      {"letter with an accent", "&\xC3\x89t\xC3\xA9", U'\u00E9'},
      {"letter beyond the basic plane", "&\xF0\x9D\x90\x80x", U'\U0001D400'},
      {"second mark ignored", "&a&b", U'a'},
      {"long caption, mark at its end", std::string(100000, 'x') + "&z", U'z'},
  };
  // One label serves all cases, so an accelerator left over from the caption before would show up,
  // such as "c" where the next case expects 0.
  TLabel Label(nullptr);
  for (const TCase& C : Cases) {
    Label.SetCaption(C.Caption);
    EXPECT_EQ(Label.Accelerator(), C.Expected) << C.Name;
  }
}

}  // namespace
}  // namespace decor::platform
