/*
 * Draws a fixed list of scenes from two programs and hands each finished picture, with a label, to
 * the seen callback: four L-system presets at set substitution counts, then chaos-game presets 1
 * to 4. Each scene gets its own fresh 700 x 700 plane, so no drawing carries over into the next.
 */
#include "web/tests/ProgramScenes.h"

#include "Graph2d/core/DrawingPlane.h"
#include "chaosdice/ChaosGame.h"
#include "growthplot/Plotter.h"

namespace webtest {

void DrawProgramScenes(g2d::Host& host, const std::function<void(const std::string&, const g2d::Surface&)>& seen) {
  struct Drawing {
    growthplot::Preset preset;
    int n;
  };
  // A curve of each colour, a plant with random angles, a Sierpinski curve.
  for (const Drawing d : {Drawing{growthplot::Preset::KochIsland, 4}, Drawing{growthplot::Preset::KochCurve, 5},
                          Drawing{growthplot::Preset::Plant2, 5}, Drawing{growthplot::Preset::Sierp2, 6}}) {
    g2d::DrawingPlane plane(700, 700);
    growthplot::LSystemPlotter plotter;
    growthplot::LSystemPlotter::Clear(plane);
    growthplot::Definition fields = growthplot::PresetFor(d.preset);
    fields.substCount = d.n;
    if (d.preset == growthplot::Preset::Plant2) fields.random = "0.01";
    // The plotter reads its definition through a callback that returns this edited copy, so the
    // preset's own fields stay untouched.
    const std::string error = plotter.Draw([&fields] { return fields; }, plane, host,
                                           growthplot::PanelState{d.preset, d.n, true});
    // A drawing error does not stop the loop: its text is appended to that scene's label.
    seen("growthplot " + fields.name + " n" + std::to_string(d.n) + (error.empty() ? "" : " error " + error),
         plane.Image());
  }
  for (int preset = 1; preset <= 4; ++preset) {
    g2d::DrawingPlane plane(700, 700);
    plane.FillBackground(255, 255, 255);
    chaosdice::NoControls controls;
    chaosdice::ChaosGame game(plane, host, controls);
    game.CurrentPoint() = {0.25, 0.25, 1};  // where the game's last throw left it
    game.RunPreset(preset, 200000);
    seen("chaosdice preset " + std::to_string(preset), plane.Image());
  }
}

}  // namespace webtest
