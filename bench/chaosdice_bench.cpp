// chaosdice: each preset's million points on a headless 700 x 700 image,
// against a bare loop that makes the same random choices and matrix products
// and writes each point into a byte buffer; and the automatic run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/AffineMap.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsRender.h"

namespace {

struct Bench {
  Bench() { game.SetUpBoard(); }
  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
  chaosdice::NoControls controls;
  chaosdice::ChaosGame game{plane, host, controls};
};

void BM_Preset(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bench b;
  for (auto _ : state) {
    b.game.RunPreset(n);
    benchmark::DoNotOptimize(b.plane.Image().Bits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * chaosdice::PresetPoints);
}
BENCHMARK(BM_Preset)->Name("Preset")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The floor: draw r, pick the map, apply it, store one byte per point.
void BM_BareLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bench b;
  b.game.RunPreset(n);  // the preset's maps, weights and world window
  const int mapCount = n == 1 ? 2 : n == 4 ? 3 : 4;
  constexpr double Never = std::numeric_limits<double>::infinity();
  std::array<double, 3> partial{Never, Never, Never};
  double sum = 0.0;
  for (int k = 1; k < mapCount; ++k) partial[k - 1] = sum += b.game.IfsWeights[k];
  std::array<chaosdice::AffineMap, 4> maps{};
  for (int k = 1; k <= mapCount; ++k) maps[k - 1] = chaosdice::AffineMapOf(b.game.IfsMaps[k]);
  const double sx = b.plane.ScaleX, ox = b.plane.OffsetX, sy = b.plane.ScaleY, oy = b.plane.OffsetY;
  std::vector<uint8_t> buffer(700 * 700);
  chaosdice::ChaosRandom random;
  double x = 0, y = 0;
  for (auto _ : state) {
    for (int i = 0; i < chaosdice::PresetPoints; ++i) {
      const double r = random.Uniform();
      maps[(partial[0] <= r) + (partial[1] <= r) + (partial[2] <= r)].Apply(x, y);
      const int px = static_cast<int>(sx * x + ox), py = static_cast<int>(oy - sy * y);
      if (static_cast<unsigned>(px) < 700u && static_cast<unsigned>(py) < 700u) buffer[py * 700 + px] = 1;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * chaosdice::PresetPoints);
}
BENCHMARK(BM_BareLoop)->Name("BareLoop")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// 100000 throws from the start, the host's pauses free: drawing and schedule.
void BM_AutomaticRun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto b = std::make_unique<Bench>();
    state.ResumeTiming();
    b->game.DrawIFS();
    benchmark::DoNotOptimize(b->game.ThrowCounter);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_AutomaticRun)->Name("AutomaticRun")->Unit(benchmark::kMillisecond);


// A custom IFS of four maps (the fern), 10^8 points, on a 700 x 700 and a
// 4000 x 4000 image: one colour, colour by map, and the bare loop of the same
// random choices and products writing one byte per point into a buffer of
// the image's size.
chaosdice::Ifs BenchFern() {
  chaosdice::Ifs ifs;
  ifs.maps = {{0, 0, 0, 0.16, 0, 0, 0.01, {0, 0, 200}},
              {0.85, 0.04, -0.04, 0.85, 0, 1.6, 0.85, {200, 0, 0}},
              {0.2, -0.26, 0.23, 0.22, 0, 1.6, 0.07, {0, 150, 0}},
              {-0.15, 0.28, 0.26, 0.24, 0, 0.44, 0.07, {230, 130, 0}}};
  return ifs;
}
constexpr chaosdice::IfsWindow BenchFernWindow{-2.75, 3.2, -0.5, 10.5};
constexpr int CustomPoints = 100'000'000;

void CustomIfs(benchmark::State& state, bool byMap, bool density = false) {
  const int size = static_cast<int>(state.range(0));
  g2d::DrawingPlane plane(size, size);
  g2d::HeadlessHost host;
  chaosdice::ChaosRandom random;
  const chaosdice::Ifs ifs = BenchFern();
  chaosdice::IfsDrawOptions options;
  options.points = CustomPoints;
  options.colourByMap = byMap;
  options.density = density;
  for (auto _ : state) {
    const auto result = chaosdice::DrawIfs(plane, host, ifs, BenchFernWindow, options, random);
    benchmark::DoNotOptimize(result.plotted);
    benchmark::DoNotOptimize(plane.Image().Bits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CustomPoints);
}
void BM_CustomIfs(benchmark::State& state) { CustomIfs(state, false); }
void BM_CustomIfsByMap(benchmark::State& state) { CustomIfs(state, true); }
BENCHMARK(BM_CustomIfs)->Name("CustomIfs")->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomIfsByMap)->Name("CustomIfsByMap")->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);
// By density: the hits counted, the image coloured from them now and then.
void BM_CustomIfsDensity(benchmark::State& state) { CustomIfs(state, false, true); }
BENCHMARK(BM_CustomIfsDensity)->Name("CustomIfsDensity")->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_CustomBareLoop(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  g2d::DrawingPlane plane(size, size);
  chaosdice::SetWindow(plane, BenchFernWindow);
  const chaosdice::IfsSteps steps(BenchFern());
  const double sx = plane.ScaleX, ox = plane.OffsetX, sy = plane.ScaleY, oy = plane.OffsetY;
  const unsigned side = static_cast<unsigned>(size);
  std::vector<uint8_t> buffer(static_cast<size_t>(size) * size);
  chaosdice::ChaosRandom random;
  double x = 0, y = 0;
  for (auto _ : state) {
    for (int i = 0; i < CustomPoints; ++i) {
      steps.Step(random.Uniform(), x, y);
      const int px = static_cast<int>(sx * x + ox), py = static_cast<int>(oy - sy * y);
      if (static_cast<unsigned>(px) < side && static_cast<unsigned>(py) < side) {
        buffer[static_cast<size_t>(py) * side + px] = 1;
      }
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CustomPoints);
}
BENCHMARK(BM_CustomBareLoop)->Name("CustomBareLoop")->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
