// The custom IFS model: the editor's cells read by the evaluator, the
// probabilities and the contraction check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Graph2d/core/Evaluator.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {
namespace {

// Every row gets the colour {1, 2, 3}, which ValuesAndColoursReachTheMaps expects to find on the
// resulting map.
MapCells Row(std::string a, std::string b, std::string c, std::string d, std::string e, std::string f,
             std::string p) {
  return {{a, b, c, d, e, f}, p, {1, 2, 3}};
}

// Half and HalfRight both halve the plane, and HalfRight also shifts by 1/2 in x. Each has
// probability 0.5, so a pair of them sums to 1 and needs no normalising.
const MapCells Half = Row("0.5", "0", "0", "0.5", "0", "0", "0.5");
const MapCells HalfRight = Row("1/2", "0", "0", "1/2", "1/2", "0", "1/2");

// Errors must match exactly and in order. The "every bad cell" case expects row 1 b, then row 1 f,
// then row 2 a, so every bad cell is reported, row by row and column by column, not just the first
// one.
TEST(IfsCells, ValidationTable) {
  const std::string badExpression(g2d::evalmsg::BadExpression);
  const std::string divisionByZero(g2d::evalmsg::DivisionByZero);
  const std::string negativeRoot(g2d::evalmsg::NegativeRoot);
  const struct {
    const char* name;
    std::vector<MapCells> rows;
    std::vector<std::string> errors;
    // normalised means exactly one note is expected. nonContracting lists 1-based row numbers.
    bool normalised;
    std::vector<int> nonContracting;
  } cases[] = {
      {"two good rows", {Half, HalfRight}, {}, false, {}},
      {"expressions are read", {Row("sqrt(4)/4", "-0.1*0", "0", "cos(0)/2", "PI-PI", "2^(0-1)", "1/3"),
                                Row("0.5", "0", "0", "0.5", "0", "0", "2/3")}, {}, false, {}},
      {"no row", {}, {std::string(ifsmsg::NoMaps)}, false, {}},
      {"thirty-three rows", std::vector<MapCells>(33, Half), {std::string(ifsmsg::TooManyMaps)}, false, {}},
      {"thirty-two rows are allowed", std::vector<MapCells>(32, Half), {}, true, {}},
      {"bad cell names row and column", {Half, Row("0.5", "0", "1/0", "0.5", "0", "0", "0.5")},
       {"Řádek 2, sloupec c: " + divisionByZero}, false, {}},
      {"every bad cell is named", {Row("0.5", "x+", "0", "0.5", "0", "sqrt(-1)", "0.5"), Row("", "0", "0", "0.5", "0", "0", "0.5")},
       {"Řádek 1, sloupec b: " + std::string(g2d::evalmsg::MissingOperator), "Řádek 1, sloupec f: " + negativeRoot,
        "Řádek 2, sloupec a: " + badExpression}, false, {}},
      {"not a finite number", {Row("0.5", "0", "0", "0.5", "exp(1000)", "0", "1")},
       {"Řádek 1, sloupec e: " + std::string(ifsmsg::NotFinite)}, false, {}},
      {"negative probability", {Half, Row("0.5", "0", "0", "0.5", "0", "0", "-0.5")},
       {"Řádek 2, sloupec p: " + std::string(ifsmsg::NegativeProbability)}, false, {}},
      {"probabilities sum to 0", {Row("0.5", "0", "0", "0.5", "0", "0", "0")}, {std::string(ifsmsg::ZeroSum)}, false, {}},
      {"sum other than 1 is normalised", {Row("0.5", "0", "0", "0.5", "0", "0", "3"), HalfRight}, {}, true, {}},
      {"rotation is not contracting", {Row("0", "-1", "1", "0", "0", "0", "1")}, {}, false, {1}},
      {"shear with determinant below 1 stretches", {Half, Row("0.5", "1", "0", "0.5", "0", "0", "0.5")}, {}, false, {2}},
      {"singular map contracts", {Row("0", "0", "0", "0.16", "0", "0", "1")}, {}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IfsReading r = ReadIfsCells(c.rows);
    EXPECT_EQ(r.errors, c.errors);
    // Ok() must be true exactly when no error was reported.
    EXPECT_EQ(r.Ok(), c.errors.empty());
    if (!r.Ok()) {
      // A table with any error yields no maps, so a partly read table is never drawn.
      EXPECT_TRUE(r.ifs.maps.empty()) << "nothing to draw from a table with errors";
      continue;
    }
    ASSERT_EQ(r.ifs.maps.size(), c.rows.size());
    // The 32-row case is normalised because 32 × 0.5 = 16, not 1.
    EXPECT_EQ(r.notes.size(), c.normalised ? 1u : 0u);
    EXPECT_EQ(r.nonContracting, c.nonContracting);
    // Each non-contracting row gives one warning, but the reading still succeeds and keeps its
    // maps.
    EXPECT_EQ(r.warnings.size(), c.nonContracting.size());
    double sum = 0;
    for (const IfsMap& m : r.ifs.maps) sum += m.p;
    // After reading, probabilities sum to 1 whether or not they were normalised.
    EXPECT_NEAR(sum, 1.0, 1e-12);
  }
}

TEST(IfsCells, ValuesAndColoursReachTheMaps) {
  const IfsReading r = ReadIfsCells({Row("1/4", "-1/8", "3/8", "sqrt(0.25)", "2", "-3", "1")});
  ASSERT_TRUE(r.Ok());
  // The fields are in the order a, b, c, d, e, f, p, colour; sqrt(0.25) must come through as
  // exactly 0.5.
  const IfsMap expected{0.25, -0.125, 0.375, 0.5, 2, -3, 1, {1, 2, 3}};
  EXPECT_EQ(r.ifs.maps[0], expected);
}

TEST(IfsCells, NormalisingKeepsTheRatiosAndSaysTheSum) {
  const IfsReading r = ReadIfsCells({Row("0.5", "0", "0", "0.5", "0", "0", "3"), HalfRight});
  ASSERT_TRUE(r.Ok());
  // The input weights 3 and 0.5 sum to 3.5, and scaling both by 1/3.5 keeps their 6:1 ratio.
  EXPECT_DOUBLE_EQ(r.ifs.maps[0].p, 3.0 / 3.5);
  EXPECT_DOUBLE_EQ(r.ifs.maps[1].p, 0.5 / 3.5);
  ASSERT_EQ(r.notes.size(), 1u);
  // The note must show the original sum, so the user sees what was rescaled.
  EXPECT_NE(r.notes[0].find("3.5"), std::string::npos) << r.notes[0];
}

// Each probability is proportional to the map's |det|. For map 2: 0.85·0.85 − 0.04·(−0.04) =
// 0.7241. Map 4 gives −0.1088, and its absolute value is used. The singular map 1 gets 1% of the
// largest area, 0.01 × 0.7241. The starting probabilities of 0.25 play no part.
TEST(IfsProbabilities, FromAreasWithAFloorForSingularMaps) {
  Ifs fern;
  fern.maps = {{0, 0, 0, 0.16, 0, 0, 0.25, {}},
               {0.85, 0.04, -0.04, 0.85, 0, 1.6, 0.25, {}},
               {0.2, -0.26, 0.23, 0.22, 0, 1.6, 0.25, {}},
               {-0.15, 0.28, 0.26, 0.24, 0, 0.44, 0.25, {}}};
  ProbabilitiesFromAreas(fern);
  const double areas[] = {0.01 * 0.7241, 0.7241, 0.1038, 0.1088};
  const double total = areas[0] + areas[1] + areas[2] + areas[3];
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(fern.maps[k].p, areas[k] / total, 1e-12) << "map " << k + 1;

  // When every determinant is zero there is no area to share, so each map gets 1/3 whatever its
  // input p, even the 0.
  Ifs lines;  // every map singular: equal chances
  lines.maps = {{1, 0, 0, 0, 0, 0, 0.9, {}}, {0, 0, 0, 0, 1, 1, 0.1, {}}, {0.5, 0.5, 0.5, 0.5, 0, 0, 0, {}}};
  ProbabilitiesFromAreas(lines);
  for (const IfsMap& m : lines.maps) EXPECT_DOUBLE_EQ(m.p, 1.0 / 3.0);
}

// The expected values are the spectral norm of [[a, b], [c, d]]. For the shear, AᵀA = [[1, 1], [1,
// 2]] has eigenvalues (3 ± √5)/2, and the square root of the larger one is (1 + √5)/2. A
// reflection counts by its absolute value: −0.2 does not beat 3.
TEST(IfsProbabilities, LargestSingularValue) {
  const struct {
    IfsMap map;
    double expected;
  } rows[] = {
      {{0.5, 0, 0, 0.5}, 0.5},
      {{0, -1, 1, 0}, 1.0},                               // rotation
      {{3, 0, 0, -0.2}, 3.0},                              // reflection and stretch
      {{0, 0, 0, 0.16}, 0.16},                             // singular
      {{1, 1, 0, 1}, (1 + std::sqrt(5.0)) / 2},            // shear: the golden ratio
  };
  for (const auto& row : rows) EXPECT_NEAR(LargestSingularValue(row.map), row.expected, 1e-12);
}

// What the editor writes into a cell the evaluator reads back: plain
// decimals, the same number (the shortest form) or the digits asked for.
TEST(IfsCells, NumbersAreWrittenAsTheEvaluatorReadsThem) {
  // significant 0 asks for the shortest text that reads back to the same double. A positive count
  // asks for that many significant digits. Neither may use exponent notation, so tiny and huge
  // values are written out in full.
  struct Case {
    double value;
    int significant;
    const char* text;
  } const cases[] = {
      {0.5, 0, "0.5"},
      {-0.15, 0, "-0.15"},
      {6.123233995736766e-17, 0, "0.00000000000000006123233995736766"},  // cos 90 degrees
      {-1.5e-7, 0, "-0.00000015"},
      {2.5e21, 0, "2500000000000000000000"},
      {1e6, 6, "1000000"},          // six digits would be "1e+06"
      {0.000012345678, 6, "0.0000123457"},
      {-5.27, 6, "-5.27"},
      {1.0 / 3, 10, "0.3333333333"},
      {0, 0, "0"},
  };
  for (const Case& c : cases) {
    const std::string text = CellNumber(c.value, c.significant);
    EXPECT_EQ(text, c.text) << c.value;
    std::string error;
    const double back = g2d::Evaluate(text, error);
    EXPECT_EQ(error, "") << text;
    // An exact read-back is only promised for the shortest form; rounded forms lose digits by
    // design.
    if (c.significant == 0) EXPECT_EQ(back, c.value) << text;
  }
}

}  // namespace
}  // namespace chaosdice
