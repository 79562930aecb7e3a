// The IFS editor's shapes while a corner is dragged: one frame is the drag's
// new map (rounded for the table) and the attractor drawn again with the
// points of a moving mouse, on a view of the editor's size.  A frame should
// take well under 16 ms to follow the mouse at display rate.
#include <benchmark/benchmark.h>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/MapShapes.h"

namespace {

using namespace chaosdice;

void BM_DraggedFrame(benchmark::State& state) {
  const Ifs fern = FindGalleryEntry("fern")->ifs;
  const MapSquare square = *AttractorSquare(fern);
  const IfsWindow window = ShapesWindow(fern, square, 1.0);
  g2d::DrawingPlane plane(380, 380);
  g2d::HeadlessHost host;
  IfsDrawOptions options;
  options.points = state.range(0);
  double step = 0;
  for (auto _ : state) {
    step += 1e-4;
    Ifs dragged = fern;
    dragged.maps[1] = RoundedForTable(Dragged(fern.maps[1], square, MapHandle::Corner2, step, -step), square);
    ChaosRandom random;
    DrawIfs(plane, host, dragged, window, options, random);
    benchmark::DoNotOptimize(plane.Image().Row(190));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DraggedFrame)->Name("DraggedFrame")->Arg(50'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

// The square about the attractor, measured again when a drag ends.
void BM_AttractorSquare(benchmark::State& state) {
  const Ifs fern = FindGalleryEntry("fern")->ifs;
  for (auto _ : state) benchmark::DoNotOptimize(AttractorSquare(fern));
}
BENCHMARK(BM_AttractorSquare)->Name("AttractorSquare")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
