// The Towers of Hanoi move list.  Pegs are numbered 1, 2 and 3; every disc
// starts on peg 1 and goes to peg 2, peg 3 is the spare.  Each move becomes
// one line of text, numbered from 1 without gaps, in the language chosen for
// the run (Czech as written).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace discmover {

inline constexpr int MinDiscs = 1;
inline constexpr int MaxDiscs = 10;

// The line for move number moveCount: the number without leading zeros, two
// blanks in front of it when it is below 10, then ". " and the move's text,
// in Czech "Přenes kotouč z <from> na <to>".
[[nodiscard]] std::string MoveLine(std::int32_t moveCount, int from, int to);

// The move's text in the language chosen for the run, with %1 for the peg
// the disc leaves and %2 for the peg it goes to.
[[nodiscard]] std::string MoveText();

// The number of discs a text in the spin edit stands for.  A whole number
// (blanks around it and one sign allowed) is its value, saturated to the int
// range; any other text, the empty one included, counts as MinDiscs.
[[nodiscard]] int DiscCountFromText(std::string_view text);

// One run of the list.  MoveCount belongs to the run and is shared by every
// level of the recursion, as the numbering runs across all of them.
class TowersRun {
 public:
  using LineSink = std::function<void(const std::string&)>;

  explicit TowersRun(LineSink appendLine) : appendLine_(std::move(appendLine)) {}

  // Starts the numbering again at 1 and appends the whole list for n discs.
  // A number above MaxDiscs is taken as MaxDiscs; below 1 appends nothing.
  void Solve(int n);

  // Moves written by the last Solve: 2^n - 1 for n discs.
  [[nodiscard]] std::int32_t MoveCount() const { return moveCount_; }

 private:
  // Appends the moves that bring the n smallest discs from peg `from` to peg
  // `to` over the spare `via`.  n <= MaxDiscs, so the recursion stays shallow.
  void MoveDiscs(int n, int from, int to, int via);

  LineSink appendLine_;
  std::int32_t moveCount_ = 0;
};

// The whole list for n discs, one string a line (n taken as in Solve).
[[nodiscard]] std::vector<std::string> MoveList(int n);

}  // namespace discmover
