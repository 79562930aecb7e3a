// The turtle walk on a headless plane: symbols, widths, rotation, the random
// numbers, Stop, the program's end and the bracket stack.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "growthplot/Turtle.h"

namespace growthplot {
namespace {

struct Segment {
  g2d::HPoint p, q;  // as drawn (rotated where the preset rotates)
  int penWidth;
};

// A walk on a 700 x 700 plane whose host records every segment when the walk
// lets messages run, right after drawing it.
struct WalkFixture {
  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
  WalkGlobals globals;
  UniformRandom random;
  Turtle turtle;
  PanelState panel{Preset::Plant2, 5};
  std::vector<Segment> segments;
  std::function<void()> user;  // runs after each recorded segment

  WalkFixture() {
    plane.SetWindow(-3, 3, -3, 3);
    globals.AngleStep = 90;
    globals.StepLength = 1;
    host.onMessages = [this] {
      double angle;
      const bool rotated = SegmentRotation(panel.checked, panel.substValue, angle);
      segments.push_back({rotated ? plane.Points[5] : plane.Points[1], rotated ? plane.Points[6] : plane.Points[2],
                          plane.ImageCanvas().pen.width});
      if (user) user();
    };
  }
  WalkResult Walk(const std::string& word) { return turtle.DrawWord(word, globals, random, plane, host, panel); }
};

constexpr double Eps = 1e-12;

void ExpectPoint(const g2d::HPoint& got, double x, double y, const std::string& what) {
  EXPECT_NEAR(got.x, x, Eps) << what;
  EXPECT_NEAR(got.y, y, Eps) << what;
}

TEST(Turtle, Symbols) {
  struct Case {
    const char* name;
    std::string word;
    double length;
    std::vector<std::array<double, 4>> segments;  // x1, y1, x2, y2
  };
  const std::string deep = std::string(300, '(') + "-F" + std::string(300, ')') + "F";
  const std::vector<Case> cases = {
      {"F_steps_up_at_heading_0", "F", 1, {{0, 0, 0, 1}}},
      {"G_draws_as_F", "G", 1, {{0, 0, 0, 1}}},
      {"minus_turns_clockwise", "-F", 1, {{0, 0, 1, 0}}},
      {"plus_turns_counterclockwise", "+F", 1, {{0, 0, -1, 0}}},
      {"f_moves_without_drawing", "fF", 1, {{0, 1, 0, 2}}},
      {"negative_length_steps_backwards", "F", -1, {{0, 0, 0, -1}}},
      {"zero_length", "FF", 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {"unknown_characters_ignored", "x F?g", 1, {{0, 0, 0, 1}}},
      {"brackets_restore_position_and_heading", "(-F)F", 1, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
      {"close_without_open_is_ignored", ")F)F", 1, {{0, 0, 0, 1}, {0, 1, 0, 2}}},
      {"nesting_deeper_than_255", deep, 1, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    WalkFixture w;
    w.globals.StepLength = c.length;
    const WalkResult result = w.Walk(c.word);
    EXPECT_EQ(result.end, WalkResult::End::Finished) << c.name;
    EXPECT_EQ(result.characters, c.word.size()) << c.name;
    ASSERT_EQ(w.segments.size(), c.segments.size()) << c.name;
    EXPECT_EQ(result.segments, c.segments.size()) << c.name;
    for (size_t i = 0; i < c.segments.size(); ++i) {
      const auto& e = c.segments[i];
      ExpectPoint(w.segments[i].p, e[0], e[1], std::string(c.name) + " start " + std::to_string(i));
      ExpectPoint(w.segments[i].q, e[2], e[3], std::string(c.name) + " end " + std::to_string(i));
    }
    // One repaint and one turn of the message pump per segment.
    EXPECT_EQ(w.host.repaints, static_cast<long>(c.segments.size())) << c.name;
    EXPECT_EQ(w.host.messageTurns, static_cast<long>(c.segments.size())) << c.name;
  }
}

TEST(Turtle, TurnsAndBracketsAloneDrawNothing) {
  WalkFixture w;
  w.globals.LineWidth = 7;
  const g2d::Surface white = w.plane.Image();
  const WalkResult result = w.Walk("+-((+)-))(");
  EXPECT_EQ(result.end, WalkResult::End::Finished);
  EXPECT_TRUE(w.segments.empty());
  EXPECT_EQ(w.globals.LineWidth, 7);
  EXPECT_TRUE(w.plane.Image() == white);
}

// Width counter 10 on "FF(F)F(+F(F)F)F": a step followed by something other
// than F or G thins it by 3 (Plant 1: 6); brackets save and restore it; a
// negative counter leaves the pen at its last width.
TEST(Turtle, LineWidthThinsAlongBranches) {
  struct Case {
    const char* name;
    Preset preset;
    std::vector<int> penWidths;
    int counterAtEnd;
  };
  const Case cases[] = {
      {"plant_2_thins_by_3", Preset::Plant2, {10, 10, 7, 7, 4, 1, 1, 4}, 4},
      {"plant_1_thins_by_6_and_pen_keeps_last_width", Preset::Plant1, {10, 10, 4, 4, 4, 4, 4, 4}, -2},
      {"curves_thin_too", Preset::KochIsland, {10, 10, 7, 7, 4, 1, 1, 4}, 4},
  };
  for (const Case& c : cases) {
    WalkFixture w;
    w.panel.checked = c.preset;
    w.globals.LineWidth = 10;
    w.Walk("FF(F)F(+F(F)F)F");
    std::vector<int> widths;
    for (const Segment& s : w.segments) widths.push_back(s.penWidth);
    EXPECT_EQ(widths, c.penWidths) << c.name;
    EXPECT_EQ(w.globals.LineWidth, c.counterAtEnd) << c.name;
  }
}

TEST(Turtle, PresetIsReadAtEveryStep) {
  // Plant 2 thins by 3 until the user checks Plant 1 during the second step.
  WalkFixture w;
  w.globals.LineWidth = 20;
  w.user = [&w] {
    if (w.segments.size() == 2) w.panel.checked = Preset::Plant1;
  };
  w.Walk("F+F+F+F");
  std::vector<int> widths;
  for (const Segment& s : w.segments) widths.push_back(s.penWidth);
  EXPECT_EQ(widths, (std::vector<int>{20, 17, 11, 5}));
}

TEST(Turtle, CurvePresetsRotateTheDrawnSegment) {
  struct Case {
    const char* name;
    Preset preset;
    int subst;
    double x, y;  // where the step (0, 0) -> (0, 1) is drawn to
  };
  const double h = std::sqrt(3.0) / 2;
  const Case cases[] = {
      {"koch_curve_minus_90", Preset::KochCurve, 2, 1, 0},
      {"sierp_1_odd_minus_30", Preset::Sierp1, 3, 0.5, h},
      {"sierp_1_even_minus_90", Preset::Sierp1, 2, 1, 0},
      {"sierp_2_minus_30", Preset::Sierp2, 2, 0.5, h},
      {"koch_island_not_rotated", Preset::KochIsland, 2, 0, 1},
      {"plant_not_rotated", Preset::Plant3, 7, 0, 1},
  };
  for (const Case& c : cases) {
    WalkFixture w;
    w.panel = {c.preset, c.subst};
    w.Walk("FF");
    ASSERT_EQ(w.segments.size(), 2u) << c.name;
    ExpectPoint(w.segments[0].p, 0, 0, c.name);
    ExpectPoint(w.segments[0].q, c.x, c.y, c.name);
    ExpectPoint(w.segments[1].q, 2 * c.x, 2 * c.y, c.name);
    // The turtle itself is not rotated.
    ExpectPoint(w.plane.Points[2], 0, 2, c.name);
  }
}

// The heading never wraps: five right turns of 72 000 000 018 degrees give
// 360 000 000 090 degrees, which is 90 degrees on the circle.  In radians the
// accumulated value is too large for its direction to come out exactly
// right, so the step lands measurably away from where a heading reduced to
// 90 degrees would put it.
TEST(Turtle, HeadingAccumulatesPast360) {
  constexpr long double DegreesToRadians = 3.14159265358979323846264338327950288L / 180;
  const auto radians = [&](double degrees) { return static_cast<double>(degrees * DegreesToRadians); };
  const double accumulated = radians(360000000090.0), reduced = radians(90.0);
  // The test can tell the two apart.
  ASSERT_GT(std::abs(std::cos(accumulated) - std::cos(reduced)), 1e-9);

  WalkFixture w;
  w.globals.AngleStep = 72000000018.0;
  w.Walk("-----F");
  ASSERT_EQ(w.segments.size(), 1u);
  EXPECT_NEAR(w.segments[0].q.x, std::sin(accumulated), 1e-15);
  EXPECT_NEAR(w.segments[0].q.y, std::cos(accumulated), 1e-15);
}

// A drawing step with R = 0.25: six numbers r1 .. r6 in this order,
// X' = X + (r1 - 0.5) R + (L + (r2 - 0.5) R) sin(h + (r3 - 0.5) R) and
// Y' = Y + (r4 - 0.5) R + (L + (r5 - 0.5) R) cos(h + (r6 - 0.5) R), for
// headings 0, 90 (right), -90 (left) and 180.
TEST(Turtle, SixRandomNumbersPerStepInTheirOrder) {
  const struct {
    const char* word;
    double heading;     // degrees, when the step is taken
    double startY;      // "f" moves without a random number
  } rows[] = {
      {"fF", 0, 0.5},
      {"-F", 90, 0},
      {"+F", -90, 0},
      {"--F", 180, 0},
  };
  const double R = 0.25, L = 0.5;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word);
    WalkFixture w;
    w.globals.RandomAmplitude = R;
    w.globals.StepLength = L;
    UniformRandom expected = w.random;
    w.Walk(row.word);
    const double r1 = expected.Next(), r2 = expected.Next(), r3 = expected.Next();
    const double r4 = expected.Next(), r5 = expected.Next(), r6 = expected.Next();
    const double h = row.heading * 3.14159265358979323846 / 180;
    const double x = 0 + (r1 - 0.5) * R + (L + (r2 - 0.5) * R) * std::sin(h + (r3 - 0.5) * R);
    const double y = row.startY + (r4 - 0.5) * R + (L + (r5 - 0.5) * R) * std::cos(h + (r6 - 0.5) * R);
    ASSERT_EQ(w.segments.size(), 1u);
    ExpectPoint(w.segments[0].p, 0, row.startY, "unshifted start");
    EXPECT_NEAR(w.segments[0].q.x, x, 1e-15);
    EXPECT_NEAR(w.segments[0].q.y, y, 1e-15);
    EXPECT_EQ(w.random.Next(), expected.Next()) << "exactly six numbers drawn";
  }

  // With R = 0 the six numbers are drawn all the same.
  WalkFixture exact;
  UniformRandom after = exact.random;
  for (int i = 0; i < 12; ++i) (void)after.Next();
  exact.Walk("F+F");
  EXPECT_EQ(exact.random.Next(), after.Next());
}

TEST(Turtle, RandomPicturesDifferWithinARunAndRepeatAcrossRuns) {
  const auto ends = [](WalkFixture& w, double amplitude) {
    w.segments.clear();
    w.globals.RandomAmplitude = amplitude;
    w.Walk("F-F-F");
    std::vector<double> xy;
    for (const Segment& s : w.segments) xy.insert(xy.end(), {s.q.x, s.q.y});
    return xy;
  };
  WalkFixture run1, run2;
  const auto a1 = ends(run1, 0.1), b1 = ends(run1, 0.1);
  const auto a2 = ends(run2, 0.1), b2 = ends(run2, 0.1);
  EXPECT_NE(a1, b1);
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(b1, b2);
  // R = 0: the same picture every time.
  EXPECT_EQ(ends(run1, 0), ends(run1, 0));
}

TEST(Turtle, StopEndsTheWalkBeforeTheNextCharacter) {
  WalkFixture w;
  w.user = [&w] {
    if (w.segments.size() == 3) w.globals.StopFlag = true;
  };
  const WalkResult result = w.Walk("F-F-F-F-F");
  EXPECT_EQ(result.end, WalkResult::End::Stopped);
  EXPECT_EQ(result.segments, 3u);
  EXPECT_EQ(result.characters, 5u);  // "F-F-F" done, the next "-" never read
  // What was drawn stays: the third segment (1, 1) -> (1, 0) is on the
  // image, the fourth, (1, 0) -> (0, 0), is not.
  EXPECT_EQ(w.plane.Image().Pixel(w.plane.ScreenX(1), w.plane.ScreenY(0.5)), g2d::Black);
  EXPECT_EQ(w.plane.Image().Pixel(w.plane.ScreenX(0.5), w.plane.ScreenY(0)), g2d::White);
}

TEST(Turtle, TheProgramsEndEndsTheWalk) {
  WalkFixture w;
  w.user = [&w] {
    if (w.segments.size() == 2) w.host.quitting = true;
  };
  const WalkResult result = w.Walk("FFFFFF");
  EXPECT_EQ(result.end, WalkResult::End::Quitting);
  EXPECT_EQ(w.segments.size(), 2u);
}

TEST(Turtle, BracketStackLimitEndsTheWalk) {
  WalkFixture w;
  w.turtle.stackLimit = 4;
  EXPECT_EQ(w.Walk("((((F))))F").end, WalkResult::End::Finished);
  const WalkResult result = w.Walk("(((((F");
  EXPECT_EQ(result.end, WalkResult::End::StackLimit);
  EXPECT_EQ(result.characters, 4u);
}

TEST(Turtle, StyleByPresetAndN) {
  const g2d::Rgb previous{9, 8, 7};
  struct ColourCase {
    Preset preset;
    int n;
    g2d::Rgb colour;
  };
  const ColourCase colours[] = {
      {Preset::KochCurve, 2, CurveRed},   {Preset::KochIsland, 4, CurveRed}, {Preset::Sierp1, 6, CurveRed},
      {Preset::Sierp2, 8, CurveRed},      {Preset::KochCurve, 3, CurveBlue}, {Preset::Sierp2, 5, CurveBlue},
      {Preset::KochIsland, 7, CurveBlue}, {Preset::KochCurve, 0, previous},  {Preset::KochCurve, 1, previous},
      {Preset::Sierp1, 9, previous},      {Preset::KochIsland, 10, previous}, {Preset::Plant1, 0, PlantGreen},
      {Preset::Plant4, 3, PlantGreen},    {Preset::Plant3, 10, PlantGreen},
  };
  for (const ColourCase& c : colours)
    EXPECT_EQ(LineColourFor(c.preset, c.n, previous), c.colour) << static_cast<int>(c.preset) << " N=" << c.n;
  EXPECT_EQ(StartLineWidth(Preset::KochCurve, 7), 1);
  EXPECT_EQ(StartLineWidth(Preset::Sierp2, 0), 1);
  EXPECT_EQ(StartLineWidth(Preset::Plant2, 5), 10);
  EXPECT_EQ(StartLineWidth(Preset::Plant1, 0), 1);
  EXPECT_EQ(StartLineWidth(Preset::Plant4, 10), 20);
}

TEST(UniformRandom, FixedSeedUnitInterval) {
  UniformRandom a, b;
  double lo = 1, hi = 0, sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const double v = a.Next();
    ASSERT_EQ(v, b.Next());
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  EXPECT_LT(lo, 1e-3);
  EXPECT_GT(hi, 1 - 1e-3);
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

}  // namespace
}  // namespace growthplot
