// The preset iterated function systems: their maps, windows and colours, the
// repaint schedule, the tight loop against the stated steps, and the game
// state they leave behind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "chaosdice/tests/GameFixture.h"

namespace chaosdice::testing {
namespace {

using g2d::HPoint;
using g2d::Rgb;

// Sample points fix the schedule: every tenth point is due up to 1000, so 1010 is not. After that
// the gaps widen, with 1250 due but 10250 not, and 45000 due but 47500 not.
TEST(PresetRepaint, ScheduleThinsOutAsThePictureFills) {
  const struct {
    int i;
    bool due;
  } rows[] = {{1, false},     {10, true},      {15, false},    {1000, true},   {1010, false},
              {1250, true},   {10000, true},   {10250, false}, {15000, true},  {45000, true},
              {47500, false}, {50000, true},   {55000, false}, {60000, true},  {1000000, true}};
  for (const auto& row : rows) EXPECT_EQ(PresetRepaintDue(row.i), row.due) << "point " << row.i;
}

// NextPresetRepaint(n) must return the first due point after n. It is checked both from the
// previous due point and from one before each due point, across all PresetPoints.
TEST(PresetRepaint, NextRepaintIsTheNextDuePoint) {
  int due = 0;
  // last starts at 0, so the first check is NextPresetRepaint(0).
  int last = 0;  // the due point before i
  for (int i = 1; i <= PresetPoints; ++i) {
    if (!PresetRepaintDue(i)) continue;
    ++due;
    ASSERT_EQ(NextPresetRepaint(last), i) << "after " << last;
    ASSERT_EQ(NextPresetRepaint(i - 1), i) << "just before " << i;
    last = i;
  }
  // The 239 due points are the count behind the repaint totals of 239 + 1 in the drawing tests.
  EXPECT_EQ(due, 239);
}

// The preset figures' constants as the maps x' = a x + b y + e, y' = c x + d y + f.
struct MapRow {
  // The fields go x' row then y' row, so a, b, e come before c, d, f. This differs from IfsMap's
  // order.
  double a, b, e, c, d, f;
};
// n is passed to RunPreset, mapCount is how many map slots it fills, pixel is the figure's colour,
// and keepsMarker says the marker colour is left as it was.
struct PresetRow {
  const char* name;
  int n;
  int mapCount;
  std::vector<double> weights;
  std::vector<MapRow> maps;
  double xmin, xmax, ymin, ymax;
  Rgb pixel;
  bool keepsMarker;
};

const std::vector<PresetRow>& Presets() {
  static const std::vector<PresetRow> rows = {
      {"preset 1", 1, 2, {0.75, 0.25}, {{0.8, -0.3, 3, 0.3, 0.8, 1}, {-0.3, -0.4, 8, 0.3, -0.3, -3}},
       -1, 12, -7, 14, {0, 0, 255}, true},
      {"preset 2", 2, 4, {0.25, 0.25, 0.25, 0.25},
       {{0.195, -0.488, 0.443, 0.344, 0.443, 0.245},
        {0.462, 0.414, 0.251, -0.252, 0.361, 0.569},
        {-0.058, -0.07, 0.598, 0.453, -0.111, 0.097},
        {-0.637, 0, 0.856, 0, 0.501, 0.251}},
       0, 1, 0, 1, {150, 0, 0}, false},
      {"preset 3", 3, 4, {0.01, 0.07, 0.08, 0.84},
       {{0, 0, 0, 0, 0.2, 0}, {0.2, -0.3, 0, 0.2, 0.2, 1}, {-0.1, 0.3, 0, 0.3, 0.2, 0.4},
        {0.83, 0.05, 0, -0.05, 0.83, 1}},
       -2, 2, 0, 6, {0, 150, 0}, false},
      {"preset 4", 4, 3, {1.0 / 3, 1.0 / 3, 1.0 / 3},
       {{0.5, 0, 0, 0, 0.5, 0}, {0.5, 0, 3, 0, 0.5, 0}, {0.5, 0, 1.5, 0, 0.5, 2.598076211353316}},
       -0.5, 6.5, -0.5, 6.5, {0, 0, 0}, false},
  };
  return rows;
}

// The marker colour, the throw counter and slot 4 are set or saved first, so the test can see what
// RunPreset changes and what it keeps.
TEST(Preset, DrawsItsFigureAndLeavesItsState) {
  for (const PresetRow& row : Presets()) {
    SCOPED_TRACE(row.name);
    HeadlessGame g;
    ChaosGame& game = g.game;
    game.SetMarkerColour({1, 2, 3});
    game.ThrowCounter = 12345;
    const g2d::Matrix3 m4 = game.IfsMaps[4];
    game.RunPreset(row.n);

    // RunPreset sets the target to 1,000,000 but leaves the throw counter alone.
    EXPECT_EQ(game.ThrowTarget, 1000000);
    EXPECT_EQ(game.ThrowCounter, 12345);
    EXPECT_EQ(game.MarkerColour(), (row.keepsMarker ? Rgb{1, 2, 3} : row.pixel));
    for (int k = 1; k <= row.mapCount; ++k) {
      SCOPED_TRACE("map " + std::to_string(k));
      EXPECT_EQ(game.IfsWeights[k], row.weights[k - 1]);
      const MapRow& m = row.maps[k - 1];
      const struct {
        HPoint from, to;
      } images[] = {{{0, 0, 1}, {m.e, m.f, 1}}, {{1, 0, 1}, {m.a + m.e, m.c + m.f, 1}}, {{0, 1, 1}, {m.b + m.e, m.d + m.f, 1}}};
      for (const auto& image : images) {
        const HPoint got = g2d::TransformPoint(image.from, game.IfsMaps[k]);
        EXPECT_NEAR(got.x, image.to.x, 1e-14) << "image of " << image.from;
        EXPECT_NEAR(got.y, image.to.y, 1e-14) << "image of " << image.from;
        // w stays exactly 1, so the map is affine, with no projective part.
        EXPECT_EQ(got.w, 1.0);
      }
    }
    if (row.mapCount < 4) {
      EXPECT_EQ(game.IfsMaps[4], m4) << "slots above N are kept";
    }
    if (row.mapCount == 2) {
      // With two maps, slot 3 keeps the default halving toward VertexC and its weight of 1/3.
      EXPECT_EQ(game.IfsMaps[3], g2d::HomothetyMatrix(game.VertexC, 0.5)) << "slots above N are kept";
      EXPECT_EQ(game.IfsWeights[3], 1.0 / 3.0) << "slots above N are kept";
    }

    // The world window covers the image exactly.
    EXPECT_EQ(g.plane.ScreenX(row.xmin), 0);
    EXPECT_EQ(g.plane.ScreenX(row.xmax), 700);
    EXPECT_EQ(g.plane.ScreenY(row.ymax), 0);
    EXPECT_EQ(g.plane.ScreenY(row.ymin), 700);

    // A figure in the preset's colour on white, and nothing else.
    long figure = 0, other = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) {
        const Rgb c = g.plane.Image().Pixel(x, y);
        if (c == row.pixel)
          ++figure;
        else if (c != g2d::White)
          ++other;
      }
    EXPECT_GT(figure, 10000);
    EXPECT_EQ(other, 0);
    // One repaint for each of the 239 due points, plus a final one.
    EXPECT_EQ(g.host.repaints, 239 + 1);
  }
}

TEST(Preset, FourDrawsOnlyOnTheTriangle) {
  HeadlessGame g;
  // Running DrawIFS first leaves the game as an automatic run would; preset 4 must still draw only
  // its own figure.
  g.game.DrawIFS();  // as after the automatic run
  g.game.RunPreset(4);
  EXPECT_EQ(g.game.MarkerColour(), g2d::Black);
  const g2d::DrawingPlane& d = g.plane;
  // world inverts the plane's mapping: x = (sx − OffsetX)/ScaleX and y = (OffsetY − sy)/ScaleY.
  const auto world = [&](int x, int y) { return HPoint{(x - d.OffsetX) / d.ScaleX, (d.OffsetY - y) / d.ScaleY, 1}; };
  // Inside ABC, with the rounding to pixels to spare: above AB, below AC and
  // below BC.
  const double tol = 0.01;
  const double s3 = std::sqrt(3.0);
  long black = 0, off = 0, inHole = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 700; ++x) {
      const Rgb c = d.Image().Pixel(x, y);
      if (c == g2d::White) continue;
      ASSERT_EQ(c, g2d::Black) << "pixel " << x << ", " << y;
      ++black;
      const HPoint p = world(x, y);
      // The sloped edges y = √3x and y = √3(6 − x) get twice the tolerance, since rounding to a
      // pixel moves points across a steep line more.
      if (p.y < -tol || p.y > s3 * p.x + 2 * tol || p.y > s3 * (6 - p.x) + 2 * tol) ++off;
      // The open middle triangle (1.5, 2.6), (4.5, 2.6), (3, 0), shrunk by 0.1.
      if (p.y < 2.5 && p.y > s3 * std::abs(p.x - 3) + 0.2) ++inHole;
    }
  EXPECT_GT(black, 20000);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(inHole, 0);
}

// The same steps as RunPreset's, one by one as stated: the reference for
// its tight loop.
void PresetByTheSteps(HeadlessGame& g, const ChaosGame& settings, int mapCount, Rgb colour) {
  // Maps and weights come from the fast game after its RunPreset, so both runs use identical
  // settings. The final NextBits check holds only if both fresh games start with the same
  // generator state.
  ChaosGame& game = g.game;
  game.IfsMaps = settings.IfsMaps;
  game.IfsWeights = settings.IfsWeights;
  for (int i = 1; i <= PresetPoints; ++i) {
    // One map is chosen per point, before the transform, as the tight loop must do so that the
    // random draws line up.
    const int k = game.ChooseMap(mapCount);
    game.NextPoint() = g2d::TransformPoint(game.CurrentPoint(), game.IfsMaps[k]);
    g.plane.PutPixel(game.NextPoint(), colour.r, colour.g, colour.b);
    game.CurrentPoint() = game.NextPoint();
  }
}

// NaN never equals itself, so two NaNs count as the same value. The nan row and the overflow row
// need this.
bool SameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(Preset, TightLoopDrawsTheSamePointsAsTheSteps) {
  // For preset 1's first map, 0.8·1.7e308 + 0.3·1.7e308 = 1.87e308, which overflows to infinity.
  // Later sums such as inf − inf turn into NaN.
  constexpr double Huge = 1.7e308;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    int n;
    HPoint start;
  } rows[] = {
      {"preset 1 from A", 1, {0, 0, 1}},
      {"preset 2 from A", 2, {0, 0, 1}},
      {"preset 3 from the middle", 3, {3, 2.598076211353316, 1}},
      {"preset 4", 4, {0, 0, 1}},
      {"preset 1 from far away", 1, {-4e6, 9e7, 1}},
      {"preset 1 from a point whose image overflows", 1, {Huge, -Huge, 1}},
      {"preset 2 from no point", 2, {nan, 0, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame fast, steps;
    fast.game.CurrentPoint() = row.start;
    fast.game.RunPreset(row.n);

    const PresetRow& preset = Presets()[row.n - 1];
    // The plane is set up by hand with the preset's window and a white background, so both
    // pictures start alike.
    steps.plane.SetWindow(preset.xmin, preset.xmax, preset.ymin, preset.ymax);
    steps.plane.FillBackground(255, 255, 255);
    steps.game.CurrentPoint() = row.start;
    PresetByTheSteps(steps, fast.game, preset.mapCount, preset.pixel);

    EXPECT_TRUE(fast.plane.Image() == steps.plane.Image()) << "the pictures differ";
    const HPoint a = fast.game.CurrentPoint(), b = steps.game.CurrentPoint();
    EXPECT_TRUE(SameReal(a.x, b.x) && SameReal(a.y, b.y) && SameReal(a.w, b.w)) << a << " vs " << b;
    // Equal next draws show that both loops used the same number of random values.
    EXPECT_EQ(fast.game.Random.NextBits(), steps.game.Random.NextBits()) << "both drew as many numbers";
  }
}

TEST(Preset, AutomaticRunAfterAPresetUsesThePresetsMaps) {
  HeadlessGame g;
  g.game.RunPreset(1);
  const g2d::Surface figure = g.plane.Image();
  // Starting at 995000, DrawIFS runs up to 1,000,000, so this run has 5000 points, and the target
  // is reported as 5000.
  g.game.ThrowCounter = 995000;
  g.game.DrawIFS();
  EXPECT_EQ(g.game.ThrowCounter, 1000000);
  EXPECT_EQ(g.game.ThrowTarget, 5000);
  // The run's black points fall on preset 1's figure.
  long onFigure = 0, black = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 700; ++x) {
      if (g.plane.Image().Pixel(x, y) != g2d::Black) continue;
      ++black;
      if (figure.Pixel(x, y) == Blue) ++onFigure;
    }
  EXPECT_GT(black, 1000);
  // At least 95% of the black pixels must land on blue figure pixels.
  EXPECT_GT(onFigure, black * 95 / 100);
}

}  // namespace
}  // namespace chaosdice::testing
