// discmover headless: the graph of all positions for n discs, its layout and
// edges, and one frame of it as the window draws it while the solution
// plays (the marks of a step half way through the solution).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Graph2d/core/Surface.h"
#include "discmover/GraphPicture.h"
#include "discmover/StateGraph.h"
#include "discmover/Towers.h"

namespace {

void BM_BuildGraph(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    discmover::StateGraph graph(n);
    benchmark::DoNotOptimize(graph.Edges().data());
  }
}
BENCHMARK(BM_BuildGraph)->DenseRange(3, 7, 2)->Unit(benchmark::kMicrosecond);

// One frame: the marks of the playback and the whole picture, at the size
// the graph has in the widened window (and twice that for a scale of 2).
void BM_GraphFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int width = static_cast<int>(state.range(1)), height = width * 29 / 32;
  const discmover::StateGraph graph(n);
  discmover::Playback playback;
  playback.Reset(n);
  playback.JumpTo(discmover::SolutionLength(n) / 2);
  g2d::Surface surface(width, height);
  for (auto _ : state) {
    discmover::DrawStateGraph(surface, graph, discmover::PlaybackMarks(graph, playback));
    benchmark::DoNotOptimize(surface.Bits());
  }
}
BENCHMARK(BM_GraphFrame)->Args({3, 400})->Args({7, 400})->Args({7, 800})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
