#include "Graph2d/core/DrawingPlane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace g2d {

bool HaltFlag = false;

DrawingPlane::DrawingPlane() : DrawingPlane(0, 0) {}

DrawingPlane::DrawingPlane(int width, int height) { ResizeImage(width, height); }

void DrawingPlane::ResizeImage(int w, int h) {
  imageWidth_ = std::max(w, 0);
  imageHeight_ = std::max(h, 0);
  image_.Reset(imageWidth_, imageHeight_);
  rowOfAddress_ = -1;
  RowAddress = nullptr;
  if (resized_) resized_(imageWidth_, imageHeight_);
}

// ---------------------------------------------------------------- mapping

bool DrawingPlane::SetWindow(double xmin, double xmax, double ymin, double ymax) {
  // An empty or non-finite interval would give an infinite or NaN scale; the
  // previous mapping stays.
  if (!(std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax)))
    return false;
  if (xmax == xmin || ymax == ymin) return false;
  const double sx = imageWidth_ / (xmax - xmin);
  const double sy = imageHeight_ / (ymax - ymin);
  if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0.0 || sy == 0.0) return false;
  ScaleX = sx;
  OffsetX = -xmin * ScaleX;
  ScaleY = sy;
  OffsetY = ymax * ScaleY;
  return true;
}

int32_t DrawingPlane::Round(double v) const {
  if (std::isnan(v)) return OffImage;
  constexpr double lo = static_cast<double>(std::numeric_limits<int32_t>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<int32_t>::max());
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  if (r <= lo) return std::numeric_limits<int32_t>::min();
  if (r >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

int32_t DrawingPlane::ScreenX(double x) const { return Round(ScaleX * x + OffsetX); }
int32_t DrawingPlane::ScreenY(double y) const { return Round(OffsetY - ScaleY * y); }

// --------------------------------------------------------- canvas primitives

void DrawingPlane::FillBackground(uint8_t r, uint8_t g, uint8_t b) {
  if (image_.Width() != imageWidth_ || image_.Height() != imageHeight_)
    image_.Reset(imageWidth_, imageHeight_);
  rowOfAddress_ = -1;
  const Rgb c{r, g, b};
  canvas_.pen.colour = c;
  canvas_.brush = c;
  canvas_.Rectangle(0, 0, imageWidth_, imageHeight_);
}

void DrawingPlane::PutPixel(const HPoint& p, uint8_t r, uint8_t g, uint8_t b) {
  image_.SetPixel(ScreenX(p.x), ScreenY(p.y), Rgb{r, g, b});
}

void DrawingPlane::PutFatPixel(const HPoint& p, uint8_t r, uint8_t g, uint8_t b) {
  const PixelPoint s = ScreenPoint(p);
  const Rgb c{r, g, b};
  // int64 so that a saturated coordinate + 1 does not overflow.
  const int64_t x1 = int64_t{s.x} + 1, y1 = int64_t{s.y} + 1;
  const auto put = [&](int64_t x, int64_t y) {
    if (x <= INT32_MAX && y <= INT32_MAX) image_.SetPixel(static_cast<int>(x), static_cast<int>(y), c);
  };
  put(s.x, s.y);
  put(x1, s.y);
  put(x1, y1);
  put(s.x, y1);
}

void DrawingPlane::DrawCross(const HPoint& p, uint8_t size, uint8_t r, uint8_t g, uint8_t b) {
  const PixelPoint s = ScreenPoint(p);
  if (!(size <= s.x && s.x < imageWidth_ - size && size <= s.y && s.y < imageHeight_ - size)) return;
  canvas_.pen.colour = Rgb{r, g, b};
  canvas_.Line(s.x - size, s.y, s.x + size, s.y);
  canvas_.Line(s.x, s.y - size, s.x, s.y + size);
}

void DrawingPlane::DrawLine(const HPoint& p1, const HPoint& p2, uint8_t r, uint8_t g, uint8_t b) {
  canvas_.pen.colour = Rgb{r, g, b};
  const PixelPoint a = ScreenPoint(p1), e = ScreenPoint(p2);
  canvas_.Line(a.x, a.y, e.x, e.y);
}

void DrawingPlane::FillDisc(const HPoint& p, double radius, uint8_t r, uint8_t g, uint8_t b) {
  const Rgb c{r, g, b};
  canvas_.pen.colour = c;
  canvas_.brush = c;
  const int32_t x1 = ScreenX(p.x + radius), y1 = ScreenY(p.y + radius);
  const int32_t x2 = ScreenX(p.x - radius), y2 = ScreenY(p.y - radius);
  canvas_.Ellipse(x1, y1, x2, y2);
}

// ------------------------------------------------------ direct-row primitives

void DrawingPlane::PaintRowPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (y != rowOfAddress_) {
    RowAddress = image_.Row(y);
    rowOfAddress_ = y;
  }
  uint8_t* px = RowAddress + 3 * x;
  px[0] = b;
  px[1] = g;
  px[2] = r;
}

void DrawingPlane::DrawPixelLine(PixelPoint a, PixelPoint e, uint8_t r, uint8_t g, uint8_t bl) {
  // The bitmap may be smaller than the control after a picture was loaded;
  // both must hold the ends.
  const int w = std::min(imageWidth_, image_.Width());
  const int h = std::min(imageHeight_, image_.Height());
  const auto inside = [&](PixelPoint p) { return p.x >= 0 && p.x < w && p.y >= 0 && p.y < h; };
  if (!inside(a) || !inside(e)) return;
  if (a.x > e.x) std::swap(a, e);
  const int dx = e.x - a.x;  // >= 0
  const int dy = e.y - a.y;
  const int ady = std::abs(dy);
  const int sy = dy < 0 ? -1 : 1;
  rowOfAddress_ = -1;
  PaintRowPixel(a.x, a.y, r, g, bl);
  if (dx == 0 && dy == 0) return;

  if (dx == 0) {  // vertical
    for (int y = a.y + sy;; y += sy) {
      PaintRowPixel(a.x, y, r, g, bl);
      if (y == e.y) break;
    }
  } else if (dy == 0) {  // horizontal
    for (int x = a.x + 1; x <= e.x; ++x) PaintRowPixel(x, a.y, r, g, bl);
  } else if (dx == ady) {  // diagonal
    int y = a.y;
    for (int x = a.x + 1; x <= e.x; ++x) {
      y += sy;
      PaintRowPixel(x, y, r, g, bl);
    }
  } else if (ady > dx) {  // steep: one pixel per row
    int e2 = 2 * dx - ady;
    int x = a.x, y = a.y;
    for (int i = 0; i < ady; ++i) {
      if (e2 > 0) {
        ++x;
        e2 += 2 * dx - 2 * ady;
      } else {
        e2 += 2 * dx;
      }
      y += sy;
      PaintRowPixel(x, y, r, g, bl);
    }
  } else {  // shallow: one pixel per column
    int e2 = 2 * ady - dx;
    int y = a.y;
    for (int x = a.x + 1; x <= e.x; ++x) {
      if (e2 > 0) {
        y += sy;
        e2 += 2 * ady - 2 * dx;
      } else {
        e2 += 2 * ady;
      }
      PaintRowPixel(x, y, r, g, bl);
    }
  }
}

void DrawingPlane::FillTriangle(const HPoint& p1, const HPoint& p2, const HPoint& p3, uint8_t r,
                                uint8_t g, uint8_t b) {
  constexpr uint8_t Edge = 254;
  const PixelPoint s1 = ScreenPoint(p1), s2 = ScreenPoint(p2), s3 = ScreenPoint(p3);
  const int minX = std::min({s1.x, s2.x, s3.x}), maxX = std::max({s1.x, s2.x, s3.x});
  const int minY = std::min({s1.y, s2.y, s3.y}), maxY = std::max({s1.y, s2.y, s3.y});
  if (minX < 0 || minY < 0 || maxX >= std::min(imageWidth_, image_.Width()) ||
      maxY >= std::min(imageHeight_, image_.Height()))
    return;
  DrawPixelLine(s1, s2, Edge, Edge, Edge);
  DrawPixelLine(s2, s3, Edge, Edge, Edge);
  DrawPixelLine(s1, s3, Edge, Edge, Edge);
  const auto isEdge = [](const uint8_t* px) { return px[0] == Edge && px[1] == Edge && px[2] == Edge; };
  for (int y = minY; y <= maxY; ++y) {
    uint8_t* row = image_.Row(y);
    RowAddress = row;
    rowOfAddress_ = y;
    int first = minX;
    while (first <= maxX && !isEdge(row + 3 * first)) ++first;
    if (first > maxX) continue;
    int last = maxX;
    while (last > first && !isEdge(row + 3 * last)) --last;
    for (int x = first; x <= last; ++x) {
      uint8_t* px = row + 3 * x;
      px[0] = b;
      px[1] = g;
      px[2] = r;
    }
  }
}

// -------------------------------------------------------------------- axes

void DrawingPlane::XAxisLine(double xmin, double xmax, double y, uint8_t r, uint8_t g, uint8_t b) {
  DrawLine({xmin, y, 1}, {xmax, y, 1}, r, g, b);
}

void DrawingPlane::YAxisLine(double ymin, double ymax, double x, uint8_t r, uint8_t g, uint8_t b) {
  DrawLine({x, ymin, 1}, {x, ymax, 1}, r, g, b);
}

DrawingPlane::TickLayout DrawingPlane::LayOutTicks(double lo, double hi) {
  // Quotients and products are compared in extended precision, so that 20 *
  // 0.1 counts as above 2 and (k + 1) * step is not rounded onto a bound.
  using X = long double;
  constexpr int MinExponent = -323;  // 10^-324 rounds to 0 as a double
  TickLayout t;
  t.exponent = 30;
  const X range = X(hi) - X(lo);
  while (t.exponent > MinExponent && range / X(std::pow(10.0, t.exponent)) < 3) --t.exponent;
  t.step = std::pow(10.0, t.exponent);
  const X step = t.step;
  // Start near the answers (the stepping loops fix them exactly) so that a
  // far-off bound costs no long search.
  constexpr X MaxIndex = X(int64_t{1} << 62);
  const X qlo = X(lo) / step, qhi = X(hi) / step;
  if (!(std::fabs(qlo) < MaxIndex && std::fabs(qhi) < MaxIndex)) {
    t.firstIndex = 1;
    t.lastIndex = 0;
    return t;
  }
  // First tick: for lo >= 0 the last multiple at or below lo, but not below
  // the first positive one; for lo < 0 the first multiple at or above lo, but
  // not above the first negative one.
  int64_t k;
  if (lo >= 0) {
    k = std::max<int64_t>(1, static_cast<int64_t>(std::floor(qlo)) - 1);
    while (X(k + 1) * step <= X(lo)) ++k;
    while (k > 1 && X(k) * step > X(lo)) --k;
  } else {
    k = std::min<int64_t>(-1, static_cast<int64_t>(std::ceil(qlo)) + 1);
    while (X(k - 1) * step >= X(lo)) --k;
    while (k < -1 && X(k) * step < X(lo)) ++k;
  }
  t.firstIndex = k;
  // Last tick: the ticks go on while (k + 1) * step <= hi; the first is always
  // drawn.
  int64_t last = static_cast<int64_t>(std::floor(qhi)) + 1;
  while (last > k && X(last) * step > X(hi)) --last;
  while (X(last + 1) * step <= X(hi)) ++last;
  t.lastIndex = std::max(last, k);
  return t;
}

namespace {

// An axis over an empty, reversed or non-finite range has no tick layout.
bool AxisRangeUsable(double lo, double hi) {
  return std::isfinite(lo) && std::isfinite(hi) && hi - lo > 0 && std::isfinite(hi - lo);
}

// Calls draw(k, position) for the ticks first..last, in this order, whose
// position (the column or row position(k), monotonic in k) lies in [lo, hi].
// Ticks closer than a pixel share a position; only the last of them, whose
// label would end on top, is drawn.  So the cost is bounded by the pixels,
// not by the number of ticks.
template <typename Position, typename Draw>
void ForEachVisibleTick(int64_t first, int64_t last, Position position, int64_t lo, int64_t hi, Draw draw) {
  if (first > last) return;
  const bool rising = position(last) >= position(first);
  const auto key = [&](int64_t k) { return rising ? int64_t{position(k)} : -int64_t{position(k)}; };
  const int64_t keyLo = rising ? lo : -hi, keyHi = rising ? hi : -lo;
  // The last index in [from, to] whose key is at most bound (from - 1 if none).
  const auto lastAtMost = [&](int64_t from, int64_t to, int64_t bound) {
    int64_t a = from - 1, b = to;
    while (a < b) {
      const int64_t m = b - (b - a) / 2;
      if (key(m) <= bound) a = m; else b = m - 1;
    }
    return a;
  };
  int64_t k = lastAtMost(first, last, keyLo - 1) + 1;  // first visible
  const int64_t end = lastAtMost(first, last, keyHi);  // last visible
  while (k <= end) {
    const int64_t shared = lastAtMost(k, end, key(k));  // last tick at this position
    draw(shared, position(shared));
    k = shared + 1;
  }
}

// How far outside the image a tick may stand and still show part of its
// label: a label of up to 11 characters beside or below the tick.
int64_t LabelReach(const Font& font) { return 12 * int64_t{std::max(font.PixelHeight(), 1)} + 32; }

// A row or column far outside the image, pulled in far enough that the axis's
// offsets (a few dozen pixels) cannot overflow; it stays far outside.
int32_t KeepOffsetsInRange(int32_t v) { return std::clamp<int32_t>(v, -(1 << 30), 1 << 30); }

}  // namespace

void DrawingPlane::DrawXAxis(double xmin, double xmax, double y, uint8_t r, uint8_t g, uint8_t b) {
  XAxisLine(xmin, xmax, y, r, g, b);
  if (!AxisRangeUsable(xmin, xmax)) return;
  const Rgb c{r, g, b};
  canvas_.font.colour = c;
  canvas_.pen.colour = c;
  const TickLayout t = LayOutTicks(xmin, xmax);
  const int32_t Y = KeepOffsetsInRange(ScreenY(y));
  const int64_t reach = LabelReach(canvas_.font);
  const auto column = [&](int64_t k) { return ScreenX(static_cast<double>(k) * t.step); };
  ForEachVisibleTick(t.firstIndex, t.lastIndex, column, -reach, std::max(imageWidth_, image_.Width()) + reach,
                     [&](int64_t k, int32_t X) {
                       canvas_.Line(X, Y - 3, X, Y + 3);
                       canvas_.TextOut(X + 3, Y + 5, std::to_string(k));
                     });
  canvas_.brush = White;
  const int32_t X = KeepOffsetsInRange(ScreenX(xmax));
  canvas_.TextOut(X - 45, Y + 5, "*10");
  canvas_.TextOut(X - 25, Y + 1, std::to_string(t.exponent));
  canvas_.pen.width = 3;
  canvas_.Line(X, Y, X - 15, Y - 3);
  canvas_.Line(X - 15, Y + 3, X, Y);
  canvas_.pen.width = 1;
}

void DrawingPlane::DrawYAxis(double ymin, double ymax, double x, uint8_t r, uint8_t g, uint8_t b) {
  YAxisLine(ymin, ymax, x, r, g, b);
  if (!AxisRangeUsable(ymin, ymax)) return;
  const Rgb c{r, g, b};
  canvas_.font.colour = c;
  canvas_.pen.colour = c;
  const TickLayout t = LayOutTicks(ymin, ymax);
  const int32_t X = KeepOffsetsInRange(ScreenX(x));
  const int64_t reach = LabelReach(canvas_.font);
  const auto row = [&](int64_t k) { return ScreenY(static_cast<double>(k) * t.step); };
  ForEachVisibleTick(t.firstIndex, t.lastIndex, row, -reach, std::max(imageHeight_, image_.Height()) + reach,
                     [&](int64_t k, int32_t Y) {
                       canvas_.Line(X - 3, Y, X + 3, Y);
                       canvas_.TextOut(X - 25, Y - 15, std::to_string(k));
                     });
  const int32_t Y = KeepOffsetsInRange(ScreenY(ymax));
  canvas_.TextOut(X + 5, Y + 10, "    ");
  canvas_.TextOut(X + 5, Y + 10, "*10");
  canvas_.TextOut(X + 25, Y + 3, std::to_string(t.exponent));
  canvas_.pen.width = 3;
  canvas_.Line(X, Y + 5, X - 3, Y + 20);
  canvas_.Line(X + 3, Y + 20, X, Y + 5);
  canvas_.pen.width = 1;
}

// --------------------------------------------------------------- evaluator

double DrawingPlane::Evaluate(std::string_view text, std::string& error) const {
  return g2d::Evaluate(text, error, EvalVariables{VarX, VarY, VarT, VarR, VarS, VarZ, VarK, VarN});
}

}  // namespace g2d
