// System colours from the desktop's palette (Application.SetUseDesktopColors): a dark theme
// shows on rendered pixels, changes follow at run time, and the default keeps the fixed table.

#include "form_fixture.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

// A dark scheme with a different value in every role the checks look at.
constexpr TDesktopPalette Dark{RGB(32, 33, 36),    RGB(221, 222, 223), RGB(20, 21, 22),
                               RGB(221, 222, 223), RGB(45, 46, 50),    RGB(200, 201, 202),
                               RGB(61, 142, 230),  RGB(255, 255, 255), RGB(125, 185, 255),
                               RGB(60, 60, 40),    RGB(221, 222, 223), RGB(90, 91, 92),
                               RGB(10, 11, 12)};
// Differs from Dark in the roles the run-time change is checked with: Window, WindowText and Base.
// It lists eleven values where Dark lists thirteen, so a check against the last two roles would
// need them filled in first.
constexpr TDesktopPalette Dusk{RGB(70, 60, 80),    RGB(250, 240, 200), RGB(50, 40, 60),
                               RGB(250, 240, 200), RGB(80, 70, 90),    RGB(240, 230, 190),
                               RGB(200, 90, 40),   RGB(255, 255, 255), RGB(255, 160, 90),
                               RGB(90, 80, 50),    RGB(250, 240, 200)};

// Gives each test a form and a simulated dark desktop, but leaves the use of desktop colours off.
// A test turns it on itself, so the same fixture serves the checks of the fixed table.
class DesktopColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { SimulateDesktopPalette(Dark); }
  // The switch and the simulated palette are application-wide and would otherwise carry over into
  // later tests. This runs while Shown still exists, since the fixture's members are destroyed
  // after TearDown.
  void TearDown() override {
    Application.SetUseDesktopColors(false);
    RestoreDesktopPalette();
  }

  // A label in a given font colour on a form of the default face colour.
  TLabel* AddLabel(const std::string& Caption, TColor FontColor) {
    // Every label gets the same rectangle, so a test that adds two has to move one of them.
    auto* L = Shown.Add<TLabel>(nullptr, Rect(10, 10, 200, 40));
    L->Font().SetColor(FontColor);
    L->SetCaption(Caption);
    return L;
  }

  test::TShownForm Shown;
};

struct TRoleCase {
  std::string Name;
  TColor System;
  // A pointer to the palette member that the system colour should resolve to, so one loop can
  // check every pair.
  TColor TDesktopPalette::*Role;
};

TEST_F(DesktopColorsTest, SystemColorsResolveToTheDesktopPalette) {
  const std::vector<TRoleCase> Cases = {
      {"clBtnFace", clBtnFace, &TDesktopPalette::Window},     {"clWindowText", clWindowText, &TDesktopPalette::WindowText},
      {"clWindow", clWindow, &TDesktopPalette::Base},         {"clHighlight", clHighlight, &TDesktopPalette::Highlight},
      {"clHotLight", clHotLight, &TDesktopPalette::Link},     {"clInfoBk", clInfoBk, &TDesktopPalette::ToolTipBase},
      {"clBtnText", clBtnText, &TDesktopPalette::ButtonText}, {"clMenuText", clMenuText, &TDesktopPalette::WindowText},
      // The bevel, 3D text and disabled text draw with these two.
      {"clBtnHighlight", clBtnHighlight, &TDesktopPalette::Light}, {"clBtnShadow", clBtnShadow, &TDesktopPalette::Dark},
  };
  Application.SetUseDesktopColors(true);
  // The member access in C.Role binds first, so this reads the role named by the case out of Dark.
  for (const TRoleCase& C : Cases) EXPECT_EQ(ColorToRGB(C.System), Dark.*C.Role) << C.Name;
  // Fixed colours stay what they are.
  EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
}

TEST_F(DesktopColorsTest, OffByDefaultTheFixedTableHolds) {
  // SetUp has already put the dark palette in place, so this shows that a dark desktop alone
  // changes nothing.
  EXPECT_FALSE(Application.UseDesktopColors());
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(ColorToRGB(clWindowText), RGB(0, 0, 0));
  EXPECT_EQ(ColorToRGB(clHotLight), RGB(0, 102, 204));
  TLabel* L = AddLabel("Fixed", clWindowText);
  const TBitmap Image = RenderControl(*L);
  // The bottom right corner lies away from the short left-aligned caption, so it shows the
  // background and not a glyph.
  EXPECT_EQ(Image.Pixel(Image.Width() - 1, Image.Height() - 1), RGB(240, 240, 240));
  // Looks for pixels of exactly the text colour. Blended edge pixels do not count, so the glyphs
  // must have some fully covered pixels.
  EXPECT_GT(Image.CountPixels(L->ClientRect(), RGB(0, 0, 0)), 0);
  EXPECT_EQ(Image.CountPixels(L->ClientRect(), Dark.WindowText), 0);
}

TEST_F(DesktopColorsTest, DarkPaletteShowsOnFaceTextAndLinks) {
  TLabel* Text = AddLabel("Window text", clWindowText);
  TLabel* Link = AddLabel("Hot link", clHotLight);
  // Moves the link from top 10 to 60, clear of the other label, which has the same rectangle.
  Link->SetTop(60);
  Application.SetUseDesktopColors(true);
  const TBitmap TextImage = RenderControl(*Text);
  const TBitmap LinkImage = RenderControl(*Link);
  EXPECT_EQ(TextImage.Pixel(TextImage.Width() - 1, TextImage.Height() - 1), Dark.Window);
  EXPECT_GT(TextImage.CountPixels(Text->ClientRect(), Dark.WindowText), 0);
  // Black is what clWindowText gives in the fixed table, so a single black pixel would mean that
  // the old colour is still in use.
  EXPECT_EQ(TextImage.CountPixels(Text->ClientRect(), RGB(0, 0, 0)), 0);
  EXPECT_GT(LinkImage.CountPixels(Link->ClientRect(), Dark.Link), 0);
  const TBitmap FormImage = RenderControl(*Shown.Form);
  EXPECT_EQ(FormImage.Pixel(FormImage.Width() - 1, FormImage.Height() - 1), Dark.Window);
}

TEST_F(DesktopColorsTest, FollowsAPaletteChangeAtRunTime) {
  TLabel* Text = AddLabel("Window text", clWindowText);
  auto* Edit = Shown.Add<TEdit>(nullptr, Rect(10, 100, 200, 125));
  Application.SetUseDesktopColors(true);
  // The palette changes after the switch is on and the controls exist, so a colour resolved once
  // and kept would show up as Dark below. ProcessEvents lets pending updates run before anything
  // is rendered.
  SimulateDesktopPalette(Dusk);
  ProcessEvents();
  const TBitmap TextImage = RenderControl(*Text);
  EXPECT_EQ(TextImage.Pixel(TextImage.Width() - 1, TextImage.Height() - 1), Dusk.Window);
  EXPECT_GT(TextImage.CountPixels(Text->ClientRect(), Dusk.WindowText), 0);
  EXPECT_EQ(TextImage.CountPixels(Text->ClientRect(), Dark.WindowText), 0);
  // A control whose Qt widget holds the resolved colour in its own palette follows too.
  const TBitmap EditImage = RenderControl(*Edit);
  // The test puts no text in the edit, so its centre shows the plain background, Base.
  EXPECT_EQ(EditImage.Pixel(EditImage.Width() / 2, EditImage.Height() / 2), Dusk.Base);
}

TEST_F(DesktopColorsTest, TurningItOffGoesBackToTheFixedTable) {
  TLabel* Text = AddLabel("Window text", clWindowText);
  auto* Edit = Shown.Add<TEdit>(nullptr, Rect(10, 100, 200, 125));
  Application.SetUseDesktopColors(true);
  // Switched on first so that the controls have taken the dark colours. Both the label and the
  // edit must then give them up again.
  Application.SetUseDesktopColors(false);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  const TBitmap TextImage = RenderControl(*Text);
  EXPECT_EQ(TextImage.Pixel(TextImage.Width() - 1, TextImage.Height() - 1), RGB(240, 240, 240));
  const TBitmap EditImage = RenderControl(*Edit);
  // White is the fixed clWindow, while a colour left over from Dark would be RGB(20, 21, 22).
  EXPECT_EQ(EditImage.Pixel(EditImage.Width() / 2, EditImage.Height() / 2), RGB(255, 255, 255));
}

}  // namespace
}  // namespace decor::platform
