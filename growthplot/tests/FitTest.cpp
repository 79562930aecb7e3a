// Fitting the window: the measured walk against the segments the real
// turtle draws, for the eight presets, with and without random terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "Graph2d/core/Evaluator.h"
#include "growthplot/Fit.h"
#include "growthplot/Plotter.h"
#include "growthplot/tests/PresetFields.h"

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
    panel = {fields.preset.value_or(Preset::KochCurve), fields.substCount, fields.preset.has_value()};
    return plotter.Draw([&fields] { return fields; }, plane, host, panel);
  }
};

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
  walk.panel = {*f.preset, f.substCount, true};
  return MeasureWalk(word.View(), walk, random);
}

TEST(FitWindow, PresetsFitWithTheirMarginsOnTheWiderAxis) {
  const Preset presets[] = {Preset::KochCurve, Preset::KochIsland, Preset::Plant1, Preset::Plant2,
                            Preset::Plant3,    Preset::Plant4,     Preset::Sierp1, Preset::Sierp2};
  for (const char* random : {"0", "0.02"}) {
    Drawing d;
    for (const Preset preset : presets) {
      const Definition& v = PresetFor(preset);
      for (const int n : {v.substCount < 0 ? 5 : v.substCount, 3}) {
        SCOPED_TRACE(v.name + " N=" + std::to_string(n) + " random " + random);
        DrawFields fields = PresetFields(preset, n, random);
        const WalkBounds bounds = Measure(fields, d.plotter.random);
        const FittedWindow w = FitWindow(bounds, 700, 700);
        fields.x1 = FormatBound(w.x1);
        fields.x2 = FormatBound(w.x2);
        fields.y1 = FormatBound(w.y1);
        fields.y2 = FormatBound(w.y2);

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

// Fit Window and zoom write their bounds this way: the shortest plain
// decimal that reads back exactly, with a decimal point in every locale.
TEST(FitWindow, BoundsAreWrittenExactlyAndShortest) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"short_decimal", -0.1, "-0.1"},
      {"third", 1.0 / 3, "0.3333333333333333"},
      {"whole", 2.0, "2"},
      {"fraction_above_a_million", 1000000.25, "1000000.25"},
      {"tiny_needs_no_exponent", 1e-7, "0.0000001"},
      {"negative_zero", -0.0, "-0"},
      {"not_finite", HUGE_VAL, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatBound(c.value), c.text) << c.name;
  for (const double v : {0.1234567890123, -1.0 / 18, 1e300, 5e-324, 0.7 - 0.4}) {
    const std::string text = FormatBound(v);
    double back = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
    std::string error;
    EXPECT_EQ(g2d::Evaluate(text, error), v) << text;
  }
}

// Under a comma-decimal C locale (which a Qt program takes from the
// environment) the bound still has its decimal point.
TEST(FitWindow, BoundsDoNotFollowTheLocale) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // scripts/test generates cs_CZ.UTF-8 (localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8).
  ASSERT_NE(std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8"), nullptr) << "cs_CZ.UTF-8 is not installed";
  const std::string point = std::localeconv()->decimal_point;
  const std::string text = FormatBound(-1.0 / 18);
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(point, ",");
  EXPECT_EQ(text, "-0.05555555555555555");
}

// Fit Window reads Length and Random as Draw does, through the plane's
// evaluator with its variables.
TEST(FitWindow, FieldsAreReadWithThePlanesVariables) {
  g2d::DrawingPlane plane(700, 700);
  LSystemPlotter plotter;
  DrawFields fields = PresetFields(Preset::KochIsland, 4, "0");
  FittedWindow expected, withVariable;
  ASSERT_EQ(plotter.FitWindowFor(fields, plane, expected), "");
  plane.VarK = 3;
  fields.length = "1/k";
  ASSERT_EQ(plotter.FitWindowFor(fields, plane, withVariable), "");
  EXPECT_EQ(withVariable.x1, expected.x1);
  EXPECT_EQ(withVariable.x2, expected.x2);
  EXPECT_EQ(withVariable.y1, expected.y1);
  EXPECT_EQ(withVariable.y2, expected.y2);
  // Draw accepts what Fit Window accepts.
  g2d::HeadlessHost host;
  EXPECT_EQ(plotter.Draw([&fields] { return fields; }, plane, host, PanelState{Preset::KochIsland, 4}), "");
}

}  // namespace
}  // namespace growthplot
