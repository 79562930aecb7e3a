// The shared inner loop draws what the stated steps draw: presets coloured
// by map, and presets for other point counts, pixel for pixel, with the same
// last point and as many random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chaosdice/IfsModel.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/PresetByMap.h"
#include "chaosdice/tests/GameFixture.h"

namespace chaosdice::testing {
namespace {

// Preset n step by step: ChooseMap, TransformPoint, PutPixel in the map's
// colour (byMap) or the preset's.
void PresetByTheSteps(HeadlessGame& g, int n, int64_t points, bool byMap) {
  const PresetDefinition preset = PresetDefinitionOf(n);
  ChaosGame& game = g.game;
  for (int k = 1; k <= preset.mapCount; ++k) {
    game.IfsMaps[k] = preset.maps[k - 1];
    game.IfsWeights[k] = preset.weights[k - 1];
  }
  SetWindow(g.plane, preset.window);
  g.plane.FillBackground(255, 255, 255);
  if (n == 4) game.CurrentPoint() = TriangleA;
  for (int64_t i = 1; i <= points; ++i) {
    const int k = game.ChooseMap(preset.mapCount);
    game.NextPoint() = g2d::TransformPoint(game.CurrentPoint(), game.IfsMaps[k]);
    const g2d::Rgb c = byMap ? MapPalette[k - 1] : preset.colour;
    g.plane.PutPixel(game.NextPoint(), c.r, c.g, c.b);
    game.CurrentPoint() = game.NextPoint();
  }
}

TEST(PointLoop, PresetsByMapAndOfAnyCountAreTheSteps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    int n;
    int64_t points;
    bool byMap;
    g2d::HPoint start;
  } rows[] = {
      {"preset 1 by map", 1, PresetPoints, true, {0, 0, 1}},
      {"preset 2 by map", 2, PresetPoints, true, {0.3, 0.7, 1}},
      {"preset 3 by map", 3, PresetPoints, true, {3, 2.598076211353316, 1}},
      {"preset 4 by map", 4, PresetPoints, true, {0, 0, 1}},
      {"preset 2 by map from no point", 2, 20000, true, {nan, 0, 1}},
      {"preset 3, 12345 points", 3, 12345, false, {0, 0, 1}},
      {"preset 1, 2.5 million points", 1, 2'500'000, false, {1.25, 2.5, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame loop, steps;
    loop.game.CurrentPoint() = steps.game.CurrentPoint() = row.start;
    if (row.byMap) {
      RunPresetByMap(loop.game, loop.plane, loop.host, row.n, row.points);
    } else {
      loop.game.RunPreset(row.n, row.points);
    }
    PresetByTheSteps(steps, row.n, row.points, row.byMap);
    EXPECT_TRUE(loop.plane.Image() == steps.plane.Image()) << "the pictures differ";
    const g2d::HPoint a = loop.game.CurrentPoint(), b = steps.game.CurrentPoint();
    EXPECT_TRUE((a.x == b.x || (std::isnan(a.x) && std::isnan(b.x))) && (a.y == b.y || (std::isnan(a.y) && std::isnan(b.y))))
        << a << " vs " << b;
    EXPECT_EQ(loop.game.Random.NextBits(), steps.game.Random.NextBits()) << "both drew as many numbers";
  }
}

}  // namespace
}  // namespace chaosdice::testing
