#include "web/bench/WebBench.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "chaosdice/ChaosGame.h"
#include "growthplot/Plotter.h"

namespace webbench {

namespace {

void Report(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%s: %.1f ms (%.1f .. %.1f)\n", name, times[times.size() / 2], times.front(), times.back());
  std::fflush(stdout);
}

}  // namespace

void Run(g2d::Host& host, const std::function<double()>& now, int repetitions) {
  std::vector<double> koch, chaos;
  for (int r = 0; r < repetitions; ++r) {
    g2d::DrawingPlane plane(700, 700);
    growthplot::LSystemPlotter plotter;
    growthplot::LSystemPlotter::Clear(plane);
    growthplot::Definition fields = growthplot::PresetFor(growthplot::Preset::KochIsland);
    fields.substCount = 10;
    const double start = now();
    plotter.Draw([&fields] { return fields; }, plane, host, growthplot::PanelState{growthplot::Preset::KochIsland, 10, true});
    koch.push_back(now() - start);
  }
  for (int r = 0; r < repetitions; ++r) {
    g2d::DrawingPlane plane(700, 700);
    plane.FillBackground(255, 255, 255);
    chaosdice::NoControls controls;
    chaosdice::ChaosGame game(plane, host, controls);
    game.CurrentPoint() = {0.25, 0.25, 1};
    const double start = now();
    game.RunPreset(2, 10000000);
    chaos.push_back(now() - start);
  }
  Report("growthplot Koch Island N = 10, draw (rewrite and walk)", koch);
  Report("chaosdice preset 2, 10^7 points", chaos);
}

}  // namespace webbench
