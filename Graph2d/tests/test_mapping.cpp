// World window mapping: rounding, mirroring, empty intervals, saturation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Graph2d/core/DrawingPlane.h"

using g2d::DrawingPlane;

// A 7-unit window over 700 pixels gives 100 pixels per unit. ScreenX(0) = (0 + 0.5) * 100 = 50,
// and y is flipped to 700 - 50 = 650. Both window edges land on 0 and 700, one past the last pixel
// index.
TEST(Mapping, ChaosBoardWindow) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
  struct Row {
    const char* name;
    double value;
    int x, y;
  } rows[] = {
      {"origin", 0, 50, 650},
      {"six", 6, 650, 50},
      {"right edge", 6.5, 700, 0},
      {"left edge", -0.5, 0, 700},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(d.ScreenX(r.value), r.x);
    EXPECT_EQ(d.ScreenY(r.value), r.y);
  }
}

TEST(Mapping, HalvesGoToTheEvenNeighbour) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(0, 700, 0, 700));
  // The identity mapping leaves rounding as the only thing the rows test.
  ASSERT_EQ(d.ScaleX, 1.0);
  ASSERT_EQ(d.OffsetX, 0.0);
  struct Row {
    double x;
    int expected;
  } rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {3.4999, 3}, {3.5001, 4}};
  // Exact halves round to the even neighbour in both signs, so 2.5 gives 2 and -1.5 gives -2.
  // Values just off a half round normally.
  for (const Row& r : rows) EXPECT_EQ(d.ScreenX(r.x), r.expected) << "x = " << r.x;
}

// Swapping the y bounds is accepted and flips the picture. y = 1 maps to 700 - 100 = 600 in the
// first case and to 100 in the second.
TEST(Mapping, ReversedBoundsMirrorThePicture) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(0, 7, 0, 7));
  EXPECT_EQ(d.ScreenY(1), 600);
  ASSERT_TRUE(d.SetWindow(0, 7, 7, 0));
  EXPECT_EQ(d.ScreenY(1), 100);
}

TEST(Mapping, EmptyOrNonFiniteIntervalKeepsTheMapping) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
  // These values are kept so each refused call can be checked against them.
  const double sx = d.ScaleX, ox = d.OffsetX, sy = d.ScaleY, oy = d.OffsetY;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    double x1, x2, y1, y2;
  } rows[] = {{"empty x", 1, 1, 0, 5},    {"empty y", 0, 5, 2, 2},   {"NaN", nan, 1, 0, 1},
              {"infinite", 0, inf, 0, 1}, {"huge span", -1e308, 1e308, 0, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(d.SetWindow(r.x1, r.x2, r.y1, r.y2));
    EXPECT_EQ(d.ScaleX, sx);
    EXPECT_EQ(d.OffsetX, ox);
    EXPECT_EQ(d.ScaleY, sy);
    EXPECT_EQ(d.OffsetY, oy);
  }
}

// A width of 1e-300 gives about 7e302 pixels per unit. Results beyond int32 clamp to its limits,
// and NaN maps to OffImage. Because the y axis is flipped, infinite y clamps to the minimum.
TEST(Mapping, ResultsSaturateAndNaNFallsFarOutside) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(0, 1e-300, 0, 1));
  EXPECT_EQ(d.ScreenX(1.0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(d.ScreenX(-1.0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(d.ScreenX(std::numeric_limits<double>::quiet_NaN()), g2d::OffImage);
  EXPECT_EQ(d.ScreenY(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::min());
}

// With no window set, any point, such as (123.4, -5), maps to pixel (0, 0).
TEST(Mapping, BeforeSetWindowEverythingMapsToTheCorner) {
  DrawingPlane d(700, 700);
  EXPECT_EQ(d.ScreenPoint({123.4, -5, 1}), (g2d::PixelPoint{0, 0}));
}
