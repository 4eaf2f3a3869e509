// TDecorLabel with captions far beyond what a screen shows: sizes saturate at MaxTextExtent
// instead of wrapping around, very long lines are measured whole, and a link wrapped over
// many lines is read once.

#include <DecorLabel/platform/graphics/Canvas.h>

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
  // One bold "x" wide; at this size the label's per-run advances and a whole-text measurement
  // round apart by a few pixels.
  const int XWidth = TextWidthIn("x", {fsBold});
  EXPECT_NEAR(Label.Width(), XWidth, XWidth / 100);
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

// A link whose argument is long, over a paragraph that wraps onto many lines: each line goes
// on with the same link without reading (or copying) its start tag again, so four times the
// argument and the words cost about four times the work, not sixteen.
TEST_F(LimitsTest, LongLinkArgumentOverWrappedTextIsReadOnce) {
  auto Caption = [](std::size_t Size) {
    std::string S = "<A NAME=" + std::string(4096 * Size, 'x') + ">";
    for (std::size_t I = 0; I < 800 * Size; ++I) S += "word ";
    return S + "</A>";
  };
  auto Work = [&](std::size_t Size) {
    Place(0, 0, 300, 100, "");
    const long long Before = ScannedTextLength() + MeasuredTextLength();
    Place(0, 0, 300, 100, Caption(Size));
    Label.SetWordWrap(true);
    Measure();
    Draw();
    // The records hold the value once, not once a line, until each piece is asked for.
    std::size_t Held = 0;
    const auto& Records = DecorLabelAccess::State(Label).FAnchor.Records;
    for (int I = 0; I < Records.Count(); ++I) Held += Records.Items(I)->Value.size();
    EXPECT_EQ(Held, 4096 * Size);
    // One piece a visual line, each with the whole link.
    EXPECT_GT(Label.AnchorCount(), static_cast<int>(50 * Size));
    EXPECT_EQ(Label.Anchor(Label.AnchorCount() - 1).Value, std::string(4096 * Size, 'x'));
    EXPECT_TRUE(Label.Anchor(Label.AnchorCount() - 1).Continued);
    return ScannedTextLength() + MeasuredTextLength() - Before;
  };
  const long long Short = Work(1);
  const long long Long = Work(4);
  EXPECT_LE(Long, 6 * Short) << "size 1: " << Short;
}

}  // namespace
}  // namespace decor::test
