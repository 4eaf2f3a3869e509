// A formatted label in the desktop's colours: a dark theme shows on its face, its text and
// its links (plain and hot), and a change of theme follows at run time.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

// Several entries are only one step apart, such as 230, 231, 232 and 231, 232, 233, so a colour
// taken from the wrong entry does not equal the expected one.
constexpr TDesktopPalette Dark{
    RGB(35, 38, 41),    RGB(230, 231, 232), RGB(27, 30, 32),  RGB(231, 232, 233),
    RGB(49, 54, 59),    RGB(232, 233, 234), RGB(61, 174, 233), RGB(252, 252, 252),
    RGB(41, 128, 255),  RGB(49, 54, 59),    RGB(233, 234, 235)};
// Shares no colour with Dark, so a pixel left from the old theme can be told from the new one.
constexpr TDesktopPalette Ember{
    RGB(60, 30, 20),    RGB(250, 220, 180), RGB(50, 20, 10),  RGB(251, 221, 181),
    RGB(70, 40, 30),    RGB(252, 222, 182), RGB(230, 120, 20), RGB(255, 255, 255),
    RGB(255, 180, 60),  RGB(70, 40, 30),    RGB(253, 223, 183)};

class DesktopColorsTest : public DecorLabelTest {
 protected:
  // The palette is in place before desktop colours are switched on, so each test starts with the
  // label already in Dark.
  DesktopColorsTest() {
    Label.Font().SetHeight(-20);
    Place(10, 10, 400, 40, "Text <A NAME=one>link one</A> <A NAME=two>link two</A>");
    SimulateDesktopPalette(Dark);
    Application.SetUseDesktopColors(true);
    Form.Show();
    ProcessEvents();
  }
  // Both settings reach beyond this fixture, so they are undone here, which also happens after a
  // failed assertion.
  ~DesktopColorsTest() override {
    Application.SetUseDesktopColors(false);
    RestoreDesktopPalette();
  }

  int In(const TBitmap& Image, const TRect& R, TColor Color) const { return Image.CountPixels(R, Color); }
};

TEST_F(DesktopColorsTest, DarkThemeShowsOnFaceTextAndLinks) {
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(Image.Pixel(Image.Width() - 1, Image.Height() - 1), Dark.Window);
  // Ends where the first link begins, so the link's pixels cannot enter the count for plain text.
  const TRect Text = Rect(0, 0, Label.Anchor(0).Rect.Left, Label.Height());
  EXPECT_GT(In(Image, Text, Dark.WindowText), 0);
  EXPECT_EQ(In(Image, Text, RGB(0, 0, 0)), 0) << "text still in the fixed scheme's black";
  EXPECT_GT(In(Image, Label.Anchor(0).Rect, Dark.Highlight), 0);
  EXPECT_EQ(In(Image, Label.Anchor(0).Rect, RGB(0, 120, 215)), 0) << "link still in the fixed scheme's blue";

  const TRect& Two = Label.Anchor(1).Rect;
  // Only the second link gets the mouse; the first must keep the ordinary link colour in the same
  // picture.
  SimulateMouseMove(Label, (Two.Left + Two.Right) / 2, (Two.Top + Two.Bottom) / 2);
  const TBitmap Hot = RenderControl(Label);
  EXPECT_GT(In(Hot, Label.Anchor(1).Rect, Dark.Link), 0) << "the hot link is in the theme's link colour";
  EXPECT_EQ(In(Hot, Label.Anchor(1).Rect, Dark.Highlight), 0);
  EXPECT_GT(In(Hot, Label.Anchor(0).Rect, Dark.Highlight), 0);
}

TEST_F(DesktopColorsTest, AChangeOfThemeFollowsAtRunTime) {
  SimulateDesktopPalette(Ember);
  // Lets pending events run before rendering, so a change announced through the event queue has
  // arrived.
  ProcessEvents();
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(Image.Pixel(Image.Width() - 1, Image.Height() - 1), Ember.Window);
  EXPECT_GT(In(Image, Label.Anchor(0).Rect, Ember.Highlight), 0);
  EXPECT_EQ(In(Image, Label.Anchor(0).Rect, Dark.Highlight), 0);
}

}  // namespace
}  // namespace decor::test
