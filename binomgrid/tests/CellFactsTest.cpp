// What a cell holds, against computations that share nothing with the
// code: Pascal's rule on decimal strings for the exact values, Pascal's
// rows modulo n and long division of the exact value for the residues, and
// the digits of Lucas's theorem multiplied back, its product against
// Pascal's rows modulo p.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binomgrid/CellFacts.h"
#include "binomgrid/PascalRows.h"

using namespace binomgrid;

namespace {

// a + b for decimal strings.
std::string Add(const std::string& a, const std::string& b) {
  // Add builds the sum from the last digit forward: digit i of each string is read from its end,
  // with 0 past a shorter string's start, and the loop runs on while a carry is left. Each new
  // digit is inserted at the front, so the result reads most significant digit first; "95" + "7"
  // gives the digits 2, 0 and 1 in turn, hence "102".
  std::string sum;
  int carry = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    sum.insert(sum.begin(), static_cast<char>('0' + (x + y + carry) % 10));
    carry = (x + y + carry) / 10;
  }
  return sum;
}

// A decimal string modulo n.
int Remainder(const std::string& digits, int n) {
  // Horner's rule kept modulo n, so r stays below n and 10·r + 9 stays small even for the largest
  // modulus used here, 1000003; "210" modulo 4 runs 2, then 21 % 4 = 1, then 10 % 4 = 2.
  int r = 0;
  for (const char c : digits) r = (10 * r + (c - '0')) % n;
  return r;
}

}  // namespace

TEST(CellFacts, ExactValuesFollowPascalsRule) {
  // row holds the exact row q as decimal strings and is checked before row q + 1 is built from it;
  // rows up to 160 reach values far outside any 64-bit integer, so the strings are the only exact
  // reference.
  std::vector<std::string> row{"1"};
  for (int q = 0; q <= 160; ++q) {
    for (int j = 0; j <= q; ++j) ASSERT_EQ(ExactBinomial(q, j), row[static_cast<size_t>(j)]) << q << ", " << j;
    std::vector<std::string> next{"1"};
    // Inner entry j of the next row is row[j - 1] + row[j]; the two ends are "1" and are pushed
    // separately.
    for (int j = 1; j <= q; ++j) next.push_back(Add(row[static_cast<size_t>(j) - 1], row[static_cast<size_t>(j)]));
    next.push_back("1");
    row = std::move(next);
  }
}

TEST(CellFacts, KnownValuesAndTheLargestRow) {
  EXPECT_EQ(ExactBinomial(100000, 0), "1");
  EXPECT_EQ(ExactBinomial(100000, 100000), "1");
  EXPECT_EQ(ExactBinomial(100000, 1), "100000");
  // C(100000, 2) = 100000 · 99999 / 2 = 4999950000.
  EXPECT_EQ(ExactBinomial(100000, 2), "4999950000");
  EXPECT_EQ(ExactBinomial(100000, 3), "166661666700000");
  EXPECT_EQ(ExactBinomial(52, 5), "2598960");  // poker hands
  // Symmetry C(q, j) = C(q, q - j): 99991 - 7 = 99984.
  EXPECT_EQ(ExactBinomial(99991, 7), ExactBinomial(99991, 99984));
  // A prime q divides every inner entry of its row.
  EXPECT_EQ(Remainder(ExactBinomial(99991, 49995), 99991), 0);
  // C(2m, m) has a factor 4^m / sqrt(pi m) about: 30,101 digits for m = 50000.
  const std::string middle = ExactBinomial(100000, 50000);
  EXPECT_EQ(middle.size(), 30101u);
  // The length and the leading digits together pin the largest value without storing all 30,101
  // digits in the test.
  EXPECT_EQ(middle.substr(0, 12), "252060836892");
  // Outside the triangle.
  EXPECT_EQ(ExactBinomial(5, 6), "0");
  // An index j outside 0..q gives "0" rather than failing.
  EXPECT_EQ(ExactBinomial(5, -1), "0");
}

// Rows 0..130: three digits in base 5 (125), two in base 11 and 13.
TEST(CellFacts, ResiduesFollowPascalsRowsModuloN) {
  constexpr int Rows = 130;
  for (int n = 2; n <= 16; ++n) {
    // One PascalRows per modulus, starting at row 0; rows[j] is the residue of the row reached so
    // far.
    PascalRows<uint8_t> rows(Rows, n);
    for (int q = 0; q <= Rows; ++q) {
      for (int j = 0; j <= q; ++j) ASSERT_EQ(BinomialResidue(q, j, n), rows[j]) << "C(" << q << ", " << j << ") mod " << n;
      // The guard calls Next exactly Rows times, the count the object was built with.
      if (q < Rows) rows.Next();
    }
  }
}

TEST(CellFacts, ResiduesOfLargeCellsAreThoseOfTheExactValue) {
  // Cells from the largest row, its middle, the powers of two and three 65536, 32768, 59049 and
  // 19683, and the single cell of row 0.
  const std::vector<Cell> cells{{100000, 50000}, {100000, 1}, {99999, 33333}, {65536, 32768}, {59049, 19683},
                                {12345, 678},    {1000, 999}, {0, 0}};
  for (const Cell& c : cells) {
    const std::string exact = ExactBinomial(c.q, c.j);
    // Moduli past 16 check that BinomialResidue is not limited to the picture's moduli; Remainder
    // of the exact decimal value is the reference.
    for (const int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 97, 1000003})
      EXPECT_EQ(BinomialResidue(c.q, c.j, n), Remainder(exact, n)) << "C(" << c.q << ", " << c.j << ") mod " << n;
  }
}

TEST(CellFacts, LucasDigitsAndProductForSmallPrimes) {
  constexpr int Rows = 200;
  for (const int p : {2, 3, 5, 7, 11, 13}) {
    PascalRows<uint8_t> rows(Rows, p);
    for (int q = 0; q <= Rows; ++q) {
      for (int j = 0; j <= q; ++j) {
        // Lucas gives q's and j's digits in base p, one factor per digit and the residue.
        const LucasReason reason = Lucas(q, j, p);
        ASSERT_EQ(reason.qDigits.size(), reason.jDigits.size());
        ASSERT_EQ(reason.factors.size(), reason.qDigits.size());
        int qBack = 0, jBack = 0;
        for (size_t i = 0; i < reason.qDigits.size(); ++i) {
          ASSERT_LT(reason.qDigits[i], p);
          ASSERT_LT(reason.jDigits[i], p);
          // Reading the digits by Horner's rule must rebuild q and j, so the digits come most
          // significant first and j is padded with leading zeros to q's length, as in 4 = (0 1
          // 1)_3 beside 10 = (1 0 1)_3.
          qBack = qBack * p + reason.qDigits[i];
          jBack = jBack * p + reason.jDigits[i];
        }
        ASSERT_EQ(qBack, q);
        ASSERT_EQ(jBack, j);
        // The product of the digit factors must equal the residue found by Pascal's rows modulo p.
        ASSERT_EQ(reason.residue, rows[j]) << "C(" << q << ", " << j << ") mod " << p;
      }
      if (q < Rows) rows.Next();
    }
  }
}

TEST(CellFacts, LucasTexts) {
  struct Case {
    int q, j, p;
    const char* text;
  };
  const Case cases[] = {
      {10, 4, 3, "10 = (1 0 1)_3, 4 = (0 1 1)_3, C(1,0)·C(0,1)·C(1,1) ≡ 1·0·1 ≡ 0 (mod 3)"},
      {10, 4, 2, "10 = (1 0 1 0)_2, 4 = (0 1 0 0)_2, C(1,0)·C(0,1)·C(1,0)·C(0,0) ≡ 1·0·1·1 ≡ 0 (mod 2)"},
      {10, 4, 7, "10 = (1 3)_7, 4 = (0 4)_7, C(1,0)·C(3,4) ≡ 1·0 ≡ 0 (mod 7)"},
      // 924 = 71·13 + 1; C(5,2) = 10; digits 12 and 10 in base 13.
      {12, 6, 13, "12 = (12)_13, 6 = (6)_13, C(12,6) ≡ 1 ≡ 1 (mod 13)"},
      {137, 36, 11, "137 = (1 1 5)_11, 36 = (0 3 3)_11, C(1,0)·C(1,3)·C(5,3) ≡ 1·0·10 ≡ 0 (mod 11)"},
      {27, 12, 5, "27 = (1 0 2)_5, 12 = (0 2 2)_5, C(1,0)·C(0,2)·C(2,2) ≡ 1·0·1 ≡ 0 (mod 5)"},
      {24, 12, 5, "24 = (4 4)_5, 12 = (2 2)_5, C(4,2)·C(4,2) ≡ 1·1 ≡ 1 (mod 5)"},
      {0, 0, 2, "0 = (0)_2, 0 = (0)_2, C(0,0) ≡ 1 ≡ 1 (mod 2)"},
  };
  // The texts pad j to q's digit count and show a zero factor wherever a digit of j exceeds that
  // of q, as C(0,1) for 10 and 4 in base 3.
  for (const Case& c : cases) EXPECT_EQ(LucasText(c.q, c.j, c.p), c.text);
}

TEST(CellFacts, CommandLineReport) {
  // Without a modulus only the value line is written; modulus 4 adds the residue line, modulus 3
  // also the Lucas line.
  EXPECT_EQ(CellReport({10, 4}, std::nullopt), "C(10,4) = 210\n");
  EXPECT_EQ(CellReport({10, 4}, 4), "C(10,4) = 210\nC(10,4) mod 4 = 2\n");
  EXPECT_EQ(CellReport({10, 4}, 3),
            "C(10,4) = 210\nC(10,4) mod 3 = 0\n"
            "Lucas: 10 = (1 0 1)_3, 4 = (0 1 1)_3, C(1,0)·C(0,1)·C(1,1) ≡ 1·0·1 ≡ 0 (mod 3)\n");
}

TEST(CellFacts, GroupingByThousands) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"1", "1"},           {"12", "12"},           {"123", "123"},
      {"1234", "1 234"}, {"123456", "123 456"}, {"1234567", "1 234 567"},
  };
  for (const auto& [digits, grouped] : cases) EXPECT_EQ(GroupedByThousands(digits), grouped);
  // The second argument replaces the separating space, here with a no-break space.
  EXPECT_EQ(GroupedByThousands("4999950000", "\u00a0"), "4\u00a0999\u00a0950\u00a0000");
  const std::string middle = GroupedByThousands(ExactBinomial(100000, 50000));
  EXPECT_EQ(middle.size(), 30101u + 10033u);  // 10,034 groups, the first of two digits
}

TEST(CellFacts, ReadingQAndJ) {
  struct Case {
    const char* text;
    int q, j;           // when good
    const char* error;  // else
  };
  const Case cases[] = {
      {"10,4", 10, 4, ""},
      {"0,0", 0, 0, ""},
      {"100000,100000", 100000, 100000, ""},
      {"007,03", 7, 3, ""},
      {"100001,0", 0, 0, "řádek Q musí být celé číslo od 0 do 100000, ne „100001“"},
      {"99999999999999999999,1", 0, 0, "řádek Q musí být celé číslo od 0 do 100000, ne „99999999999999999999“"},
      {"-1,0", 0, 0, "řádek Q musí být celé číslo od 0 do 100000, ne „-1“"},
      {",3", 0, 0, "řádek Q musí být celé číslo od 0 do 100000, ne „“"},
      {"10,11", 0, 0, "pozice J musí být celé číslo od 0 do Q (zde 0 až 10), ne „11“"},
      {"10,-1", 0, 0, "pozice J musí být celé číslo od 0 do Q (zde 0 až 10), ne „-1“"},
      {"10, 4", 0, 0, "pozice J musí být celé číslo od 0 do Q (zde 0 až 10), ne „ 4“"},
      {"10,", 0, 0, "pozice J musí být celé číslo od 0 do Q (zde 0 až 10), ne „“"},
      {"10", 0, 0, "--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „10“"},
      {"1,2,3", 0, 0, "--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „1,2,3“"},
      {"", 0, 0, "--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „“"},
  };
  for (const Case& c : cases) {
    const CellReading reading = ReadCell(c.text);
    EXPECT_EQ(reading.error, c.error) << c.text;
    // An empty expected error marks a good case, which must come with a cell; every refused text
    // must come with none.
    if (*c.error == '\0') {
      ASSERT_TRUE(reading.cell) << c.text;
      EXPECT_EQ(*reading.cell, (Cell{c.q, c.j})) << c.text;
    } else {
      EXPECT_FALSE(reading.cell) << c.text;
    }
  }
}
