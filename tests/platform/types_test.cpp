/*
 * Checks the rectangle helpers that work in place: InflateRect pushes the edges outwards, or
 * inwards for negative amounts, and OffsetRect shifts a rectangle while its size stays the same.
 */
#include <DecorLabel/platform/core/Types.h>

#include <gtest/gtest.h>

namespace decor::platform {
namespace {

TEST(Types, InflateRectMovesOppositeEdgesApart) {
  TRect R = Rect(10, 20, 30, 50);
  InflateRect(R, 2, 3);
  EXPECT_EQ(R, Rect(8, 17, 32, 53));
  InflateRect(R, -4, -1);
  EXPECT_EQ(R, Rect(12, 18, 28, 52));
}

TEST(Types, OffsetRectMovesWithoutResizing) {
  TRect R = Bounds(10, 20, 5, 7);
  OffsetRect(R, -3, 4);
  EXPECT_EQ(R, Rect(7, 24, 12, 31));
  EXPECT_EQ(R.Width(), 5);
  EXPECT_EQ(R.Height(), 7);
}

}  // namespace
}  // namespace decor::platform
