// chaosdice from the command line at poster size: preset 2 with 10^8 points
// drawn at 8000 x 8000 against the same drawing at 700 x 700, and the PNG
// encoding of each picture, timed apart.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/qt/PictureExport.h"
#include "chaosdice/CommandLine.h"

namespace {

constexpr int64_t PosterPoints = 100'000'000;

// Preset 2 with 10^8 points as `chaosdice --preset 2 --points 100000000
// --size WxH` draws it: the board and the first automatic run, then the
// preset's white image, its points and its repaint schedule.
chaosdice::PictureRequest PosterRequest() {
  chaosdice::PictureRequest request;
  request.preset = 2;
  request.points = PosterPoints;
  return request;
}

void BM_PosterDrawing(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  g2d::DrawingPlane plane(side, side);
  for (auto _ : state) {
    const chaosdice::RenderOutcome outcome = chaosdice::RenderPicture(PosterRequest(), plane);
    if (outcome.status != 0) state.SkipWithError(outcome.error.c_str());
    benchmark::DoNotOptimize(plane.Image().Bits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * PosterPoints);
}
BENCHMARK(BM_PosterDrawing)->Name("PosterDrawing")->Arg(700)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The finished picture written as PNG, as --output writes it.
void BM_PosterEncoding(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  g2d::DrawingPlane plane(side, side);
  const chaosdice::RenderOutcome outcome = chaosdice::RenderPicture(PosterRequest(), plane);
  if (outcome.status != 0) state.SkipWithError(outcome.error.c_str());
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("poster.png"));
  for (auto _ : state) {
    const QString error = g2d::SavePicture(plane.Image(), file, g2d::CommandLine::Language::English);
    if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
  }
  state.counters["pixels"] = static_cast<double>(side) * side;
  state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
  state.SetBytesProcessed(state.iterations() * int64_t{3} * side * side);
}
BENCHMARK(BM_PosterEncoding)->Name("PosterEncoding")->Arg(700)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
