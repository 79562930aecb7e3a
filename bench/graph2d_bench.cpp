// Drawing library primitives on a headless surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Evaluator.h"

using g2d::DrawingPlane;
using g2d::HPoint;

namespace {

// A million points spread over the chaos game's board.
std::vector<HPoint> BoardPoints(int n) {
  std::vector<HPoint> pts;
  pts.reserve(n);
  uint64_t s = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < n; ++i) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    const double u = (s >> 11) * 0x1.0p-53;
    const double v = ((s * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    pts.push_back({6 * u, 6 * v, 1});
  }
  return pts;
}

void BM_PutPixelMillion(benchmark::State& state) {
  DrawingPlane d(700, 700);
  d.SetWindow(-0.5, 6.5, -0.5, 6.5);
  const std::vector<HPoint> pts = BoardPoints(1000000);
  for (auto _ : state) {
    for (const HPoint& p : pts) d.PutPixel(p, 0, 0, 255);
    benchmark::DoNotOptimize(d.Image().Bits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pts.size()));
}
BENCHMARK(BM_PutPixelMillion)->Unit(benchmark::kMillisecond);

void BM_DrawLine(benchmark::State& state) {
  // Lines of the given pixel length in all directions, width 1.
  DrawingPlane d(700, 700);
  d.SetWindow(0, 700, 700, 0);
  const double len = static_cast<double>(state.range(0));
  std::vector<std::pair<HPoint, HPoint>> lines;
  for (int i = 0; i < 360; ++i) {
    const double a = i * 3.141592653589793 / 180;
    lines.push_back({{350, 350, 1}, {350 + len * std::cos(a), 350 + len * std::sin(a), 1}});
  }
  for (auto _ : state) {
    for (const auto& [a, b] : lines) d.DrawLine(a, b, 255, 0, 0);
    benchmark::DoNotOptimize(d.Image().Bits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_DrawLine)->Arg(1)->Arg(10)->Arg(300);

void BM_CanvasLineToAFarPoint(benchmark::State& state) {
  // 360 canvas lines from the centre of a 700 x 700 image to ends 10^range(0)
  // pixels away: only the steps that reach the image are walked, so the cost
  // stays that of a line across the image however far the end lies.
  g2d::Surface s(700, 700);
  g2d::Canvas c(s);
  const double len = std::pow(10.0, static_cast<double>(state.range(0)));
  std::vector<std::pair<int, int>> ends;
  for (int i = 0; i < 360; ++i) {
    const double a = (i + 0.5) * 3.141592653589793 / 180;
    ends.push_back({static_cast<int>(350 + len * std::cos(a)), static_cast<int>(350 + len * std::sin(a))});
  }
  for (auto _ : state) {
    for (const auto& [x, y] : ends) c.Line(350, 350, x, y);
    benchmark::DoNotOptimize(s.Bits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ends.size()));
}
BENCHMARK(BM_CanvasLineToAFarPoint)->Arg(3)->Arg(6)->Arg(9);

void BM_FillTriangle729Side4(benchmark::State& state) {
  // 729 triangles of side 4 world units (about 3.6 pixels) on halvings' surface.
  DrawingPlane d(695, 647);
  d.SetWindow(-128, 640, -179.2, -179.2 + 768.0 * 647 / 695);
  const double h = 4 * std::sqrt(3.0) / 2;
  std::vector<HPoint> corners;
  for (int i = 0; i < 729; ++i) {
    const double x = (i % 27) * 18.0, y = (i / 27) * 18.0;
    corners.push_back({x, y, 1});
    corners.push_back({x + 4, y, 1});
    corners.push_back({x + 2, y + h, 1});
  }
  for (auto _ : state) {
    for (size_t i = 0; i < corners.size(); i += 3)
      d.FillTriangle(corners[i], corners[i + 1], corners[i + 2], 90, 20, 0);
    benchmark::DoNotOptimize(d.Image().Bits());
  }
  state.SetItemsProcessed(state.iterations() * 729);
}
BENCHMARK(BM_FillTriangle729Side4)->Unit(benchmark::kMicrosecond);

void BM_EvaluateFieldText(benchmark::State& state) {
  const std::string text = "3*sqrt(3)/2";
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(g2d::Evaluate(text, error));
  }
}
BENCHMARK(BM_EvaluateFieldText);

}  // namespace

BENCHMARK_MAIN();
