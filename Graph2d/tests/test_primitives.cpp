// Canvas primitives in world coordinates and the raw canvas shapes.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DrawingPlane.h"

using g2d::DrawingPlane;
using g2d::HPoint;
using g2d::Rgb;
using g2d::Surface;

namespace {

const Rgb Red{255, 0, 0};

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
