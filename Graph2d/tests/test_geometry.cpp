// Plane transformations: homogeneous points and 3x3 matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "Graph2d/core/Geometry.h"

using namespace g2d;

namespace {
// Absolute tolerance applied separately to x, y and w, so it suits the small coordinates used in
// these tables.
constexpr double Tol = 1e-12;
// Compares all three homogeneous coordinates, w included, and prints the whole received point when
// one differs.
void ExpectNear(const HPoint& got, const HPoint& want) {
  EXPECT_NEAR(got.x, want.x, Tol) << got;
  EXPECT_NEAR(got.y, want.y, Tol) << got;
  EXPECT_NEAR(got.w, want.w, Tol) << got;
}
}  // namespace

// Each row maps p through m. For example, a homothety about (6, 0) with ratio 0.5 sends the origin
// to 6 + 0.5 * (0 - 6) = 3. The two product rows show that MultiplyMatrix(a, b) applies a first:
// scaling then translating gives 1 * 2 + 1 = 3, and the reverse gives (1 + 1) * 2 = 4. A second
// point within 1e-11 of the same x, or equal to the first point, still mirrors in x = 3.
TEST(Geometry, MapsOnPoints) {
  const double s3 = std::sqrt(3.0);
  struct Row {
    const char* name;
    HPoint p;
    Matrix3 m;
    HPoint expected;
  } rows[] = {
      {"homothety about (6, 0), origin", {0, 0, 1}, HomothetyMatrix({6, 0, 1}, 0.5), {3, 0, 1}},
      {"homothety about (6, 0), (6, 6)", {6, 6, 1}, HomothetyMatrix({6, 0, 1}, 0.5), {6, 3, 1}},
      {"scale then translate", {1, 0, 1}, MultiplyMatrix(ScalingMatrix(2), TranslationMatrix({1, 0, 1})), {3, 0, 1}},
      {"translate then scale", {1, 0, 1}, MultiplyMatrix(TranslationMatrix({1, 0, 1}), ScalingMatrix(2)), {4, 0, 1}},
      {"mirror in y = x", {1, 0, 1}, LineMirrorMatrix({0, 0, 1}, {1, 1, 1}), {0, 1, 1}},
      {"mirror in x = 3", {4, 1, 1}, LineMirrorMatrix({3, 0, 1}, {3, 5, 1}), {2, 1, 1}},
      {"nearly vertical counts as vertical", {4, 1, 1}, LineMirrorMatrix({3, 0, 1}, {3 + 1e-11, 5, 1}), {2, 1, 1}},
      {"equal points: vertical line", {4, 1, 1}, LineMirrorMatrix({3, 0, 1}, {3, 0, 1}), {2, 1, 1}},
      {"mirror in the x axis", {2, 5, 1}, MirrorXMatrix(), {2, -5, 1}},
      {"homothety about C", {3, 3 * s3, 1}, HomothetyMatrix({3, 3 * s3, 1}, 0.5), {3, 3 * s3, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ExpectNear(TransformPoint(r.p, r.m), r.expected);
  }
}

// TransformPoint keeps cos(HalfPi) as it comes and does not round tiny values to zero, so callers
// must compare with a tolerance.
TEST(Geometry, RotationKeepsItsRoundingResidue) {
  const HPoint q = TransformPoint({1, 0, 1}, RotationMatrix(HalfPi));
  EXPECT_EQ(q.x, std::cos(HalfPi));  // about 6.1e-17, not 0
  EXPECT_NE(q.x, 0.0);
  EXPECT_EQ(q.y, 1.0);
  EXPECT_EQ(q.w, 1.0);
}

// The translation sits in the third row and equals (1 - 0.5) times the centre: 0.5 * 3 = 1.5 and
// 0.5 * 3√3. Indices in at() are row, column and start at 1.
TEST(Geometry, HomothetyThirdRow) {
  const double s3 = std::sqrt(3.0);
  const Matrix3 m = HomothetyMatrix({3, 3 * s3, 1}, 0.5);
  EXPECT_NEAR(m.at(3, 1), 1.5, Tol);
  EXPECT_NEAR(m.at(3, 2), 3 * s3 / 2, Tol);
  EXPECT_EQ(m.at(3, 3), 1.0);
  EXPECT_EQ(m.at(1, 1), 0.5);
  EXPECT_EQ(m.at(2, 2), 0.5);
  EXPECT_EQ(m.at(1, 3), 0.0);
}

// x and y are divided by w while w is returned unchanged, so (2, 4, 2) becomes (1, 2, 2). Matrices
// are listed row by row.
TEST(Geometry, TransformDividesXAndYButKeepsW) {
  const Matrix3 identity = ScalingMatrix(1);
  EXPECT_EQ(TransformPoint({2, 4, 2}, identity), (HPoint{1, 2, 2}));
  EXPECT_EQ(ScalingMatrix(2), (Matrix3{{2, 0, 0, 0, 2, 0, 0, 0, 1}}));
}

// First entry: 1 * 9 + 2 * 6 + 3 * 9... 1 * 9 + 2 * 6 + 3 * 3 = 30. Last entry: 7 * 7 + 8 * 4 + 9
// * 1 = 90.
TEST(Geometry, ProductIsRowByColumn) {
  const Matrix3 a{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  const Matrix3 b{{9, 8, 7, 6, 5, 4, 3, 2, 1}};
  EXPECT_EQ(MultiplyMatrix(a, b), (Matrix3{{30, 24, 18, 84, 69, 54, 138, 114, 90}}));
}
