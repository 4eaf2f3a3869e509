// A formatted label in the desktop's colours: a dark theme shows on its face, its text and
// its links (plain and hot), and a change of theme follows at run time.

#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Bitmap.h>
#include <DecorLabel/platform/Testing.h>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

constexpr TColor Fixed(unsigned R, unsigned G, unsigned B) { return R | (G << 8) | (B << 16); }

constexpr TDesktopPalette Dark{
    Fixed(35, 38, 41),    Fixed(230, 231, 232), Fixed(27, 30, 32),  Fixed(231, 232, 233),
    Fixed(49, 54, 59),    Fixed(232, 233, 234), Fixed(61, 174, 233), Fixed(252, 252, 252),
    Fixed(41, 128, 255),  Fixed(49, 54, 59),    Fixed(233, 234, 235)};
constexpr TDesktopPalette Ember{
    Fixed(60, 30, 20),    Fixed(250, 220, 180), Fixed(50, 20, 10),  Fixed(251, 221, 181),
    Fixed(70, 40, 30),    Fixed(252, 222, 182), Fixed(230, 120, 20), Fixed(255, 255, 255),
    Fixed(255, 180, 60),  Fixed(70, 40, 30),    Fixed(253, 223, 183)};

class DesktopColorsTest : public DecorLabelTest {
 protected:
  DesktopColorsTest() {
    Label.Font().SetHeight(-20);
    Place(10, 10, 400, 40, "Text <A NAME=one>link one</A> <A NAME=two>link two</A>");
    SimulateDesktopPalette(Dark);
    Application.SetUseDesktopColors(true);
    Form.Show();
    ProcessEvents();
  }
  ~DesktopColorsTest() override {
    Application.SetUseDesktopColors(false);
    RestoreDesktopPalette();
  }

  int In(const TBitmap& Image, const TRect& R, TColor Color) const { return Image.CountPixels(R, Color); }
};

TEST_F(DesktopColorsTest, DarkThemeShowsOnFaceTextAndLinks) {
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(Image.Pixel(Image.Width() - 1, Image.Height() - 1), Dark.Window);
  const TRect Text = Rect(0, 0, Label.Anchor(0).Rect.Left, Label.Height());
  EXPECT_GT(In(Image, Text, Dark.WindowText), 0);
  EXPECT_EQ(In(Image, Text, Fixed(0, 0, 0)), 0) << "text still in the fixed scheme's black";
  EXPECT_GT(In(Image, Label.Anchor(0).Rect, Dark.Highlight), 0);
  EXPECT_EQ(In(Image, Label.Anchor(0).Rect, Fixed(0, 120, 215)), 0) << "link still in the fixed scheme's blue";

  const TRect& Two = Label.Anchor(1).Rect;
  SimulateMouseMove(Label, (Two.Left + Two.Right) / 2, (Two.Top + Two.Bottom) / 2);
  const TBitmap Hot = RenderControl(Label);
  EXPECT_GT(In(Hot, Label.Anchor(1).Rect, Dark.Link), 0) << "the hot link is in the theme's link colour";
  EXPECT_EQ(In(Hot, Label.Anchor(1).Rect, Dark.Highlight), 0);
  EXPECT_GT(In(Hot, Label.Anchor(0).Rect, Dark.Highlight), 0);
}

TEST_F(DesktopColorsTest, AChangeOfThemeFollowsAtRunTime) {
  SimulateDesktopPalette(Ember);
  ProcessEvents();
  const TBitmap Image = RenderControl(Label);
  EXPECT_EQ(Image.Pixel(Image.Width() - 1, Image.Height() - 1), Ember.Window);
  EXPECT_GT(In(Image, Label.Anchor(0).Rect, Ember.Highlight), 0);
  EXPECT_EQ(In(Image, Label.Anchor(0).Rect, Dark.Highlight), 0);
}

}  // namespace
}  // namespace decor::test
