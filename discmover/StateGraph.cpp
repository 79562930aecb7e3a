/*
 * Builds the graph of all positions. It lays out each point by shrinking a triangle digit by
 * digit, then collects every legal move once through Neighbours. Indexes are base-3 numbers with
 * disc 1 as the lowest digit. PositionAt, Neighbours and MoveBetween convert between indexes and
 * Positions and leave the legality test to CheckMove.
 */
#include "discmover/StateGraph.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace discmover {

namespace {

std::size_t PowerOf3(int n) {
  std::size_t v = 1;
  for (int i = 0; i < n; ++i) v *= 3;
  return v;
}

GraphPoint Towards(GraphPoint from, GraphPoint to, double f) {
  return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

}  // namespace

StateGraph::StateGraph(int n) : discs_(std::clamp(n, 0, MaxGraphDiscs)) {
  const std::size_t size = PowerOf3(discs_);
  points_.resize(size);
  const double h = std::sqrt(3.0) / 2;
  for (std::size_t index = 0; index < size; ++index) {
    // From the largest disc down: the copy of its peg's corner, within which
    // the smaller discs' tower stands at the corner of their peg.  In the
    // copy of corner p the other two corners trade places, so that the
    // points joined by a move of the larger disc face each other.
    std::array<GraphPoint, 4> corner{GraphPoint{}, GraphPoint{0, h}, GraphPoint{1, h}, GraphPoint{0.5, 0}};
    // The digits are read from the most significant, so disc discs_ comes first; unit becomes
    // 3^(d-1) and p is disc d's peg. q and r are the two other pegs in cyclic order: p = 3 gives q
    // = 1, r = 2.
    std::size_t rest = index;
    std::size_t unit = size;
    for (int d = discs_; d >= 1; --d) {
      unit /= 3;
      const int p = static_cast<int>(rest / unit) + 1;
      rest %= unit;
      const int q = p % 3 + 1, r = q % 3 + 1;
      // The copy's side, in moves: 2^(d-1) - 1 of the whole side's 2^d - 1.
      const double f = static_cast<double>((std::uint64_t{1} << (d - 1)) - 1) /
                       static_cast<double>((std::uint64_t{1} << d) - 1);
      const GraphPoint towardsQ = Towards(corner[p], corner[q], f);
      const GraphPoint towardsR = Towards(corner[p], corner[r], f);
      corner[q] = towardsR;
      corner[r] = towardsQ;
    }
    // At d = 1, f is 0, so all three corners fall onto the point of the smallest disc; corner[1]
    // holds it whichever peg that disc is on. Entry 0 of corner is never used.
    points_[index] = discs_ == 0 ? GraphPoint{0.5, h * 2 / 3} : corner[1];
  }
  for (std::size_t index = 0; index < size; ++index) {
    for (const std::size_t other : Neighbours(index))
      if (other > index) edges_.emplace_back(index, other);
  }
}

std::size_t StateGraph::IndexOf(const Position& p) const {
  std::size_t index = 0;
  // A position with more discs than the graph has only its smallest discs_ discs counted.
  for (int d = std::min(p.Discs(), discs_); d >= 1; --d) index = index * 3 + static_cast<std::size_t>(p.PegOf(d) - 1);
  return index;
}

Position StateGraph::PositionAt(std::size_t index) const {
  Position p(discs_);
  for (int d = 1; d <= discs_; ++d) {
    p.Place(d, static_cast<int>(index % 3) + 1);
    index /= 3;
  }
  return p;
}

// This is the index whose every digit is peg - 1: with 2 discs, 0, 4 and 8, that is 00, 11 and 22
// in base 3.
std::size_t StateGraph::Corner(int peg) const { return (PowerOf3(discs_) - 1) / 2 * static_cast<std::size_t>(peg - 1); }

std::vector<std::size_t> StateGraph::Neighbours(std::size_t index) const {
  std::vector<std::size_t> near;
  const Position p = PositionAt(index);
  for (int from = 1; from <= 3; ++from) {
    for (int to = 1; to <= 3; ++to) {
      if (CheckMove(p, from, to) != MoveCheck::Legal) continue;
      const int disc = p.TopOf(from);
      const std::size_t unit = PowerOf3(disc - 1);
      // Moving the top disc changes only its own digit from from - 1 to to - 1; subtracting first
      // cannot go below zero, since that digit is already there.
      near.push_back(index - unit * static_cast<std::size_t>(from - 1) + unit * static_cast<std::size_t>(to - 1));
    }
  }
  return near;
}

std::optional<Move> StateGraph::MoveBetween(std::size_t a, std::size_t b) const {
  if (a >= Size() || b >= Size()) return std::nullopt;
  const Position p = PositionAt(a), q = PositionAt(b);
  std::optional<Move> move;
  for (int d = 1; d <= discs_; ++d) {
    if (p.PegOf(d) == q.PegOf(d)) continue;
    // A legal move changes exactly one disc.
    if (move) return std::nullopt;  // more than one disc differs
    move = Move{d, p.PegOf(d), q.PegOf(d)};
  }
  if (!move || CheckMove(p, move->from, move->to) != MoveCheck::Legal || p.TopOf(move->from) != move->disc)
    return std::nullopt;
  return move;
}

double StateGraph::EdgeLength() const {
  // The bottom side of length 1 holds 2^n - 1 moves: 3 discs give 1/7.
  return discs_ == 0 ? 1.0 : 1.0 / static_cast<double>((std::uint64_t{1} << discs_) - 1);
}

std::string PositionText(const Position& p) {
  return PegLine(p, 1) + "  " + PegLine(p, 2) + "  " + PegLine(p, 3);
}

std::vector<std::size_t> SolutionPath(const StateGraph& graph) {
  std::vector<std::size_t> path;
  const std::uint64_t last = SolutionLength(graph.Discs());
  for (std::uint64_t k = 0; k <= last; ++k) path.push_back(graph.IndexOf(PositionAfter(graph.Discs(), k)));
  return path;
}

}  // namespace discmover
