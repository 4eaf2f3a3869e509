// The tooltip a control shows where the mouse rests: the window system's tooltip request asks
// the control's HintAt, with the place in the control's own client coordinates, while
// EffectiveShowHint() holds.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"

using namespace decor::platform;

namespace {

// A control whose tooltip tells where it was asked for (nothing while Quiet), and counts the
// questions.
template <class TBase>
class TWhereControl : public TBase {
 public:
  using TBase::TBase;
  bool Quiet = false;
  int Asked = 0;

 protected:
  std::string HintAt(const TPoint& Pos) override {
    ++Asked;
    return Quiet ? std::string() : "at " + std::to_string(Pos.X) + "," + std::to_string(Pos.Y);
  }
};
using TWhereGraphic = TWhereControl<TGraphicControl>;
using TWhereWindowed = TWhereControl<TWinControl>;

// What a tooltip request at the control's (1, 1) (DisplayedHint's place) shows of Control.
template <class TBase>
void ExpectAskedAtItsOwnPlace(TWhereControl<TBase>& Control, const char* Name) {
  EXPECT_EQ(DisplayedHint(Control), "at 1,1") << Name;
  EXPECT_EQ(Control.Asked, 1) << Name;
  // Nothing to tell at that place: no tooltip.
  Control.Quiet = true;
  EXPECT_EQ(DisplayedHint(Control), "") << Name;
  // Hints off: the control is not asked.
  Control.Quiet = false;
  Control.SetShowHint(false);
  EXPECT_EQ(DisplayedHint(Control), "") << Name;
  EXPECT_EQ(Control.Asked, 2) << Name;
}

// Both kinds of control sit inside a container away from the form's corner, so the form's
// and the container's coordinates differ from the control's own.
TEST(ControlHintTest, TooltipRequestAsksHintAtInTheControlsOwnCoordinates) {
  test::TShownForm Shown;
  Shown.Form->SetShowHint(true);
  auto* Box = Shown.Add<TWinControl>(nullptr, Bounds(20, 30, 300, 200));
  auto* Graphic = Shown.Add<TWhereGraphic>(Box, Bounds(7, 9, 50, 20));
  auto* Windowed = Shown.Add<TWhereWindowed>(Box, Bounds(100, 40, 50, 20));
  ProcessEvents();
  ExpectAskedAtItsOwnPlace(*Graphic, "graphic control");
  ExpectAskedAtItsOwnPlace(*Windowed, "windowed control");
}

}  // namespace
