/*
 * Builds the move list. MoveLine formats one numbered line from the translated MoveText template,
 * and DiscCountFromText reads the spin edit's text. TowersRun::Solve resets the counter and
 * recurses through MoveDiscs, handing each line to the sink in move order; MoveList gathers them
 * into a vector.
 */
#include "discmover/Hanoi.h"

#include <algorithm>
#include <climits>

#include "Graph2d/core/Translate.h"

namespace discmover {

std::string MoveText() { return g2d::Translate("discmover::Hanoi", "Přenes kotouč z %1 na %2"); }

std::string MoveLine(std::int32_t moveCount, int from, int to) {
  // Padding keeps numbers aligned: move 7 gives "  7. ", move 12 gives "12. ".
  std::string line = moveCount < 10 ? "  " : "";
  line += std::to_string(moveCount);
  line += ". ";
  line += g2d::FormatText(MoveText(), {std::to_string(from), std::to_string(to)});
  return line;
}

int DiscCountFromText(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign counts as MinDiscs, just like empty text.
  if (text.empty()) return MinDiscs;

  // Accumulate towards the sign so that INT_MIN is reachable; a longer run of
  // digits saturates instead of overflowing.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return MinDiscs;
    const int digit = c - '0';
    if (negative) {
      // Negative digits subtract: "-12" runs 0, -1, -12.
      value = value < (INT_MIN + digit) / 10 ? INT_MIN : value * 10 - digit;
    } else {
      value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
    }
  }
  return value;
}

void TowersRun::Solve(int n) {
  moveCount_ = 0;
  // Only the upper bound is clamped; n <= 0 ends at once in MoveDiscs.
  MoveDiscs(std::min(n, MaxDiscs), 1, 2, 3);
}

void TowersRun::MoveDiscs(int n, int from, int to, int via) {
  if (n <= 0) return;
  MoveDiscs(n - 1, from, via, to);  // the smaller discs out of the way
  // For n = 2 this writes 1. 1->3, 2. 1->2, 3. 3->2.
  ++moveCount_;
  appendLine_(MoveLine(moveCount_, from, to));
  MoveDiscs(n - 1, via, to, from);  // and back onto the largest
}

std::vector<std::string> MoveList(int n) {
  std::vector<std::string> lines;
  TowersRun run([&lines](const std::string& line) { lines.push_back(line); });
  run.Solve(n);
  return lines;
}

}  // namespace discmover
