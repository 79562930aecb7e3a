// The maps as shapes: the square about the attractor, its images, what a
// press takes hold of, what dragging a handle does to the six numbers, the
// numbers as the table shows them, and the shapes drawn over a picture.
#include <gtest/gtest.h>

#include <cmath>

#include "Graph2d/core/DrawingPlane.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/MapShapes.h"

namespace chaosdice {
namespace {

constexpr g2d::Rgb Red{200, 0, 0}, Blue{0, 0, 200};

// A square away from the origin, so that dragging must fix the translation.
constexpr MapSquare Square{-1.0, 2.0, 2.0};

IfsMap Sheared() { return {0.5, 0.2, -0.1, 0.4, 0.3, -0.7, 1.0, Red}; }

void ExpectNear(MapPoint actual, MapPoint expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

MapPoint Plus(MapPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// Each handle moves what it names by the drag and keeps what it keeps.
TEST(MapShapes, DraggingAHandleMovesItsCornersAndKeepsTheOthers) {
  const double dx = 0.25, dy = -0.15;
  const Parallelogram before = ImageOfSquare(Sheared(), Square);
  struct Case {
    MapHandle handle;
    std::array<bool, 4> moved;  // corners 0..3 moved by (dx, dy)
  };
  for (const Case& c : {Case{MapHandle::Inside, {true, true, true, true}},
                        Case{MapHandle::Corner0, {true, false, true, false}},
                        Case{MapHandle::Corner1, {false, true, true, false}},
                        Case{MapHandle::Corner3, {false, false, true, true}}}) {
    SCOPED_TRACE(static_cast<int>(c.handle));
    const Parallelogram after = ImageOfSquare(Dragged(Sheared(), Square, c.handle, dx, dy), Square);
    for (int k = 0; k < 4; ++k) {
      // The far corner of a one-corner drag moves with it (a parallelogram).
      if (c.handle != MapHandle::Inside && k == 2) continue;
      ExpectNear(after[k], c.moved[k] ? Plus(before[k], dx, dy) : before[k]);
    }
    // Still a parallelogram: corner 2 = 1 + 3 - 0.
    ExpectNear(after[2], {after[1].x + after[3].x - after[0].x, after[1].y + after[3].y - after[0].y});
  }
}

// The numbers themselves for one drag of each kind (square at (-1, 2),
// side 2): a drag of corner 1 by (0.2, 0.4) adds (0.1, 0.2) to the first
// column and takes x0 times that off the translation.
TEST(MapShapes, DraggingChangesTheExpectedNumbers) {
  const IfsMap m = Sheared();
  const IfsMap c1 = Dragged(m, Square, MapHandle::Corner1, 0.2, 0.4);
  EXPECT_NEAR(c1.a, 0.6, 1e-15);
  EXPECT_NEAR(c1.c, 0.1, 1e-15);
  EXPECT_NEAR(c1.b, m.b, 1e-15);
  EXPECT_NEAR(c1.d, m.d, 1e-15);
  EXPECT_NEAR(c1.e, 0.4, 1e-15);
  EXPECT_NEAR(c1.f, -0.5, 1e-15);
  const IfsMap c3 = Dragged(m, Square, MapHandle::Corner3, 0.2, 0.4);
  EXPECT_NEAR(c3.b, 0.3, 1e-15);
  EXPECT_NEAR(c3.d, 0.6, 1e-15);
  EXPECT_NEAR(c3.e, 0.1, 1e-15);   // 0.3 - 2 * 0.1
  EXPECT_NEAR(c3.f, -1.1, 1e-15);  // -0.7 - 2 * 0.2
  const IfsMap inside = Dragged(m, Square, MapHandle::Inside, 0.2, 0.4);
  EXPECT_NEAR(inside.e, 0.5, 1e-15);
  EXPECT_NEAR(inside.f, -0.3, 1e-15);
  EXPECT_EQ(inside.p, m.p);
  EXPECT_EQ(inside.colour, m.colour);
  EXPECT_EQ(Dragged(m, Square, MapHandle::None, 0.2, 0.4), m);
}

// The far corner turns and scales the whole shape about corner 0: a quarter
// turn of the diagonal turns both sides a quarter.
TEST(MapShapes, TheFarCornerTurnsAndScalesAboutTheFirst) {
  const IfsMap half{0.5, 0, 0, 0.5, 0, 0, 1, Blue};
  const MapSquare unit{0, 0, 1};
  // Diagonal (0.5, 0.5) to (-0.5, 0.5): a quarter turn.
  const IfsMap turned = Dragged(half, unit, MapHandle::Corner2, -1.0, 0.0);
  EXPECT_NEAR(turned.a, 0, 1e-15);
  EXPECT_NEAR(turned.b, -0.5, 1e-15);
  EXPECT_NEAR(turned.c, 0.5, 1e-15);
  EXPECT_NEAR(turned.d, 0, 1e-15);
  // Diagonal doubled: the map twice as large.
  const IfsMap doubled = Dragged(half, unit, MapHandle::Corner2, 0.5, 0.5);
  EXPECT_NEAR(doubled.a, 1.0, 1e-15);
  EXPECT_NEAR(doubled.d, 1.0, 1e-15);
  // A map that takes the square to a point cannot be turned: it stays.
  const IfsMap point{0, 0, 0, 0, 0.5, 0.5, 1, Blue};
  EXPECT_EQ(Dragged(point, unit, MapHandle::Corner2, 0.3, 0.1), point);
}

TEST(MapShapes, APressTakesCornersFirstAndTheTopMapFirst) {
  Ifs ifs;
  // Two overlapping halves of the unit square; map 1 drawn on top.
  ifs.maps = {{0.5, 0, 0, 1, 0, 0, 0.5, Red}, {0.5, 0, 0, 1, 0.25, 0, 0.5, Blue}};
  const MapSquare unit{0, 0, 1};
  struct Case {
    double x, y;
    int map;
    MapHandle handle;
  };
  for (const Case& c : {Case{0.01, 0.01, 0, MapHandle::Corner0}, Case{0.5, 0.99, 0, MapHandle::Corner2},
                        Case{0.26, 0.5, 1, MapHandle::Inside},
                        Case{0.3, 0.5, 1, MapHandle::Inside}, Case{0.1, 0.5, 0, MapHandle::Inside},
                        Case{0.9, 0.5, -1, MapHandle::None}}) {
    SCOPED_TRACE(c.x);
    const MapHold hold = HoldAt(ifs, unit, c.x, c.y, 0.05);
    EXPECT_EQ(hold.map, c.map);
    EXPECT_EQ(hold.handle, c.handle);
  }
  // Map 0's corner 1 at (0.5, 0) lies inside map 1: the corner wins.
  const MapHold corner = HoldAt(ifs, unit, 0.49, 0.02, 0.05);
  EXPECT_EQ(corner.map, 0);
  EXPECT_EQ(corner.handle, MapHandle::Corner1);
  // A map squashed to a segment has corners but no inside.
  EXPECT_EQ(HandleAt(ImageOfSquare({1, 0, 0, 0, 0, 0, 1, Red}, unit), 0.5, 0.0, 0.01), MapHandle::None);
}

TEST(MapShapes, TheTableShowsShortRoundedNumbers) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{0.5, 4, "0.5"}, Case{-0.041666, 4, "-0.0417"}, Case{2.0, 4, "2"},
                        Case{-0.00001, 4, "0"}, Case{1234.5678, 1, "1234.6"}, Case{0.1 + 0.2, 4, "0.3"}}) {
    EXPECT_EQ(TableNumber(c.value, c.decimals), c.text) << c.value;
  }
  // e and f to four digits of the square's size.
  EXPECT_EQ(ShiftDecimals({0, 0, 1.0}), 3);
  EXPECT_EQ(ShiftDecimals({0, 0, 250.0}), 1);
  EXPECT_EQ(ShiftDecimals({0, 0, 0.002}), 6);
  const IfsMap r = RoundedForTable({0.123456, 0.5, -0.33333, 1, 12.34567, -0.000012, 0.7, Red}, {0, 0, 20.0});
  EXPECT_DOUBLE_EQ(r.a, 0.1235);
  EXPECT_DOUBLE_EQ(r.c, -0.3333);
  EXPECT_DOUBLE_EQ(r.e, 12.35);
  EXPECT_EQ(r.f, 0.0);
  EXPECT_FALSE(std::signbit(r.f));
}

TEST(MapShapes, TheSquareHoldsTheAttractorAndItsImagesCoverIt) {
  const GalleryEntry* triangle = FindGalleryEntry("sierpinski-triangle");
  ASSERT_NE(triangle, nullptr);
  const std::optional<MapSquare> square = AttractorSquare(triangle->ifs);
  ASSERT_TRUE(square);
  // The triangle's bounds have the width 1 of its base as their longer side.
  EXPECT_NEAR(square->side, 1.0, 1e-3);
  // The images lie in the square, up to what a run of points misses of
  // the attractor's extremes.
  const double slack = 1e-3 * square->side;
  for (const IfsMap& m : triangle->ifs.maps) {
    for (const MapPoint& p : ImageOfSquare(m, *square)) {
      EXPECT_GE(p.x, square->x0 - slack);
      EXPECT_LE(p.x, square->x0 + square->side + slack);
      EXPECT_GE(p.y, square->y0 - slack);
      EXPECT_LE(p.y, square->y0 + square->side + slack);
    }
  }
  // Two maps that stretch, about different points: the run escapes.
  Ifs runaway;
  runaway.maps = {{2, 0, 0, 2, 0, 0, 0.5, Red}, {2, 0, 0, 2, 1, 1, 0.5, Blue}};
  EXPECT_FALSE(AttractorSquare(runaway));
}

// Drawn over a white picture: the sides in the map's colour, the first
// corner's dot, the rest untouched; the canvas's pen as it was.
TEST(MapShapes, TheShapesAreDrawnInTheirMapsColours) {
  g2d::DrawingPlane plane(101, 101);
  ASSERT_TRUE(plane.SetWindow(0, 1, 0, 1));
  plane.FillBackground(255, 255, 255);
  Ifs ifs;
  ifs.maps = {{0.5, 0, 0, 0.5, 0, 0, 0.5, Red}, {0.5, 0, 0, 0.5, 0.5, 0.5, 0.5, Blue}};
  const g2d::Pen pen = plane.ImageCanvas().pen;
  DrawMapShapes(plane, ifs, {0, 0, 1});
  EXPECT_EQ(plane.ImageCanvas().pen.colour, pen.colour);
  EXPECT_EQ(plane.ImageCanvas().pen.width, pen.width);
  const g2d::Surface& image = plane.Image();
  const auto at = [&](double x, double y) {
    const g2d::PixelPoint p = plane.ScreenPoint({x, y, 1});
    return image.Pixel(p.x, p.y);
  };
  EXPECT_EQ(at(0.25, 0.5), Red);    // the top side of map 0's square
  EXPECT_EQ(at(0.5, 0.75), Blue);   // the left side of map 1's square
  EXPECT_EQ(at(0.51, 0.51), Blue);  // map 1's first corner, the dot
  EXPECT_EQ(at(0.25, 0.75), (g2d::Rgb{255, 255, 255}));
  EXPECT_EQ(at(0.75, 0.25), (g2d::Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace chaosdice
