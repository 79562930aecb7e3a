#include "discmover/Towers.h"

#include "discmover/Hanoi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace discmover {

namespace {

// Pegs 1..3 as residues 0..2, so that a step forward is +1 mod 3.
int PegFromResidue(std::uint64_t r) { return static_cast<int>(r % 3) + 1; }

// Disc d of n cycles 1 -> 2 -> 3 -> 1 when n - d is even and the other way
// round when it is odd: the largest disc goes straight from 1 to 2, and
// each smaller one turns the other way than the disc below it.
std::uint64_t PegAfterMoves(int n, int disc, std::uint64_t moves) {
  const std::uint64_t m = moves % 3;
  return (n - disc) % 2 == 0 ? m : (3 - m) % 3;
}

// The peg that is neither a nor b (a != b).
int ThirdPeg(int a, int b) { return 6 - a - b; }

}  // namespace

std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "disc " << m.disc << " from " << m.from << " to " << m.to;
}

std::uint64_t SolutionLength(int n) {
  return n <= 0 ? 0 : (std::uint64_t{1} << n) - 1;
}

Move MoveAt(int n, std::uint64_t k) {
  // k = (2m + 1) * 2^(d-1): disc d makes its (m + 1)-th move.
  const int disc = std::countr_zero(k) + 1;
  const std::uint64_t before = k >> disc;
  return Move{disc, PegFromResidue(PegAfterMoves(n, disc, before)),
              PegFromResidue(PegAfterMoves(n, disc, before + 1))};
}

std::vector<int> Position::DiscsOn(int peg) const {
  std::vector<int> discs;
  for (int d = Discs(); d >= 1; --d)
    if (PegOf(d) == peg) discs.push_back(d);
  return discs;
}

int Position::TopOf(int peg) const {
  for (int d = 1; d <= Discs(); ++d)
    if (PegOf(d) == peg) return d;
  return 0;
}

int Position::LevelOf(int disc) const {
  int level = 0;
  for (int d = disc + 1; d <= Discs(); ++d)
    if (PegOf(d) == PegOf(disc)) ++level;
  return level;
}

std::ostream& operator<<(std::ostream& os, const Position& p) {
  for (int peg = 1; peg <= 3; ++peg) os << (peg > 1 ? " | " : "") << PegLine(p, peg);
  return os;
}

Position PositionAfter(int n, std::uint64_t k) {
  Position p(n);
  for (int d = 1; d <= n; ++d) {
    // Disc d has moved once for every k' <= k with k' = (2m + 1) * 2^(d-1).
    const std::uint64_t moves = (k >> (d - 1)) - (k >> d);
    p.Place(d, PegFromResidue(PegAfterMoves(n, d, moves)));
  }
  return p;
}

std::optional<std::uint64_t> StepOnSolution(const Position& p) {
  // The solution for d discs from `from` to `to` first takes the d - 1
  // smaller ones to `via`, then moves disc d, then brings them onto it.
  int from = 1, to = 2, via = 3;
  std::uint64_t k = 0;
  for (int d = p.Discs(); d >= 1; --d) {
    if (p.PegOf(d) == from) {
      std::swap(to, via);
    } else if (p.PegOf(d) == to) {
      k += std::uint64_t{1} << (d - 1);
      std::swap(from, via);
    } else {
      return std::nullopt;
    }
  }
  return k;
}

std::optional<Move> OptimalMove(const Position& p) {
  std::optional<Move> move;
  int target = 2;
  for (int d = p.Discs(); d >= 1; --d) {
    const int peg = p.PegOf(d);
    if (peg == target) continue;
    move = Move{d, peg, target};
    target = ThirdPeg(peg, target);
  }
  return move;
}

std::uint64_t MovesToSolve(const Position& p) {
  // Disc d off its target costs its own move plus bringing the d - 1
  // smaller discs, gathered on the third peg, back onto it: 2^(d-1) moves.
  std::uint64_t moves = 0;
  int target = 2;
  for (int d = p.Discs(); d >= 1; --d) {
    const int peg = p.PegOf(d);
    if (peg == target) continue;
    moves += std::uint64_t{1} << (d - 1);
    target = ThirdPeg(peg, target);
  }
  return moves;
}

std::string PegLine(const Position& p, int peg) {
  std::string line = std::to_string(peg) + ":";
  for (int d : p.DiscsOn(peg)) {
    line += ' ';
    line += std::to_string(d);
  }
  return line;
}

MoveCheck CheckMove(const Position& p, int from, int to) {
  if (from < 1 || from > 3 || to < 1 || to > 3) return MoveCheck::BadPeg;
  if (from == to) return MoveCheck::SamePeg;
  const int disc = p.TopOf(from);
  if (disc == 0) return MoveCheck::EmptySource;
  const int below = p.TopOf(to);
  if (below != 0 && below < disc) return MoveCheck::LargerOnSmaller;
  return MoveCheck::Legal;
}

bool TowersGame::Solved() const {
  for (int d = 1; d <= Discs(); ++d)
    if (position_.PegOf(d) != 2) return false;
  return true;
}

std::optional<Move> TowersGame::LastMove() const {
  if (history_.empty()) return std::nullopt;
  return history_.back();
}

MoveCheck TowersGame::TryMove(int from, int to) {
  const MoveCheck check = CheckMove(position_, from, to);
  if (check != MoveCheck::Legal) return check;
  const int disc = position_.TopOf(from);
  position_.Place(disc, to);
  history_.push_back(Move{disc, from, to});
  return check;
}

bool TowersGame::Undo() {
  if (history_.empty()) return false;
  const Move last = history_.back();
  history_.pop_back();
  position_.Place(last.disc, last.from);
  source_ = 0;
  return true;
}

TowersGame::PickResult TowersGame::Pick(int peg) {
  if (peg < 1 || peg > 3) return {PickResult::Refused, MoveCheck::BadPeg};
  if (source_ == 0) {
    if (position_.TopOf(peg) == 0) return {PickResult::Refused, MoveCheck::EmptySource};
    source_ = peg;
    return {PickResult::SourceChosen};
  }
  if (source_ == peg) {
    source_ = 0;
    return {PickResult::SourceDropped};
  }
  const int from = source_;
  source_ = 0;
  const MoveCheck check = TryMove(from, peg);
  return {check == MoveCheck::Legal ? PickResult::Moved : PickResult::Refused, check};
}

double MovesPerSecond(int value, int maxValue) {
  if (maxValue <= 0) return 0.5;
  const double t = std::clamp(static_cast<double>(value) / maxValue, 0.0, 1.0);
  return 0.5 * std::pow(100.0, t);
}

void Playback::Reset(int discs) {
  discs_ = std::max(discs, 0);
  step_ = 0;
  progress_ = 1.0;
  playing_ = false;
}

void Playback::JumpTo(std::uint64_t k) {
  step_ = std::min(k, Last());
  progress_ = 1.0;
  playing_ = false;
}

bool Playback::Start() {
  if (Last() == 0) return false;
  if (step_ >= Last()) step_ = 0;
  if (progress_ >= 1.0) {
    ++step_;
    progress_ = 0.0;
  }
  playing_ = true;
  return true;
}

void Playback::Pause() {
  playing_ = false;
  progress_ = 1.0;
}

void Playback::Advance(double seconds) {
  if (!playing_ || seconds <= 0) return;
  progress_ += seconds * rate_;
  while (progress_ >= 1.0) {
    if (step_ >= Last()) {
      progress_ = 1.0;
      playing_ = false;
      return;
    }
    progress_ -= 1.0;
    ++step_;
  }
}

TowersGeometry TowersGeometry::For(double width, double height, int discs) {
  TowersGeometry g;
  g.width = std::max(width, 1.0);
  g.height = std::max(height, 1.0);
  g.discs = std::max(discs, 0);
  const int rows = std::max(discs, 1);

  g.labelHeight = std::clamp(g.height * 0.07, 12.0, 30.0);
  g.labelTop = g.height - g.labelHeight - 2;
  g.baseHeight = std::clamp(g.height * 0.025, 3.0, 12.0);
  g.baseTop = g.labelTop - g.baseHeight - 2;
  const double margin = std::max(4.0, g.height * 0.03);
  const double room = std::max(g.baseTop - margin, 1.0);
  // The stack, a little rod above it and a disc's height of clearance for
  // the flight all fit between the margin and the board.
  g.discHeight = std::min(std::clamp(g.width / 10, 6.0, 48.0), room / (rows + 2.2));
  g.rodTop = g.baseTop - (rows + 0.8) * g.discHeight;
  g.flightTop = g.rodTop - 1.3 * g.discHeight;
  g.maxDiscWidth = std::max(g.width / 3 - std::max(6.0, g.width * 0.02), 4.0);
  g.rodWidth = std::clamp(g.discHeight * 0.25, 3.0, 10.0);
  return g;
}

int TowersGeometry::PegAt(double x) const {
  return std::clamp(static_cast<int>(std::floor(x * 3 / width)) + 1, 1, 3);
}

double TowersGeometry::DiscWidth(int disc) const {
  const int n = std::max(discs, 1);
  return maxDiscWidth * (0.3 + 0.7 * disc / n);
}

PathPoint FlightPoint(double x0, double y0, double yTop, double x1, double y1, double t) {
  const double rise = std::abs(y0 - yTop);
  const double travel = std::abs(x1 - x0);
  const double fall = std::abs(y1 - yTop);
  const double total = rise + travel + fall;
  if (total <= 0) return {x1, y1};
  double s = std::clamp(t, 0.0, 1.0) * total;
  if (s <= rise) return {x0, y0 + (yTop - y0) * (rise > 0 ? s / rise : 1.0)};
  s -= rise;
  if (s <= travel) return {x0 + (x1 - x0) * (travel > 0 ? s / travel : 1.0), yTop};
  s -= travel;
  return {x1, yTop + (y1 - yTop) * (fall > 0 ? s / fall : 1.0)};
}

namespace {

// The move's text cut at its two pegs: before, first peg, between, second
// peg, after; fromFirst tells whether the first peg is the one left.
struct MoveTextPieces {
  std::string before, between, after;
  bool fromFirst = true;
};

// A translation without both %1 and %2 gives the text as written.
MoveTextPieces CutMoveText(const std::string& text) {
  const size_t one = text.find("%1"), two = text.find("%2");
  if (one == std::string::npos || two == std::string::npos) return CutMoveText("Přenes kotouč z %1 na %2");
  const size_t first = std::min(one, two), second = std::max(one, two);
  return {text.substr(0, first), text.substr(first + 2, second - first - 2), text.substr(second + 2), one < two};
}

}  // namespace

bool WriteMoveList(int n, std::FILE* out) {
  if (n < 1 || n > MaxListedDiscs) return false;
  const std::uint64_t last = SolutionLength(n);

  // The move number is kept as decimal digits and counted up in place, and
  // lines go out in large blocks.
  const MoveTextPieces text = CutMoveText(MoveText());
  const std::string middle = ". " + text.before;
  std::array<char, 12> digits{};  // the number, right-aligned
  size_t firstDigit = digits.size() - 1;
  digits.back() = '0';

  std::vector<char> block(1 << 20);
  size_t used = 0;
  const size_t longestLine = 2 + digits.size() + middle.size() + 1 + text.between.size() + 1 + text.after.size() + 1;
  const auto put = [](char*& p, const std::string& piece) {
    std::memcpy(p, piece.data(), piece.size());
    p += piece.size();
  };

  for (std::uint64_t k = 1; k <= last; ++k) {
    for (size_t i = digits.size() - 1;; --i) {
      if (digits[i] < '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == firstDigit) {
        digits[--firstDigit] = '1';
        break;
      }
    }
    const Move m = MoveAt(n, k);

    if (block.size() - used < longestLine) {
      if (std::fwrite(block.data(), 1, used, out) != used) return false;
      used = 0;
    }
    char* p = block.data() + used;
    if (k < 10) {
      *p++ = ' ';
      *p++ = ' ';
    }
    const size_t count = digits.size() - firstDigit;
    std::memcpy(p, digits.data() + firstDigit, count);
    p += count;
    put(p, middle);
    *p++ = static_cast<char>('0' + (text.fromFirst ? m.from : m.to));
    put(p, text.between);
    *p++ = static_cast<char>('0' + (text.fromFirst ? m.to : m.from));
    put(p, text.after);
    *p++ = '\n';
    used = static_cast<size_t>(p - block.data());
  }
  if (std::fwrite(block.data(), 1, used, out) != used) return false;
  return std::fflush(out) == 0;
}

}  // namespace discmover
