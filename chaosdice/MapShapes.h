// The maps of an IFS seen as shapes.  Every map takes a square that holds
// the attractor to a parallelogram inside it; the union of those
// parallelograms covers the attractor (the collage theorem).  A corner of
// a parallelogram dragged, or its inside, changes the map's six numbers:
//
//   inside      moves the parallelogram: e, f
//   corner 1    the image of the square's lower right corner, its
//               neighbours 0 and 3 staying: a, c (with e, f)
//   corner 3    the image of the upper left corner, 0 and 1 staying: b, d
//   corner 2    the far corner: turns and scales the whole parallelogram
//               about corner 0, keeping its shape
//   corner 0    the first corner (marked with an arrow along the first
//               side, 0 to 1): moves alone, 1 and 3 staying
//
// The numbers a drag makes are rounded to a few decimals, so that the
// table shows short numbers and the picture is drawn from exactly those.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct MapPoint {
  double x = 0, y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// [x0, x0 + side] x [y0, y0 + side]
struct MapSquare {
  double x0 = 0, y0 = 0, side = 1;
  friend bool operator==(const MapSquare&, const MapSquare&) = default;
};

// The corners of the square's image in order: the images of (x0, y0),
// (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side).
using Parallelogram = std::array<MapPoint, 4>;

enum class MapHandle { None, Corner0, Corner1, Corner2, Corner3, Inside };

// The smallest square about the attractor's bounds (a short run, as the
// window is fitted); none when the run escapes.
[[nodiscard]] std::optional<MapSquare> AttractorSquare(const Ifs& ifs);

[[nodiscard]] Parallelogram ImageOfSquare(const IfsMap& map, const MapSquare& square);

// What a press at (x, y) takes hold of: a corner within `reach` (world
// units), else the inside, else nothing.
[[nodiscard]] MapHandle HandleAt(const Parallelogram& shape, double x, double y, double reach);
// Which map a press at (x, y) takes, and how: corners before insides, the
// last map (drawn on top) first.  -1 when none.
struct MapHold {
  int map = -1;
  MapHandle handle = MapHandle::None;
};
[[nodiscard]] MapHold HoldAt(const Ifs& ifs, const MapSquare& square, double x, double y, double reach);

// The map after its handle was dragged by (dx, dy) world units, from the
// map as it was when the drag began.  The probability and colour stay; the
// six numbers are exact (not rounded).
[[nodiscard]] IfsMap Dragged(const IfsMap& map, const MapSquare& square, MapHandle handle, double dx, double dy);

// The map's numbers rounded as the table shows them after a drag: a, b, c,
// d to 4 decimals, e and f to 4 significant digits of the square's side.
[[nodiscard]] IfsMap RoundedForTable(const IfsMap& map, const MapSquare& square);
// A number as the table shows it: the shortest form of the value rounded to
// `decimals` places ("0.5", "-0.0417", "2").
[[nodiscard]] std::string TableNumber(double value, int decimals);
// The decimals RoundedForTable uses for e and f.
[[nodiscard]] int ShiftDecimals(const MapSquare& square);

// A window of the aspect width / height that holds the square and every
// map's image of it, with 5 % on every side: the shapes whole.
[[nodiscard]] IfsWindow ShapesWindow(const Ifs& ifs, const MapSquare& square, double aspect);

// Draws every map's parallelogram over the picture on the plane, in the
// map's colour, with the arrow along its first side; lines `width` pixels.
void DrawMapShapes(g2d::DrawingPlane& plane, const Ifs& ifs, const MapSquare& square, int width = 1);

}  // namespace chaosdice
