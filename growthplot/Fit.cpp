#include "growthplot/Fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace growthplot {

namespace {

// As the turtle turns degrees into radians: pi/180 in extended precision, the
// product rounded once to a double.
constexpr long double DegreesToRadians = 0.017453292519943295769236907684886127L;
double Radians(double degrees) { return static_cast<double>(static_cast<long double>(degrees) * DegreesToRadians); }

// sin and cos of the few headings an exact walk meets, keyed by their bits.
class TrigCache {
 public:
  void Of(double heading, double& s, double& c) {
    uint64_t bits;
    std::memcpy(&bits, &heading, sizeof bits);
    Entry& e = slots_[(bits * 0x9e3779b97f4a7c15) >> (64 - SlotBits)];
    if (!e.used || e.key != bits) {
      const double h = Radians(heading);
      e = {bits, true, std::sin(h), std::cos(h)};
    }
    s = e.sin;
    c = e.cos;
  }

 private:
  struct Entry {
    uint64_t key = 0;
    bool used = false;
    double sin = 0.0, cos = 1.0;
  };
  static constexpr int SlotBits = 8;
  Entry slots_[size_t{1} << SlotBits];
};

struct Saved {
  double x, y, heading;
};

}  // namespace

WalkBounds MeasureWalk(std::string_view word, const WalkParameters& walk, UniformRandom random) {
  WalkBounds bounds;
  bounds.xMin = bounds.yMin = HUGE_VAL;
  bounds.xMax = bounds.yMax = -HUGE_VAL;
  const double L = walk.stepLength, delta = walk.angleStep, R = walk.randomAmplitude;
  // The rotation the drawing applies to each segment's ends.
  std::optional<g2d::Matrix3> matrix;
  if (walk.rotation) matrix = g2d::RotationMatrix(*walk.rotation);
  const auto include = [&bounds, &matrix](double x, double y) {
    if (matrix) {
      const g2d::HPoint p = g2d::TransformPoint(g2d::HPoint{x, y, 1.0}, *matrix);
      x = p.x;
      y = p.y;
    }
    bounds.xMin = std::min(bounds.xMin, x);
    bounds.xMax = std::max(bounds.xMax, x);
    bounds.yMin = std::min(bounds.yMin, y);
    bounds.yMax = std::max(bounds.yMax, y);
  };

  TrigCache trig;
  std::vector<Saved> stack;
  double X = 0.0, Y = 0.0, Heading = 0.0;
  for (const char c : word) {
    switch (c) {
      case 'F':
      case 'G': {
        const double r1 = random.Next(), r2 = random.Next(), r3 = random.Next();
        const double r4 = random.Next(), r5 = random.Next(), r6 = random.Next();
        double nextX, nextY;
        if (R == 0.0) {
          double s, co;
          trig.Of(Heading, s, co);
          nextX = X + L * s;
          nextY = Y + L * co;
        } else {
          const double h = Radians(Heading);
          nextX = X + (r1 - 0.5) * R + (L + (r2 - 0.5) * R) * std::sin(h + (r3 - 0.5) * R);
          nextY = Y + (r4 - 0.5) * R + (L + (r5 - 0.5) * R) * std::cos(h + (r6 - 0.5) * R);
        }
        include(X, Y);
        include(nextX, nextY);
        ++bounds.segments;
        X = nextX;
        Y = nextY;
        break;
      }
      case 'f': {
        const double a = Radians(Heading);
        X += L * std::sin(a);
        Y += L * std::cos(a);
        break;
      }
      case '+':
        Heading -= delta;
        break;
      case '-':
        Heading += delta;
        break;
      case '(':
        if (stack.size() >= walk.stackLimit) {
          bounds.complete = false;
          return bounds;
        }
        stack.push_back({X, Y, Heading});
        break;
      case ')':
        if (!stack.empty()) {
          X = stack.back().x;
          Y = stack.back().y;
          Heading = stack.back().heading;
          stack.pop_back();
        }
        break;
      default:
        break;
    }
  }
  return bounds;
}

FittedWindow FitWindow(const WalkBounds& bounds, double pictureWidth, double pictureHeight, double margin) {
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  if (bounds.segments > 0 && std::isfinite(bounds.xMin) && std::isfinite(bounds.xMax) &&
      std::isfinite(bounds.yMin) && std::isfinite(bounds.yMax)) {
    xMin = bounds.xMin;
    xMax = bounds.xMax;
    yMin = bounds.yMin;
    yMax = bounds.yMax;
  }
  const double aspect = pictureWidth > 0 && pictureHeight > 0 ? pictureWidth / pictureHeight : 1.0;
  // The window's extent: the drawing plus the margins on its wider axis, the
  // other axis widened to the picture's proportions.
  const double scale = 1.0 / (1.0 - 2.0 * margin);
  double windowWidth = (xMax - xMin) * scale, windowHeight = (yMax - yMin) * scale;
  if (!(windowWidth > 0) && !(windowHeight > 0)) windowHeight = 1.0;
  if (windowWidth < windowHeight * aspect)
    windowWidth = windowHeight * aspect;
  else
    windowHeight = windowWidth / aspect;
  const double cx = xMin + (xMax - xMin) / 2, cy = yMin + (yMax - yMin) / 2;
  return {cx - windowWidth / 2, cx + windowWidth / 2, cy - windowHeight / 2, cy + windowHeight / 2};
}

std::string FormatBound(double value, double tolerance) {
  char text[40];
  for (int digits = 3; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::fabs(std::strtod(text, nullptr) - value) <= tolerance) break;
  }
  return text;
}

}  // namespace growthplot
