// binomgrid: the two pixel pictures on a headless 700 x 700 plane, and the
// decoding of one presentation picture.
#include <benchmark/benchmark.h>

#include "Graph2d/core/PictureFiles.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"

namespace {

// 689 rows modulo 16 over the image, with the repaint and message turns of
// every tenth row going to a headless host.
void BM_ResiduePictureMod16(benchmark::State& state) {
  g2d::DrawingPlane plane(700, 700);
  g2d::HeadlessHost host;
  for (auto _ : state) {
    benchmark::DoNotOptimize(binomgrid::DrawResidueTriangle(plane, host, 16));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (690 * 691 / 2 - 1));  // cells of rows 1..689
}
BENCHMARK(BM_ResiduePictureMod16)->Unit(benchmark::kMillisecond);

// Clearing the image and 511 rows of parity.
void BM_ParityPicture(benchmark::State& state) {
  g2d::DrawingPlane plane(700, 700);
  g2d::HeadlessHost host;
  for (auto _ : state) {
    binomgrid::DrawParityTriangle(plane, host);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (512 * 513 / 2 - 1));
}
BENCHMARK(BM_ParityPicture)->Unit(benchmark::kMillisecond);

// One 700 x 700 slide from the file to a 24-bit surface.
void BM_DecodePicture(benchmark::State& state) {
  const std::string path = binomgrid::SlidePath(BINOMGRID_PROGRAM_FOLDER, 1);
  for (auto _ : state) {
    g2d::Surface s = g2d::DecodeJpeg(path);
    benchmark::DoNotOptimize(s.Bits());
  }
  state.SetItemsProcessed(state.iterations() * 700 * 700);
}
BENCHMARK(BM_DecodePicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
