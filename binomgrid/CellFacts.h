// What one cell of Pascal's triangle holds: the exact binomial coefficient
// C(q, j) in decimal, its residue modulo n, and for a prime p the reason by
// Lucas's theorem:
//   q = (q_k ... q_0)_p,  j = (j_k ... j_0)_p  =>
//   C(q, j) ≡ C(q_k, j_k) · ... · C(q_0, j_0)  (mod p),  C(a, b) = 0 for b > a.
// The panel, the page and the command line's --cell all take their texts
// from here.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace binomgrid {

// The largest row --cell takes: C(100000, 50000) has 30,101 digits.
inline constexpr int MaxCellRow = 100000;

// Entry j of row q.
struct Cell {
  int q = 0;
  int j = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
// "(q, j)", for a failing test.
std::ostream& operator<<(std::ostream& os, const Cell& cell);

// C(q, j) exactly, in decimal without separators; 0 <= j <= q <= MaxCellRow
// ("0" outside 0 <= j <= q).  A product of prime powers by Legendre's
// formula in base-10^9 limbs.
[[nodiscard]] std::string ExactBinomial(int q, int j);

// The digits in groups of three from the right, separated by `separator`:
// "1234567" -> "1 234 567".
[[nodiscard]] std::string GroupedByThousands(std::string_view digits, std::string_view separator = " ");

// C(q, j) mod n (n >= 2) from the exponents of the primes in C(q, j), with
// no big number; 0 outside 0 <= j <= q.
[[nodiscard]] int BinomialResidue(int q, int j, int n);

[[nodiscard]] bool IsPrime(int n);

// Lucas's theorem for C(q, j) and a prime p: the digits of q and j in base
// p, most significant first, j's padded with zeros to q's length; factor i
// is C(qDigits[i], jDigits[i]) mod p, and residue their product mod p.
struct LucasReason {
  int p = 2;
  std::vector<int> qDigits, jDigits, factors;
  int residue = 0;
};
// 0 <= j <= q, p prime.
[[nodiscard]] LucasReason Lucas(int q, int j, int p);

// The reason in one line, after "Lucas: " on the command line:
//   "10 = (1 0 1)_3, 4 = (0 1 1)_3, C(1,0)·C(0,1)·C(1,1) ≡ 1·0·1 ≡ 0 (mod 3)"
// Digits are written in decimal and separated by spaces (base 13 has the
// digits 10, 11, 12); each factor is its small coefficient modulo p.
[[nodiscard]] std::string LucasText(int q, int j, int p);

// The command line's lines for a cell (each ending in a newline):
//   C(Q,J) = <digits>
//   C(Q,J) mod N = R          with a modulus
//   Lucas: ...                with a prime modulus
[[nodiscard]] std::string CellReport(const Cell& cell, std::optional<int> modulus);

// A cell as --cell gives it, "Q,J": Q from 0 to MaxCellRow, J from 0 to Q,
// digits only.  The error is one line of Czech, empty when the cell is good.
struct CellReading {
  std::optional<Cell> cell;
  std::string error;
  [[nodiscard]] bool Ok() const { return error.empty(); }
};
[[nodiscard]] CellReading ReadCell(std::string_view text);

}  // namespace binomgrid
