// binomgrid: the two pixel pictures on a headless 700 x 700 plane, the
// decoding of one presentation picture, and what a cell holds.
#include <benchmark/benchmark.h>

#include "binomgrid/CellFacts.h"
#include "binomgrid/CellPicture.h"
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

// C(q, q/2) exactly in decimal: the largest value of row q.  Row 100000
// gives 30,101 digits.
void BM_ExactMiddleBinomial(benchmark::State& state) {
  const int q = static_cast<int>(state.range(0));
  size_t digits = 0;
  for (auto _ : state) {
    const std::string value = binomgrid::ExactBinomial(q, q / 2);
    digits = value.size();
    benchmark::DoNotOptimize(value.data());
  }
  state.counters["digits"] = static_cast<double>(digits);
}
BENCHMARK(BM_ExactMiddleBinomial)->Arg(689)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The residue straight from the prime exponents, no big number.
void BM_ResidueOfMiddleBinomial(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(binomgrid::BinomialResidue(100000, 50000, 16));
}
BENCHMARK(BM_ResidueOfMiddleBinomial)->Unit(benchmark::kMicrosecond);

// --cell 100000,50000 --modulus 13: the value, the residue and Lucas's line.
void BM_CellReportLargest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(binomgrid::CellReport({100000, 50000}, 13).size());
}
BENCHMARK(BM_CellReportLargest)->Unit(benchmark::kMillisecond);

// A click in the panel: the texts of the residue picture's largest cell.
void BM_PanelTextsOfACell(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(binomgrid::DescribeCell({689, 344}, 13).value.size());
}
BENCHMARK(BM_PanelTextsOfACell)->Unit(benchmark::kMicrosecond);

// A check box: the 689 rows modulo 16 again with some residues greyed.
void BM_ChosenResiduesPicture(benchmark::State& state) {
  g2d::Surface surface(700, 700);
  const binomgrid::ShownTriangle shown = binomgrid::ResiduePictureShown(700, 16, binomgrid::ResidueRows);
  for (auto _ : state) {
    binomgrid::DrawChosenResidues(surface, shown, 0x5555u);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChosenResiduesPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
