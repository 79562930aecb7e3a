// One affine map of the plane, x' = a x + b y + e, y' = c x + d y + f: the
// step of every random iteration here (the presets, a custom IFS, the window
// fitted around an attractor, zoom's sampling), and the map's other forms.
#pragma once

#include "Graph2d/core/Geometry.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct AffineMap {
  double a = 0, b = 0, e = 0, c = 0, d = 0, f = 0;

  // Moves (x, y) by the map.  Always in exactly this order: the presets'
  // pictures equal the stated steps pixel for pixel only while every loop
  // rounds as TransformPoint does.
  void Apply(double& x, double& y) const {
    const double nx = x * a + y * b + e;
    y = x * c + y * d + f;
    x = nx;
  }
  friend bool operator==(const AffineMap&, const AffineMap&) = default;
};

// The map of an IFS's row.
[[nodiscard]] constexpr AffineMap AffineMapOf(const IfsMap& m) { return {m.a, m.b, m.e, m.c, m.d, m.f}; }

// The map of a matrix for a row-vector point, rows (a, c, 0), (b, d, 0),
// (e, f, 1), as the game stores its maps; the last column is not read.
[[nodiscard]] constexpr AffineMap AffineMapOf(const g2d::Matrix3& m) {
  return {m.m[0], m.m[3], m.m[6], m.m[1], m.m[4], m.m[7]};
}

// The game's matrix of the map.
[[nodiscard]] constexpr g2d::Matrix3 MatrixOf(const AffineMap& m) {
  return g2d::Matrix3{{m.a, m.c, 0, m.b, m.d, 0, m.e, m.f, 1}};
}

}  // namespace chaosdice
