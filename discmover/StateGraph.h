// The graph of all positions: every way to place n discs on the three pegs
// is a point, every legal move a line between two points.  Laid out
// recursively, it is the Sierpinski triangle: the positions with the largest
// disc on peg p form a smaller copy of the graph for n - 1 discs in corner p,
// and the three moves of the largest disc join the copies.  Free of Qt.
//
// The plane of the layout: an equilateral triangle of side 1, y growing
// downwards; "all discs on peg 1" stands at the bottom left corner, on peg 2
// at the bottom right, on peg 3 at the top.  Neighbouring points stand
// 1 / (2^n - 1) apart, so the optimal solution (peg 1 to peg 2) runs along
// the bottom side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "discmover/Towers.h"

namespace discmover {

// The graph is drawn for up to this many discs (3^7 = 2187 points).
inline constexpr int MaxGraphDiscs = 7;

struct GraphPoint {
  double x = 0, y = 0;
};

class StateGraph {
 public:
  // n discs, 0..MaxGraphDiscs (taken into that range).
  explicit StateGraph(int n = 0);

  [[nodiscard]] int Discs() const { return discs_; }
  // 3^n points, numbered by the pegs of the discs as base-3 digits: disc d
  // on peg p adds (p - 1) * 3^(d - 1).
  [[nodiscard]] std::size_t Size() const { return points_.size(); }
  [[nodiscard]] std::size_t IndexOf(const Position& p) const;
  [[nodiscard]] Position PositionAt(std::size_t index) const;
  [[nodiscard]] GraphPoint Point(std::size_t index) const { return points_[index]; }
  // The point of all discs on a peg (1..3).
  [[nodiscard]] std::size_t Corner(int peg) const;

  // Every legal move once, as the pair of its points (lower index first).
  [[nodiscard]] const std::vector<std::pair<std::size_t, std::size_t>>& Edges() const { return edges_; }
  // The points one legal move away: two or three of them.
  [[nodiscard]] std::vector<std::size_t> Neighbours(std::size_t index) const;
  // The move that leads from point a to point b, none when they are not
  // neighbours.
  [[nodiscard]] std::optional<Move> MoveBetween(std::size_t a, std::size_t b) const;

  // The distance between neighbouring points in the plane of the layout.
  [[nodiscard]] double EdgeLength() const;

 private:
  int discs_ = 0;
  std::vector<GraphPoint> points_;
  std::vector<std::pair<std::size_t, std::size_t>> edges_;
};

// The position as one line, the pegs' discs from the bottom to the top:
// "1: 3 2  2: 1  3:".
[[nodiscard]] std::string PositionText(const Position& p);

// The points of the optimal solution of n discs, move after move: 2^n of them.
[[nodiscard]] std::vector<std::size_t> SolutionPath(const StateGraph& graph);

}  // namespace discmover
