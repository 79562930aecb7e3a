// Fitting the world window to a drawing: the turtle's walk without drawing,
// only the extent of the segments it would draw, and a window around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "growthplot/Turtle.h"

namespace growthplot {

// The extent of the segments a walk draws, in world coordinates (after the
// rotation of the segments, where there is one).
struct WalkBounds {
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  uint64_t segments = 0;  // F and G steps; none: the bounds mean nothing
  bool complete = true;   // false: the brackets nest deeper than stackLimit
};

struct WalkParameters {
  double stepLength = 1.0;       // L
  double angleStep = 0.0;        // degrees
  double randomAmplitude = 0.0;  // R
  // The checked preset and N, for the rotation of the drawn segments
  // (SegmentRotation); the default, no preset checked, rotates nothing.
  PanelState panel{Preset::KochCurve, 0, false};
  // The bracket stack may hold this many states (Turtle::stackLimit); a
  // deeper word ends the walk incomplete.
  size_t stackLimit = size_t{1} << 22;
};

// Walks the word with the turtle's own walk (Turtle::FollowWord), as DrawWord
// would with these values and this generator (taken by value: the caller's
// generator is not advanced, so the next Draw draws what was measured),
// without drawing anything.
[[nodiscard]] WalkBounds MeasureWalk(std::string_view word, const WalkParameters& walk, UniformRandom random);

// A world window of the proportions of the picture (width / height in
// pixels) that holds the bounds with `margin` of its extent free on the sides
// where the drawing is widest, centred on the other axis.  A drawing without
// extent gets a window of extent 1 (or of its other extent) around it.
struct FittedWindow {
  double x1 = 0.0, x2 = 1.0, y1 = 0.0, y2 = 1.0;
};
[[nodiscard]] FittedWindow FitWindow(const WalkBounds& bounds, double pictureWidth, double pictureHeight,
                                     double margin = 0.05);

// A bound for a window field, as Fit Window and zoom write it: the shortest
// plain decimal ("-0.05", never "5e-2", never a decimal comma, whatever the
// locale) that reads back as exactly this number.  A value that is not
// finite gives "0".
[[nodiscard]] std::string FormatBound(double value);

}  // namespace growthplot
