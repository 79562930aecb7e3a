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
#include "Graph2d/core/Host.h"
#include "Graph2d/qt/PictureExport.h"
#include "chaosdice/ChaosGame.h"

namespace {

constexpr int64_t PosterPoints = 100'000'000;

class SilentControls : public chaosdice::GameControls {
 public:
  [[nodiscard]] bool MirrorOn() const override { return false; }
  void ShowThrowCount(int) override {}
  void SwitchToFaceDisplay() override {}
  void ShowFace(int) override {}
  void ShowPresetButtons() override {}
};

struct Poster {
  explicit Poster(int side) : plane(side, side) { game.SetUpBoard(); }
  g2d::DrawingPlane plane;
  g2d::HeadlessHost host;
  SilentControls controls;
  chaosdice::ChaosGame game{plane, host, controls};
};

// RunPreset(2) with 10^8 points: white image, the points, the repaint schedule.
void BM_PosterDrawing(benchmark::State& state) {
  Poster p(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    p.game.RunPreset(2, PosterPoints);
    benchmark::DoNotOptimize(p.plane.Image().Bits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * PosterPoints);
}
BENCHMARK(BM_PosterDrawing)->Name("PosterDrawing")->Arg(700)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The finished picture written as PNG, as --output writes it.
void BM_PosterEncoding(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Poster p(side);
  p.game.RunPreset(2, PosterPoints);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("poster.png"));
  for (auto _ : state) {
    const QString error = g2d::SavePicture(p.plane.Image(), file, g2d::CommandLine::Language::English);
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
