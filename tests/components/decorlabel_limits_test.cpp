// TDecorLabel with captions far beyond what a screen shows: sizes saturate at MaxTextExtent
// instead of wrapping around, and very long lines are measured whole.

#include <string>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

using LimitsTest = DecorLabelTest;

TEST_F(LimitsTest, TallCaptionHeightSaturatesInsteadOfWrappingAround) {
  // 50,000 lines about 60,000 pixels high: their sum does not fit in 32 bits.
  Label.Font().SetHeight(-53000);
  std::string Caption = "<B>x";
  for (int I = 1; I < 50000; ++I) Caption += "\rx";
  Place(0, 0, 200, 100, Caption);
  EXPECT_EQ(Measure().Bottom, MaxTextExtent);
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Height(), MaxTextExtent);
  EXPECT_EQ(Label.Width(), TextWidthIn("x", {fsBold}));
}

TEST_F(LimitsTest, WideLineWidthSaturatesInsteadOfMeasuringNonsense) {
  // 200,000 letters of about 2,700 pixels: far beyond 2^25 pixels, where Qt's sums wrap.
  Label.Font().SetHeight(-2700);
  Place(0, 0, 200, 100, "<B>" + std::string(200000, 'W'));
  EXPECT_EQ(Measure().Right, MaxTextExtent);
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Width(), MaxTextExtent);
  EXPECT_EQ(Label.Height(), LineHeight({fsBold}) + 2);
}

TEST_F(LimitsTest, LongLineWithoutTagsAfterItsFirstIsWrappedWhole) {
  // 256 KB of "<", none of which starts a tag: each visual line takes as many as fit.
  const std::size_t Count = 256 * 1024;
  Place(0, 0, 515, 100, "<B>" + std::string(Count, '<'));
  Label.SetWordWrap(true);
  // A prefix fits when it ends at x <= Width - 3 (no margin).
  std::size_t PerLine = 1;
  while (TextWidthIn(std::string(PerLine + 1, '<'), {fsBold}) <= Label.Width() - 3) ++PerLine;
  const std::size_t Lines = (Count + PerLine - 1) / PerLine;
  EXPECT_EQ(Measure().Bottom, static_cast<int>(Lines) * LineHeight({fsBold}) + 2);
}

}  // namespace
}  // namespace decor::test
