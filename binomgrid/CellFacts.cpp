/*
 * Computes what a cell of Pascal's triangle holds from the prime factorisation of C(q, j).
 * PrimesUpTo lists the primes up to q and PrimeExponent gives the exponent of each in C(q, j).
 * ExactBinomial multiplies these prime powers out in BigNumber limbs, while BinomialResidue
 * reduces them modulo n with no big number. Lucas builds the base-p digit rows and per-digit
 * factors, and LucasText and CellReport turn them into the command line's text. ReadCell checks a
 * "Q,J" argument, so its callers get 0 <= j <= q <= MaxCellRow.
 */
#include "binomgrid/CellFacts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "Graph2d/core/Translate.h"

namespace binomgrid {

namespace {

// Each limb holds 0..999999999, so Decimal can print every limb below the top one as exactly nine
// zero-padded digits.
constexpr uint32_t LimbBase = 1'000'000'000;  // nine decimal digits a limb

// The primes up to n by the sieve of Eratosthenes.
std::vector<int> PrimesUpTo(int n) {
  std::vector<int> primes;
  if (n < 2) return primes;
  // Indexed by the number itself, hence n + 1 entries; entries 0 and 1 are never read.
  std::vector<bool> composite(static_cast<size_t>(n) + 1, false);
  for (int p = 2; p <= n; ++p) {
    if (composite[static_cast<size_t>(p)]) continue;
    primes.push_back(p);
    // Starts at p*p because smaller multiples were already marked by smaller primes; it is
    // computed in 64 bits because for p above 46340, p*p would not fit in int.
    for (int64_t m = int64_t{p} * p; m <= n; m += p) composite[static_cast<size_t>(m)] = true;
  }
  return primes;
}

// Legendre's formula: the exponent of the prime p in C(q, j) is the number
// of carries when j and q - j are added in base p, here the sum over the
// powers p^k of floor(q/p^k) - floor(j/p^k) - floor((q-j)/p^k).
int PrimeExponent(int q, int j, int p) {
  int e = 0;
  // Only powers up to q add anything, since every floor is 0 beyond q. For q = 10, j = 4, p = 3:
  // power 3 gives 3 - 1 - 2 = 0 and power 9 gives 1 - 0 - 0 = 1, so 3 divides C(10, 4) = 210
  // exactly once.
  for (int64_t power = p; power <= q; power *= p)
    e += static_cast<int>(q / power - j / power - (q - j) / power);
  return e;
}

// A natural number in base 10^9, least significant limb first.
class BigNumber {
 public:
  // Starts at the value 1, the empty product, so ExactBinomial only multiplies; limbs_ is never
  // empty, which Decimal's back() relies on.
  BigNumber() : limbs_{1} {}

  // this *= factor, factor < 2^32: (10^9 - 1)(2^32 - 1) plus a carry below
  // 2^32 stays far inside 64 bits.
  void Multiply(uint64_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      // limb is widened to 64 bits by factor's type before the product.
      const uint64_t value = limb * factor + carry;
      limb = static_cast<uint32_t>(value % LimbBase);
      carry = value / LimbBase;
    }
    // The carry can exceed one limb, so it is split into as many new top limbs as it needs.
    while (carry != 0) {
      limbs_.push_back(static_cast<uint32_t>(carry % LimbBase));
      carry /= LimbBase;
    }
  }

  [[nodiscard]] std::string Decimal() const {
    // The top limb is printed without leading zeros: limbs {234567890, 1} print as "1" and then
    // "234567890".
    std::string text = std::to_string(limbs_.back());
    char limb[16];
    // Counts down from the limb below the top to limb 0; the post-decrement test stops after i = 0
    // without wrapping.
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(limbs_[i]));
      text += limb;
    }
    return text;
  }

 private:
  std::vector<uint32_t> limbs_;
};

// Digits alone, as a number; -1 for anything else, a value above 10^9 as
// 10^9 + 1 (beyond every range here).
int64_t PlainNumber(std::string_view text) {
  if (text.empty()) return -1;
  int64_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    // Capping at 10^9 + 1 keeps n from overflowing on long input while still failing every range
    // check; "007" reads as 7.
    n = std::min<int64_t>(10 * n + (c - '0'), 1'000'000'001);
  }
  return n;
}

// Decimal digits separated by single spaces: {1, 0, 1} gives "1 0 1".
std::string DigitsText(const std::vector<int>& digits) {
  std::string text;
  for (const int d : digits) {
    if (!text.empty()) text += ' ';
    text += std::to_string(d);
  }
  return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Cell& cell) { return os << "(" << cell.q << ", " << cell.j << ")"; }

std::string ExactBinomial(int q, int j) {
  if (j < 0 || q < 0 || j > q) return "0";
  BigNumber number;
  // Prime powers gathered into factors below 2^32: one pass over the limbs
  // for about nine decimal digits of the result.
  constexpr uint64_t FactorLimit = uint64_t{1} << 32;
  uint64_t factor = 1;
  // Only primes up to q can divide C(q, j), which divides q!; each prime enters factor e times.
  for (const int p : PrimesUpTo(q)) {
    for (int e = PrimeExponent(q, j, p); e > 0; --e) {
      // factor is flushed into the limbs before it would reach 2^32, which keeps Multiply's
      // product inside 64 bits. factor * p itself fits, because factor < 2^32 and p < 2^31.
      if (factor * static_cast<uint64_t>(p) >= FactorLimit) {
        number.Multiply(factor);
        factor = 1;
      }
      factor *= static_cast<uint64_t>(p);
    }
  }
  // The last partial factor. For C(0, 0) there are no primes, so this multiplies by 1 and gives
  // "1".
  number.Multiply(factor);
  return number.Decimal();
}

std::string GroupedByThousands(std::string_view digits, std::string_view separator) {
  std::string text;
  text.reserve(digits.size() + digits.size() / 3 * separator.size());
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before position i when a multiple of three digits remains from i on. For
    // "1234567" that is before i = 1 and i = 4, giving "1 234 567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

int BinomialResidue(int q, int j, int n) {
  if (j < 0 || q < 0 || j > q || n < 1) return 0;
  // 1 % n is 0 when n is 1, so that modulus yields 0 throughout.
  int64_t residue = 1 % n;
  for (const int p : PrimesUpTo(q)) {
    const int e = PrimeExponent(q, j, p);
    // p^e mod n by squaring.
    int64_t base = p % n, power = 1 % n;
    for (int k = e; k > 0; k >>= 1) {
      if (k & 1) power = power * base % n;
      base = base * base % n;
    }
    residue = residue * power % n;
    // Once the product is 0 modulo n, later primes cannot change it.
    if (residue == 0) break;
  }
  return static_cast<int>(residue);
}

bool IsPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

LucasReason Lucas(int q, int j, int p) {
  LucasReason reason;
  reason.p = p;
  // Loops while either number has digits left, so j's digits are padded with leading zeros to q's
  // length. Inserting at the front puts the most significant digit first. For q = 10, j = 4, p =
  // 3: qDigits are 1 0 1 and jDigits are 0 1 1.
  for (int a = q, b = j; a > 0 || b > 0; a /= p, b /= p) {
    reason.qDigits.insert(reason.qDigits.begin(), a % p);
    reason.jDigits.insert(reason.jDigits.begin(), b % p);
  }
  if (reason.qDigits.empty()) {  // q = j = 0
    reason.qDigits = {0};
    reason.jDigits = {0};
  }
  reason.residue = 1 % p;
  for (size_t i = 0; i < reason.qDigits.size(); ++i) {
    // A pair whose j digit exceeds its q digit gives 0 through BinomialResidue. In the example,
    // C(0, 1) makes the residue 0.
    const int factor = BinomialResidue(reason.qDigits[i], reason.jDigits[i], p);
    reason.factors.push_back(factor);
    reason.residue = reason.residue * factor % p;
  }
  return reason;
}

std::string LucasText(int q, int j, int p) {
  const LucasReason reason = Lucas(q, j, p);
  std::string base = "_";
  base += std::to_string(p);
  std::string coefficients, factors;
  for (size_t i = 0; i < reason.qDigits.size(); ++i) {
    if (i > 0) {
      coefficients += "·";
      factors += "·";
    }
    coefficients += "C(" + std::to_string(reason.qDigits[i]) + "," + std::to_string(reason.jDigits[i]) + ")";
    factors += std::to_string(reason.factors[i]);
  }
  return std::to_string(q) + " = (" + DigitsText(reason.qDigits) + ")" + base + ", " + std::to_string(j) + " = (" +
         DigitsText(reason.jDigits) + ")" + base + ", " + coefficients + " ≡ " + factors + " ≡ " +
         std::to_string(reason.residue) + " (mod " + std::to_string(p) + ")";
}

std::string CellReport(const Cell& cell, std::optional<int> modulus) {
  const std::string name = "C(" + std::to_string(cell.q) + "," + std::to_string(cell.j) + ")";
  // The exact value is always printed; a modulus only adds lines.
  std::string report = name + " = " + ExactBinomial(cell.q, cell.j) + "\n";
  if (!modulus) return report;
  const int n = *modulus;
  report += name + " mod " + std::to_string(n) + " = " + std::to_string(BinomialResidue(cell.q, cell.j, n)) + "\n";
  // "Lucas" names the theorem: the line's label stays a name in every language.
  if (IsPrime(n))
    report += g2d::FormatText(g2d::Translate("binomgrid", "Lucas: %1"), {LucasText(cell.q, cell.j, n)}) + "\n";
  return report;
}

CellReading ReadCell(std::string_view text) {
  // Every failure returns no cell and one translated message, so Ok() is false.
  const auto error = [](std::string message) { return CellReading{std::nullopt, std::move(message)}; };
  const size_t comma = text.find(',');
  // Exactly one comma is accepted: "10,4,1" and "10" both fail here.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return error(g2d::FormatText(
        g2d::Translate("binomgrid", "--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „%1“"),
        {text}));
  const std::string_view qText = text.substr(0, comma), jText = text.substr(comma + 1);
  const int64_t q = PlainNumber(qText);
  // PlainNumber's -1 for non-digits and its capped value for long numbers both fall outside
  // 0..MaxCellRow.
  if (q < 0 || q > MaxCellRow)
    return error(g2d::FormatText(g2d::Translate("binomgrid", "řádek Q musí být celé číslo od 0 do %1, ne „%2“"),
                                 {std::to_string(MaxCellRow), qText}));
  const int64_t j = PlainNumber(jText);
  // J is checked against the Q already read, so the message can name Q as its upper bound.
  if (j < 0 || j > q)
    return error(g2d::FormatText(
        g2d::Translate("binomgrid", "pozice J musí být celé číslo od 0 do Q (zde 0 až %1), ne „%2“"),
        {std::to_string(q), jText}));
  return {Cell{static_cast<int>(q), static_cast<int>(j)}, {}};
}

}  // namespace binomgrid
