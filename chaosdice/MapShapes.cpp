/*
 * Converts between an IFS's maps and the parallelograms they make of one square. AttractorSquare
 * fixes the square about the attractor, and ImageOfSquare maps its corners. HandleAt and HoldAt
 * find what a press takes, and Dragged recomputes the six numbers from the map as it was when the
 * press began. RoundedForTable and TableNumber shorten those numbers for the table, ShapesWindow
 * frames the square with all its images, and DrawMapShapes draws the outlines onto the plane's
 * image, putting the canvas pen and brush back afterwards.
 */
#include "chaosdice/MapShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chaosdice/IfsRender.h"

namespace chaosdice {

namespace {

MapPoint Apply(const IfsMap& m, double x, double y) { return {m.a * x + m.b * y + m.e, m.c * x + m.d * y + m.f}; }

// The translation that puts the square's first corner at p under the linear
// part of m.
void KeepFirstCorner(IfsMap& m, const MapSquare& s, MapPoint p) {
  // Chosen so that a * x0 + b * y0 + e equals p.x, and likewise for y.
  m.e = p.x - m.a * s.x0 - m.b * s.y0;
  m.f = p.y - m.c * s.x0 - m.d * s.y0;
}

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double r = std::nearbyint(value * scale) / scale;
  // When scaling overflows, the value comes back unrounded; a rounded negative zero comes back as
  // plain 0.
  return std::isfinite(r) ? (r == 0 ? 0.0 : r) : value;
}

}  // namespace

std::optional<MapSquare> AttractorSquare(const Ifs& ifs) {
  // The fitted window is square here, with 5 % on every side of the bounds'
  // longer side; the square is that window without the margin.
  const std::optional<IfsWindow> window = FitIfsWindow(ifs, 1.0);
  if (!window) return std::nullopt;
  // The fitted window is the side plus 5 % on each end, 1.1 sides in all; example: a window 2.2
  // wide gives side 2. With aspect 1 the x extent alone is enough.
  const double side = (window->xmax - window->xmin) / 1.1;
  const double cx = (window->xmin + window->xmax) / 2, cy = (window->ymin + window->ymax) / 2;
  if (!(side > 0) || !std::isfinite(side)) return std::nullopt;
  return MapSquare{cx - side / 2, cy - side / 2, side};
}

Parallelogram ImageOfSquare(const IfsMap& map, const MapSquare& s) {
  return {Apply(map, s.x0, s.y0), Apply(map, s.x0 + s.side, s.y0), Apply(map, s.x0 + s.side, s.y0 + s.side),
          Apply(map, s.x0, s.y0 + s.side)};
}

MapHandle HandleAt(const Parallelogram& shape, double x, double y, double reach) {
  int nearest = -1;
  // Starting from reach squared admits only corners within reach; because the test is <=, a later
  // corner at an equal distance wins.
  double best = reach * reach;
  for (int k = 0; k < 4; ++k) {
    const double dx = shape[k].x - x, dy = shape[k].y - y;
    const double d2 = dx * dx + dy * dy;
    if (d2 <= best) {
      best = d2;
      nearest = k;
    }
  }
  if (nearest >= 0) return static_cast<MapHandle>(static_cast<int>(MapHandle::Corner0) + nearest);
  // (x, y) - corner 0 = alpha (corner 1 - corner 0) + beta (corner 3 - corner 0)
  const double ux = shape[1].x - shape[0].x, uy = shape[1].y - shape[0].y;
  const double vx = shape[3].x - shape[0].x, vy = shape[3].y - shape[0].y;
  const double det = ux * vy - uy * vx;
  // A zero determinant means a flat parallelogram, which has no inside to take.
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return MapHandle::None;
  const double px = x - shape[0].x, py = y - shape[0].y;
  // Cramer's rule for the two side coordinates; both in [0, 1] means the point lies inside.
  const double alpha = (px * vy - py * vx) / det, beta = (ux * py - uy * px) / det;
  return alpha >= 0 && alpha <= 1 && beta >= 0 && beta <= 1 ? MapHandle::Inside : MapHandle::None;
}

MapHold HoldAt(const Ifs& ifs, const MapSquare& square, double x, double y, double reach) {
  const int n = static_cast<int>(ifs.maps.size());
  // Two passes: the first accepts only corners, the second only insides, so any map's corner beats
  // another map's inside even when that map is on top.
  for (const bool corners : {true, false}) {
    for (int k = n - 1; k >= 0; --k) {
      const MapHandle h = HandleAt(ImageOfSquare(ifs.maps[k], square), x, y, reach);
      if (h == MapHandle::None || (h == MapHandle::Inside) == corners) continue;
      return {k, h};
    }
  }
  return {};
}

IfsMap Dragged(const IfsMap& map, const MapSquare& s, MapHandle handle, double dx, double dy) {
  IfsMap m = map;
  const MapPoint p0 = Apply(map, s.x0, s.y0);
  switch (handle) {
    case MapHandle::None:
      break;
    case MapHandle::Inside:
      m.e += dx;
      m.f += dy;
      break;
    case MapHandle::Corner1:
      // Corner 1 is p0 + side * (a, c), so moving it by dx changes a by dx / side; example: side 2
      // and dx 0.5 make a grow by 0.25.
      m.a += dx / s.side;
      m.c += dy / s.side;
      KeepFirstCorner(m, s, p0);
      break;
    case MapHandle::Corner3:
      m.b += dx / s.side;
      m.d += dy / s.side;
      KeepFirstCorner(m, s, p0);
      break;
    case MapHandle::Corner0:
      // Corner 0 moves while corners 1 and 3 stay, so both side vectors shrink by (dx, dy); each
      // of a, b, c, d therefore loses its share divided by side.
      m.a -= dx / s.side;
      m.c -= dy / s.side;
      m.b -= dx / s.side;
      m.d -= dy / s.side;
      KeepFirstCorner(m, s, {p0.x + dx, p0.y + dy});
      break;
    case MapHandle::Corner2: {
      // The diagonal from corner 0 turned and scaled onto its new end: the
      // same turn and scale (a complex factor z) for both sides.
      const double wx = s.side * (map.a + map.b), wy = s.side * (map.c + map.d);
      const double w2 = wx * wx + wy * wy;
      // A diagonal of zero length gives no turn to compute, so the map is left unchanged.
      if (!(w2 > 0) || !std::isfinite(w2)) break;
      const double nx = wx + dx, ny = wy + dy;
      // z is the complex quotient new diagonal / old diagonal.
      const double zr = (nx * wx + ny * wy) / w2, zi = (ny * wx - nx * wy) / w2;
      // Both columns (a, c) and (b, d) are multiplied by z, which turns and scales the
      // parallelogram without changing its shape.
      m.a = zr * map.a - zi * map.c;
      m.c = zr * map.c + zi * map.a;
      m.b = zr * map.b - zi * map.d;
      m.d = zr * map.d + zi * map.b;
      KeepFirstCorner(m, s, p0);
      break;
    }
  }
  return m;
}

IfsWindow ShapesWindow(const Ifs& ifs, const MapSquare& square, double aspect) {
  double xmin = square.x0, xmax = square.x0 + square.side, ymin = square.y0, ymax = square.y0 + square.side;
  for (const IfsMap& m : ifs.maps) {
    for (const MapPoint& p : ImageOfSquare(m, square)) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
  }
  // An unusable aspect falls back to a square window.
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1.0;
  double w = xmax - xmin, h = ymax - ymin;
  const double cx = xmin + w / 2, cy = ymin + h / 2;
  // Widens the shorter direction to reach the aspect; example: w 2, h 1 with aspect 1 makes h 2.
  if (w / h < aspect) {
    w = h * aspect;
  } else {
    h = w / aspect;
  }
  w *= 1.1;
  h *= 1.1;
  return {cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
}

int ShiftDecimals(const MapSquare& square) {
  if (!(square.side > 0) || !std::isfinite(square.side)) return 4;
  // Example: side 0.5 gives floor(log10) of -1, so 4 decimals; side 20 gives 1, so 2 decimals. The
  // result is kept within 0 to 12.
  return std::clamp(3 - static_cast<int>(std::floor(std::log10(square.side))), 0, 12);
}

IfsMap RoundedForTable(const IfsMap& map, const MapSquare& square) {
  IfsMap m = map;
  m.a = Rounded(m.a, 4);
  m.b = Rounded(m.b, 4);
  m.c = Rounded(m.c, 4);
  m.d = Rounded(m.d, 4);
  const int shift = ShiftDecimals(square);
  m.e = Rounded(m.e, shift);
  m.f = Rounded(m.f, shift);
  return m;
}

std::string TableNumber(double value, int decimals) {
  char text[64];
  // The value is rounded with Rounded before it is printed, so the text matches what
  // RoundedForTable stores.
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 17), Rounded(value, decimals));
  std::string s = text;
  // Trailing zeros are trimmed only after a decimal point, so "20" stays "20" while "0.5000"
  // becomes "0.5".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

void DrawMapShapes(g2d::DrawingPlane& plane, const Ifs& ifs, const MapSquare& square, int width) {
  g2d::Canvas& canvas = plane.ImageCanvas();
  const g2d::Pen pen = canvas.pen;
  const g2d::Rgb brush = canvas.brush;
  width = std::clamp(width, 1, 64);
  canvas.pen.width = width;
  const auto pixel = [&plane](MapPoint p) { return plane.ScreenPoint({p.x, p.y, 1}); };
  for (const IfsMap& map : ifs.maps) {
    const Parallelogram shape = ImageOfSquare(map, square);
    canvas.pen.colour = map.colour;
    for (int k = 0; k < 4; ++k) {
      const g2d::PixelPoint a = pixel(shape[k]), b = pixel(shape[(k + 1) % 4]);
      canvas.Line(a.x, a.y, b.x, b.y);
    }
    // The first corner: a dot, and an arrowhead halfway along the first
    // side, pointing from corner 0 to corner 1.
    const g2d::PixelPoint c0 = pixel(shape[0]), c1 = pixel(shape[1]);
    // The dot grows with the line width; example: width 1 gives radius 3.
    const int r = 2 * width + 1;
    canvas.brush = map.colour;
    canvas.Ellipse(c0.x - r, c0.y - r, c0.x + r + 1, c0.y + r + 1);
    const double ex = c1.x - c0.x, ey = c1.y - c0.y, length = std::hypot(ex, ey);
    // A first side shorter than 4 (r + 1) pixels gets no arrowhead: 16 pixels at width 1.
    if (length < 4.0 * (r + 1)) continue;
    const double ux = ex / length, uy = ey / length, head = 3.0 * r;
    // The tip sits half a head length past the midpoint, so the head straddles the middle of the
    // side.
    const double tipX = c0.x + ex / 2 + ux * head / 2, tipY = c0.y + ey / 2 + uy * head / 2;
    for (const double side : {-1.0, 1.0}) {
      // Each barb runs one head length back along the side and 0.6 of a head length to one side of
      // it.
      const double bx = tipX - ux * head + side * uy * head * 0.6, by = tipY - uy * head - side * ux * head * 0.6;
      canvas.Line(static_cast<int>(std::lround(tipX)), static_cast<int>(std::lround(tipY)),
                  static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by)));
    }
  }
  canvas.pen = pen;
  canvas.brush = brush;
}

}  // namespace chaosdice
