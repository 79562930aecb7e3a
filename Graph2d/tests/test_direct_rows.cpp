// DrawPixelLine and FillTriangle: exact pixels on small fixtures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"

using g2d::DrawingPlane;
using g2d::PixelPoint;
using g2d::Rgb;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Collects every non-white pixel as an (x, y) pair, so a test compares the whole surface against
// the exact set it expects, not just a few spots.
PixelSet Painted(const g2d::Surface& s) {
  PixelSet out;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != g2d::White) out.insert({x, y});
  return out;
}

// The surface as text, one line per row: '.' white, '#' the colour, '?' other.
std::string Picture(const g2d::Surface& s, Rgb colour) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const Rgb p = s.Pixel(x, y);
      // A pixel of any colour other than white or the expected one shows as '?', so a wrong colour
      // fails the comparison as plainly as a wrong position.
      out += p == g2d::White ? '.' : p == colour ? '#' : '?';
    }
    out += '\n';
  }
  return out;
}

}  // namespace

// Each row draws on a fresh 10 x 10 plane. Both endpoints are painted: 1..3 on one row gives three
// pixels. The reversed row expects the same set as its forward twin, so the result does not depend
// on direction. An endpoint off the surface (x 10 or x -1) paints nothing at all, not a clipped
// part.
TEST(DrawPixelLine, Pixels) {
  struct Row {
    const char* name;
    PixelPoint a, b;
    PixelSet pixels;
  } rows[] = {
      {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"shallow reversed", {4, 2}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"vertical", {5, 9}, {5, 2}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
      {"one pixel", {3, 3}, {3, 3}, {{3, 3}}},
      {"horizontal", {1, 4}, {3, 4}, {{1, 4}, {2, 4}, {3, 4}}},
      {"diagonal up", {0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      {"steep", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      {"end outside", {3, 3}, {10, 3}, {}},
      {"start outside", {-1, 3}, {3, 3}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DrawingPlane d(10, 10);
    d.DrawPixelLine(r.a, r.b, 255, 0, 0);
    EXPECT_EQ(Painted(d.Image()), r.pixels);
  }
}

// Column 700 is the first one past the last column 699. A line ending there paints nothing, not
// even its columns 3..699 inside the image.
TEST(DrawPixelLine, NothingAtTheFirstColumnPastTheImage) {
  DrawingPlane d(700, 10);
  d.DrawPixelLine({3, 3}, {700, 3}, 255, 0, 0);
  EXPECT_TRUE(Painted(d.Image()).empty());
}

TEST(FillTriangle, FillsEdgesIncluded) {
  DrawingPlane d(7, 6);
  ASSERT_TRUE(d.SetWindow(0, 7, 6, 0));  // world = pixels
  // The corners (0,0), (6,0) and (3,3) span columns 0..6 on row 0. Each later row loses one column
  // on each side, down to the single pixel (3,3). Pixels lying on the edges are filled too.
  d.FillTriangle({0, 0, 1}, {6, 0, 1}, {3, 3, 1}, 0, 200, 0);
  EXPECT_EQ(Picture(d.Image(), Rgb{0, 200, 0}),
            "#######\n"
            ".#####.\n"
            "..###..\n"
            "...#...\n"
            ".......\n"
            ".......\n");
}

// Each row pushes one corner just outside the 7 x 6 bitmap (x -1, x 7 or y 6). The whole triangle
// is then dropped, and even its edges inside the image stay white.
TEST(FillTriangle, OutsideTheBitmapDrawsNothingNotEvenEdges) {
  struct Row {
    const char* name;
    g2d::HPoint p1, p2, p3;
  } rows[] = {
      {"left", {-1, 0, 1}, {4, 0, 1}, {2, 3, 1}},
      {"right", {0, 0, 1}, {7, 0, 1}, {2, 3, 1}},
      {"below", {0, 0, 1}, {4, 0, 1}, {2, 6, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DrawingPlane d(7, 6);
    ASSERT_TRUE(d.SetWindow(0, 7, 6, 0));
    d.FillTriangle(r.p1, r.p2, r.p3, 0, 200, 0);
    EXPECT_TRUE(Painted(d.Image()).empty());
  }
}

TEST(FillTriangle, AnEdgeColouredPixelInTheBoxExtendsTheFill) {
  DrawingPlane d(8, 4);
  ASSERT_TRUE(d.SetWindow(0, 8, 4, 0));
  // The triangle's row 0 spans only columns 0..2, so neither (6, 0) nor (7, 0) is inside it. The
  // test expects both to turn blue once a near-white pixel sits at column 7 of the bounding box.
  d.Image().SetPixel(7, 0, Rgb{254, 254, 254});
  d.FillTriangle({0, 0, 1}, {2, 0, 1}, {7, 3, 1}, 0, 0, 255);  // box reaches column 7
  EXPECT_EQ(d.Image().Pixel(6, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(d.Image().Pixel(7, 0), (Rgb{0, 0, 255}));
}

TEST(FillTriangle, ThreeCornersOnOnePixel) {
  DrawingPlane d(5, 5);
  ASSERT_TRUE(d.SetWindow(0, 5, 5, 0));
  // All three corners fall within pixel (2, 2), so the fill is that one pixel in the given colour
  // rather than nothing.
  d.FillTriangle({2, 2, 1}, {2.2, 2.1, 1}, {1.9, 2.4, 1}, 9, 8, 7);
  EXPECT_EQ(Painted(d.Image()), (PixelSet{{2, 2}}));
  EXPECT_EQ(d.Image().Pixel(2, 2), (Rgb{9, 8, 7}));
}

TEST(FillTriangle, NeverWritesPastASmallerBitmap) {
  // The control is 700 x 700 but a smaller picture sits in the bitmap.
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(0, 700, 700, 0));
  // Reset shrinks the bitmap to 100 x 50 while the world window still spans 700 x 700. The next
  // triangle and line reach past the bitmap, so both are dropped.
  d.Image().Reset(100, 50);
  d.FillTriangle({10, 10, 1}, {200, 10, 1}, {100, 300, 1}, 0, 0, 0);
  d.DrawPixelLine({0, 0}, {600, 600}, 0, 0, 0);
  EXPECT_TRUE(Painted(d.Image()).empty());
  // This triangle lies wholly inside 100 x 50 and is drawn. The earlier emptiness therefore comes
  // from the bounds check, not from a surface that cannot be painted.
  d.FillTriangle({10, 10, 1}, {90, 10, 1}, {50, 40, 1}, 0, 0, 0);
  EXPECT_FALSE(Painted(d.Image()).empty());
}
