// Fitting the window: the measured walk against the segments the real
// turtle draws, for the eight presets, with and without random terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "growthplot/Fit.h"
#include "growthplot/Plotter.h"

namespace growthplot {
namespace {

// Every segment Draw draws, as it lands on the plane (rotated where the
// preset rotates).
struct Drawing {
  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
  LSystemPlotter plotter;
  PanelState panel;
  double xMin = HUGE_VAL, xMax = -HUGE_VAL, yMin = HUGE_VAL, yMax = -HUGE_VAL;
  long segments = 0;

  Drawing() {
    host.onMessages = [this] {
      double angle;
      const bool rotated = SegmentRotation(panel.checked, panel.substValue, angle);
      for (const g2d::HPoint& p : {rotated ? plane.Points[5] : plane.Points[1], rotated ? plane.Points[6] : plane.Points[2]}) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
      }
      ++segments;
    };
  }
  std::string Draw(const DrawFields& fields) {
    panel = {fields.preset, fields.substCount};
    return plotter.Draw([&fields] { return fields; }, plane, host, panel);
  }
};

DrawFields PresetFields(Preset preset, int n, const std::string& random) {
  const PresetValues& v = PresetFor(preset);
  DrawFields f;
  f.x1 = v.x1;
  f.x2 = v.x2;
  f.y1 = v.y1;
  f.y2 = v.y2;
  f.axiom = v.axiom;
  f.ruleF = v.ruleF;
  f.ruleG = v.ruleG;
  f.length = v.length;
  f.angle = v.angle;
  f.random = random;
  f.substCount = n;
  f.preset = preset;
  return f;
}

// What the panel's Fit Window measures: the word and the values Draw would
// use, with a copy of the program's generator.
WalkBounds Measure(const DrawFields& f, const UniformRandom& random) {
  GenerationBuilder builder;
  WordBuffer word;
  EXPECT_TRUE(builder.Build(f.axiom, f.ruleF, f.ruleG, f.substCount, UINT64_MAX, word).complete);
  std::string error;
  WalkParameters walk;
  walk.stepLength = StepLengthFor(g2d::Evaluate(f.length, error), f.substCount);
  EXPECT_TRUE(ParseAngle(f.angle, walk.angleStep));
  walk.randomAmplitude = g2d::Evaluate(f.random, error);
  double angle;
  if (SegmentRotation(f.preset, f.substCount, angle)) walk.rotation = angle;
  return MeasureWalk(word.View(), walk, random);
}

TEST(FitWindow, PresetsFitWithTheirMarginsOnTheWiderAxis) {
  const Preset presets[] = {Preset::KochCurve, Preset::KochIsland, Preset::Plant1, Preset::Plant2,
                            Preset::Plant3,    Preset::Plant4,     Preset::Sierp1, Preset::Sierp2};
  for (const char* random : {"0", "0.02"}) {
    Drawing d;
    for (const Preset preset : presets) {
      const PresetValues& v = PresetFor(preset);
      for (const int n : {v.substCount < 0 ? 5 : v.substCount, 3}) {
        SCOPED_TRACE(std::string(v.caption) + " N=" + std::to_string(n) + " random " + random);
        DrawFields fields = PresetFields(preset, n, random);
        const WalkBounds bounds = Measure(fields, d.plotter.random);
        const FittedWindow w = FitWindow(bounds, 700, 700);
        fields.x1 = FormatBound(w.x1, 1e-9);
        fields.x2 = FormatBound(w.x2, 1e-9);
        fields.y1 = FormatBound(w.y1, 1e-9);
        fields.y2 = FormatBound(w.y2, 1e-9);

        d.xMin = d.yMin = HUGE_VAL;
        d.xMax = d.yMax = -HUGE_VAL;
        d.segments = 0;
        ASSERT_EQ(d.Draw(fields), "");
        EXPECT_EQ(static_cast<uint64_t>(d.segments), bounds.segments);
        // The walk measured is the walk drawn.
        EXPECT_EQ(d.xMin, bounds.xMin);
        EXPECT_EQ(d.xMax, bounds.xMax);
        EXPECT_EQ(d.yMin, bounds.yMin);
        EXPECT_EQ(d.yMax, bounds.yMax);
        // Square, as the picture, and the drawing inside it.
        const double width = w.x2 - w.x1, height = w.y2 - w.y1;
        EXPECT_NEAR(width, height, 1e-12 * width);
        EXPECT_GT(d.xMin, w.x1);
        EXPECT_LT(d.xMax, w.x2);
        EXPECT_GT(d.yMin, w.y1);
        EXPECT_LT(d.yMax, w.y2);
        // On the wider axis the drawing reaches the 5 % margins; on the other
        // it is centred.
        const bool wide = d.xMax - d.xMin >= d.yMax - d.yMin;
        const double lo = wide ? d.xMin - w.x1 : d.yMin - w.y1, hi = wide ? w.x2 - d.xMax : w.y2 - d.yMax;
        const double loOther = wide ? d.yMin - w.y1 : d.xMin - w.x1, hiOther = wide ? w.y2 - d.yMax : w.x2 - d.xMax;
        EXPECT_NEAR(lo, 0.05 * width, 1e-9);
        EXPECT_NEAR(hi, 0.05 * width, 1e-9);
        EXPECT_NEAR(loOther, hiOther, 1e-9);
        EXPECT_GE(loOther, 0.05 * width - 1e-9);
      }
    }
  }
}

TEST(FitWindow, DrawingsWithoutExtent) {
  struct Case {
    const char* name;
    WalkBounds bounds;
    FittedWindow expected;
  };
  const Case cases[] = {
      {"nothing_drawn", {0, 0, 0, 0, 0, true}, {-0.5, 0.5, -0.5, 0.5}},
      {"a_point", {2, 2, 3, 3, 1, true}, {1.5, 2.5, 2.5, 3.5}},
      {"vertical_line", {0, 0, 0, 0.9, 1, true}, {-0.5, 0.5, -0.05, 0.95}},
      {"wide_picture", {0, 0.9, 0, 0.9, 1, true}, {-0.55, 1.45, -0.05, 0.95}},
  };
  for (const Case& c : cases) {
    const FittedWindow w = FitWindow(c.bounds, std::string(c.name) == "wide_picture" ? 1400 : 700, 700);
    EXPECT_NEAR(w.x1, c.expected.x1, 1e-12) << c.name;
    EXPECT_NEAR(w.x2, c.expected.x2, 1e-12) << c.name;
    EXPECT_NEAR(w.y1, c.expected.y1, 1e-12) << c.name;
    EXPECT_NEAR(w.y2, c.expected.y2, 1e-12) << c.name;
  }
}

TEST(FitWindow, MeasureWalkFollowsBracketsAndMovesAndStopsAtTheStackLimit) {
  WalkParameters walk;
  walk.angleStep = 90;
  // f moves without drawing: only the segment after it counts.
  WalkBounds b = MeasureWalk("ffF", walk, UniformRandom());
  EXPECT_EQ(b.segments, 1u);
  EXPECT_NEAR(b.yMin, 2, 1e-12);
  EXPECT_NEAR(b.yMax, 3, 1e-12);
  // A branch to the right, then back to the trunk and on up; an unmatched
  // ")" is ignored as the turtle ignores it.
  b = MeasureWalk(")F(-FF)F", walk, UniformRandom());
  EXPECT_EQ(b.segments, 4u);
  EXPECT_NEAR(b.xMin, 0, 1e-12);
  EXPECT_NEAR(b.xMax, 2, 1e-12);
  EXPECT_NEAR(b.yMax, 2, 1e-12);
  walk.stackLimit = 2;
  EXPECT_TRUE(MeasureWalk("((F))((F))", walk, UniformRandom()).complete);
  EXPECT_FALSE(MeasureWalk("(((F)))", walk, UniformRandom()).complete);
}

TEST(FitWindow, BoundsAreWrittenShortButCloseEnough) {
  EXPECT_EQ(FormatBound(-0.1, 1e-9), "-0.1");
  EXPECT_EQ(FormatBound(1.0 / 3, 1e-4), "0.3333");
  EXPECT_EQ(FormatBound(1000000.25, 1e-9), "1000000.25");
  const double v = 0.1234567890123;
  EXPECT_LE(std::fabs(std::stod(FormatBound(v, 1e-15)) - v), 1e-15);
}

}  // namespace
}  // namespace growthplot
