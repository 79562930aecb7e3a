/*
 * Tests the move-list functions, the line format, TowersRun and the reading of typed disc counts.
 * Each parameterised suite takes a table of named rows; PrintTo and the naming lambda make
 * failures and test names show a row's name. Single lines are checked word for word, and every
 * list for 1 to 10 discs is replayed on three pegs to prove it legal, shortest and correctly
 * numbered. Disc counts outside 1..10 and malformed or huge typed text are checked for the bounded
 * results they must give.
 */
#include "discmover/Hanoi.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace discmover {
namespace {

// ---- Lines the text of the program names, word for word -------------------

struct NamedLine {
  const char* name;
  int discs;
  int lineNumber;  // from 1
  const char* text;
};
// gtest prints this name in failure messages instead of the raw bytes of the row.
void PrintTo(const NamedLine& row, std::ostream* os) { *os << row.name; }

class NamedLines : public testing::TestWithParam<NamedLine> {};

TEST_P(NamedLines, HasExactText) {
  const NamedLine& row = GetParam();
  const std::vector<std::string> lines = MoveList(row.discs);
  // ASSERT stops the test before lines is indexed past its end.
  ASSERT_GE(static_cast<int>(lines.size()), row.lineNumber);
  EXPECT_EQ(lines[row.lineNumber - 1], row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NamedLines,
    testing::Values(NamedLine{"OneDisc_Line1", 1, 1, "  1. Přenes kotouč z 1 na 2"},
                    NamedLine{"TwoDiscs_Line1", 2, 1, "  1. Přenes kotouč z 1 na 3"},
                    NamedLine{"TwoDiscs_Line2", 2, 2, "  2. Přenes kotouč z 1 na 2"},
                    NamedLine{"TwoDiscs_Line3", 2, 3, "  3. Přenes kotouč z 3 na 2"},
                    NamedLine{"ThreeDiscs_Line1", 3, 1, "  1. Přenes kotouč z 1 na 2"},
                    NamedLine{"ThreeDiscs_Line4_LargestDisc", 3, 4, "  4. Přenes kotouč z 1 na 2"},
                    NamedLine{"ThreeDiscs_Line7", 3, 7, "  7. Přenes kotouč z 1 na 2"},
                    NamedLine{"FourDiscs_Line9", 4, 9, "  9. Přenes kotouč z 3 na 2"},
                    NamedLine{"FourDiscs_Line10_NoBlanks", 4, 10, "10. Přenes kotouč z 3 na 1"},
                    NamedLine{"TenDiscs_Line1", 10, 1, "  1. Přenes kotouč z 1 na 3"},
                    NamedLine{"TenDiscs_Line10_NoBlanks", 10, 10, "10. Přenes kotouč z 3 na 1"},
                    NamedLine{"TenDiscs_Line512_LargestDisc", 10, 512, "512. Přenes kotouč z 1 na 2"},
                    NamedLine{"TenDiscs_Line1023", 10, 1023, "1023. Přenes kotouč z 3 na 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A complete small list, worked out by hand.
TEST(MoveListTest, ThreeDiscsWhole) {
  // All seven moves for three discs; the fourth is the largest disc going from 1 to 2.
  const std::vector<std::string> expected = {
      "  1. Přenes kotouč z 1 na 2", "  2. Přenes kotouč z 1 na 3", "  3. Přenes kotouč z 2 na 3",
      "  4. Přenes kotouč z 1 na 2", "  5. Přenes kotouč z 3 na 1", "  6. Přenes kotouč z 3 na 2",
      "  7. Přenes kotouč z 1 na 2"};
  EXPECT_EQ(MoveList(3), expected);
}

// ---- Line format -----------------------------------------------------------

struct LineCase {
  const char* name;
  int moveCount, from, to;
  const char* text;
};
void PrintTo(const LineCase& row, std::ostream* os) { *os << row.name; }

class MoveLineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(MoveLineFormat, Text) {
  const LineCase& row = GetParam();
  EXPECT_EQ(MoveLine(row.moveCount, row.from, row.to), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, MoveLineFormat,
    testing::Values(LineCase{"One", 1, 1, 2, "  1. Přenes kotouč z 1 na 2"},
                    LineCase{"Nine_LastWithBlanks", 9, 2, 3, "  9. Přenes kotouč z 2 na 3"},
                    LineCase{"Ten_FirstWithoutBlanks", 10, 3, 1, "10. Přenes kotouč z 3 na 1"},
                    LineCase{"ThreeDigits", 100, 2, 1, "100. Přenes kotouč z 2 na 1"},
                    LineCase{"FourDigits", 1023, 3, 2, "1023. Přenes kotouč z 3 na 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every list from 1 to 10 discs ----------------------------------------

// The line as the program's text defines it, written out here apart from
// MoveLine so that the lists are not checked against themselves.
std::string ExpectedLine(int number, int from, int to) {
  // Two blanks go only before numbers below 10: 9 gives "  9." and 10 gives "10.", with nothing
  // before it.
  return (number < 10 ? "  " : "") + std::to_string(number) + ". Přenes kotouč z " + std::to_string(from) +
         " na " + std::to_string(to);
}

// Plays the list on three pegs: every move must take the top disc of its peg
// and put it on a larger one, and at the end all discs stand on peg 2.
void ExpectSolves(const std::vector<std::string>& lines, int discs) {
  // Index 0 stays unused, so peg numbers index directly. Peg 1 starts with disc n at the bottom
  // and disc 1 on top.
  std::array<std::vector<int>, 4> pegs;  // [1..3], bottom first
  for (int d = discs; d >= 1; --d) pegs[1].push_back(d);

  for (size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    int from = 0, to = 0;
    // The peg numbers are read after the last " z "; sscanf must fill both numbers, or the line is
    // rejected.
    const size_t fromAt = lines[i].rfind(" z ");
    ASSERT_NE(fromAt, std::string::npos) << lines[i];
    ASSERT_EQ(std::sscanf(lines[i].c_str() + fromAt, " z %d na %d", &from, &to), 2) << lines[i];
    // Rebuilding the line from its own pegs checks the numbering and the wording at once.
    ASSERT_EQ(lines[i], ExpectedLine(number, from, to)) << "numbering broken at line " << number;
    ASSERT_TRUE(from >= 1 && from <= 3 && to >= 1 && to <= 3 && from != to) << lines[i];
    ASSERT_FALSE(pegs[from].empty()) << "move from an empty peg: " << lines[i];
    const int disc = pegs[from].back();
    // The moved disc is the top of its peg, and it may land only on an empty peg or on a larger
    // disc.
    ASSERT_TRUE(pegs[to].empty() || pegs[to].back() > disc) << "larger disc on smaller: " << lines[i];
    pegs[from].pop_back();
    pegs[to].push_back(disc);
  }
  EXPECT_TRUE(pegs[1].empty());
  EXPECT_TRUE(pegs[3].empty());
  EXPECT_EQ(static_cast<int>(pegs[2].size()), discs);
}

class EveryDiscCount : public testing::TestWithParam<int> {};

TEST_P(EveryDiscCount, IsTheShortestSolution) {
  const int n = GetParam();
  const std::vector<std::string> lines = MoveList(n);
  // An n-disc list has 2^n - 1 moves; 10 discs give 1023.
  ASSERT_EQ(static_cast<int>(lines.size()), (1 << n) - 1);
  ExpectSolves(lines, n);
  // The largest disc moves once, in the middle, straight from 1 to 2.
  EXPECT_EQ(lines[(1 << (n - 1)) - 1], ExpectedLine(1 << (n - 1), 1, 2));
}

TEST_P(EveryDiscCount, FirstMoveTargetFollowsParity) {
  const int n = GetParam();
  // Three discs start with a move to peg 2 and two discs with a move to peg 3.
  EXPECT_EQ(MoveList(n).front(), ExpectedLine(1, 1, n % 2 == 1 ? 2 : 3));
}

TEST_P(EveryDiscCount, BlanksOnlyBeforeOneDigitNumbers) {
  const std::vector<std::string> lines = MoveList(GetParam());
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool blanks = lines[i].starts_with("  ");
    EXPECT_EQ(blanks, i + 1 < 10) << lines[i];
    // The character after the blanks, or the first character when there are none, must not be a
    // blank; this rules out a third leading blank.
    EXPECT_NE(lines[i][blanks ? 2 : 0], ' ') << lines[i];
  }
}

// Range(1, 11) covers 1 to 10 inclusive, and the tests are named "1Discs" to "10Discs".
INSTANTIATE_TEST_SUITE_P(Discs, EveryDiscCount, testing::Range(1, 11),
                         [](const auto& info) { return std::to_string(info.param) + "Discs"; });

// ---- Numbers outside 1..10 and the run's counter ------------------------

struct OutOfRange {
  const char* name;
  int discs;
  size_t lines;
};
void PrintTo(const OutOfRange& row, std::ostream* os) { *os << row.name; }

class DiscsOutsideRange : public testing::TestWithParam<OutOfRange> {};

TEST_P(DiscsOutsideRange, AreBoundedWhenListed) {
  const OutOfRange& row = GetParam();
  const std::vector<std::string> lines = MoveList(row.discs);
  EXPECT_EQ(lines.size(), row.lines);
  // A count above 10 must give exactly the ten-disc list, not only one of the same length.
  if (row.lines == 1023) {
    EXPECT_EQ(lines, MoveList(10));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, DiscsOutsideRange,
    testing::Values(OutOfRange{"Eleven_TakenAsTen", 11, 1023}, OutOfRange{"Twelve_TakenAsTen", 12, 1023},
                    OutOfRange{"IntMax_TakenAsTen", INT_MAX, 1023}, OutOfRange{"Zero_Empty", 0, 0},
                    OutOfRange{"MinusThree_Empty", -3, 0}, OutOfRange{"IntMin_Empty", INT_MIN, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TowersRunTest, EverySolveStartsNumberingAgain) {
  std::vector<std::string> lines;
  TowersRun run([&lines](const std::string& line) { lines.push_back(line); });
  // One run is reused over an unordered set of counts, 0 among them, to show that each Solve
  // starts its count and numbering again. The callback only appends, so the test clears lines
  // itself.
  for (int n : {3, 2, 4, 1, 0, 2}) {
    lines.clear();
    run.Solve(n);
    EXPECT_EQ(run.MoveCount(), n > 0 ? (1 << n) - 1 : 0) << n << " discs";
    EXPECT_EQ(lines, MoveList(n)) << n << " discs";
  }
}

// ---- Text typed into the spin edit -----------------------------------------

struct TypedText {
  const char* name;
  const char* text;
  int discs;
};
void PrintTo(const TypedText& row, std::ostream* os) { *os << row.name; }

class DiscCountText : public testing::TestWithParam<TypedText> {};

TEST_P(DiscCountText, Value) {
  // By these rows, surrounding blanks, one sign and leading zeros are accepted; any other text
  // counts as 1; overflow saturates at INT_MAX or INT_MIN; and counts outside 1..10 come back
  // unchanged.
  EXPECT_EQ(DiscCountFromText(GetParam().text), GetParam().discs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DiscCountText,
    testing::Values(TypedText{"Digit", "7", 7}, TypedText{"Ten", "10", 10},
                    TypedText{"AboveRangeKept", "12", 12}, TypedText{"Zero", "0", 0},
                    TypedText{"Negative", "-3", -3}, TypedText{"PlusSign", "+4", 4},
                    TypedText{"LeadingZeros", "007", 7}, TypedText{"BlanksAround", " \t5 ", 5},
                    TypedText{"Empty_CountsAsOne", "", 1}, TypedText{"Letters_CountAsOne", "abc", 1},
                    TypedText{"SignAlone_CountsAsOne", "-", 1}, TypedText{"TrailingJunk", "5x", 1},
                    TypedText{"Fraction", "1.5", 1}, TypedText{"TwoSigns", "+-3", 1},
                    TypedText{"BlankInside", "1 0", 1},
                    TypedText{"NonAsciiDigit", "\xd9\xa3", 1},  // ARABIC-INDIC DIGIT THREE
                    TypedText{"HugeSaturates", "99999999999999999999", INT_MAX},
                    TypedText{"IntMax", "2147483647", INT_MAX},
                    TypedText{"IntMin", "-2147483648", INT_MIN},
                    TypedText{"HugeNegativeSaturates", "-99999999999999999999", INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace discmover
