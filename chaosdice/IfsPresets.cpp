// The four preset iterated function systems, each drawn with a million points
// by random iteration, and their repaint schedule.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "chaosdice/AffineMap.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/PointLoop.h"
#include "chaosdice/PresetByMap.h"

namespace chaosdice {

using g2d::HPoint;
using g2d::Rgb;

namespace {

struct PresetRow {
  int mapCount;
  std::array<double, 4> weights;
  std::array<AffineMap, 4> maps;
  IfsWindow window;
  Rgb colour;
};

// Presets 1 to 3; preset 4 is the game's own triangle.
constexpr std::array<PresetRow, 3> TablePresets{{
    {2,
     {0.75, 0.25, 0, 0},
     {{{0.8, -0.3, 3, 0.3, 0.8, 1}, {-0.3, -0.4, 8, 0.3, -0.3, -3}, {}, {}}},
     {-1, 12, -7, 14},
     {0, 0, 255}},
    {4,
     {0.25, 0.25, 0.25, 0.25},
     {{{0.195, -0.488, 0.443, 0.344, 0.443, 0.245},
       {0.462, 0.414, 0.251, -0.252, 0.361, 0.569},
       {-0.058, -0.07, 0.598, 0.453, -0.111, 0.097},
       {-0.637, 0, 0.856, 0, 0.501, 0.251}}},
     {0, 1, 0, 1},
     {150, 0, 0}},
    {4,
     {0.01, 0.07, 0.08, 0.84},
     {{{0, 0, 0, 0, 0.2, 0},
       {0.2, -0.3, 0, 0.2, 0.2, 1},
       {-0.1, 0.3, 0, 0.3, 0.2, 0.4},
       {0.83, 0.05, 0, -0.05, 0.83, 1}}},
     {-2, 2, 0, 6},
     {0, 150, 0}},
}};

bool IsAffine(const g2d::Matrix3& m) { return m.m[2] == 0.0 && m.m[5] == 0.0 && m.m[8] == 1.0; }

}  // namespace

bool PresetRepaintDue(int64_t i) {
  return (i <= 1000 && i % 10 == 0) || (i <= 10000 && i % 250 == 0) ||
         (i > 10000 && i < 50000 && i % 5000 == 0) || i % 10000 == 0;
}

int64_t NextPresetRepaint(int64_t i) {
  if (i < 1000) return (i / 10 + 1) * 10;
  if (i < 10000) return (i / 250 + 1) * 250;
  if (i < 50000) return (i / 5000 + 1) * 5000;
  return (i / 10000 + 1) * 10000;
}

void ChaosGame::RunPreset(int n, int64_t points, const std::array<Rgb, 4>* mapColours) {
  if (n < 1 || n > 4) return;
  const PresetDefinition preset = PresetDefinitionOf(n);
  const int mapCount = preset.mapCount;
  const Rgb colour = preset.colour;
  if (n == 4) {
    SetTriangleMaps();
  } else {
    for (int k = 1; k <= mapCount; ++k) IfsMaps[k] = preset.maps[k - 1];
  }
  for (int k = 1; k <= mapCount; ++k) IfsWeights[k] = preset.weights[k - 1];
  SetWindow(plane_, preset.window);
  plane_.FillBackground(255, 255, 255);
  ThrowTarget = PresetPoints;
  if (n >= 2) SetMarkerColour(colour);
  if (n == 4) CurrentPoint() = TriangleA;
  std::array<Rgb, 4> colours{colour, colour, colour, colour};
  if (mapColours != nullptr) colours = *mapColours;

  int64_t nextRepaint = NextPresetRepaint(0);
  bool tight = CurrentPoint().w == 1.0;
  for (int k = 1; k <= mapCount; ++k) tight = tight && IsAffine(IfsMaps[k]) && IfsWeights[k] >= 0.0;
  int64_t i = 1;
  bool ended = false;
  if (tight) {
    // The tight loop gives the same points, choices and pixels as the steps
    // of IteratePresetGeneral:
    //  - ChooseMap: with weights >= 0 the partial sums rise, so the smallest
    //    k whose sum exceeds r is 1 + the number of sums p1..pj (j < n) at
    //    or below r; the sums are formed in the same order.
    //  - TransformPoint of a finite point with w = 1 by an affine matrix:
    //    w' is exactly 1 and the division changes nothing; the sums drop
    //    only their leading 0 + (which can change the sign of a zero, never
    //    a value).  A point that is no longer finite leaves this loop.
    //  - PutPixel: the same mapping expressions, rounded halves to even.
    constexpr double Never = std::numeric_limits<double>::infinity();
    struct PartialSums {
      double p1, p2, p3;
      int operator()(double r) const { return (p1 <= r) + (p2 <= r) + (p3 <= r); }
    };
    std::array<double, 3> partial{Never, Never, Never};
    double sum = 0.0;
    for (int k = 1; k < mapCount; ++k) partial[k - 1] = sum += IfsWeights[k];
    const PartialSums pick{partial[0], partial[1], partial[2]};
    std::array<AffineMap, 4> maps{};
    for (int k = 1; k <= mapCount; ++k) maps[k - 1] = AffineMapOf(IfsMaps[k]);
    double x = CurrentPoint().x, y = CurrentPoint().y;
    g2d::Xoshiro256& random = Random;
    // Blocks from one scheduled repaint to the next.
    while (i <= points) {
      const int64_t wanted = std::min(nextRepaint, points) - i + 1;
      const int64_t plotted =
          mapColours != nullptr
              ? PlotPoints<true>(plane_, pick, maps.data(), [&colours](int k) { return colours[k]; }, wanted, x, y, random)
              : PlotPoints<true>(plane_, pick, maps.data(), SingleColour{colour}, wanted, x, y, random);
      i += plotted;
      if (plotted < wanted) break;  // no longer finite: the steps take over at point i
      if (i - 1 == nextRepaint) {
        host_.Repaint();
        host_.Progress(static_cast<double>(i - 1) / static_cast<double>(points));
        nextRepaint = NextPresetRepaint(i - 1);
        // The program is ending (or, in a page, Stop was pressed).
        if (host_.Quitting()) {
          ended = true;
          break;
        }
      }
    }
    CurrentPoint() = {x, y, 1};
    NextPoint() = CurrentPoint();
  }
  if (i <= points && !ended) IteratePresetGeneral(i, points, mapCount, colours, nextRepaint);
  host_.RepaintNow();
}

void ChaosGame::IteratePresetGeneral(int64_t first, int64_t last, int mapCount, const std::array<Rgb, 4>& colours,
                                     int64_t& nextRepaint) {
  for (int64_t i = first; i <= last; ++i) {
    const int k = ChooseMap(mapCount);
    NextPoint() = g2d::TransformPoint(CurrentPoint(), IfsMaps[k]);
    const Rgb colour = colours[k - 1];
    plane_.PutPixel(NextPoint(), colour.r, colour.g, colour.b);
    const bool repainted = i == nextRepaint;
    if (repainted) {
      host_.Repaint();
      host_.Progress(static_cast<double>(i) / static_cast<double>(last));
      nextRepaint = NextPresetRepaint(i);
    }
    CurrentPoint() = NextPoint();
    if (repainted && host_.Quitting()) break;
  }
}

}  // namespace chaosdice

// The preset rows for drawings that colour by map (PresetByMap.h).
#include "chaosdice/PresetByMap.h"

namespace chaosdice {

PresetDefinition PresetDefinitionOf(int n) {
  PresetDefinition p;
  if (n == 4) {
    p.mapCount = 3;
    p.weights = {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 0};
    p.maps[0].at(1, 1) = 0.5;
    p.maps[0].at(2, 2) = 0.5;
    p.maps[0].at(3, 3) = 1.0;
    p.maps[1] = g2d::HomothetyMatrix(TriangleB, 0.5);
    p.maps[2] = g2d::HomothetyMatrix(TriangleC, 0.5);
    p.window = {-0.5, 6.5, -0.5, 6.5};
    p.colour = {0, 0, 0};
    return p;
  }
  if (n < 1 || n > 3) return p;
  const PresetRow& row = TablePresets[n - 1];
  p.mapCount = row.mapCount;
  for (int k = 0; k < row.mapCount; ++k) {
    p.weights[k] = row.weights[k];
    p.maps[k] = MatrixOf(row.maps[k]);
  }
  p.window = row.window;
  p.colour = row.colour;
  return p;
}

}  // namespace chaosdice
