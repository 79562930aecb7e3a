// The inner loop of every IFS drawing, the presets' and a custom IFS's: draw
// r, pick a map, apply it, plot the point one pixel as PutPixel would.  The
// presets and the custom drawings differ only in how a map is picked, how a
// point is coloured and whether a point that stopped being finite ends the
// loop, so those come in as parameters.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Random.h"
#include "Graph2d/core/Surface.h"
#include "chaosdice/AffineMap.h"

namespace chaosdice {

// nearbyint for |v| < 2^51 in the default rounding mode: adding and taking
// away 1.5 * 2^52 leaves the integer nearest to v, a half to the even one.
inline double RoundHalfEven(double v) {
  constexpr double Shift = 0x1.8p52;
  return (v + Shift) - Shift;
}

// Plots up to `count` points on the plane's image with its mapping: point i
// is maps[k] applied to point i - 1, k = pick(random.Uniform()), drawn in
// colourOf(k) when it maps into the image (the expressions of ScreenX and
// ScreenY, halves rounded to even).  With StopWhenNotFinite, the loop ends
// before a point whose predecessor is no longer finite.  Returns the number
// of points plotted; x, y and random continue from where it ended.
//
// Pick and ColourOf are small values copied into the loop, so that the
// compiler keeps them in registers rather than reload them after every byte
// written into the image.
template <bool StopWhenNotFinite, typename Pick, typename ColourOf>
int64_t PlotPoints(g2d::DrawingPlane& plane, const Pick& pick, const AffineMap* maps, const ColourOf& colourOf,
                   int64_t count, double& xInOut, double& yInOut, g2d::Xoshiro256& randomInOut) {
  g2d::Surface& image = plane.Image();
  const int width = image.Width(), height = image.Height();
  const size_t stride = static_cast<size_t>(image.Stride());
  uint8_t* const bits = image.Bits();
  const double scaleX = plane.ScaleX, offsetX = plane.OffsetX;
  const double scaleY = plane.ScaleY, offsetY = plane.OffsetY;
  const double limitX = width + 1.0, limitY = height + 1.0;
  constexpr double Largest = std::numeric_limits<double>::max();
  g2d::Xoshiro256 random = randomInOut;
  const Pick choose = pick;
  const ColourOf colour = colourOf;
  double x = xInOut, y = yInOut;
  int64_t i = 0;
  for (; i < count; ++i) {
    if constexpr (StopWhenNotFinite) {
      if (!(std::fabs(x) <= Largest && std::fabs(y) <= Largest)) break;
    }
    const int k = choose(random.Uniform());
    maps[k].Apply(x, y);
    const double sx = scaleX * x + offsetX;
    const double sy = offsetY - scaleY * y;
    if (sx > -1.0 && sx < limitX && sy > -1.0 && sy < limitY) {  // false for NaN
      const int px = static_cast<int>(RoundHalfEven(sx));
      const int py = static_cast<int>(RoundHalfEven(sy));
      if (static_cast<unsigned>(px) < static_cast<unsigned>(width) &&
          static_cast<unsigned>(py) < static_cast<unsigned>(height)) {
        const g2d::Rgb c = colour(k);
        uint8_t* p = bits + static_cast<size_t>(py) * stride + 3 * static_cast<size_t>(px);
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
      }
    }
  }
  randomInOut = random;
  xInOut = x;
  yInOut = y;
  return i;
}

// The points of PlotPoints, counted instead of drawn: hits[py * width + px]
// goes up by one (and stays at its largest value once there) for every point
// that PlotPoints would plot at (px, py), with the same rule of rounding.  A
// loop of its own, so that the drawing loops above stay as they are.
template <typename Pick>
int64_t CountPoints(const g2d::DrawingPlane& plane, const Pick& pick, const AffineMap* maps, uint32_t* hits,
                    int64_t count, double& xInOut, double& yInOut, g2d::Xoshiro256& randomInOut) {
  const g2d::Surface& image = plane.Image();
  const int width = image.Width(), height = image.Height();
  const double scaleX = plane.ScaleX, offsetX = plane.OffsetX;
  const double scaleY = plane.ScaleY, offsetY = plane.OffsetY;
  const double limitX = width + 1.0, limitY = height + 1.0;
  g2d::Xoshiro256 random = randomInOut;
  const Pick choose = pick;
  double x = xInOut, y = yInOut;
  int64_t i = 0;
  for (; i < count; ++i) {
    const int k = choose(random.Uniform());
    maps[k].Apply(x, y);
    const double sx = scaleX * x + offsetX;
    const double sy = offsetY - scaleY * y;
    if (sx > -1.0 && sx < limitX && sy > -1.0 && sy < limitY) {  // false for NaN
      const int px = static_cast<int>(RoundHalfEven(sx));
      const int py = static_cast<int>(RoundHalfEven(sy));
      if (static_cast<unsigned>(px) < static_cast<unsigned>(width) &&
          static_cast<unsigned>(py) < static_cast<unsigned>(height)) {
        uint32_t& h = hits[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
        h += h != std::numeric_limits<uint32_t>::max();
      }
    }
  }
  randomInOut = random;
  xInOut = x;
  yInOut = y;
  return i;
}

// One colour for every map.
struct SingleColour {
  g2d::Rgb colour;
  g2d::Rgb operator()(int) const { return colour; }
};

}  // namespace chaosdice
