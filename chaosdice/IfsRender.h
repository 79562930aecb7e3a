// Drawing a custom IFS by random iteration, as the presets are drawn: white
// picture, the world window, points plotted one pixel each, the presets'
// repaint schedule; unlike the presets the run lets window messages run and
// can be stopped.  And the window that frames an IFS's attractor.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Geometry.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/Random.h"
#include "chaosdice/AffineMap.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

inline constexpr int DefaultIfsPoints = 1'000'000;
inline constexpr int MaxIfsPoints = 100'000'000;
// The command line draws up to this many.
inline constexpr int64_t MaxCommandLinePoints = 10'000'000'000;

// Picks a map with the IFS's probabilities from one uniform r in [0, 1),
// in constant time (Walker's alias method): r * n splits into a column i
// and a fraction, which keeps i when below the column's threshold and takes
// the column's alias otherwise.
class MapChooser {
 public:
  // Needs 1 to 32 maps with probabilities >= 0 and a positive sum.
  explicit MapChooser(const Ifs& ifs);
  [[nodiscard]] int Choose(double r) const {
    const double u = r * count_;
    const int i = static_cast<int>(u);
    return u - i < threshold_[i] ? i : alias_[i];
  }
  [[nodiscard]] int Count() const { return static_cast<int>(count_); }

 private:
  double count_ = 1;
  // One column beyond the last, in case r * n rounds up to n.
  std::array<double, MaxIfsMaps + 1> threshold_{};
  std::array<int, MaxIfsMaps + 1> alias_{};
};

// An IFS's maps as the loops apply them, and the choice among them.
class IfsSteps {
 public:
  // Needs what MapChooser needs.
  explicit IfsSteps(const Ifs& ifs);
  // One step of random iteration: (x, y) moved by the map that r picks.
  void Step(double r, double& x, double& y) const { maps_[static_cast<size_t>(chooser_.Choose(r))].Apply(x, y); }
  [[nodiscard]] const MapChooser& Chooser() const { return chooser_; }
  [[nodiscard]] const std::array<AffineMap, MaxIfsMaps>& Maps() const { return maps_; }

 private:
  MapChooser chooser_;
  std::array<AffineMap, MaxIfsMaps> maps_{};
};

// A point on the attractor to start from: the fixed point of the most
// probable map when it has one, else the origin moved by 64 steps.
[[nodiscard]] g2d::HPoint IfsStartPoint(const Ifs& ifs, g2d::Xoshiro256& random);

struct IfsDrawOptions {
  int64_t points = DefaultIfsPoints;       // clamped to 0..maxPoints
  int64_t maxPoints = MaxIfsPoints;
  bool colourByMap = false;       // each point in its map's colour
  // Each pixel by the logarithm of how often it was hit (DensityColour);
  // wins over colourByMap.
  bool density = false;
  g2d::Rgb colour{0, 0, 0};       // all points, when not by map
  // Asked between blocks of points (at every scheduled repaint): true stops.
  std::function<bool()> stopRequested;
};

struct IfsDrawResult {
  int64_t plotted = 0;   // points computed (drawn when inside the window)
  bool stopped = false;  // by stopRequested, the program ending or another picture
  bool escaped = false;  // the point ran off to infinity or NaN
  g2d::HPoint last{0, 0, 1};
};

// Sets the world window (nothing when it is not usable), fills the image
// white and plots the points, repainting on the presets' schedule and
// letting window messages run after every block; repaints once more at the
// end.  Stops between blocks when asked to, when the program is ending, or
// when a handler that ran meanwhile set another world window.  Needs an IFS as ReadIfsCells or the file reader give it.
IfsDrawResult DrawIfs(g2d::DrawingPlane& plane, g2d::Host& host, const Ifs& ifs, const IfsWindow& window,
                      const IfsDrawOptions& options, g2d::Xoshiro256& random);

// The colour of a pixel hit `hits` times when the most hit pixel was hit
// `most` times: white for none, else along a palette from light to dark by
// log(1 + hits) / log(1 + most), so that a pixel hit once is the lightest
// and the most hit one the darkest.
[[nodiscard]] g2d::Rgb DensityColour(uint32_t hits, uint32_t most);

// The window that frames the attractor: the bounds of a short run of
// `points` points, widened to the image's aspect ratio width / height and
// given a margin of 5 % on every side.  None when the run escapes.
[[nodiscard]] std::optional<IfsWindow> FitIfsWindow(const Ifs& ifs, double aspect = 1.0, int points = 100000);

// The aspect ratio width / height of the plane's image, as FitIfsWindow takes it.
[[nodiscard]] double ImageAspect(const g2d::DrawingPlane& plane);

// The window an IFS is drawn in when none is asked for: its own when usable,
// else the one fitted to the plane's image.  None when the run escapes.
[[nodiscard]] std::optional<IfsWindow> OwnOrFittedWindow(const Ifs& ifs, const g2d::DrawingPlane& plane);

// The plane's world window set to w; false, changing nothing, when the plane refuses it.
bool SetWindow(g2d::DrawingPlane& plane, const IfsWindow& w);

}  // namespace chaosdice
