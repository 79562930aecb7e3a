/*
 * Measures a turtle walk without drawing and fits a world window around what it would draw.
 * MeasureWalk runs the turtle over the word, widening bounds at each segment. FitWindow turns
 * those bounds into a window of the picture's proportions, and FormatBound writes its bounds as
 * plain decimals for the fields.
 */
#include "growthplot/Fit.h"
#include "Graph2d/core/Portable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace growthplot {

WalkBounds MeasureWalk(std::string_view word, const WalkParameters& walk, UniformRandom random) {
  WalkBounds bounds;
  // Starting at ±HUGE_VAL lets the first point set every bound; a walk without segments leaves
  // them infinite, and FitWindow treats that as no extent.
  bounds.xMin = bounds.yMin = HUGE_VAL;
  bounds.xMax = bounds.yMax = -HUGE_VAL;
  const auto include = [&bounds](const g2d::HPoint& p) {
    bounds.xMin = std::min(bounds.xMin, p.x);
    bounds.xMax = std::max(bounds.xMax, p.x);
    bounds.yMin = std::min(bounds.yMin, p.y);
    bounds.yMax = std::max(bounds.yMax, p.y);
  };
  const auto segment = [&](const g2d::HPoint& p, const g2d::HPoint& q) {
    include(p);
    include(q);
    ++bounds.segments;
    // Returning true lets the walk go on after each segment.
    return true;
  };
  WalkGlobals globals;
  globals.StepLength = walk.stepLength;
  globals.AngleStep = walk.angleStep;
  globals.RandomAmplitude = walk.randomAmplitude;
  Turtle turtle;
  turtle.stackLimit = walk.stackLimit;
  // Only a walk stopped by the stack limit counts as incomplete.
  bounds.complete = turtle.FollowWord(word, globals, random, walk.panel, segment).end != WalkResult::End::StackLimit;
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
  // A drawing with no extent on either axis gets height 1 and a width from the aspect.
  if (!(windowWidth > 0) && !(windowHeight > 0)) windowHeight = 1.0;
  // Example: aspect 2, width 10, height 2: 10 is not below 4, so height becomes 5 and the drawing
  // is centred vertically.
  if (windowWidth < windowHeight * aspect)
    windowWidth = windowHeight * aspect;
  else
    windowHeight = windowWidth / aspect;
  const double cx = xMin + (xMax - xMin) / 2, cy = yMin + (yMax - yMin) / 2;
  return {cx - windowWidth / 2, cx + windowWidth / 2, cy - windowHeight / 2, cy + windowHeight / 2};
}

std::string FormatBound(double value) {
  // Fixed notation: the evaluator reads no exponents.  std::to_chars is
  // exact and shortest, and never looks at the locale.
  if (!std::isfinite(value)) return "0";
  char text[400];
  const auto [end, error] = g2d::ToChars(text, text + sizeof text, value, std::chars_format::fixed);
  // A conversion that fails gives "0", as a value that is not finite does.
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

}  // namespace growthplot
