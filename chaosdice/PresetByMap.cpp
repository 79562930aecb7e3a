/*
 * Builds preset n as an Ifs named "preset-n" from its stored definition, one map per entry with
 * MapPalette[k] as its colour, and runs preset n on the game with MapPalette's first four colours.
 */
#include "chaosdice/PresetByMap.h"

#include <string>

#include "chaosdice/AffineMap.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

Ifs PresetIfs(int n) {
  const PresetDefinition p = PresetDefinitionOf(n);
  Ifs ifs;
  ifs.name = "preset-" + std::to_string(n);
  for (int k = 0; k < p.mapCount; ++k) {
    const AffineMap m = AffineMapOf(p.maps[k]);
    // The preset's one colour, p.colour, is not copied; each map takes its palette entry instead.
    ifs.maps.push_back({m.a, m.b, m.c, m.d, m.e, m.f, p.weights[k], MapPalette[k]});
  }
  ifs.window = p.window;
  return ifs;
}

void RunPresetByMap(ChaosGame& game, g2d::DrawingPlane& plane, g2d::Host& host, int n, int64_t points) {
  (void)plane;  // the game's own, as its host
  (void)host;
  const std::array<g2d::Rgb, 4> colours{MapPalette[0], MapPalette[1], MapPalette[2], MapPalette[3]};
  game.RunPreset(n, points, &colours);
}

}  // namespace chaosdice
