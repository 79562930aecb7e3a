// The graph of all positions: its points, its edges against the rule of the
// puzzle, its corners, the optimal path along the bottom side, and the
// layout and the picture against a layout built another way.
#include "discmover/StateGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Graph2d/core/Surface.h"
#include "discmover/GraphPicture.h"

namespace discmover {
namespace {

using Pegs = std::vector<int>;  // [disc - 1] = peg

// All placements of n discs, in no particular order.
std::vector<Pegs> AllPlacements(int n) {
  std::vector<Pegs> all{Pegs{}};
  for (int d = 1; d <= n; ++d) {
    std::vector<Pegs> longer;
    for (const Pegs& p : all)
      for (int peg = 1; peg <= 3; ++peg) {
        Pegs q = p;
        q.push_back(peg);
        longer.push_back(q);
      }
    all = longer;
  }
  return all;
}

Position ToPosition(const Pegs& pegs) {
  Position p(static_cast<int>(pegs.size()));
  for (size_t d = 0; d < pegs.size(); ++d) p.Place(static_cast<int>(d) + 1, pegs[d]);
  return p;
}

// The rule of the puzzle, said directly: two placements are one move apart
// when exactly one disc differs and every smaller disc stands on the third
// peg (so the disc is on top where it leaves and where it lands).
bool OneMoveApart(const Pegs& a, const Pegs& b) {
  int moved = -1;
  for (size_t d = 0; d < a.size(); ++d) {
    if (a[d] == b[d]) continue;
    if (moved >= 0) return false;
    moved = static_cast<int>(d);
  }
  if (moved < 0) return false;
  const int third = 6 - a[static_cast<size_t>(moved)] - b[static_cast<size_t>(moved)];
  for (int d = 0; d < moved; ++d)
    if (a[static_cast<size_t>(d)] != third) return false;
  return true;
}

// A layout built bottom up on the triangular lattice: point (a, b) is a
// steps to the right and b steps up the left side.  One disc: peg 1 at
// (0, 0), peg 2 at (1, 0), peg 3 at (0, 1).  n discs: three copies of the
// layout for n - 1 pushed to the corners, the copy of corner p with the
// smaller discs' other two pegs named the other way round.
using Lattice = std::map<Pegs, std::pair<int, int>>;
Lattice LatticeLayout(int n) {
  if (n == 1) return {{{1}, {0, 0}}, {{2}, {1, 0}}, {{3}, {0, 1}}};
  const Lattice smaller = LatticeLayout(n - 1);
  const int shift = (1 << (n - 1));  // the smaller side plus the bridging move
  const std::pair<int, int> offset[4] = {{0, 0}, {0, 0}, {shift, 0}, {0, shift}};
  Lattice layout;
  for (int p = 1; p <= 3; ++p) {
    const int q = p % 3 + 1, r = q % 3 + 1;
    for (const auto& [pegs, at] : smaller) {
      Pegs placed;
      for (const int peg : pegs) placed.push_back(peg == q ? r : peg == r ? q : peg);
      placed.push_back(p);
      layout[placed] = {at.first + offset[p].first, at.second + offset[p].second};
    }
  }
  return layout;
}

GraphPoint FromLattice(std::pair<int, int> at, int n) {
  const double side = (1 << n) - 1, h = std::sqrt(3.0) / 2;
  return {(at.first + 0.5 * at.second) / side, h * (1 - at.second / side)};
}

TEST(StateGraph, PointsEdgesAndNumbering) {
  for (int n = 1; n <= MaxGraphDiscs; ++n) {
    SCOPED_TRACE(n);
    const StateGraph graph(n);
    const std::size_t points = static_cast<std::size_t>(std::pow(3, n));
    ASSERT_EQ(graph.Size(), points);
    EXPECT_EQ(graph.Edges().size(), 3 * (points - 1) / 2);

    std::set<std::pair<std::size_t, std::size_t>> edges(graph.Edges().begin(), graph.Edges().end());
    EXPECT_EQ(edges.size(), graph.Edges().size()) << "an edge listed twice";
    const std::vector<Pegs> all = AllPlacements(n);
    std::set<std::size_t> indices;
    for (const Pegs& pegs : all) {
      const std::size_t i = graph.IndexOf(ToPosition(pegs));
      ASSERT_LT(i, points);
      indices.insert(i);
      EXPECT_EQ(graph.PositionAt(i), ToPosition(pegs));
    }
    EXPECT_EQ(indices.size(), points);

    if (n > 4) continue;  // the pairwise check grows as 9^n
    for (const Pegs& a : all)
      for (const Pegs& b : all) {
        const std::size_t i = graph.IndexOf(ToPosition(a)), j = graph.IndexOf(ToPosition(b));
        const bool apart = OneMoveApart(a, b);
        EXPECT_EQ(edges.count({std::min(i, j), std::max(i, j)}) == 1, apart) << PositionText(ToPosition(a))
                                                                              << " / " << PositionText(ToPosition(b));
        EXPECT_EQ(graph.MoveBetween(i, j).has_value(), apart);
      }
  }
}

TEST(StateGraph, NeighboursAndTheirMoves) {
  const StateGraph graph(3);
  // Corners have two neighbours, every other point three.
  for (std::size_t i = 0; i < graph.Size(); ++i) {
    const bool corner = i == graph.Corner(1) || i == graph.Corner(2) || i == graph.Corner(3);
    EXPECT_EQ(graph.Neighbours(i).size(), corner ? 2u : 3u) << PositionText(graph.PositionAt(i));
  }
  // "1: 3  2: 2  3: 1": disc 1 to either peg, disc 2 onto disc 3.
  Position p(3);
  p.Place(2, 2);
  p.Place(1, 3);
  const std::size_t at = graph.IndexOf(p);
  std::set<std::pair<int, int>> moves;
  for (const std::size_t next : graph.Neighbours(at)) {
    const auto move = graph.MoveBetween(at, next);
    ASSERT_TRUE(move);
    Position after = p;
    after.Place(move->disc, move->to);
    EXPECT_EQ(graph.PositionAt(next), after);
    EXPECT_EQ(CheckMove(p, move->from, move->to), MoveCheck::Legal);
    moves.insert({move->from, move->to});
  }
  EXPECT_EQ(moves, (std::set<std::pair<int, int>>{{3, 1}, {3, 2}, {2, 1}}));
  EXPECT_FALSE(graph.MoveBetween(at, at));
  EXPECT_FALSE(graph.MoveBetween(at, graph.Size()));
}

TEST(StateGraph, CornersAreTheFullTowers) {
  for (int n = 1; n <= MaxGraphDiscs; ++n) {
    const StateGraph graph(n);
    const double h = std::sqrt(3.0) / 2;
    const GraphPoint expected[4] = {{}, {0, h}, {1, h}, {0.5, 0}};
    for (int peg = 1; peg <= 3; ++peg) {
      const Position p = graph.PositionAt(graph.Corner(peg));
      EXPECT_EQ(p.DiscsOn(peg).size(), static_cast<size_t>(n)) << n << " discs, peg " << peg;
      EXPECT_NEAR(graph.Point(graph.Corner(peg)).x, expected[peg].x, 1e-12);
      EXPECT_NEAR(graph.Point(graph.Corner(peg)).y, expected[peg].y, 1e-12);
    }
  }
}

// The optimal solution runs from corner 1 to corner 2 along the bottom
// side, one edge length a move, through 2^n points.
TEST(StateGraph, OptimalPathAlongTheBottomSide) {
  for (int n = 1; n <= MaxGraphDiscs; ++n) {
    SCOPED_TRACE(n);
    const StateGraph graph(n);
    const std::vector<std::size_t> path = SolutionPath(graph);
    ASSERT_EQ(path.size(), std::size_t{1} << n);
    EXPECT_EQ(path.front(), graph.Corner(1));
    EXPECT_EQ(path.back(), graph.Corner(2));
    const double bottom = std::sqrt(3.0) / 2;
    for (std::size_t k = 0; k < path.size(); ++k) {
      const GraphPoint p = graph.Point(path[k]);
      EXPECT_NEAR(p.y, bottom, 1e-12);
      EXPECT_NEAR(p.x, static_cast<double>(k) * graph.EdgeLength(), 1e-12);
      if (k > 0) {
        EXPECT_TRUE(graph.MoveBetween(path[k - 1], path[k]));
      }
    }
  }
}

TEST(StateGraph, LayoutMatchesTheLatticeBuiltBottomUp) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const StateGraph graph(n);
    const Lattice lattice = LatticeLayout(n);
    ASSERT_EQ(lattice.size(), graph.Size());
    for (const auto& [pegs, at] : lattice) {
      const GraphPoint expected = FromLattice(at, n);
      const GraphPoint p = graph.Point(graph.IndexOf(ToPosition(pegs)));
      EXPECT_NEAR(p.x, expected.x, 1e-9) << PositionText(ToPosition(pegs));
      EXPECT_NEAR(p.y, expected.y, 1e-9) << PositionText(ToPosition(pegs));
    }
    // Every move is one step of the lattice.
    for (const auto& [a, b] : graph.Edges()) {
      const GraphPoint p = graph.Point(a), q = graph.Point(b);
      EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y), graph.EdgeLength(), 1e-9);
    }
  }
}

TEST(StateGraph, PositionText) {
  Position p(3);
  p.Place(3, 1);
  p.Place(2, 1);
  p.Place(1, 2);
  EXPECT_EQ(PositionText(p), "1: 3 2  2: 1  3:");
  EXPECT_EQ(PositionText(Position(2)), "1: 2 1  2:  3:");
}

g2d::Rgb Rgb(std::uint32_t c) {
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
}

// The picture for three discs against the lattice: a dot at every point, a
// line at the middle of every move, nothing in the triangle's middle hole;
// then with a path and a current position marked.
TEST(GraphPicture, ThreeDiscsAgainstTheLattice) {
  const int n = 3;
  const StateGraph graph(n);
  const Lattice lattice = LatticeLayout(n);
  g2d::Surface surface(330, 300);
  DrawStateGraph(surface, graph, {});
  const GraphFrame f = GraphFrame::For(surface.Width(), surface.Height(), graph);
  EXPECT_GT(f.edge, 30);
  const auto colourAt = [&](GraphPoint p) { return surface.Pixel(f.X(p), f.Y(p)); };
  // A one-pixel line passes within a pixel of the rounded middle of its move.
  const auto lineNear = [&](GraphPoint p, std::uint32_t colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (surface.Pixel(f.X(p) + dx, f.Y(p) + dy) == Rgb(colour)) return true;
    return false;
  };
  for (const auto& [pegs, at] : lattice)
    EXPECT_EQ(colourAt(FromLattice(at, n)), Rgb(GraphPointColour)) << PositionText(ToPosition(pegs));
  int edges = 0;
  for (const auto& [a, atA] : lattice)
    for (const auto& [b, atB] : lattice) {
      if (a >= b || !OneMoveApart(a, b)) continue;
      ++edges;
      const GraphPoint p = FromLattice(atA, n), q = FromLattice(atB, n);
      EXPECT_TRUE(lineNear({(p.x + q.x) / 2, (p.y + q.y) / 2}, GraphEdgeColour))
          << PositionText(ToPosition(a)) << " / " << PositionText(ToPosition(b));
    }
  EXPECT_EQ(edges, 39);
  // The middle of the big triangle, and of the hole in the lower left copy.
  const double h = std::sqrt(3.0) / 2;
  EXPECT_EQ(colourAt({0.5, h * 2 / 3}), Rgb(BackgroundColour));
  EXPECT_EQ(colourAt(FromLattice({1, 1}, n)), Rgb(BackgroundColour));
  EXPECT_EQ(surface.Pixel(0, 0), Rgb(BackgroundColour));

  // The first three moves walked, the mark on the third point.
  GraphMarks marks;
  const std::vector<std::size_t> solution = SolutionPath(graph);
  marks.path.assign(solution.begin(), solution.begin() + 4);
  marks.current = solution[3];
  DrawStateGraph(surface, graph, marks);
  for (int k = 0; k < 3; ++k) {
    const GraphPoint p = graph.Point(solution[k]), q = graph.Point(solution[k + 1]);
    EXPECT_EQ(colourAt({(p.x + q.x) / 2, (p.y + q.y) / 2}), Rgb(GraphPathColour)) << k;
  }
  EXPECT_EQ(colourAt(graph.Point(solution[3])), Rgb(GraphCurrentColour));
  EXPECT_EQ(colourAt(graph.Point(solution[5])), Rgb(GraphPointColour));
  // In flight half way to the next point.
  marks.to = solution[4];
  marks.progress = 0.5;
  DrawStateGraph(surface, graph, marks);
  const GraphPoint p = graph.Point(solution[3]), q = graph.Point(solution[4]);
  EXPECT_EQ(colourAt({(p.x + q.x) / 2, (p.y + q.y) / 2}), Rgb(GraphCurrentColour));
  EXPECT_EQ(colourAt(p), Rgb(GraphPathColour));
}

TEST(GraphPicture, PointAtFindsTheDotUnderThePointer) {
  const StateGraph graph(2);
  const GraphFrame f = GraphFrame::For(300, 280, graph);
  for (std::size_t i = 0; i < graph.Size(); ++i) {
    const GraphPoint p = graph.Point(i);
    EXPECT_EQ(f.PointAt(graph, f.X(p) + 2, f.Y(p) - 2), i);
  }
  const double h = std::sqrt(3.0) / 2;
  EXPECT_FALSE(f.PointAt(graph, f.left + 0.5 * f.side, f.top + h * f.side * 2 / 3));
  EXPECT_FALSE(f.PointAt(graph, -100, -100));
  EXPECT_FALSE(GraphFrame::For(300, 280, StateGraph(0)).PointAt(StateGraph(0), 150, 140));
  // Tiny pictures and an empty graph draw without complaint.
  for (const auto& [w, h2] : {std::pair{1, 1}, {0, 0}, {5, 400}}) {
    g2d::Surface s(w, h2);
    DrawStateGraph(s, StateGraph(7), {});
    DrawStateGraph(s, StateGraph(0), {});
  }
}

}  // namespace
}  // namespace discmover
