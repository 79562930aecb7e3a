// Axes: tick layout and the pixels of the chaos game board's axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DrawingPlane.h"

using g2d::DrawingPlane;
using g2d::Rgb;

namespace {

// Tick indices that an axis from lo to hi draws (same stop rule as the axes).
std::vector<int> Ticks(double lo, double hi) {
  const DrawingPlane::TickLayout t = DrawingPlane::LayOutTicks(lo, hi);
  std::vector<int> out;
  for (long long k = t.firstIndex;; ++k) {
    out.push_back(static_cast<int>(k));
    if (static_cast<long double>(k + 1) * t.step > static_cast<long double>(hi)) break;
  }
  return out;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int k = from; k <= to; ++k) v.push_back(k);
  return v;
}

}  // namespace

TEST(Axes, TickLayout) {
  struct Row {
    const char* name;
    double lo, hi;
    int exponent;
    std::vector<int> ticks;
  } rows[] = {
      {"board", 0, 6.4, 0, Range(1, 6)},
      {"zero to three", 0, 3, 0, Range(1, 3)},
      {"zero to 2.95", 0, 2.95, -1, Range(1, 29)},
      {"0.05 to 0.55", 0.05, 0.55, -1, Range(1, 5)},
      {"zero to two: 20 * 0.1 lies above 2", 0, 2, -1, Range(1, 19)},
      {"2.5 to 9: first tick left of the segment", 2.5, 9, 0, Range(2, 9)},
      {"-0.5 to 6: the origin gets a tick", -0.5, 6, 0, Range(-1, 6)},
      {"-250 to 250", -250, 250, 2, Range(-2, 2)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const DrawingPlane::TickLayout t = DrawingPlane::LayOutTicks(r.lo, r.hi);
    EXPECT_EQ(t.exponent, r.exponent);
    EXPECT_EQ(t.step, std::pow(10.0, r.exponent));
    EXPECT_EQ(Ticks(r.lo, r.hi), r.ticks);
  }
}

TEST(Axes, HugeRangesKeepTheLargestStep) {
  const DrawingPlane::TickLayout t = DrawingPlane::LayOutTicks(0, 1e32);
  EXPECT_EQ(t.exponent, 30);
  EXPECT_EQ(t.firstIndex, 1);
  // A start far out costs no search and stays in the 32-bit index range.
  const DrawingPlane::TickLayout far = DrawingPlane::LayOutTicks(1e40, 1e41);
  EXPECT_EQ(far.exponent, 30);
  EXPECT_EQ(far.firstIndex, INT32_MAX - 1);
}

class BoardAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
    d.DrawXAxis(0, 6.4, 0, 0, 0, 0);
    d.DrawYAxis(0, 6.4, 0, 0, 0, 0);
  }
  bool Black(int x, int y) const { return d.Image().Pixel(x, y) == g2d::Black; }
  DrawingPlane d{700, 700};
};

TEST_F(BoardAxes, SegmentsAndTicks) {
  for (int x = 50; x < 690; ++x) ASSERT_TRUE(Black(x, 650)) << x;
  for (int y = 15; y <= 650; ++y) ASSERT_TRUE(Black(50, y)) << y;  // arrow tip at row 15
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const int column = 50 + 100 * k, row = 650 - 100 * k;
    for (int y = 647; y <= 652; ++y) EXPECT_TRUE(Black(column, y));
    EXPECT_FALSE(Black(column, 646));
    EXPECT_FALSE(Black(column, 653));
    for (int x = 47; x <= 52; ++x) EXPECT_TRUE(Black(x, row));
    EXPECT_FALSE(Black(46, row));
    EXPECT_FALSE(Black(53, row));
  }
}

TEST_F(BoardAxes, ArrowHeadsAndCanvasState) {
  // x arrow: tip at (690, 650), wings towards (675, 647) and (675, 653), pen width 3.
  EXPECT_TRUE(Black(690, 650));
  EXPECT_TRUE(Black(676, 647));
  EXPECT_TRUE(Black(676, 653));
  EXPECT_FALSE(Black(694, 650));
  // y arrow: tip at (50, 15), wings towards (47, 30) and (53, 30).
  EXPECT_TRUE(Black(50, 14));
  EXPECT_TRUE(Black(47, 29));
  EXPECT_TRUE(Black(53, 29));
  const g2d::Canvas& c = d.ImageCanvas();
  EXPECT_EQ(c.pen.width, 1);
  EXPECT_EQ(c.pen.colour, g2d::Black);
  EXPECT_EQ(c.font.colour, g2d::Black);
  EXPECT_EQ(c.brush, g2d::White);
}

TEST(Axes, EmptyOrReversedRangeDrawsOnlyTheSegment) {
  struct Row {
    const char* name;
    double lo, hi;
  } rows[] = {{"empty", 3, 3}, {"reversed", 5, 1}, {"NaN", std::nan(""), 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DrawingPlane d(700, 700);
    ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
    d.DrawXAxis(r.lo, r.hi, 0, 0, 0, 0);  // returns: no endless search
    int black = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) black += d.Image().Pixel(x, y) == g2d::Black;
    EXPECT_LE(black, 401) << "only the segment";
  }
}
