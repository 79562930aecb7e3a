/*
 * Builds 3x3 affine matrices for the row-vector convention and applies them to points. The
 * constructors give translation, rotation, mirror and scaling. MultiplyMatrix chains these left to
 * right, and TransformPoint applies the result. The composite maps move a fixed point or line to
 * the origin, act there, and move back.
 */
#include "Graph2d/core/Geometry.h"

#include <cmath>
#include <ostream>

namespace g2d {

std::ostream& operator<<(std::ostream& os, const HPoint& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.w << ")";
}
std::ostream& operator<<(std::ostream& os, const PixelPoint& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}
std::ostream& operator<<(std::ostream& os, const Matrix3& m) {
  os << "[";
  // Rows are separated by "; ", so the identity prints as "[1, 0, 0; 0, 1, 0; 0, 0, 1]".
  for (int i = 0; i < 9; ++i) os << m.m[i] << (i == 8 ? "]" : (i % 3 == 2 ? "; " : ", "));
  return os;
}

HPoint TransformPoint(const HPoint& p, const Matrix3& m) {
  // Each sum starts at 0 and adds the products in index order.
  double x = 0.0, y = 0.0, w = 0.0;
  x += p.x * m.m[0];
  x += p.y * m.m[3];
  x += p.w * m.m[6];
  y += p.x * m.m[1];
  y += p.y * m.m[4];
  y += p.w * m.m[7];
  w += p.x * m.m[2];
  w += p.y * m.m[5];
  w += p.w * m.m[8];
  return HPoint{x / w, y / w, w};
}

Matrix3 TranslationMatrix(const HPoint& v) { return Matrix3{{1, 0, 0, 0, 1, 0, v.x, v.y, 1}}; }

Matrix3 RotationMatrix(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return Matrix3{{c, s, 0, -s, c, 0, 0, 0, 1}};
}

Matrix3 MirrorXMatrix() { return Matrix3{{1, 0, 0, 0, -1, 0, 0, 0, 1}}; }

Matrix3 ScalingMatrix(double s) { return Matrix3{{s, 0, 0, 0, s, 0, 0, 0, 1}}; }

Matrix3 MultiplyMatrix(const Matrix3& a, const Matrix3& b) {
  Matrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += a.m[3 * i + k] * b.m[3 * k + j];
      r.m[3 * i + j] = sum;
    }
  return r;
}

Matrix3 HomothetyMatrix(const HPoint& z, double k) {
  // Example with z=(1,1) and k=2: P=(2,1) goes to (1,0), then (2,0), then (3,1).
  Matrix3 m = MultiplyMatrix(TranslationMatrix({-z.x, -z.y, 1}), ScalingMatrix(k));
  return MultiplyMatrix(m, TranslationMatrix({z.x, z.y, 1}));
}

Matrix3 LineMirrorMatrix(const HPoint& p1, const HPoint& p2) {
  const double dx = p2.x - p1.x;
  // atan gives an angle in (-pi/2, pi/2). The line's direction does not matter, because reflecting
  // in a line at theta or at theta+pi gives the same map.
  const double theta = std::fabs(dx) < 1e-10 ? HalfPi : std::atan((p2.y - p1.y) / dx);
  Matrix3 m = TranslationMatrix({-p1.x, -p1.y, 1});
  // Rotating by -theta lays the line on the x axis, where MirrorXMatrix negates y.
  m = MultiplyMatrix(m, RotationMatrix(-theta));
  m = MultiplyMatrix(m, MirrorXMatrix());
  m = MultiplyMatrix(m, RotationMatrix(theta));
  return MultiplyMatrix(m, TranslationMatrix({p1.x, p1.y, 1}));
}

}  // namespace g2d
