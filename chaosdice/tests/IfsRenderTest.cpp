// Drawing a custom IFS: colour by map, the repaint schedule and stopping,
// runaway points, the map choice, and the fitted window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/tests/IfsFixtures.h"

namespace chaosdice {
namespace {

using testing::Fern;

using g2d::Rgb;

// White is the background; Colours skips it when counting.
constexpr Rgb Red{200, 0, 0}, Blue{0, 0, 200}, White{255, 255, 255};

// Two maps with disjoint images: the strips 0 <= x <= 0.45 and 0.55 <= x <= 1
// of the unit square, which the attractor fills from top to bottom.
Ifs TwoStrips() {
  // Map 1 sends x into [0, 0.45] and map 2 sends x to 0.45x + 0.55, into [0.55, 1]. Each half
  // therefore shows only one map's points. Probabilities are 0.3 and 0.7.
  Ifs ifs;
  ifs.maps = {{0.45, 0, 0, 0.9, 0, 0, 0.3, Red}, {0.45, 0, 0, 0.9, 0.55, 0.1, 0.7, Blue}};
  return ifs;
}

struct Canvas {
  g2d::DrawingPlane plane{200, 200};
  g2d::HeadlessHost host;
  ChaosRandom random;
  // Only non-white pixels are counted. Pixels with x < Width/2 form the left half. With the window
  // −0.1..1.1 over 200 pixels, x = 0.45..0.55 falls on pixels 91.7..108.3, so the split at 100
  // lies in the gap.
  std::map<std::array<int, 3>, int> Colours(bool leftHalf) const {
    std::map<std::array<int, 3>, int> counts;
    const g2d::Surface& s = plane.Image();
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        if ((x < s.Width() / 2) != leftHalf) continue;
        const Rgb c = s.Pixel(x, y);
        if (c != White) ++counts[{c.r, c.g, c.b}];
      }
    }
    return counts;
  }
};

TEST(IfsDraw, ColourByMapPaintsEachMapsPointsInItsColour) {
  Canvas t;
  IfsDrawOptions options;
  options.points = 200000;
  options.colourByMap = true;
  const IfsDrawResult r = DrawIfs(t.plane, t.host, TwoStrips(), {-0.1, 1.1, -0.1, 1.1}, options, t.random);
  // Every requested point is plotted, since nothing stops this run.
  EXPECT_EQ(r.plotted, 200000);
  const auto left = t.Colours(true), right = t.Colours(false);
  // Exactly one colour per half proves that no point was painted in the other map's colour.
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(left.begin()->first, (std::array<int, 3>{Red.r, Red.g, Red.b}));
  EXPECT_EQ(right.begin()->first, (std::array<int, 3>{Blue.r, Blue.g, Blue.b}));
  EXPECT_GT(left.begin()->second, 1000);
  EXPECT_GT(right.begin()->second, 1000);
}

TEST(IfsDraw, OneColourWhenNotByMap) {
  Canvas t;
  IfsDrawOptions options;
  options.points = 50000;
  options.colour = {0, 120, 0};
  DrawIfs(t.plane, t.host, TwoStrips(), {-0.1, 1.1, -0.1, 1.1}, options, t.random);
  auto all = t.Colours(true);
  // When not colouring by map, both halves together must contain only options.colour.
  for (const auto& [c, n] : t.Colours(false)) all[c] += n;
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all.begin()->first, (std::array<int, 3>{0, 120, 0}));
}

TEST(IfsDraw, RepaintsOnThePresetsScheduleAndLetsMessagesRun) {
  Canvas t;
  IfsDrawOptions options;
  const IfsDrawResult r = DrawIfs(t.plane, t.host, Fern(), {-3, 3, 0, 10}, options, t.random);
  EXPECT_EQ(r.plotted, DefaultIfsPoints);
  EXPECT_FALSE(r.stopped);
  EXPECT_FALSE(r.escaped);
  // Default options draw DefaultIfsPoints on the same schedule as the presets.
  EXPECT_EQ(t.host.repaints, 239 + 1) << "every due point and once at the end";
  // Messages run at each of the 239 due points, but not at the final repaint.
  EXPECT_EQ(t.host.messageTurns, 239);
}

TEST(IfsDraw, StopsBetweenBlocks) {
  const struct {
    const char* name;
    int stopAfterAsks;  // -1: the program is ending
    int plotted;
  } rows[] = {{"first block", 1, 10}, {"after 1000 points", 100, 1000}, {"program ending", -1, 10},
              {"another picture meanwhile", -2, 10}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Canvas t;
    int asks = 0;
    IfsDrawOptions options;
    // Negative rows never stop through the callback; only their message handlers end the run.
    options.stopRequested = [&] { return ++asks >= row.stopAfterAsks && row.stopAfterAsks > 0; };
    // The host quitting during the first message turn ends the run after the first block of 10
    // points.
    if (row.stopAfterAsks == -1) t.host.onMessages = [&] { t.host.quitting = true; };
    // Changing the plane's window during a message turn also ends the run, with r.stopped set.
    if (row.stopAfterAsks == -2) t.host.onMessages = [&] { t.plane.SetWindow(0, 1, 0, 1); };
    const IfsDrawResult r = DrawIfs(t.plane, t.host, Fern(), {-3, 3, 0, 10}, options, t.random);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.plotted, row.plotted);
  }
}

TEST(IfsDraw, RunawayPointEndsTheRunAndWindowMustBeUsable) {
  Canvas t;
  Ifs away;
  // Map 1 scales by 3, so any run that picks it often enough moves away without bound.
  away.maps = {{3, 0, 0, 3, 1, 1, 0.5, {}}, {0.5, 0, 0, 0.5, 0, 0, 0.5, {}}};
  IfsDrawResult r = DrawIfs(t.plane, t.host, away, {-1, 1, -1, 1}, {}, t.random);
  EXPECT_TRUE(r.escaped);
  EXPECT_LT(r.plotted, 20000);
  // FitIfsWindow gives no window for this system.
  EXPECT_FALSE(FitIfsWindow(away).has_value());

  // xmin equals xmax here, so the window has zero width and nothing is plotted.
  r = DrawIfs(t.plane, t.host, Fern(), {1, 1, 0, 10}, {}, t.random);
  EXPECT_EQ(r.plotted, 0);
}

// Density against hits counted here: the same random sequence replayed
// step by step, each point rounded to its pixel, on a small picture.
TEST(IfsDraw, DensityColoursEachPixelByItsCountedHits) {
  const Ifs fern = Fern();
  const IfsWindow window{-3, 3, -0.5, 10.5};
  for (const int64_t points : {int64_t{7}, int64_t{30000}}) {
    g2d::DrawingPlane plane(40, 30);
    g2d::HeadlessHost host;
    ChaosRandom random;
    IfsDrawOptions options;
    options.points = points;
    options.density = true;
    // Density colouring takes precedence over colouring by map.
    options.colourByMap = true;  // density wins
    ASSERT_EQ(DrawIfs(plane, host, fern, window, options, random).plotted, points);

    ChaosRandom replay;
    // A fresh generator replays DrawIfs's sequence: the start point is drawn first, then one
    // uniform per step.
    const g2d::HPoint start = IfsStartPoint(fern, replay);
    double x = start.x, y = start.y;
    const IfsSteps steps(fern);
    std::vector<uint32_t> hits(40 * 30);
    for (int64_t i = 0; i < points; ++i) {
      steps.Step(replay.Uniform(), x, y);
      // Each point is rounded to the nearest pixel through the plane's scale and offset. Points
      // off the 40 × 30 picture are not counted.
      const double px = std::nearbyint(plane.ScaleX * x + plane.OffsetX);
      const double py = std::nearbyint(plane.OffsetY - plane.ScaleY * y);
      if (px >= 0 && px < 40 && py >= 0 && py < 30) ++hits[static_cast<size_t>(py * 40 + px)];
    }
    const uint32_t most = *std::max_element(hits.begin(), hits.end());
    // With 30000 points, the busiest pixel must exceed 100 hits, so the palette's upper end is
    // exercised.
    ASSERT_GT(most, points > 100 ? 100u : 0u);
    int touched = 0;
    for (int py = 0; py < 30; ++py) {
      for (int px = 0; px < 40; ++px) {
        const uint32_t h = hits[static_cast<size_t>(py * 40 + px)];
        touched += h > 0;
        // Every pixel is checked, including untouched ones with h = 0, which must be white.
        ASSERT_EQ(plane.Image().Pixel(px, py), DensityColour(h, most)) << px << ", " << py << ": " << h << " of " << most;
      }
    }
    EXPECT_GT(touched, points > 100 ? 100 : 1);
  }
}

TEST(IfsDraw, DensityPaletteRunsFromLightToDark) {
  // Zero hits, or a maximum of zero, gives white.
  EXPECT_EQ(DensityColour(0, 500), White);
  EXPECT_EQ(DensityColour(3, 0), White);
  const auto lightness = [](Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
  for (const uint32_t most : {1u, 2u, 1000u, 4000000000u}) {
    SCOPED_TRACE(most);
    // The busiest pixel always gets {50, 0, 60}, even when most is 1 or 4,000,000,000.
    EXPECT_EQ(DensityColour(most, most), (Rgb{50, 0, 60}));  // the darkest
    double previous = 256;
    // h goes up by 1 below 100, then triples, and stops before 5000 or past most. Lightness must
    // never rise as h grows.
    for (uint32_t h = 1; h <= most && h < 5000; h = h < 100 ? h + 1 : h * 3) {
      const double l = lightness(DensityColour(h, most));
      EXPECT_LE(l, previous) << h;
      previous = l;
    }
  }
  // One hit among a million is nearly the lightest; a thousand, midway.
  EXPECT_GT(lightness(DensityColour(1, 1000000)), 200);
  const double middle = lightness(DensityColour(1000, 1000000));
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 160);
}

TEST(IfsDraw, PointCountIsClamped) {
  Canvas t;
  IfsDrawOptions options;
  // A negative count is clamped to zero points.
  options.points = -5;
  EXPECT_EQ(DrawIfs(t.plane, t.host, Fern(), {-3, 3, 0, 10}, options, t.random).plotted, 0);
}

// Probabilities need not sum to 1: the 16-map case sums to 136 and is divided by that. A map with
// probability 0 must never be chosen.
TEST(MapChooser, FrequenciesFollowTheProbabilities) {
  const std::vector<std::vector<double>> cases = {
      {1}, {0.01, 0.85, 0.07, 0.07}, {0, 1, 0}, {0.5, 0.25, 0.125, 0.125},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
  for (const auto& probabilities : cases) {
    Ifs ifs;
    double sum = 0;
    for (double p : probabilities) {
      ifs.maps.push_back({0.5, 0, 0, 0.5, 0, 0, p, {}});
      sum += p;
    }
    const MapChooser chooser(ifs);
    std::vector<int> hits(probabilities.size());
    ChaosRandom random;
    constexpr int Draws = 400000;
    for (int i = 0; i < Draws; ++i) ++hits.at(chooser.Choose(random.Uniform()));
    for (size_t k = 0; k < probabilities.size(); ++k) {
      const double expected = probabilities[k] / sum;
      EXPECT_NEAR(hits[k] / double(Draws), expected, 0.005) << "map " << k << " of " << probabilities.size();
      if (expected == 0) {
        EXPECT_EQ(hits[k], 0);
      }
    }
    // The largest double below 1 must still give an in-range index, even where cumulative sums
    // round short of 1.
    EXPECT_LT(chooser.Choose(std::nextafter(1.0, 0.0)), static_cast<int>(probabilities.size()));
  }
}

TEST(FitWindow, ContainsTheAttractorWithASmallMargin) {
  // The segment's attractor has zero height, yet its window must still keep the requested aspect.
  Ifs line;  // a segment: all points on y = 0
  line.maps = {{0.5, 0, 0, 0, 0, 0, 0.5, {}}, {0.5, 0, 0, 0, 0.5, 0, 0.5, {}}};
  for (const auto& [name, ifs, aspect] : {std::tuple{"fern", Fern(), 1.0}, std::tuple{"fern, wide image", Fern(), 2.0},
                                          std::tuple{"segment", line, 1.0}}) {
    SCOPED_TRACE(name);
    const auto window = FitIfsWindow(ifs, aspect);
    ASSERT_TRUE(window.has_value());
    // aspect is width over height, for example 2.0 for the wide image.
    EXPECT_NEAR((window->xmax - window->xmin) / (window->ymax - window->ymin), aspect, 1e-9);
    // Another run of the same IFS stays inside.
    g2d::Xoshiro256 random(77);
    const IfsSteps steps(ifs);
    double x = 0, y = 0, xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (int i = 0; i < 1000000; ++i) {
      steps.Step(random.Uniform(), x, y);
      // The walk starts at (0, 0), which need not lie on the attractor; the first 50 points are
      // skipped while contraction brings it close.
      if (i < 50) continue;
      ASSERT_TRUE(window->Contains(x, y)) << i << ": " << x << ", " << y;
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // The margin is small: the attractor spans most of the window along its longer side.
    const double spanX = (xmax - xmin) / (window->xmax - window->xmin);
    const double spanY = (ymax - ymin) / (window->ymax - window->ymin);
    // Either side may be the longer one, so the larger of the two spans must exceed 0.85.
    EXPECT_GT(std::max(spanX, spanY), 0.85);
  }
}

}  // namespace
}  // namespace chaosdice
