// The point count of a zoomed IFS picture: as many points inside the new
// window as the original picture had inside its own.
#include <gtest/gtest.h>

#include <cstdint>

#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/tests/IfsFixtures.h"
#include "chaosdice/IfsZoom.h"

namespace chaosdice {
namespace {

using testing::Fern;

// Four halvings of the unit square: its attractor fills the square evenly,
// so the mass of a window is its area inside the square.
Ifs Square() {
  Ifs ifs;
  for (const auto& [e, f] : {std::pair{0.0, 0.0}, {0.5, 0.0}, {0.0, 0.5}, {0.5, 0.5}})
    ifs.maps.push_back({0.5, 0, 0, 0.5, e, f, 0.25, {}});
  return ifs;
}

// Of `points` points of a run (its own seed), how many fall inside w.
int64_t PointsInside(const Ifs& ifs, const IfsWindow& w, int64_t points) {
  ChaosRandom random(12345);
  const IfsSteps steps(ifs);
  const g2d::HPoint start = IfsStartPoint(ifs, random);
  double x = start.x, y = start.y;
  int64_t inside = 0;
  for (int64_t i = 0; i < points; ++i) {
    steps.Step(random.Uniform(), x, y);
    inside += w.Contains(x, y);
  }
  return inside;
}

TEST(IfsZoom, PointsFollowTheMassInsideTheWindow) {
  const IfsWindow home{-0.1, 1.1, -0.1, 1.1};
  struct Row {
    const char* name;
    IfsWindow window;
    double factor;  // of the home points
  } const rows[] = {
      {"the same window", home, 1.0},
      {"a quarter of the square", {0, 0.5, 0, 0.5}, 4.0},
      {"a sixteenth, off centre", {0.5, 0.75, 0.25, 0.5}, 16.0},
      {"zoomed out: all of the mass again", {-2, 3, -2, 3}, 1.0},
      {"half of it outside the square", {0.75, 1.25, 0.75, 1.25}, 16.0},
  };
  for (const Row& row : rows) {
    const int64_t n = PointsForWindow(Square(), home, 1'000'000, row.window);
    EXPECT_NEAR(static_cast<double>(n), 1e6 * row.factor, 1e6 * row.factor * 0.05) << row.name;
  }
  // The very same window gives back the very same count.
  EXPECT_EQ(PointsForWindow(Fern(), {-3, 3, -0.5, 10.5}, 777'777, {-3, 3, -0.5, 10.5}), 777'777);
}

TEST(IfsZoom, ZoomedFernKeepsTheVisibleDensity) {
  const IfsWindow home{-2.75, 3.2, -0.5, 10.5};
  const IfsWindow leaf{1.0, 2.0, 4.0, 5.0};  // a piece of the right lower leaf
  const int64_t homePoints = 200'000;
  const int64_t n = PointsForWindow(Fern(), home, homePoints, leaf);
  ASSERT_GT(n, 20 * homePoints);
  // A run of another seed puts as many points into the leaf's window as the
  // original put into its own.
  const double before = static_cast<double>(PointsInside(Fern(), home, homePoints));
  const double after = static_cast<double>(PointsInside(Fern(), leaf, n));
  EXPECT_NEAR(after / before, 1.0, 0.06);
}

TEST(IfsZoom, CapAndEmptyWindows) {
  const IfsWindow home{-0.1, 1.1, -0.1, 1.1};
  // Nothing of the attractor inside: as many points as allowed.
  EXPECT_EQ(PointsForWindow(Square(), home, 1'000'000, {5, 6, 5, 6}), MaxIfsPoints);
  // A tiny window asks for more than the cap.
  EXPECT_EQ(PointsForWindow(Square(), home, 1'000'000, {0.1, 0.11, 0.1, 0.11}, 50'000'000), 50'000'000);
  // A home window with nothing in it: the count stays.
  EXPECT_EQ(PointsForWindow(Square(), {5, 6, 5, 6}, 1234, {0, 1, 0, 1}), 1234);
  // A runaway IFS counts nothing: the count stays.
  Ifs runaway;
  runaway.maps = {{2, 0, 0, 2, 1, 1, 1, {}}};
  EXPECT_EQ(PointsForWindow(runaway, home, 1234, {0, 0.5, 0, 0.5}), 1234);
}

}  // namespace
}  // namespace chaosdice
