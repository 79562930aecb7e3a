/*
 * Benchmarks two workloads and prints one line per measurement: the growthplot Koch Island at N =
 * 10, and the chaosdice preset 2 with 10^7 points. Time calls an untimed prepare step before each
 * timed work step and reads the clock through the caller's `now`. When given a probe, Time also
 * starts the probe on every repetition and keeps the longest turn it reports. The growthplot parts
 * must run in the order written, because the rewriting step fills `word`, which the three walks
 * that follow then read.
 */
#include "web/bench/WebBench.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "chaosdice/ChaosGame.h"
#include "growthplot/LSystem.h"
#include "growthplot/Plotter.h"
#include "growthplot/Turtle.h"

namespace webbench {

namespace {

struct Times {
  std::vector<double> ms;
  // The value stays -1 when no probe reports a turn, and Report then prints no turn.
  double longestTurnMs = -1.0;  // none measured
};

void Report(const char* name, Times times) {
  std::vector<double>& ms = times.ms;
  std::sort(ms.begin(), ms.end());
  // The median is the element at size / 2 of the sorted times, followed by the fastest and the
  // slowest; with 4 times that is the third.
  std::printf("%s: %.1f ms (%.1f .. %.1f)", name, ms[ms.size() / 2], ms.front(), ms.back());
  if (times.longestTurnMs >= 0) std::printf(", longest turn %.1f ms", times.longestTurnMs);
  std::printf("\n");
  std::fflush(stdout);
}

// Times `work` `repetitions` times, each after `prepare` (untimed); with a
// probe (for work with the host under test), the longest turn of them all.
template <typename Prepare, typename Work>
Times Time(const std::function<double()>& now, int repetitions, Prepare&& prepare, Work&& work,
           const HostProbe* probe = nullptr) {
  Times times;
  for (int r = 0; r < repetitions; ++r) {
    prepare();
    // The probe is started before the clock is read, so starting it is not timed.
    if (probe != nullptr && probe->start) probe->start();
    const double start = now();
    work();
    times.ms.push_back(now() - start);
    if (probe != nullptr && probe->longestTurnMs)
      times.longestTurnMs = std::max(times.longestTurnMs, probe->longestTurnMs());
  }
  return times;
}

constexpr growthplot::Preset Koch = growthplot::Preset::KochIsland;
constexpr int32_t KochN = 10;

}  // namespace

void Run(g2d::Host& host, const std::function<double()>& now, int repetitions, const HostProbe& probe) {
  const growthplot::PanelState panel{Koch, KochN, true};
  // Written as a function, so every call hands Draw a fresh copy of the preset with N = 10.
  const auto kochFields = [] {
    growthplot::Definition fields = growthplot::PresetFor(Koch);
    fields.substCount = KochN;
    return fields;
  };

  // The whole Draw, as the program runs it.
  g2d::DrawingPlane plane(700, 700);
  growthplot::LSystemPlotter plotter;
  Report("growthplot Koch Island N = 10, draw (rewrite and walk)",
         Time(now, repetitions, [&] { growthplot::LSystemPlotter::Clear(plane); },
              [&] { plotter.Draw(kochFields, plane, host, panel); }, &probe));

  // Its parts: the rewriting, the walk without drawing, the walk drawing
  // with a host that does nothing and with this host.  The plane keeps the
  // window and colour that the Draw above set.
  const growthplot::Definition fields = kochFields();
  const growthplot::RuleSet rules(fields.ruleF, fields.ruleG);
  growthplot::GenerationBuilder builder;
  growthplot::WordBuffer word;
  Report("  of which rewriting (GenerationBuilder::Build)",
         Time(now, repetitions, [] {},
              [&] { builder.Build(fields.axiom, rules, KochN, std::numeric_limits<uint64_t>::max(), word); }));
  growthplot::Turtle turtle;
  growthplot::WalkGlobals globals;
  growthplot::UniformRandom random;
  // Each walk starts from the plotter's values, the starting line width, a fresh random stream and
  // a cleared plane, so every repetition walks the same way.
  const auto startWalk = [&] {
    globals = plotter;
    globals.LineWidth = growthplot::StartLineWidth(Koch, KochN);
    random = growthplot::UniformRandom();
    growthplot::LSystemPlotter::Clear(plane);
  };
  uint64_t followed = 0;
  // Counts the segments the walk follows; it returns false only if the count wraps round to 0.
  const auto count = [&followed](const g2d::HPoint&, const g2d::HPoint&) { return ++followed != 0; };
  Report("  of which walk without drawing (Turtle::FollowWord)",
         Time(now, repetitions, startWalk, [&] { turtle.FollowWord(word.View(), globals, random, panel, count); }));
  g2d::HeadlessHost headless;
  Report("  walk and drawing, headless host (Turtle::DrawWord)",
         Time(now, repetitions, startWalk,
              [&] { turtle.DrawWord(word.View(), globals, random, plane, headless, panel); }));
  Report("  walk and drawing, this host (Turtle::DrawWord)",
         Time(now, repetitions, startWalk, [&] { turtle.DrawWord(word.View(), globals, random, plane, host, panel); }, &probe));

  chaosdice::NoControls controls;
  g2d::DrawingPlane chaosPlane(700, 700);
  std::optional<chaosdice::ChaosGame> game;
  const auto chaos = [&](g2d::Host& with, const HostProbe* withProbe) {
    return Time(
        now, repetitions,
        [&] {
          chaosPlane.FillBackground(255, 255, 255);
          // A new game for each repetition, built on the freshly cleared plane, so no run inherits
          // state from the one before.
          game.emplace(chaosPlane, with, controls);
          game->CurrentPoint() = {0.25, 0.25, 1};
        },
        [&] { game->RunPreset(2, 10000000); }, withProbe);
  };
  Report("chaosdice preset 2, 10^7 points", chaos(host, &probe));
  // The same run on the headless host, without a probe.
  Report("  with a headless host", chaos(headless, nullptr));
}

}  // namespace webbench
