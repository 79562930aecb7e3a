// Positions, the optimal move, the game played by hand, the playback clock,
// the flight of a disc and the streamed move list.
#include "discmover/Towers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "discmover/Hanoi.h"

namespace discmover {
namespace {

// ---- Reference: the pegs as stacks, moved by hand --------------------------

using Pegs = std::array<std::vector<int>, 4>;  // [1..3], bottom first

Pegs StartPegs(int n) {
  Pegs pegs;
  for (int d = n; d >= 1; --d) pegs[1].push_back(d);
  return pegs;
}

Pegs PegsOf(const Position& p) {
  Pegs pegs;
  for (int peg = 1; peg <= 3; ++peg) pegs[static_cast<size_t>(peg)] = p.DiscsOn(peg);
  return pegs;
}

// "  4. Přenes kotouč z 1 na 2" -> {1, 2}
std::pair<int, int> PegsOfLine(const std::string& line) {
  int from = 0, to = 0;
  const size_t at = line.rfind(" z ");
  EXPECT_NE(at, std::string::npos) << line;
  EXPECT_EQ(std::sscanf(line.c_str() + at, " z %d na %d", &from, &to), 2) << line;
  return {from, to};
}

// Every position on the way equals the replay of the window's list up to it;
// the move found from k alone is the line's move; the position tells its k
// back; and from there the optimal move is the next line.
TEST(PositionAfterTest, EqualsReplayOfTheListForEveryMoveUpToTenDiscs) {
  for (int n = 1; n <= MaxDiscs; ++n) {
    const std::vector<std::string> lines = MoveList(n);
    ASSERT_EQ(lines.size(), SolutionLength(n));
    Pegs replay = StartPegs(n);
    for (std::uint64_t k = 0;; ++k) {
      const Position p = PositionAfter(n, k);
      ASSERT_EQ(PegsOf(p), replay) << n << " discs after move " << k;
      ASSERT_EQ(StepOnSolution(p), k) << n << " discs after move " << k;
      if (k == lines.size()) {
        EXPECT_EQ(OptimalMove(p), std::nullopt) << n << " discs";
        break;
      }
      const auto [from, to] = PegsOfLine(lines[k]);
      ASSERT_FALSE(replay[static_cast<size_t>(from)].empty());
      const int disc = replay[static_cast<size_t>(from)].back();
      const Move expected{disc, from, to};
      ASSERT_EQ(MoveAt(n, k + 1), expected) << n << " discs, move " << k + 1;
      ASSERT_EQ(OptimalMove(p), expected) << n << " discs after move " << k;
      ASSERT_EQ(MovesToSolve(p), lines.size() - k) << n << " discs after move " << k;
      replay[static_cast<size_t>(from)].pop_back();
      replay[static_cast<size_t>(to)].push_back(disc);
    }
  }
}

TEST(PositionAfterTest, ThirtyDiscsAtTheEndsAndTheMiddle) {
  const int n = MaxListedDiscs;
  const std::uint64_t last = SolutionLength(n);
  EXPECT_EQ(last, 1073741823u);
  EXPECT_EQ(PegLine(PositionAfter(n, 0), 2), "2:");
  EXPECT_EQ(PegLine(PositionAfter(n, last), 1), "1:");
  EXPECT_EQ(PositionAfter(n, last).DiscsOn(2).size(), 30u);
  // The largest disc's move: it alone on peg 2, the rest on peg 3.
  const Position middle = PositionAfter(n, last / 2 + 1);
  EXPECT_EQ(PegLine(middle, 2), "2: 30");
  EXPECT_EQ(middle.DiscsOn(3).size(), 29u);
  EXPECT_EQ(MoveAt(n, last / 2 + 1), (Move{30, 1, 2}));
  EXPECT_EQ(MoveAt(n, last), (Move{1, 3, 2}));  // 30 discs: even, so the smallest starts towards 3
}

// Positions off the path have no step; the pegs' lines read bottom to top.
TEST(PositionTest, OffThePathAndPegLines) {
  Position p(5);
  EXPECT_EQ(PegLine(p, 1), "1: 5 4 3 2 1");
  EXPECT_EQ(PegLine(p, 2), "2:");
  p.Place(5, 3);  // the largest disc never stands on the spare in the solution
  p.Place(4, 2);
  p.Place(1, 2);
  EXPECT_EQ(PegLine(p, 1), "1: 3 2");
  EXPECT_EQ(PegLine(p, 2), "2: 4 1");
  EXPECT_EQ(PegLine(p, 3), "3: 5");
  EXPECT_EQ(p.TopOf(2), 1);
  EXPECT_EQ(p.TopOf(3), 5);
  EXPECT_EQ(p.LevelOf(1), 1);
  EXPECT_EQ(StepOnSolution(p), std::nullopt);
}

// ---- The optimal move from any position --------------------------------

// Position as a number in base 3, digit d-1 = peg of disc d minus 1.
int Encode(const Position& p) {
  int code = 0;
  for (int d = p.Discs(); d >= 1; --d) code = code * 3 + p.PegOf(d) - 1;
  return code;
}

Position Decode(int n, int code) {
  Position p(n);
  for (int d = 1; d <= n; ++d, code /= 3) p.Place(d, code % 3 + 1);
  return p;
}

// Least moves to the goal for every position, by breadth-first search
// backwards from the goal (moves are reversible), with its own move rule.
std::vector<int> DistancesToGoal(int n) {
  int states = 1;
  for (int i = 0; i < n; ++i) states *= 3;
  std::vector<int> dist(static_cast<size_t>(states), -1);
  Position goal(n);
  for (int d = 1; d <= n; ++d) goal.Place(d, 2);
  std::queue<int> queue;
  dist[static_cast<size_t>(Encode(goal))] = 0;
  queue.push(Encode(goal));
  while (!queue.empty()) {
    const int code = queue.front();
    queue.pop();
    const Position p = Decode(n, code);
    for (int from = 1; from <= 3; ++from) {
      int top = 0;  // smallest disc on `from`
      for (int d = n; d >= 1; --d)
        if (p.PegOf(d) == from) top = d;
      if (top == 0) continue;
      for (int to = 1; to <= 3; ++to) {
        bool free = to != from;
        for (int d = 1; d < top && free; ++d) free = p.PegOf(d) != to;
        if (!free) continue;
        Position q = p;
        q.Place(top, to);
        int& seen = dist[static_cast<size_t>(Encode(q))];
        if (seen < 0) {
          seen = dist[static_cast<size_t>(code)] + 1;
          queue.push(Encode(q));
        }
      }
    }
  }
  return dist;
}

// Follows OptimalMove from p to the goal; every move must be legal.
// Returns the number of moves.
std::uint64_t FollowOptimal(Position p) {
  std::uint64_t moves = 0;
  while (const auto m = OptimalMove(p)) {
    EXPECT_EQ(CheckMove(p, m->from, m->to), MoveCheck::Legal) << *m << " in " << p;
    EXPECT_EQ(p.TopOf(m->from), m->disc) << *m << " in " << p;
    if (CheckMove(p, m->from, m->to) != MoveCheck::Legal) return ~std::uint64_t{0};
    p.Place(m->disc, m->to);
    if (++moves > (std::uint64_t{1} << p.Discs())) return moves;  // would never end
  }
  for (int d = 1; d <= p.Discs(); ++d) EXPECT_EQ(p.PegOf(d), 2) << p;
  return moves;
}

TEST(OptimalMoveTest, SolvesEveryPositionOfUpToSevenDiscsInTheLeastMoves) {
  for (int n = 1; n <= 7; ++n) {
    const std::vector<int> dist = DistancesToGoal(n);
    for (int code = 0; code < static_cast<int>(dist.size()); ++code) {
      const Position p = Decode(n, code);
      ASSERT_GE(dist[static_cast<size_t>(code)], 0);
      const auto least = static_cast<std::uint64_t>(dist[static_cast<size_t>(code)]);
      ASSERT_EQ(MovesToSolve(p), least) << p;
      ASSERT_EQ(FollowOptimal(p), least) << p;
    }
  }
}

TEST(OptimalMoveTest, RandomPositionsOfManyDiscsReachTheGoalInTheCountedMoves) {
  std::mt19937 random(20261217);
  for (int round = 0; round < 40; ++round) {
    const int n = 8 + round % 9;  // 8..16 discs
    Position p(n);
    for (int d = 1; d <= n; ++d) p.Place(d, static_cast<int>(random() % 3) + 1);
    const std::uint64_t counted = MovesToSolve(p);
    EXPECT_LE(counted, SolutionLength(n)) << p;
    EXPECT_EQ(FollowOptimal(p), counted) << p;
  }
}

// ---- The game played by hand -------------------------------------------

struct IllegalMove {
  const char* name;
  std::vector<std::pair<int, int>> before;  // legal moves that set it up
  int from, to;
  MoveCheck check;
};
void PrintTo(const IllegalMove& row, std::ostream* os) { *os << row.name; }

class IllegalMoves : public testing::TestWithParam<IllegalMove> {};

TEST_P(IllegalMoves, AreRefusedAndChangeNothing) {
  const IllegalMove& row = GetParam();
  TowersGame game(3);
  for (auto [from, to] : row.before) ASSERT_EQ(game.TryMove(from, to), MoveCheck::Legal);
  const Position before = game.Current();
  const int moves = game.MovesMade();
  EXPECT_EQ(game.TryMove(row.from, row.to), row.check);
  EXPECT_EQ(game.Current(), before);
  EXPECT_EQ(game.MovesMade(), moves);
}

INSTANTIATE_TEST_SUITE_P(
    Game, IllegalMoves,
    testing::Values(IllegalMove{"EmptySource", {}, 2, 3, MoveCheck::EmptySource},
                    IllegalMove{"LargerOntoSmaller", {{1, 2}}, 1, 2, MoveCheck::LargerOnSmaller},
                    IllegalMove{"LargestOntoMiddle", {{1, 2}, {1, 3}}, 1, 3, MoveCheck::LargerOnSmaller},
                    IllegalMove{"SamePeg", {}, 1, 1, MoveCheck::SamePeg},
                    IllegalMove{"PegZero", {}, 0, 2, MoveCheck::BadPeg},
                    IllegalMove{"PegFour", {}, 1, 4, MoveCheck::BadPeg}),
    [](const auto& info) { return std::string(info.param.name); });

// The key path: source, then target, for the seven moves of three discs.
TEST(TowersGameTest, ThreeDiscsSolvedByPickingPegs) {
  TowersGame game(3);
  const std::vector<std::pair<int, int>> moves{{1, 2}, {1, 3}, {2, 3}, {1, 2}, {3, 1}, {3, 2}, {1, 2}};
  for (auto [from, to] : moves) {
    EXPECT_FALSE(game.Solved());
    EXPECT_EQ(game.Pick(from).kind, TowersGame::PickResult::SourceChosen);
    EXPECT_EQ(game.Source(), from);
    const auto result = game.Pick(to);
    EXPECT_EQ(result.kind, TowersGame::PickResult::Moved) << from << " -> " << to;
    EXPECT_EQ(game.Source(), 0);
  }
  EXPECT_TRUE(game.Solved());
  EXPECT_EQ(game.MovesMade(), 7);
  EXPECT_EQ(game.LastMove(), (Move{1, 1, 2}));
}

TEST(TowersGameTest, PicksThatGoWrong) {
  TowersGame game(3);
  // An empty peg cannot be the source.
  EXPECT_EQ(game.Pick(2).kind, TowersGame::PickResult::Refused);
  EXPECT_EQ(game.Pick(2).check, MoveCheck::EmptySource);
  EXPECT_EQ(game.Source(), 0);
  // Picking the source again drops it.
  EXPECT_EQ(game.Pick(1).kind, TowersGame::PickResult::SourceChosen);
  EXPECT_EQ(game.Pick(1).kind, TowersGame::PickResult::SourceDropped);
  EXPECT_EQ(game.Source(), 0);
  // A refused target drops the source and changes nothing.
  ASSERT_EQ(game.Pick(1).kind, TowersGame::PickResult::SourceChosen);
  ASSERT_EQ(game.Pick(2).kind, TowersGame::PickResult::Moved);
  ASSERT_EQ(game.Pick(1).kind, TowersGame::PickResult::SourceChosen);
  const auto refused = game.Pick(2);
  EXPECT_EQ(refused.kind, TowersGame::PickResult::Refused);
  EXPECT_EQ(refused.check, MoveCheck::LargerOnSmaller);
  EXPECT_EQ(game.Source(), 0);
  EXPECT_EQ(game.Current(), PositionAfter(3, 1));
  EXPECT_EQ(game.MovesMade(), 1);
}

TEST(TowersGameTest, UndoTakesMovesBackToTheStart) {
  TowersGame game(2);
  ASSERT_EQ(game.TryMove(1, 3), MoveCheck::Legal);
  ASSERT_EQ(game.TryMove(1, 2), MoveCheck::Legal);
  ASSERT_EQ(game.TryMove(3, 2), MoveCheck::Legal);
  EXPECT_TRUE(game.Solved());
  EXPECT_TRUE(game.Undo());
  EXPECT_FALSE(game.Solved());
  EXPECT_EQ(game.Current(), PositionAfter(2, 2));
  EXPECT_TRUE(game.Undo());
  EXPECT_TRUE(game.Undo());
  EXPECT_EQ(game.Current(), Position(2));
  EXPECT_EQ(game.MovesMade(), 0);
  EXPECT_FALSE(game.Undo());
  EXPECT_EQ(game.LastMove(), std::nullopt);
}

// ---- Playback and the flight of a disc -------------------------------------

TEST(PlaybackTest, SpeedRunsFromOneMovePerTwoSecondsToFiftyPerSecond) {
  EXPECT_DOUBLE_EQ(MovesPerSecond(0, 100), 0.5);
  EXPECT_DOUBLE_EQ(MovesPerSecond(100, 100), 50.0);
  EXPECT_NEAR(MovesPerSecond(50, 100), 5.0, 1e-9);  // the middle of the scale is the geometric mean
  EXPECT_DOUBLE_EQ(MovesPerSecond(-5, 100), 0.5);
  EXPECT_DOUBLE_EQ(MovesPerSecond(500, 100), 50.0);
  for (int v = 1; v <= 100; ++v) EXPECT_GT(MovesPerSecond(v, 100), MovesPerSecond(v - 1, 100));
}

TEST(PlaybackTest, PlaysMoveByMoveAndStopsAtTheEnd) {
  Playback play;
  play.Reset(3);
  play.SetMovesPerSecond(2.0);
  EXPECT_EQ(play.Step(), 0u);
  ASSERT_TRUE(play.Start());
  EXPECT_EQ(play.Step(), 1u);  // move 1 takes off at once
  EXPECT_DOUBLE_EQ(play.Progress(), 0.0);
  play.Advance(0.25);
  EXPECT_EQ(play.Step(), 1u);
  EXPECT_DOUBLE_EQ(play.Progress(), 0.5);
  play.Advance(0.5);  // move 1 lands, move 2 half way
  EXPECT_EQ(play.Step(), 2u);
  EXPECT_DOUBLE_EQ(play.Progress(), 0.5);
  play.Pause();  // the move in flight lands
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(play.Step(), 2u);
  EXPECT_DOUBLE_EQ(play.Progress(), 1.0);
  play.Advance(10);  // paused: time passes, nothing moves
  EXPECT_EQ(play.Step(), 2u);

  ASSERT_TRUE(play.Start());
  EXPECT_EQ(play.Step(), 3u);
  play.Advance(100);  // long past the end
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(play.Step(), 7u);
  EXPECT_DOUBLE_EQ(play.Progress(), 1.0);

  ASSERT_TRUE(play.Start());  // from the end it starts again
  EXPECT_EQ(play.Step(), 1u);
  play.JumpTo(99);
  EXPECT_EQ(play.Step(), 7u);
  EXPECT_FALSE(play.Playing());

  play.Reset(0);
  EXPECT_FALSE(play.Start());
  EXPECT_FALSE(play.Playing());
}

TEST(FlightTest, RisesTravelsAndFallsAtOneSpeed) {
  // From (0, 100) up to 20, across to 60, down to 80: legs of 80, 60, 60.
  struct Point {
    double t, x, y;
  };
  const std::vector<Point> points{{0.0, 0, 100}, {0.2, 0, 60},  {0.4, 0, 20},
                                  {0.55, 30, 20}, {0.7, 60, 20}, {0.85, 60, 50},
                                  {1.0, 60, 80},  {-1.0, 0, 100}, {2.0, 60, 80}};
  for (const Point& p : points) {
    const PathPoint at = FlightPoint(0, 100, 20, 60, 80, p.t);
    EXPECT_NEAR(at.x, p.x, 1e-9) << "t = " << p.t;
    EXPECT_NEAR(at.y, p.y, 1e-9) << "t = " << p.t;
  }
  const PathPoint still = FlightPoint(5, 5, 5, 5, 5, 0.5);
  EXPECT_EQ(still.x, 5);
  EXPECT_EQ(still.y, 5);
}

// The stack of ten discs, the flight above it and the pegs' columns fit the
// picture at small and large sizes; discs grow with their number.
TEST(GeometryTest, TenDiscsFitAtEverySize) {
  for (auto [w, h] : {std::pair{240.0, 200.0}, {400.0, 420.0}, {1600.0, 1200.0}, {300.0, 900.0}}) {
    for (int n : {1, 3, 10}) {
      const TowersGeometry g = TowersGeometry::For(w, h, n);
      EXPECT_GE(g.flightTop, 0) << w << "x" << h << ", " << n;
      EXPECT_LT(g.flightTop + g.discHeight, g.rodTop + 0.01) << w << "x" << h << ", " << n;
      EXPECT_GE(g.DiscTop(n - 1), g.rodTop) << "the rod stands out of the stack: " << w << "x" << h << ", " << n;
      EXPECT_LE(g.baseTop + g.baseHeight, g.labelTop);
      EXPECT_LE(g.labelTop + g.labelHeight, h);
      EXPECT_LE(g.DiscWidth(n), w / 3) << "discs of neighbouring pegs would touch";
      EXPECT_GT(g.DiscWidth(1), g.rodWidth);
      for (int d = 2; d <= n; ++d) EXPECT_GT(g.DiscWidth(d), g.DiscWidth(d - 1));
      for (int peg = 1; peg <= 3; ++peg) EXPECT_EQ(g.PegAt(g.PegX(peg)), peg);
    }
  }
}

// ---- The streamed move list ------------------------------------------------

std::string Written(int n) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  EXPECT_TRUE(WriteMoveList(n, file));
  std::rewind(file);
  std::string text;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

TEST(WriteMoveListTest, WritesTheWindowsLinesForEveryListedCount) {
  for (int n = 1; n <= MaxDiscs; ++n) {
    std::string expected;
    for (const std::string& line : MoveList(n)) expected += line + '\n';
    EXPECT_EQ(Written(n), expected) << n << " discs";
  }
}

TEST(WriteMoveListTest, BeyondTheWindowNumbersRunOnAndTheLastMoveEnds) {
  const std::string text = Written(14);  // 16383 lines, past the block size
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 16383u);
  EXPECT_TRUE(text.ends_with("\n16383. Přenes kotouč z 3 na 2\n"));  // as for 10 discs: an even count
  EXPECT_NE(text.find("\n8192. Přenes kotouč z 1 na 2\n"), std::string::npos);
  EXPECT_NE(text.find("\n9999. Přenes kotouč z "), std::string::npos);
  EXPECT_NE(text.find("\n10000. Přenes kotouč z "), std::string::npos);
}

TEST(WriteMoveListTest, RefusesCountsOutsideTheRangeAndReportsAFailedWrite) {
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  EXPECT_FALSE(WriteMoveList(0, sink));
  EXPECT_FALSE(WriteMoveList(MaxListedDiscs + 1, sink));
  std::fclose(sink);
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  EXPECT_FALSE(WriteMoveList(12, full));
  std::fclose(full);
}

}  // namespace
}  // namespace discmover
