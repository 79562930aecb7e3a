// growthplot's speed, each figure beside its yardstick in the same run:
//  - rewriting Koch Island and Plant 3 at N = 10 with the generation builder
//    (buffers reused, as between Draws), the same by single rewriting steps,
//    and a memcpy of the final word into a buffer already touched;
//  - the turtle walk of Koch Island at N = 10 on a headless 700 x 700 plane
//    (segments per second);
//  - a whole Draw of Koch Island at N = 10 in the offscreen window, through
//    the control panel, with the window repainted and messages run as in use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <cstring>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTimer>
#include <QWheelEvent>

#include "growthplot/ClassicFile.h"
#include "growthplot/CommandLine.h"
#include "growthplot/Fit.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/LSystem.h"
#include "Graph2d/qt/PictureExport.h"
#include "growthplot/Plotter.h"
#include "growthplot/SpinEdit.h"
#include "growthplot/Turtle.h"
#include "growthplot/ControlPanel.h"

namespace {

using namespace growthplot;

struct System {
  const char* axiom;
  const char* ruleF;
  const char* ruleG;
};
constexpr System KochIsland{"F--F--F", "F+F--F+F", "G"};
constexpr System Plant3{"F", "G-((F)+F)+G(+GF)-F", "GG"};

void BM_Rewrite(benchmark::State& state, System s) {
  GenerationBuilder builder;
  WordBuffer word;
  for (auto _ : state) {
    builder.Build(s.axiom, s.ruleF, s.ruleG, 10, UINT64_MAX, word);
    benchmark::DoNotOptimize(word.View().data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.Size()));
  state.counters["characters"] = static_cast<double>(word.Size());
}
BENCHMARK_CAPTURE(BM_Rewrite, KochIsland10, KochIsland)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rewrite, Plant3_10, Plant3)->Unit(benchmark::kMillisecond);

// Ten single rewriting steps, each into a reused buffer.
void BM_RewriteStepByStep(benchmark::State& state, System s) {
  WordBuffer a, b;
  for (auto _ : state) {
    a.Assign(s.axiom);
    for (int i = 0; i < 10; ++i) {
      RewriteWord(a.View(), s.ruleF, s.ruleG, b);
      std::swap(a, b);
    }
    benchmark::DoNotOptimize(a.View().data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.Size()));
}
BENCHMARK_CAPTURE(BM_RewriteStepByStep, KochIsland10, KochIsland)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RewriteStepByStep, Plant3_10, Plant3)->Unit(benchmark::kMillisecond);

// The yardstick: copying the finished word into a buffer already touched.
void BM_MemcpyFinalWord(benchmark::State& state, System s) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build(s.axiom, s.ruleF, s.ruleG, 10, UINT64_MAX, word);
  std::vector<char> target(word.Size(), 1);
  for (auto _ : state) {
    std::memcpy(target.data(), word.View().data(), word.Size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.Size()));
}
BENCHMARK_CAPTURE(BM_MemcpyFinalWord, KochIsland10, KochIsland)->Unit(benchmark::kMillisecond);

// Rules for other letters: the Hilbert curve (A and B only steer), whose word
// at depth N has (10 * 4^N - 7) / 3 characters: 3.5 million at N = 10, 14
// million at N = 11.  Each beside a memcpy of its final word, in the same run.
RuleSet HilbertRules() {
  RuleSet rules("F", "G");
  rules.Set('A', "+BF-AFA-FB+");
  rules.Set('B', "-AF+BFB+FA-");
  return rules;
}

void BM_RewriteHilbert(benchmark::State& state) {
  const RuleSet rules = HilbertRules();
  const auto n = static_cast<int32_t>(state.range(0));
  GenerationBuilder builder;
  WordBuffer word;
  for (auto _ : state) {
    builder.Build("A", rules, n, UINT64_MAX, word);
    benchmark::DoNotOptimize(word.View().data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.Size()));
  state.counters["characters"] = static_cast<double>(word.Size());
}
BENCHMARK(BM_RewriteHilbert)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_MemcpyHilbert(benchmark::State& state) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build("A", HilbertRules(), static_cast<int32_t>(state.range(0)), UINT64_MAX, word);
  std::vector<char> target(word.Size(), 1);
  for (auto _ : state) {
    std::memcpy(target.data(), word.View().data(), word.Size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.Size()));
}
BENCHMARK(BM_MemcpyHilbert)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

// Fit Window: the walk measured without drawing, at N = 10 (the word is
// built once, outside the timing).
void BM_FitWindow(benchmark::State& state, System s, double angle, double lengthFactor) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build(s.axiom, s.ruleF, s.ruleG, 10, UINT64_MAX, word);
  WalkParameters walk;
  walk.stepLength = StepLengthFor(lengthFactor, 10);
  walk.angleStep = angle;
  WalkBounds bounds;
  for (auto _ : state) {
    bounds = MeasureWalk(word.View(), walk, UniformRandom());
    benchmark::DoNotOptimize(FitWindow(bounds, 700, 700));
  }
  state.counters["segments/s"] =
      benchmark::Counter(static_cast<double>(bounds.segments), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(BM_FitWindow, KochIsland10, KochIsland, 60.0, 1.0 / 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FitWindow, Plant3_10, Plant3, 22.5, 20.0 / 46)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemcpyFinalWord, Plant3_10, Plant3)->Unit(benchmark::kMillisecond);

// The walk alone: Koch Island at N = 10 on a 700 x 700 plane, headless host.
void BM_TurtleWalkKochIsland10(benchmark::State& state) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build(KochIsland.axiom, KochIsland.ruleF, KochIsland.ruleG, 10, UINT64_MAX, word);
  g2d::DrawingPlane plane(700, 700);
  plane.SetWindow(-0.3, 0.9, -0.1, 1.1);
  plane.ColourR = 255;
  g2d::HeadlessHost host;
  WalkGlobals globals;
  globals.StepLength = StepLengthFor(1.0 / 3, 10);
  globals.AngleStep = 60;
  globals.LineWidth = 1;
  UniformRandom random;
  Turtle turtle;
  const PanelState panel{Preset::KochIsland, 10};
  uint64_t segments = 0;
  for (auto _ : state) {
    const WalkResult r = turtle.DrawWord(word.View(), globals, random, plane, host, panel);
    segments += r.segments;
  }
  state.counters["segments_per_second"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurtleWalkKochIsland10)->Unit(benchmark::kMillisecond);

// The same walk of a plant with random perturbation (no shortcut for R = 0).
void BM_TurtleWalkPlant3_10Random(benchmark::State& state) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build(Plant3.axiom, Plant3.ruleF, Plant3.ruleG, 10, UINT64_MAX, word);
  g2d::DrawingPlane plane(700, 700);
  plane.SetWindow(-0.6, 0.6, -0.1, 1.1);
  g2d::HeadlessHost host;
  WalkGlobals globals;
  globals.StepLength = StepLengthFor(20.0 / 46, 10);
  globals.AngleStep = 22.5;
  globals.RandomAmplitude = 0.001;
  UniformRandom random;
  Turtle turtle;
  const PanelState panel{Preset::Plant3, 10};
  uint64_t segments = 0;
  for (auto _ : state) {
    globals.LineWidth = 20;
    segments += turtle.DrawWord(word.View(), globals, random, plane, host, panel).segments;
  }
  state.counters["segments_per_second"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurtleWalkPlant3_10Random)->Unit(benchmark::kMillisecond);

// The classic symbols' walk of the same Koch Island word (F draws, + and -
// turn), beside BM_TurtleWalkKochIsland10: the two walks are apart, and the
// one above must not pay for this one.
void BM_ClassicWalkKochIsland10(benchmark::State& state) {
  GenerationBuilder builder;
  WordBuffer word;
  builder.Build(KochIsland.axiom, KochIsland.ruleF, KochIsland.ruleG, 10, UINT64_MAX, word);
  g2d::DrawingPlane plane(700, 700);
  plane.SetWindow(-0.3, 0.9, -0.6, 0.6);
  plane.ColourR = 255;
  g2d::HeadlessHost host;
  WalkGlobals globals;
  globals.StepLength = StepLengthFor(1.0 / 3, 10);
  globals.AngleStep = 60;
  globals.LineWidth = 1;
  UniformRandom random;
  Turtle turtle;
  PanelState panel{Preset::KochIsland, 10, false, true};
  uint64_t segments = 0;
  for (auto _ : state) segments += turtle.DrawWord(word.View(), globals, random, plane, host, panel).segments;
  state.counters["segments_per_second"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassicWalkKochIsland10)->Unit(benchmark::kMillisecond);

// A classic collection of 2,000 entries (about 300 KB, written here): read
// entry by entry, and its names listed as --list prints them.
std::string ClassicCollectionText(int entries) {
  std::string text = "; a generated collection\n";
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    text += "Entry" + n + " { ; entry " + n + "\n  Angle " + std::to_string(3 + i % 20) + "\n  Axiom F" +
            std::string(static_cast<size_t>(i % 7), '+') + "X\n  X=X+YF" + n + "+\n  Y=-FX-Y\n  F=F[+F]F\n}\n\n";
  }
  return text;
}

void BM_OpenAndListClassicCollection2000(benchmark::State& state) {
  const std::string text = ClassicCollectionText(2000);
  const std::string path = (QDir::tempPath() + QStringLiteral("/growthplot_bench_%1.l").arg(QCoreApplication::applicationPid())).toStdString();
  {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
      state.SkipWithError("cannot write the collection");
      return;
    }
  }
  for (auto _ : state) {
    ClassicCollection collection;
    std::string error;
    if (!LoadClassicCollection(path, collection, error)) state.SkipWithError(error.c_str());
    std::string names;
    for (const ClassicEntry& e : collection.entries) names += e.name + "\n";
    benchmark::DoNotOptimize(names.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  QFile::remove(QString::fromStdString(path));
}
BENCHMARK(BM_OpenAndListClassicCollection2000)->Unit(benchmark::kMillisecond);

// A whole Draw through the panel: Koch Island, N = 10, in the offscreen
// drawing window, which is repainted and whose messages run as in use.
void BM_WholeDrawKochIsland10Offscreen(benchmark::State& state) {
  static ControlPanel* panel = [] {
    auto* p = new ControlPanel;
    p->show();
    return p;
  }();
  panel->RadioButtonKochIs->setChecked(true);
  panel->SpinEdit1->setValue(10);
  for (auto _ : state) {
    panel->Button1Click();
    if (Plotter.LastWalk().end != WalkResult::End::Finished || Plotter.LastWalk().segments != 3145728) {
      state.SkipWithError("the drawing did not finish");
      break;
    }
  }
}
BENCHMARK(BM_WholeDrawKochIsland10Offscreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The command line's picture: Koch Island at N = 10 drawn on a headless
// plane of the picture's size (what --output --size does before writing),
// and the PNG encoding of that picture to a file, each at 700 x 700 and
// 4000 x 4000 in the same run.
PanelSetting KochIsland10Setting() {
  g2d::CommandLine commandLine(QStringLiteral("growthplot"), QString(), g2d::CommandLine::Language::English);
  CommandLineOptions options(commandLine);
  if (commandLine.Parse({"growthplot", "--preset", "Koch Island", "--subst", "10"}) || options.Read()) std::abort();
  return options.Setting();
}

void BM_OutputDrawKochIsland10(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const PanelSetting setting = KochIsland10Setting();
  g2d::DrawingPlane plane(side, side);
  for (auto _ : state) {
    LSystemPlotter plotter;
    if (!RenderSetting(setting, plane, plotter).empty() || plotter.LastWalk().segments != 3145728) {
      state.SkipWithError("the drawing did not finish");
      break;
    }
  }
  state.counters["pixels"] = static_cast<double>(side) * side;
}
BENCHMARK(BM_OutputDrawKochIsland10)->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_OutputEncodePngKochIsland10(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  g2d::DrawingPlane plane(side, side);
  LSystemPlotter plotter;
  RenderSetting(KochIsland10Setting(), plane, plotter);
  const QString file = QDir::temp().filePath(QStringLiteral("growthplot-bench-%1.png").arg(side));
  for (auto _ : state) {
    if (!g2d::SavePicture(plane.Image(), file, g2d::CommandLine::Language::English).isEmpty()) {
      state.SkipWithError("the picture was not written");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
  QFile::remove(file);
}
BENCHMARK(BM_OutputEncodePngKochIsland10)->Arg(700)->Arg(4000)->Unit(benchmark::kMillisecond);

// Zoom during a drawing: from a wheel notch over the offscreen drawing
// window while Koch Island N = 10 is being drawn, to the first paint of the
// new drawing (the old one stopped, unwound, the new word built and walked).
class FirstPaintOfWalk : public QObject {
 public:
  int64_t walk = 0;
  qint64 paintedAt = -1;
  QElapsedTimer clock;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && paintedAt < 0 && Plotter.WalksBegun() == walk && Plotter.Drawing()) {
      paintedAt = clock.nsecsElapsed();
      Plotter.Stop();
    }
    return false;
  }
};

void BM_ZoomToFirstPaintKochIsland10(benchmark::State& state) {
  auto* panel = new ControlPanel;
  panel->show();
  panel->RadioButtonKochIs->setChecked(true);
  panel->SpinEdit1->setValue(10);
  FirstPaintOfWalk probe;
  Draw2D->Image1->installEventFilter(&probe);
  qint64 wheelAt = 0;
  for (auto _ : state) {
    probe.paintedAt = -1;
    probe.walk = Plotter.WalksBegun() + 2;
    probe.clock.start();
    QTimer::singleShot(30, [&] {
      const QPoint at(350, 350);
      QWheelEvent wheel(QPointF(at), QPointF(Draw2D->Image1->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      wheelAt = probe.clock.nsecsElapsed();
      QCoreApplication::sendEvent(Draw2D->Image1, &wheel);
    });
    panel->Button1Click();
    while (probe.paintedAt < 0 || Plotter.Drawing()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(static_cast<double>(probe.paintedAt - wheelAt) * 1e-9);
  }
  Draw2D->Image1->removeEventFilter(&probe);
  delete panel;
}
BENCHMARK(BM_ZoomToFirstPaintKochIsland10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
