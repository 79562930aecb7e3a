// Every gallery entry: its word at the suggested N has the size worked out
// in closed form, and its walk stays inside its window.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Graph2d/core/Evaluator.h"
#include "growthplot/Fit.h"
#include "growthplot/Gallery.h"
#include "growthplot/LSystem.h"
#include "growthplot/Plotter.h"

namespace growthplot {
namespace {

struct Size {
  uint64_t characters, steps;  // steps: F and G
};

// From the recurrences of each rule at its suggested N (length l and step
// count s of an expansion one level deeper from those of the level below),
// solved in closed form:
const std::map<std::string, Size> Expected = {
    {"Heighway dragon", {4094, 1024}},       // 2^(N+2) - 2, 2^N; N = 10
    {"L\u00e9vy C curve", {5116, 1024}},     // 5 * 2^N - 4, 2^N; N = 10
    {"Hilbert curve", {13651, 4095}},        // (10 * 4^N - 7) / 3, 4^N - 1; N = 6
    {"Peano curve", {16401, 6560}},          // (5 * 9^N - 3) / 2, 9^N - 1; N = 4
    {"Gosper curve", {5601, 2401}},          // (7^(N+1) - 4) / 3, 7^N; N = 4
    {"Sierpinski arrowhead", {4373, 2187}},  // 2 * 3^N - 1, 3^N; N = 7
    {"Quadratic Koch island", {3803, 2048}}, // 4 (13 * 8^N - 6) / 7 + 3, 4 * 8^N; N = 3
    {"Koch snowflake", {1792, 768}},         // 7 * 4^N, 3 * 4^N; N = 4
    {"Ces\u00e0ro curve", {2388, 1024}},     // (7 * 4^N - 4) / 3, 4^N; N = 5
    {"Moore curve", {13649, 4095}},          // (40 * 4^N - 13) / 3, 4^(N+1) - 1; N = 5
    {"Terdragon", {4373, 2187}},             // 2 * 3^N - 1, 3^N; N = 7
    {"Plant a", {7811, 3125}},               // (5^(N+1) - 3) / 2, 5^N; N = 5
    {"Plant b", {9373, 3125}},               // 3 * 5^N - 2, 5^N; N = 5
    {"Plant c", {11116, 4096}},              // (19 * 8^N - 12) / 7, 8^N; N = 4
    {"Plant d", {13956, 4118}},              // (13 * 3^N - 7) / 2 - 2^(N+1), 2 * 3^N - 2^(N+1); N = 7
    {"Plant e", {12863, 4118}},              // 6 * 3^N - 2^(N+1) - 3, 2 * 3^N - 2^(N+1); N = 7
    {"Plant f", {6263, 1488}},               // 37/6 4^N - 3/2 2^N - 11/3, 3/2 (4^N - 2^N); N = 5
    {"Binary tree", {2810, 1024}},           // 7 * 2^N + N 2^(N-1) - 6, N 2^(N-1); N = 8
    {"Ternary tree", {4306, 665}},           // 6 * 3^N - 2^N - 4, 3^N - 2^N; N = 6
    {"Bush", {7855, 2471}},                  // 12 * 3^N - 14 * 2^N + 3, 4 * 3^N - 7 * 2^N + 3; N = 6
};

struct CountedLetters {
  uint64_t steps = 0;
};
CountedLetters Count(std::string_view word) {
  CountedLetters c;
  for (const char ch : word) c.steps += ch == 'F' || ch == 'G';
  return c;
}

double Evaluated(std::string_view text) {
  std::string error;
  const double value = g2d::Evaluate(text, error);
  EXPECT_EQ(error, "") << text;
  return value;
}

TEST(Gallery, EveryEntryHasItsSizeAndStaysInItsWindow) {
  ASSERT_GE(Gallery().size(), 20u);
  std::set<std::string> names;
  GenerationBuilder builder;
  WordBuffer word;
  for (const GalleryEntry& entry : Gallery()) {
    const Definition& e = entry.definition;
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(names.insert(e.name).second) << "names are unique";
    EXPECT_FALSE(entry.source.empty());
    EXPECT_TRUE(e.substCount >= 0 && e.substCount <= 10) << "within the panel's range";
    EXPECT_EQ(FindGalleryEntry(e.name), &entry);

    std::vector<LetterRule> other;
    std::string message;
    ASSERT_TRUE(ParseRules(e.otherRules, other, message)) << message;
    RuleSet rules(e.ruleF, e.ruleG);
    for (const LetterRule& r : other) rules.Set(r.letter, r.text);
    ASSERT_TRUE(builder.Build(e.axiom, rules, e.substCount, UINT64_MAX, word).complete);

    const auto expected = Expected.find(e.name);
    ASSERT_NE(expected, Expected.end());
    const CountedLetters counted = Count(word.View());
    EXPECT_EQ(word.Size(), expected->second.characters);
    EXPECT_EQ(counted.steps, expected->second.steps);

    WalkParameters walk;
    walk.stepLength = StepLengthFor(Evaluated(e.length), e.substCount);
    ASSERT_TRUE(ParseAngle(e.angle, walk.angleStep));
    const WalkBounds b = MeasureWalk(word.View(), walk, UniformRandom());
    ASSERT_TRUE(b.complete);
    const double x1 = Evaluated(e.x1), x2 = Evaluated(e.x2), y1 = Evaluated(e.y1), y2 = Evaluated(e.y2);
    EXPECT_LT(x1, b.xMin);
    EXPECT_GT(x2, b.xMax);
    EXPECT_LT(y1, b.yMin);
    EXPECT_GT(y2, b.yMax);
    // The window frames the drawing: square as the picture, and the drawing
    // fills at least four fifths of it along its wider axis.
    EXPECT_NEAR(x2 - x1, y2 - y1, 0.02);
    EXPECT_GT(std::max(b.xMax - b.xMin, b.yMax - b.yMin), 0.8 * (x2 - x1));
  }
  for (const char* required :
       {"Heighway dragon", "L\u00e9vy C curve", "Hilbert curve", "Peano curve", "Gosper curve", "Sierpinski arrowhead",
        "Quadratic Koch island", "Koch snowflake", "Ces\u00e0ro curve", "Moore curve", "Terdragon", "Plant a",
        "Plant b", "Plant c", "Plant d", "Plant e", "Plant f"})
    EXPECT_NE(FindGalleryEntry(required), nullptr) << required;
  EXPECT_EQ(FindGalleryEntry("no such entry"), nullptr);
}

}  // namespace
}  // namespace growthplot
