// The towers themselves: positions of the discs, the optimal solution read
// straight from a move number, the optimal move from any position, a game a
// student plays by hand, the playback clock and the path of a disc in flight.
// Free of Qt.
//
// Pegs are 1, 2, 3; disc 1 is the smallest.  The solution moves every disc
// from peg 1 to peg 2 over the spare peg 3, exactly as the move list does.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace discmover {

// The command line lists up to this many discs (2^30 - 1 moves still fit an
// int32 move number).
inline constexpr int MaxListedDiscs = 30;

struct Move {
  int disc = 0;
  int from = 0;
  int to = 0;
  friend bool operator==(const Move&, const Move&) = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m);

// Number of moves of the solution for n discs: 2^n - 1 (0 for n <= 0).
// n <= 62.
[[nodiscard]] std::uint64_t SolutionLength(int n);

// Move number k (1 .. 2^n - 1) of the solution for n discs, found from the
// binary digits of k alone: the disc is one more than the count of trailing
// zero bits, and every disc cycles over the pegs in one direction.
[[nodiscard]] Move MoveAt(int n, std::uint64_t k);

// Where every disc stands.  Any assignment of discs to pegs is a legal
// position, since each peg holds its discs in order of size.
class Position {
 public:
  // n discs, all on peg 1.  n >= 0.
  explicit Position(int n = 0) : peg_(static_cast<size_t>(n), 1) {}

  [[nodiscard]] int Discs() const { return static_cast<int>(peg_.size()); }
  // disc in 1..Discs().
  [[nodiscard]] int PegOf(int disc) const { return peg_[static_cast<size_t>(disc - 1)]; }
  void Place(int disc, int peg) { peg_[static_cast<size_t>(disc - 1)] = static_cast<std::uint8_t>(peg); }

  // The discs on a peg from the bottom to the top (largest first).
  [[nodiscard]] std::vector<int> DiscsOn(int peg) const;
  // The top disc of a peg, 0 when it is empty.
  [[nodiscard]] int TopOf(int peg) const;
  // How high a disc stands on its peg: 0 at the bottom.
  [[nodiscard]] int LevelOf(int disc) const;

  friend bool operator==(const Position&, const Position&) = default;

 private:
  std::vector<std::uint8_t> peg_;  // [disc - 1]
};
std::ostream& operator<<(std::ostream& os, const Position& p);

// The position after the first k moves of the solution (0 <= k <= 2^n - 1),
// computed directly from k, without replaying the moves.
[[nodiscard]] Position PositionAfter(int n, std::uint64_t k);

// The k for which PositionAfter(n, k) is this position, if it lies on the
// optimal path at all.
[[nodiscard]] std::optional<std::uint64_t> StepOnSolution(const Position& p);

// The first move of a shortest way from p to all discs on peg 2; none when
// p is solved.  Rule: the largest disc not yet on its target must go there,
// so every smaller disc must first gather on the third peg, which becomes
// their target; the smallest disc that is off its target moves.
[[nodiscard]] std::optional<Move> OptimalMove(const Position& p);

// The least number of moves from p to all discs on peg 2.
[[nodiscard]] std::uint64_t MovesToSolve(const Position& p);

// One line of the position for the command line: "1: 5 4 1", "2:".
[[nodiscard]] std::string PegLine(const Position& p, int peg);

enum class MoveCheck { Legal, BadPeg, SamePeg, EmptySource, LargerOnSmaller };

[[nodiscard]] MoveCheck CheckMove(const Position& p, int from, int to);

// The puzzle played by hand.  Moves go through TryMove; an illegal one
// changes nothing.  Pegs are picked one after the other (key or click):
// the first pick names the source, the second the target.
class TowersGame {
 public:
  explicit TowersGame(int discs = 0) : position_(discs) {}

  [[nodiscard]] const Position& Current() const { return position_; }
  [[nodiscard]] int Discs() const { return position_.Discs(); }
  [[nodiscard]] int MovesMade() const { return static_cast<int>(history_.size()); }
  [[nodiscard]] bool Solved() const;
  [[nodiscard]] std::optional<Move> LastMove() const;
  // The moves made, first to last.
  [[nodiscard]] const std::vector<Move>& History() const { return history_; }

  MoveCheck TryMove(int from, int to);
  // Takes the last move back; false when there is none.
  bool Undo();

  struct PickResult {
    enum Kind { SourceChosen, SourceDropped, Moved, Refused } kind;
    MoveCheck check = MoveCheck::Legal;
  };
  // A peg picked by key or click.  Picking the chosen source again drops it.
  PickResult Pick(int peg);
  // The peg picked as source, 0 when none.
  [[nodiscard]] int Source() const { return source_; }
  void DropSource() { source_ = 0; }

 private:
  Position position_;
  std::vector<Move> history_;
  int source_ = 0;
};

// Playback speed from a slider value 0..maxValue: one move per two seconds
// at 0 up to fifty per second at maxValue, evenly on a logarithmic scale.
[[nodiscard]] double MovesPerSecond(int value, int maxValue);

// The solution played move by move.  Step() is the number of the move shown
// (0: the start); while a move is in flight Progress() runs from 0 to 1,
// and a step that stands still has progress 1.
class Playback {
 public:
  // n discs, back at the start, stopped.
  void Reset(int discs);
  // Shows the position after move k (clamped to the solution), stopped.
  void JumpTo(std::uint64_t k);
  void SetMovesPerSecond(double rate) { rate_ = rate; }

  // Starts the next move; from the last step it starts again from the
  // beginning.  False when there is nothing to play (no discs).
  bool Start();
  // Stops; a move in flight lands at once.
  void Pause();
  // Lets the time pass; at the last move the playback stops by itself.
  void Advance(double seconds);

  [[nodiscard]] bool Playing() const { return playing_; }
  [[nodiscard]] std::uint64_t Step() const { return step_; }
  [[nodiscard]] double Progress() const { return progress_; }
  [[nodiscard]] int Discs() const { return discs_; }
  [[nodiscard]] std::uint64_t Last() const { return SolutionLength(discs_); }

 private:
  int discs_ = 0;
  std::uint64_t step_ = 0;
  double progress_ = 1.0;
  double rate_ = 1.0;
  bool playing_ = false;
};

// The picture's colours as 0xRRGGBB: ten discs that stay apart from each
// other and from the background (disc 1 first), the wood of the board and
// the rods, the rod of a peg picked as a move's source, and the outline of
// the disc just moved.
inline constexpr std::array<std::uint32_t, 10> DiscColours = {0xd62728, 0xff7f0e, 0xe8c41a, 0x2ca02c, 0x17becf,
                                                              0x1f5fc4, 0x9467bd, 0xe377c2, 0x8c564b, 0x4a4a4a};
inline constexpr std::uint32_t BackgroundColour = 0xf4f0e4;
inline constexpr std::uint32_t WoodColour = 0x6b553a;
inline constexpr std::uint32_t SourceRodColour = 0xe08a00;
inline constexpr std::uint32_t HighlightColour = 0x101010;

// Sizes of the picture of the towers for a view of width x height pixels.
// Pegs stand at the middles of three equal columns.
struct TowersGeometry {
  double width = 0, height = 0;
  double baseTop = 0, baseHeight = 0;  // the board the pegs stand on
  double labelTop = 0, labelHeight = 0;  // the pegs' numbers below the board
  double rodTop = 0, rodWidth = 0;
  double discHeight = 0, maxDiscWidth = 0;
  double flightTop = 0;  // top edge of a disc in flight over the pegs
  int discs = 0;

  [[nodiscard]] static TowersGeometry For(double width, double height, int discs);
  [[nodiscard]] double PegX(int peg) const { return width * (2 * peg - 1) / 6.0; }
  // The peg whose column holds x (1..3).
  [[nodiscard]] int PegAt(double x) const;
  [[nodiscard]] double DiscWidth(int disc) const;
  // Top edge of a disc resting at a level (0 at the bottom).
  [[nodiscard]] double DiscTop(int level) const { return baseTop - (level + 1) * discHeight; }
};

struct PathPoint {
  double x = 0, y = 0;
};

// Where a disc in flight is at progress t (0..1): it rises from (x0, y0)
// to height yTop, travels to above x1 and falls to y1, at one speed along
// the whole way.
[[nodiscard]] PathPoint FlightPoint(double x0, double y0, double yTop, double x1, double y1, double t);

// Writes the whole move list for n discs (1..MaxListedDiscs), one line per
// move in the window's format, without holding it in memory.  False when
// writing failed.
bool WriteMoveList(int n, std::FILE* out);

}  // namespace discmover
