#include "PresetByMap.h"

#include <string>

#include "IfsModel.h"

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
  if (n < 1 || n > 4) return;
  const PresetDefinition preset = PresetDefinitionOf(n);
  for (int k = 1; k <= preset.mapCount; ++k) {
    game.IfsMaps[k] = preset.maps[k - 1];
    game.IfsWeights[k] = preset.weights[k - 1];
  }
  plane.SetWindow(preset.xmin, preset.xmax, preset.ymin, preset.ymax);
  plane.FillBackground(255, 255, 255);
  game.ThrowTarget = PresetPoints;
  if (n >= 2) game.SetMarkerColour(preset.colour);
  if (n == 4) game.CurrentPoint() = TriangleA;
  int64_t nextRepaint = NextPresetRepaint(0);
  for (int64_t i = 1; i <= points; ++i) {
    const int k = game.ChooseMap(preset.mapCount);
    game.NextPoint() = g2d::TransformPoint(game.CurrentPoint(), game.IfsMaps[k]);
    const g2d::Rgb c = MapPalette[k - 1];
    plane.PutPixel(game.NextPoint(), c.r, c.g, c.b);
    if (i == nextRepaint) {
      host.Repaint();
      nextRepaint = NextPresetRepaint(i);
    }
    game.CurrentPoint() = game.NextPoint();
  }
  host.RepaintNow();
}

}  // namespace chaosdice
