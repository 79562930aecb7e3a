#include "PresetByMap.h"

#include "IfsModel.h"

namespace chaosdice {

void RunPresetByMap(ChaosGame& game, g2d::DrawingPlane& plane, g2d::Host& host, int n) {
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
  int nextRepaint = NextPresetRepaint(0);
  for (int i = 1; i <= PresetPoints; ++i) {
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
