// halvings headless: a frame as the presentation draws it, its parts, the
// figure M, and the whole presentation without its frame clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "halvings/Homothety.h"
#include "Graph2d/core/PictureFiles.h"

namespace {

constexpr int W = 695, H = 647;

std::string TempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("halvings_bench_" + name)).string();
}

// A plane with M drawn in the first window, the explanatory picture loaded,
// and the background file written.
struct Stage {
  explicit Stage(const std::string& name) {
    file.path = TempFile(name);
    plane.Image2Surface() = g2d::LoadBmp(HALVINGS_EXPLANATION_BMP);
    SetWindowOf(halvings::Phases[0]);
    halvings::DrawSierpinski(plane, halvings::FigureM(), halvings::FigureDepth, halvings::FigureColour);
    file.Save(plane.Image());
  }
  ~Stage() { std::filesystem::remove(file.path); }
  void SetWindowOf(const halvings::Phase& p) {
    const halvings::WorldWindow w = halvings::PhaseWindow(p, W, H);
    plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  }
  g2d::DrawingPlane plane{W, H};
  halvings::BackgroundFile file;
};

// One frame of a phase: reload, paste text and label, 729 triangles of the
// copy; the side cycles through the phase's 64 values.
void BM_Frame(benchmark::State& state) {
  const halvings::Phase& phase = halvings::Phases[state.range(0) - 1];
  Stage stage("frame.bmp");
  stage.SetWindowOf(phase);
  int n = halvings::FigureSide;
  for (auto _ : state) {
    stage.plane.Image() = stage.file.Load();
    halvings::CopyOverlay(stage.plane.Image2Surface(), stage.plane.Image(), phase.text);
    halvings::CopyOverlay(stage.plane.Image2Surface(), stage.plane.Image(), phase.label);
    n = n <= halvings::FigureSide / 2 ? halvings::FigureSide - halvings::SideStep : n - halvings::SideStep;
    halvings::DrawSierpinski(stage.plane, phase.CopyOfSide(n), halvings::ImageDepth, phase.colour);
    benchmark::DoNotOptimize(stage.plane.Image().Row(0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The parts of a frame.
void BM_ReloadBackground(benchmark::State& state) {
  Stage stage("reload.bmp");
  for (auto _ : state) stage.plane.Image() = stage.file.Load();
}
BENCHMARK(BM_ReloadBackground)->Unit(benchmark::kMillisecond);

void BM_PasteTextAndLabel(benchmark::State& state) {
  Stage stage("paste.bmp");
  for (auto _ : state) {
    halvings::CopyOverlay(stage.plane.Image2Surface(), stage.plane.Image(), halvings::regions::Text1);
    halvings::CopyOverlay(stage.plane.Image2Surface(), stage.plane.Image(), halvings::regions::Label1);
    benchmark::DoNotOptimize(stage.plane.Image().Row(0));
  }
}
BENCHMARK(BM_PasteTextAndLabel)->Unit(benchmark::kMicrosecond);

void BM_Copy729Triangles(benchmark::State& state) {
  Stage stage("copy.bmp");
  int n = halvings::FigureSide;
  for (auto _ : state) {
    n = n <= halvings::FigureSide / 2 ? halvings::FigureSide - halvings::SideStep : n - halvings::SideStep;
    halvings::DrawSierpinski(stage.plane, halvings::Phases[0].CopyOfSide(n), halvings::ImageDepth,
                             halvings::Phases[0].colour);
    benchmark::DoNotOptimize(stage.plane.Image().Row(0));
  }
  state.SetItemsProcessed(state.iterations() * 729);
}
BENCHMARK(BM_Copy729Triangles)->Unit(benchmark::kMicrosecond);

// The figure M: 2187 triangles of depth 7.
void BM_FigureM(benchmark::State& state) {
  g2d::DrawingPlane plane(W, H);
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], W, H);
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  for (auto _ : state) {
    halvings::DrawSierpinski(plane, halvings::FigureM(), halvings::FigureDepth, halvings::FigureColour);
    benchmark::DoNotOptimize(plane.Image().Row(0));
  }
  state.SetItemsProcessed(state.iterations() * 2187);
}
BENCHMARK(BM_FigureM)->Unit(benchmark::kMicrosecond);

// Generace and Homot with a user who presses at once and a host that does
// not sleep: 192 frames, 7 pastes, 3 saves.
struct InstantPanel : halvings::PanelPieces {
  void WaitForContinue() override {}
  void ShowContinueTwin() override {}
  void ShowCloseOnly() override {}
  void SaveBackground(const g2d::Surface& s) override { file.Save(s); }
  g2d::Surface LoadBackground() override { return file.Load(); }
  halvings::BackgroundFile file;
};

void BM_WholePresentation(benchmark::State& state) {
  g2d::DrawingPlane plane(W, H);
  plane.Image2Surface() = g2d::LoadBmp(HALVINGS_EXPLANATION_BMP);
  g2d::HeadlessHost host;
  InstantPanel panel;
  panel.file.path = TempFile("whole.bmp");
  halvings::Presentation presentation(plane, host, panel, [] { return int64_t{0}; });
  for (auto _ : state) {
    plane.FillBackground(255, 255, 255);
    presentation.Generace();
    presentation.Homot();
  }
  state.SetItemsProcessed(state.iterations() * 3 * halvings::FramesPerPhase);
  std::filesystem::remove(panel.file.path);
}
BENCHMARK(BM_WholePresentation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
