// Plane points in homogeneous coordinates and 3x3 affine matrices.
// Convention: a point is a row vector with the matrix on its right, P' = P * M;
// the third row of a matrix holds the translation.  A product A * B applied to
// a point applies A first, then B.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

namespace g2d {

struct HPoint {
  double x = 0.0, y = 0.0, w = 0.0;
  friend bool operator==(const HPoint&, const HPoint&) = default;
};

struct Matrix3 {
  // m[0] = m11, m[1] = m12, ..., m[8] = m33, row by row.
  std::array<double, 9> m{};
  [[nodiscard]] double& at(int row, int col) { return m[3 * (row - 1) + (col - 1)]; }
  [[nodiscard]] double at(int row, int col) const { return m[3 * (row - 1) + (col - 1)]; }
  friend bool operator==(const Matrix3&, const Matrix3&) = default;
};

struct PixelPoint {
  int32_t x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

std::ostream& operator<<(std::ostream& os, const HPoint& p);
std::ostream& operator<<(std::ostream& os, const Matrix3& m);
std::ostream& operator<<(std::ostream& os, const PixelPoint& p);

inline constexpr double Pi = 3.141592653589793;
inline constexpr double HalfPi = 1.5707963267948966;

// Q = P * M, then Q.x and Q.y divided by the computed w'; w' stays as computed.
[[nodiscard]] HPoint TransformPoint(const HPoint& p, const Matrix3& m);
[[nodiscard]] Matrix3 TranslationMatrix(const HPoint& v);
[[nodiscard]] Matrix3 RotationMatrix(double a);
[[nodiscard]] Matrix3 MirrorXMatrix();
[[nodiscard]] Matrix3 ScalingMatrix(double s);
[[nodiscard]] Matrix3 MultiplyMatrix(const Matrix3& a, const Matrix3& b);
// P -> Z + k (P - Z).
[[nodiscard]] Matrix3 HomothetyMatrix(const HPoint& z, double k);
// Reflection in the line through p1 and p2 (treated as vertical when
// |p2.x - p1.x| < 1e-10, which covers p1 == p2).
[[nodiscard]] Matrix3 LineMirrorMatrix(const HPoint& p1, const HPoint& p2);

}  // namespace g2d
