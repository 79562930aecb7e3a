// Canvas primitives in world coordinates and the raw canvas shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"

using g2d::DrawingPlane;
using g2d::HPoint;
using g2d::Rgb;
using g2d::Surface;

namespace {

const Rgb Red{255, 0, 0};
__extension__ typedef __int128 Int128;

// Every pixel that is not white, as (x, y).
std::set<std::pair<int, int>> Painted(const Surface& s) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != g2d::White) out.insert({x, y});
  return out;
}

// A plane whose world coordinates are pixel coordinates (x right, y down).
void PixelWindow(DrawingPlane& d) { ASSERT_TRUE(d.SetWindow(0, d.ImageWidth(), d.ImageHeight(), 0)); }

}  // namespace

TEST(Canvas, LineExcludesItsEndPixel) {
  struct Row {
    const char* name;
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> pixels;
  } rows[] = {
      {"horizontal", 1, 2, 4, 2, {{1, 2}, {2, 2}, {3, 2}}},
      {"vertical up", 2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {"single point", 2, 2, 2, 2, {}},
      {"one step", 2, 2, 3, 2, {{2, 2}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Surface s(5, 5);
    g2d::Canvas c(s);
    c.pen.colour = Red;
    c.Line(r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(Painted(s), r.pixels);
  }
}

TEST(Canvas, LineToAFarPointIsClippedNotWalked) {
  Surface s(10, 10);
  g2d::Canvas c(s);
  c.pen.colour = Red;
  c.Line(0, 5, 2000000000, 5);  // would be two billion steps unclipped
  for (int x = 0; x < 10; ++x) EXPECT_EQ(s.Pixel(x, 5), Red) << x;
  c.Line(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(s.Pixel(7, 7), Red);
}

// A line with an end far outside the image lights exactly the pixels that the
// whole, unclipped line lights inside it.  The reference draws the same line
// on a grid large enough to hold both ends, where nothing is clipped.
TEST(Canvas, FarEndLinesLightTheUnclippedPixels) {
  constexpr int W = 64, H = 48, Offset = 1600;  // the image sits at (Offset, Offset) of the grid
  Surface grid(2 * Offset, 2 * Offset);
  g2d::Canvas onGrid(grid);
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> near(-20, 80), far(-1500, 1500), width(1, 4);
  int lines = 0, differing = 0;
  for (int n = 0; n < 3000; ++n) {
    // Ends: one near the image and one far, or both far (crossing or not).
    int x1 = near(random), y1 = near(random);
    if (n % 3 == 2) {
      x1 = far(random);
      y1 = far(random);
    }
    const int x2 = far(random), y2 = far(random);
    const int w = n % 2 == 0 ? 1 : width(random);
    Surface image(W, H);
    g2d::Canvas c(image);
    c.pen = {Red, w};
    c.Line(x1, y1, x2, y2);
    onGrid.pen = {Red, w};
    onGrid.Line(x1 + Offset, y1 + Offset, x2 + Offset, y2 + Offset);
    bool same = true;
    for (int y = 0; y < H && same; ++y)
      for (int x = 0; x < W && same; ++x) same = image.Pixel(x, y) == grid.Pixel(x + Offset, y + Offset);
    if (!same && differing++ < 5)
      ADD_FAILURE() << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << "), width " << w;
    onGrid.pen = {g2d::White, w};  // the same walk in white restores the grid
    onGrid.Line(x1 + Offset, y1 + Offset, x2 + Offset, y2 + Offset);
    ++lines;
  }
  EXPECT_EQ(differing, 0) << "of " << lines << " lines";
}

// Ends up to two billion pixels away: the pixels in the image are those of
// the ideal segment rounded to the nearest pixel along the minor axis, a half
// towards the first end (one pixel per column of a shallow line, per row of a
// steep one), the second end excluded.
TEST(Canvas, LinesToPointsBillionsAwayKeepTheirSlope) {
  constexpr int W = 40, H = 30;
  const auto nearestHalfDown = [](Int128 p, long long q) {
    const long long whole = static_cast<long long>(p / q), rest = static_cast<long long>(p % q);
    return whole + (2 * static_cast<Int128>(rest) > q ? 1 : 0);
  };
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> inside(-5, 45), huge(-2000000000, 2000000000);
  for (int n = 0; n < 400; ++n) {
    const int x1 = inside(random), y1 = inside(random);
    int x2 = huge(random), y2 = huge(random);
    if (n % 4 == 1) y2 = y1 + (x2 - x1) / 1000;  // nearly horizontal, long in x
    if (n % 4 == 2) x2 = x1 - static_cast<int>(y2 / 2 - y1 / 2);  // slope about -2
    SCOPED_TRACE(testing::Message() << "(" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")");
    Surface s(W, H);
    g2d::Canvas c(s);
    c.pen.colour = Red;
    c.Line(x1, y1, x2, y2);
    const long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    std::set<std::pair<int, int>> expected;
    if (dx >= dy) {
      for (int x = 0; x < W; ++x) {
        const long long i = (static_cast<long long>(x) - x1) * sx;
        if (i < 0 || i >= dx) continue;
        const long long y = y1 + sy * nearestHalfDown(static_cast<Int128>(i) * dy, dx);
        if (y >= 0 && y < H) expected.insert({x, static_cast<int>(y)});
      }
    } else {
      for (int y = 0; y < H; ++y) {
        const long long i = (static_cast<long long>(y) - y1) * sy;
        if (i < 0 || i >= dy) continue;
        const long long x = x1 + sx * nearestHalfDown(static_cast<Int128>(i) * dx, dy);
        if (x >= 0 && x < W) expected.insert({static_cast<int>(x), y});
      }
    }
    ASSERT_EQ(Painted(s), expected);
  }
}

TEST(Canvas, WidePenIsARoundCappedStroke) {
  Surface s(20, 20);
  g2d::Canvas c(s);
  c.pen.colour = Red;
  c.pen.width = 3;
  c.Line(5, 10, 14, 10);
  // Three rows thick, and the end is included (round cap), unlike width 1.
  for (int y : {9, 10, 11}) {
    EXPECT_EQ(s.Pixel(5, y), Red);
    EXPECT_EQ(s.Pixel(14, y), Red);
  }
  EXPECT_EQ(s.Pixel(10, 8), g2d::White);
  EXPECT_EQ(s.Pixel(10, 12), g2d::White);
  EXPECT_EQ(s.Pixel(16, 10), g2d::White);
}

TEST(Canvas, RectangleAndEllipseExcludeRightAndBottomEdges) {
  Surface s(12, 12);
  g2d::Canvas c(s);
  c.pen.colour = Red;
  c.brush = Rgb{0, 0, 255};
  c.Rectangle(8, 8, 2, 2);  // corners in any order
  EXPECT_EQ(s.Pixel(2, 2), Red);
  EXPECT_EQ(s.Pixel(7, 7), Red);
  EXPECT_EQ(s.Pixel(5, 5), (Rgb{0, 0, 255}));
  EXPECT_EQ(s.Pixel(8, 5), g2d::White);
  EXPECT_EQ(s.Pixel(5, 8), g2d::White);

  Surface e(12, 12);
  g2d::Canvas ce(e);
  ce.pen.colour = Red;
  ce.brush = Red;
  ce.Ellipse(2, 2, 8, 8);
  const auto painted = Painted(e);
  for (const auto& [x, y] : painted) {
    EXPECT_GE(x, 2);
    EXPECT_GE(y, 2);
    EXPECT_LT(x, 8);
    EXPECT_LT(y, 8);
  }
  EXPECT_TRUE(painted.count({5, 5}));
  EXPECT_TRUE(painted.count({2, 5}));
  EXPECT_TRUE(painted.count({7, 5}));
  EXPECT_FALSE(painted.count({2, 2}));  // a corner of the box is outside the ellipse
}

TEST(Primitives, DrawCrossBoundsAndBars) {
  struct Row {
    const char* name;
    int x, y;
    bool drawn;
  } rows[] = {{"left limit", 10, 300, true},   {"right limit", 689, 300, true},
              {"top limit", 300, 10, true},    {"bottom limit", 300, 689, true},
              {"too far left", 9, 300, false}, {"too far right", 690, 300, false},
              {"too high", 300, 9, false},     {"too low", 300, 690, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DrawingPlane d(700, 700);
    PixelWindow(d);
    d.DrawCross({double(r.x), double(r.y), 1}, 10, 255, 0, 0);
    const auto painted = Painted(d.Image());
    if (!r.drawn) {
      EXPECT_TRUE(painted.empty());
      continue;
    }
    std::set<std::pair<int, int>> expected;
    for (int i = -10; i <= 9; ++i) {
      expected.insert({r.x + i, r.y});
      expected.insert({r.x, r.y + i});
    }
    EXPECT_EQ(painted, expected);
  }
}

TEST(Primitives, PutFatPixelAtTheLastColumnPaintsThatColumnOnly) {
  DrawingPlane d(700, 700);
  PixelWindow(d);
  d.PutFatPixel({699, 5, 1}, 255, 0, 0);
  EXPECT_EQ(Painted(d.Image()), (std::set<std::pair<int, int>>{{699, 5}, {699, 6}}));
  DrawingPlane e(700, 700);
  PixelWindow(e);
  e.PutFatPixel({3, 4, 1}, 255, 0, 0);
  EXPECT_EQ(Painted(e.Image()), (std::set<std::pair<int, int>>{{3, 4}, {4, 4}, {3, 5}, {4, 5}}));
}

TEST(Primitives, PutPixelClipsAndFillBackgroundRestoresTheSurface) {
  DrawingPlane d(50, 40);
  PixelWindow(d);
  d.PutPixel({-1, 3, 1}, 255, 0, 0);
  d.PutPixel({50, 3, 1}, 255, 0, 0);
  d.PutPixel({1e12, 1e12, 1}, 255, 0, 0);
  EXPECT_TRUE(Painted(d.Image()).empty());
  d.Image().Reset(7, 3);  // a surface of another size, as after loading a picture
  d.FillBackground(10, 20, 30);
  ASSERT_EQ(d.Image().Width(), 50);
  ASSERT_EQ(d.Image().Height(), 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(d.Image().Pixel(x, y), (Rgb{10, 20, 30}));
  EXPECT_EQ(d.ImageCanvas().pen.colour, (Rgb{10, 20, 30}));
  EXPECT_EQ(d.ImageCanvas().brush, (Rgb{10, 20, 30}));
}

TEST(Primitives, FillDiscIsCentredAndLeavesPenAndBrush) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
  d.FillDisc({6, 0, 1}, 0.05, 255, 0, 0);  // box (645, 645) .. (655, 655)
  const auto painted = Painted(d.Image());
  EXPECT_TRUE(painted.count({650, 650}));
  EXPECT_TRUE(painted.count({645, 650}));
  EXPECT_TRUE(painted.count({654, 650}));
  EXPECT_FALSE(painted.count({655, 650}));
  EXPECT_FALSE(painted.count({650, 655}));
  EXPECT_EQ(d.ImageCanvas().brush, Red);
}

TEST(Primitives, DrawLineKeepsThePenWidth) {
  DrawingPlane d(20, 20);
  PixelWindow(d);
  d.ImageCanvas().pen.width = 3;
  d.DrawLine({5, 10, 1}, {15, 10, 1}, 0, 0, 255);
  EXPECT_EQ(d.Image().Pixel(10, 9), (Rgb{0, 0, 255}));
  EXPECT_EQ(d.ImageCanvas().pen.width, 3);
}
