#include "chaosdice/PresetByMap.h"

#include <string>

#include "chaosdice/IfsModel.h"

namespace chaosdice {

Ifs PresetIfs(int n) {
  const PresetDefinition p = PresetDefinitionOf(n);
  Ifs ifs;
  ifs.name = "preset-" + std::to_string(n);
  for (int k = 0; k < p.mapCount; ++k) {
    const auto& m = p.maps[k].m;  // rows (a, c, 0), (b, d, 0), (e, f, 1)
    ifs.maps.push_back({m[0], m[3], m[1], m[4], m[6], m[7], p.weights[k], MapPalette[k]});
  }
  ifs.window = IfsWindow{p.xmin, p.xmax, p.ymin, p.ymax};
  return ifs;
}

void RunPresetByMap(ChaosGame& game, g2d::DrawingPlane& plane, g2d::Host& host, int n, int64_t points) {
  (void)plane;  // the game's own, as its host
  (void)host;
  const std::array<g2d::Rgb, 4> colours{MapPalette[0], MapPalette[1], MapPalette[2], MapPalette[3]};
  game.RunPreset(n, points, &colours);
}

}  // namespace chaosdice
