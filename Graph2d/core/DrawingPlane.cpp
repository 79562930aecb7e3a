#include "DrawingPlane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace g2d {

bool HaltFlag = false;

DrawingPlane::DrawingPlane() : DrawingPlane(0, 0) {}

DrawingPlane::DrawingPlane(int width, int height) { DrawingPlane::ResizeImage(width, height); }

void DrawingPlane::ResizeImage(int w, int h) {
  imageWidth_ = std::max(w, 0);
  imageHeight_ = std::max(h, 0);
  image_.Reset(imageWidth_, imageHeight_);
  rowOfAddress_ = -1;
  RowAddress = nullptr;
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
  TickLayout t;
  t.exponent = 30;
  const X range = X(hi) - X(lo);
  while (t.exponent > -340 && range / X(std::pow(10.0, t.exponent)) < 3) --t.exponent;
  t.step = std::pow(10.0, t.exponent);
  const X step = t.step;
  // Start near the answer (the stepping loops below fix it exactly) so that
  // a far-off lo costs no long search; indices stay in the 32-bit range.
  constexpr X kMax = INT32_MAX - 1, kMin = INT32_MIN + 1;
  const X guess = std::clamp(std::floor(X(lo) / step), kMin, kMax);
  int64_t k;
  if (lo >= 0) {
    k = std::max<int64_t>(1, static_cast<int64_t>(guess) - 1);
    while (k < kMax && X(k + 1) * step <= X(lo)) ++k;
    while (k > 1 && X(k) * step > X(lo)) --k;
  } else {
    k = std::min<int64_t>(-1, static_cast<int64_t>(guess) + 2);
    while (k > kMin && X(k - 1) * step >= X(lo)) --k;
    while (k < -1 && X(k) * step < X(lo)) ++k;
  }
  t.firstIndex = static_cast<int32_t>(k);
  return t;
}

namespace {
// An axis over an empty, reversed or non-finite range has no tick layout.
bool AxisRangeUsable(double lo, double hi) {
  return std::isfinite(lo) && std::isfinite(hi) && hi - lo > 0 && std::isfinite(hi - lo);
}
}  // namespace

void DrawingPlane::DrawXAxis(double xmin, double xmax, double y, uint8_t r, uint8_t g, uint8_t b) {
  XAxisLine(xmin, xmax, y, r, g, b);
  if (!AxisRangeUsable(xmin, xmax)) return;
  const Rgb c{r, g, b};
  canvas_.font.colour = c;
  canvas_.pen.colour = c;
  const TickLayout t = LayOutTicks(xmin, xmax);
  const int32_t Y = ScreenY(y);
  for (int64_t k = t.firstIndex;; ++k) {
    const int32_t X = ScreenX(static_cast<double>(k) * t.step);
    canvas_.Line(X, Y - 3, X, Y + 3);
    canvas_.TextOut(X + 3, Y + 5, std::to_string(k));
    if (static_cast<long double>(k + 1) * t.step > static_cast<long double>(xmax) || k + 1 > INT32_MAX)
      break;
  }
  canvas_.brush = White;
  const int32_t X = ScreenX(xmax);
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
  const int32_t X = ScreenX(x);
  for (int64_t k = t.firstIndex;; ++k) {
    const int32_t Y = ScreenY(static_cast<double>(k) * t.step);
    canvas_.Line(X - 3, Y, X + 3, Y);
    canvas_.TextOut(X - 25, Y - 15, std::to_string(k));
    if (static_cast<long double>(k + 1) * t.step > static_cast<long double>(ymax) || k + 1 > INT32_MAX)
      break;
  }
  const int32_t Y = ScreenY(ymax);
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
