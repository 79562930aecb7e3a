// The chaos game headless: the board, throws by hand and their two styles,
// the automatic run with its display, pauses and repaints, the mirror extra,
// the map choice and the start point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chaosdice/tests/GameFixture.h"

namespace chaosdice::testing {
namespace {

using g2d::HPoint;
using g2d::Rgb;

const double Sqrt3 = std::sqrt(3.0);

void ExpectNear(const HPoint& got, const HPoint& want, double tolerance = 1e-12) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "got " << got << ", want " << want;
  EXPECT_NEAR(got.y, want.y, tolerance) << "got " << got << ", want " << want;
}

// The vertex (1 = A, 2 = B, 3 = C) towards which the move from p to q went.
int CentreOfMove(const ChaosGame& game, const HPoint& p, const HPoint& q) {
  const HPoint v{2 * q.x - p.x, 2 * q.y - p.y, 1};
  const HPoint vertices[] = {game.VertexA, game.VertexB, game.VertexC};
  for (int k = 1; k <= 3; ++k)
    if (std::hypot(v.x - vertices[k - 1].x, v.y - vertices[k - 1].y) < 1e-6) return k;
  return 0;
}

TEST_F(GameTest, SetUpBoardGivesTheStartState) {
  EXPECT_EQ(game.CurrentPoint(), (HPoint{0, 0, 1}));
  EXPECT_EQ(game.VertexC, (HPoint{3, 3 * Sqrt3, 1}));
  EXPECT_EQ(game.ThrowCounter, 0);
  EXPECT_EQ(game.ThrowTarget, 100000);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(game.IfsWeights[k], 1.0 / 3.0) << "p" << k;
  EXPECT_EQ(game.MarkerColour(), Blue);
  EXPECT_EQ(game.IfsMaps[1], (g2d::Matrix3{{0.5, 0, 0, 0, 0.5, 0, 0, 0, 1}}));

  const struct {
    const char* name;
    const g2d::Matrix3& map;
    HPoint from, to;
  } moves[] = {
      {"M1 halves towards A", game.IfsMaps[1], {6, 6, 1}, {3, 3, 1}},
      {"M2 halves towards B", game.IfsMaps[2], {0, 0, 1}, {3, 0, 1}},
      {"M2 keeps x = 6", game.IfsMaps[2], {6, 6, 1}, {6, 3, 1}},
      {"M3 halves towards C", game.IfsMaps[3], {0, 0, 1}, {1.5, 1.5 * Sqrt3, 1}},
      {"axis through A swaps B and C", game.AxisMirrorA, game.VertexB, game.VertexC},
      {"axis through A keeps A", game.AxisMirrorA, game.VertexA, game.VertexA},
      {"axis through B swaps A and C", game.AxisMirrorB, game.VertexA, game.VertexC},
      {"axis through B keeps B", game.AxisMirrorB, game.VertexB, game.VertexB},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    ExpectNear(g2d::TransformPoint(m.from, m.map), m.to);
  }

  const struct {
    const char* name;
    HPoint at;
    int dx, dy;
    Rgb colour;
  } pixels[] = {
      {"grid line x = 1", {1, 3, 1}, 0, 0, Grey},
      {"grid line y = 5", {4.5, 5, 1}, 0, 0, Grey},
      {"x axis", {4.5, 0, 1}, 0, 0, g2d::Black},
      {"y axis", {0, 3.5, 1}, 0, 0, g2d::Black},
      {"vertex A", game.VertexA, 2, 1, Red},
      {"vertex B", game.VertexB, 2, 1, Red},
      {"vertex C", game.VertexC, 0, 0, Red},
      {"inside a grid cell", {4.5, 2.5, 1}, 0, 0, g2d::White},
  };
  for (const auto& p : pixels) EXPECT_EQ(At(p.at, p.dx, p.dy), p.colour) << p.name;
}

TEST(HandThrow, FirstThrowStartsFromA) {
  const struct {
    const char* name;
    int map;
    HPoint q;
  } rows[] = {
      {"face 1 or 2: stays at A", 1, {0, 0, 1}},
      {"face 3 or 4: towards B", 2, {3, 0, 1}},
      {"face 5 or 6: towards C", 3, {1.5, 2.598076211353316, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame g;
    g.game.ThrowByHand(row.map);
    ExpectNear(g.game.CurrentPoint(), row.q);
    EXPECT_EQ(g.game.CurrentPoint().w, 1.0);
    EXPECT_EQ(g.game.ThrowCounter, 1);
    EXPECT_EQ(g.controls.counts, std::vector<int>{1});
    // Large style: the marker disc under a black cross, the old point black.
    EXPECT_EQ(g.At(row.q, 1, 1), Blue);
    EXPECT_EQ(g.At(row.q, -5, 0), g2d::Black);
  }
}

TEST(HandThrow, StyleSwitchesAtThrowEightForBAndTenForTheOthers) {
  const struct {
    const char* name;
    int map;
    int throwNumber;
    bool large;
  } rows[] = {
      {"face 3 as 7th throw", 2, 7, true},   {"face 3 as 8th throw", 2, 8, false},
      {"face 1 as 8th throw", 1, 8, true},   {"face 5 as 9th throw", 3, 9, true},
      {"face 1 as 10th throw", 1, 10, false}, {"face 5 as 10th throw", 3, 10, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame g;
    for (int i = 1; i < row.throwNumber; ++i) g.game.ThrowByHand(i % 2 == 0 ? 3 : 1);
    g.game.ThrowByHand(row.map);
    ASSERT_EQ(g.game.ThrowCounter, row.throwNumber);
    const HPoint q = g.game.CurrentPoint();
    if (row.large) {
      EXPECT_EQ(g.At(q, 1, 1), Blue) << "marker disc";
      EXPECT_EQ(g.At(q, -5, 0), g2d::Black) << "black cross";
    } else {
      EXPECT_EQ(g.At(q, 1, 1), g2d::Black) << "fat pixel";
      EXPECT_EQ(g.At(q, 2, 1), g2d::White) << "fat pixel is 2 x 2";
      EXPECT_EQ(g.At(q, -5, 0), Blue) << "cross in the marker colour";
    }
  }
}

TEST_F(GameTest, HandMarkerCrossFollowsUntilThrow500) {
  // The left arm of a cross of half-length 10 covers columns X - 10 .. X - 1.
  const auto arm = [&](const HPoint& q, Rgb colour) {
    for (int dx = -9; dx <= -2; ++dx)
      if (At(q, dx, 0) != colour) return false;
    return true;
  };
  for (int c = 1; c <= 600; ++c) {
    const HPoint p = game.CurrentPoint();
    game.ThrowByHand(1 + c % 3);
    const HPoint q = game.CurrentPoint();
    if (c >= 10) {
      ASSERT_EQ(arm(q, Blue), c < 500) << "marker cross of throw " << c;
    }
    if (c == 500) {
      EXPECT_TRUE(arm(p, g2d::White)) << "the marker of throw 499 is overdrawn";
    }
  }
  // A repaint after each throw below 500 and at every 50th.
  EXPECT_EQ(host.repaints, 499 + 12);
}

struct RunRow {
  const char* name;
  int handThrows;
  long long sleptMs;
  long sleeps;
  long repaints;
  long messageTurns;
};

void PrintTo(const RunRow& row, std::ostream* os) { *os << row.name; }

class AutomaticRun : public ::testing::TestWithParam<RunRow> {};

TEST_P(AutomaticRun, CompletesTheThrowsWithItsDisplaySchedule) {
  const RunRow& row = GetParam();
  HeadlessGame g;
  ChaosGame& game = g.game;
  for (int i = 0; i < row.handThrows; ++i) game.ThrowByHand(1 + i % 3);
  g2d::HaltFlag = true;

  HPoint previous = game.CurrentPoint();
  std::array<int, 7> faceCount{};
  int disagreements = 0;
  g.controls.onFace = [&](int face) {
    if (face == 0) return;
    const HPoint q = game.CurrentPoint();
    const int k = CentreOfMove(game, previous, q);
    if (face != 2 * k && face != 2 * k - 1) ++disagreements;
    ++faceCount[face];
    previous = q;
  };
  game.DrawIFS();

  EXPECT_EQ(game.ThrowCounter, 100000);
  EXPECT_EQ(game.ThrowTarget, 100000 - row.handThrows);
  EXPECT_FALSE(g2d::HaltFlag);
  std::vector<int> shown;
  for (int t = 1; t < 2000; ++t) shown.push_back(t);
  for (int t = 2000; t <= 100000; t += 10) shown.push_back(t);
  EXPECT_EQ(g.controls.counts, shown);

  // One face per throw below 2000, then the display cleared once.
  ASSERT_EQ(g.controls.faces.size(), static_cast<size_t>(1999 - row.handThrows + 1));
  EXPECT_EQ(g.controls.faces.back(), 0);
  EXPECT_EQ(disagreements, 0);
  for (int pair = 1; pair <= 3; ++pair) {
    const int odd = faceCount[2 * pair - 1], even = faceCount[2 * pair];
    EXPECT_GT(odd, 0.35 * (odd + even)) << "faces " << 2 * pair - 1 << " and " << 2 * pair;
    EXPECT_GT(even, 0.35 * (odd + even)) << "faces " << 2 * pair - 1 << " and " << 2 * pair;
  }

  EXPECT_EQ(g.host.sleptMs, row.sleptMs);
  EXPECT_EQ(g.host.sleeps, row.sleeps);
  EXPECT_EQ(g.host.repaints, row.repaints);
  EXPECT_EQ(g.host.messageTurns, row.messageTurns);
  EXPECT_EQ(g.controls.switches, 1);
  EXPECT_EQ(g.controls.presetShows, 1);

  // A second run finds nothing left to throw.
  const size_t shownBefore = g.controls.counts.size();
  game.DrawIFS();
  EXPECT_EQ(game.ThrowCounter, 100000);
  EXPECT_EQ(game.ThrowTarget, -row.handThrows);  // the reduced value stays
  EXPECT_EQ(g.controls.counts.size(), shownBefore);
  EXPECT_EQ(g.host.sleptMs, row.sleptMs);
  EXPECT_EQ(g.controls.presetShows, 2);
}

// Repaints: after each throw whose count before it is below 500, at every
// 50th, and at every 10th from 2000 on; hand throws as their own rule says.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutomaticRun,
    ::testing::Values(RunRow{"no_hand_throws", 0, 14516, 999, 500 + 2000 + 9801, 1 + 1999 + 1 + 9801},
                      RunRow{"five_hand_throws", 5, 9950, 994, 5 + 495 + 1999 + 9801, 1 + 1994 + 1 + 9801}),
    [](const ::testing::TestParamInfo<RunRow>& info) { return std::string(info.param.name); });

TEST_F(GameTest, AutomaticRunMarksTheNewestPointUntilThrow700) {
  // The left arm of a cross of half-length 10 covers columns X - 10 .. X - 1.
  const auto crossAt = [&](const HPoint& q) { return At(q, -9, 0) == Blue && At(q, -2, 0) == Blue; };
  int marked = 0, stray = 0;
  HPoint previous = game.CurrentPoint();
  controls.onFace = [&](int) {
    const int t = game.ThrowCounter;
    const HPoint q = game.CurrentPoint();
    if (crossAt(q)) ++(t <= 700 ? marked : stray);
    // The previous marker is overdrawn before the next one is drawn.
    if (t > 1 && plane.ScreenY(previous.y) != plane.ScreenY(q.y) && crossAt(previous)) ++stray;
    previous = q;
  };
  game.DrawIFS();
  EXPECT_EQ(marked, 700);  // every point of the game lets its cross fit wholly
  EXPECT_EQ(stray, 0);
}

TEST_F(GameTest, AutomaticRunEndsWhenTheProgramEnds) {
  host.onMessages = [&] {
    if (game.ThrowCounter >= 300) host.quitting = true;
  };
  game.DrawIFS();
  EXPECT_EQ(game.ThrowCounter, 300);
  EXPECT_EQ(controls.presetShows, 0);
}

TEST_F(GameTest, StartPointSetDuringTheRunStartsTheNextThrow) {
  bool moved = false;
  HPoint afterMove{};
  host.onMessages = [&] {
    if (!moved && game.ThrowCounter == 1000) {
      moved = true;
      game.SetStartPoint(100, 100);
    } else if (moved && game.ThrowCounter == 1001 && afterMove.w == 0) {
      afterMove = game.CurrentPoint();
    }
  };
  game.DrawIFS();
  // Halfway from (100, 100) towards one of the vertices.
  EXPECT_GE(afterMove.x, 50.0);
  EXPECT_LE(afterMove.x, 53.0);
  EXPECT_GE(afterMove.y, 50.0);
  EXPECT_LE(afterMove.y, 53.0);
  EXPECT_EQ(game.ThrowCounter, 100000);
}

TEST_F(GameTest, NestedRunCountsFromTheCountsAtItsStart) {
  bool nested = false;
  host.onMessages = [&] {
    if (!nested && game.ThrowCounter == 10) {
      nested = true;
      game.DrawIFS();
    }
  };
  game.DrawIFS();
  // Inner: 100000 - 10 throws; then the outer run's remaining 99990.
  EXPECT_EQ(game.ThrowCounter, 10 + 99990 + 99990);
  EXPECT_EQ(game.ThrowTarget, 99990);
  EXPECT_EQ(controls.presetShows, 2);
}

TEST(MirrorExtra, ImagesOfTheNewPointInTheThreeAxes) {
  const struct {
    const char* name;
    bool mirror;
    int throwsBefore;  // -1: the move is the automatic run's
    Rgb imageA, imageB;
    int dx, dy;  // a pixel of Q that no cross arm covers in this style
    Rgb atQ;
  } rows[] = {
      {"large style", true, 0, {200, 0, 0}, {0, 200, 0}, 0, 0, Blue},
      {"small style", true, 20, {200, 0, 0}, {0, 255, 0}, 1, 1, g2d::Black},
      {"automatic run", true, -1, {255, 100, 100}, {100, 255, 100}, 0, 0, g2d::Black},
      {"large style, box unchecked", false, 0, g2d::White, g2d::White, 0, 0, g2d::Black},
  };
  const HPoint q{3, 1, 1};
  const HPoint imageA{1.5 + Sqrt3 / 2, 1.5 * Sqrt3 - 0.5, 1};
  const HPoint imageB{6 - imageA.x, imageA.y, 1};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame g;
    g.controls.mirror = row.mirror;
    g.game.SetStartPoint(6, 2);  // halfway towards A lies Q = (3, 1)
    if (row.throwsBefore >= 0) {
      g.game.ThrowCounter = row.throwsBefore;
      g.game.ThrowByHand(1);
    } else {
      g.game.ThrowCounter = 99999;
      g.game.IfsWeights = {0, 1, 0, 0, 0};
      g.game.DrawIFS();
    }
    ASSERT_EQ(g.game.CurrentPoint(), q);
    if (row.mirror) {
      EXPECT_EQ(g.plane.Points[2], q) << "the axis through C holds Q";
      ExpectNear(g.plane.Points[6], imageA);
      ExpectNear(g.plane.Points[7], imageB);
    }
    EXPECT_EQ(g.At(imageA), row.imageA);
    EXPECT_EQ(g.At(imageB), row.imageB);
    EXPECT_EQ(g.At(q, row.dx, row.dy), row.atQ) << "pixel of Q";
  }
}

TEST_F(GameTest, SymmetryAxesRunFromEachVertexToTheOppositeMidpoint) {
  game.DrawSymmetryAxes();
  const struct {
    const char* name;
    HPoint at;
    Rgb colour;
  } rows[] = {
      {"axis through C", {3, 4, 1}, {0, 0, 200}},
      {"axis through B", {3.75, 1.299038105676658, 1}, {0, 200, 0}},
      {"axis through A", {2.25, 1.299038105676658, 1}, {200, 0, 0}},
  };
  for (const auto& row : rows) EXPECT_EQ(At(row.at), row.colour) << row.name;
}

TEST(ChooseMap, SmallestIndexWhosePartialSumExceedsTheDraw) {
  const struct {
    const char* name;
    std::array<double, 5> weights;
    int n;
    int expected;
  } rows[] = {
      {"all on the first", {0, 1, 0, 0, 0}, 4, 1},
      {"all on the second", {0, 0, 1, 0, 0}, 4, 2},
      {"all on the fourth", {0, 0, 0, 0, 1}, 4, 4},
      {"no partial sum exceeds: n", {0, 0, 0, 0, 0}, 4, 4},
      {"n cuts the table", {0, 0, 0, 0, 1}, 2, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGame g;
    g.game.IfsWeights = row.weights;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(g.game.ChooseMap(row.n), row.expected);
  }
}

TEST_F(GameTest, ChooseMapFollowsTheWeights) {
  game.IfsWeights = {0, 0.01, 0.07, 0.08, 0.84};
  std::array<int, 5> count{};
  constexpr int Draws = 400000;
  for (int i = 0; i < Draws; ++i) ++count[game.ChooseMap(4)];
  EXPECT_EQ(count[0], 0);
  for (int k = 1; k <= 4; ++k)
    EXPECT_NEAR(count[k] / double(Draws), game.IfsWeights[k], 0.003) << "map " << k;
}

// The fixed seed's first numbers, pinned: xoshiro256** seeded through
// splitmix64 from ChaosRandom::DefaultSeed, worked out apart from this code.
// Two generators agreeing with each other would not show a seed taken from
// the clock.
TEST(ChaosRandom, ReplaysTheSameSequenceFromTheFixedSeed) {
  ChaosRandom bits;
  EXPECT_EQ(bits.NextBits(), 0xd96e675c5e5ce34eULL);
  EXPECT_EQ(bits.NextBits(), 0x8accae474b3c5f01ULL);
  EXPECT_EQ(bits.NextBits(), 0x0d15e1c334489145ULL);
  EXPECT_EQ(bits.NextBits(), 0x9d0f071ee4aeca4cULL);
  // Uniform() takes the top 53 bits as a fraction of 2^53.
  ChaosRandom reals;
  EXPECT_EQ(reals.Uniform(), 0x1.b2dcceb8bcb9cp-1);
  EXPECT_EQ(reals.Uniform(), 0x1.15995c8e9678bp-1);
  EXPECT_EQ(reals.Uniform(), 0x1.a2bc38668912p-5);
  for (int i = 0; i < 100000; ++i) {
    const double x = reals.Uniform();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
}

// Each press of the automatic run lowers ThrowTarget by ThrowCounter, also
// when nothing is left to throw.  30 000 presses after a complete run take it
// to -3 000 000 000, past the 32-bit range, without a throw; the floor holds
// it at the far end.
TEST_F(GameTest, ThrowTargetCannotOverflowHoweverOftenTheRunIsPressed) {
  game.ThrowCounter = 100000;  // as after the first automatic run
  game.ThrowTarget = 0;
  host.onMessages = [&] {
    if (game.ThrowCounter > 100000) host.quitting = true;  // a wrapped target would throw
  };
  for (int press = 0; press < 30000; ++press) game.DrawIFS();
  EXPECT_EQ(game.ThrowCounter, 100000) << "no throw was made";
  EXPECT_EQ(game.ThrowTarget, -3000000000LL);
  EXPECT_EQ(controls.presetShows, 30000);

  game.ThrowTarget = ThrowTargetFloor + 5;
  game.ThrowCounter = INT32_MAX;
  game.DrawIFS();
  game.DrawIFS();
  EXPECT_EQ(game.ThrowTarget, ThrowTargetFloor);
  EXPECT_EQ(game.ThrowCounter, INT32_MAX);
}

TEST_F(GameTest, ReadCoordinateGivesTheValueOrTheReason) {
  const struct {
    const char* text;
    double value;
    std::string_view error;
  } rows[] = {
      {"3", 3, ""},
      {"3*sqrt(3)/2", 1.5 * Sqrt3, ""},
      {"1,5", 1.5, ""},
      {"abc", 0, g2d::evalmsg::BadExpression},
      {"", 0, g2d::evalmsg::BadExpression},
      {"1/0", 0, g2d::evalmsg::DivisionByZero},
      {"2PI", 0, g2d::evalmsg::MissingOperator},
      {"exp(1000)", 0, NotFiniteMessage},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const CoordinateReading r = game.ReadCoordinate(row.text);
    EXPECT_EQ(r.error, row.error);
    if (row.error.empty()) {
      EXPECT_NEAR(r.value, row.value, 1e-15);
    }
  }
}

TEST_F(GameTest, StartPointIsMarkedAndTheNextThrowStartsThere) {
  game.SetStartPoint(3, 1.5 * Sqrt3);
  EXPECT_EQ(game.CurrentPoint(), (HPoint{3, 1.5 * Sqrt3, 1}));
  EXPECT_EQ(At(game.CurrentPoint(), 2, 2), Green);
  game.ThrowByHand(2);
  ExpectNear(game.CurrentPoint(), {4.5, 0.75 * Sqrt3, 1});
}

}  // namespace
}  // namespace chaosdice::testing
