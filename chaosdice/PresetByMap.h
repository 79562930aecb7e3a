// The preset iterated function systems drawn with each point in the colour
// of the map that produced it ("Barvit podle zobrazení"), and the preset rows
// that such a drawing needs.
#pragma once

#include <array>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Geometry.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct PresetDefinition {
  int mapCount = 0;
  std::array<double, 4> weights{};
  std::array<g2d::Matrix3, 4> maps{};  // as RunPreset stores them in IfsMaps
  IfsWindow window{};
  g2d::Rgb colour{};  // the preset's one colour
};

// Preset n = 1..4 (defined beside the presets, IfsPresets.cpp).
[[nodiscard]] PresetDefinition PresetDefinitionOf(int n);

// Preset n = 1..4 as an IFS: its maps, weights, window, and MapPalette's
// colours; named "preset-n".
[[nodiscard]] Ifs PresetIfs(int n);

// RunPreset(n), step for step, except that map k plots in MapPalette[k - 1]:
// the same points, random numbers and repaints, and the same game state
// afterwards (maps, weights, points, ThrowTarget, MarkerColour).  It draws
// on the game's own plane and host, which plane and host must be.
void RunPresetByMap(ChaosGame& game, g2d::DrawingPlane& plane, g2d::Host& host, int n,
                    int64_t points = PresetPoints);

}  // namespace chaosdice
