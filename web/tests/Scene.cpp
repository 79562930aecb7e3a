/*
 * Draws one fixed 301 by 203 picture through lines, evaluated curves, discs, triangles, pixels and
 * direct rows, then reduces any surface to a size and a 64-bit pixel hash. The same calls on each
 * build should give the same pixels, so the text from Describe can be compared line by line.
 */
#include "web/tests/Scene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Graph2d/core/DrawingPlane.h"

namespace webtest {

g2d::Surface DrawScene() {
  g2d::DrawingPlane plane(301, 203);
  plane.FillBackground(255, 255, 255);
  plane.SetWindow(-1.3, 1.7, -1.1, 1.05);
  g2d::Canvas& canvas = plane.ImageCanvas();
  // A fan of lines in every width, through awkward slopes.
  for (int k = 0; k < 48; ++k) {
    const double a = k * 0.1308996938995747;  // 7.5 degrees
    // Widths cycle through 1 to 5.
    canvas.pen.width = 1 + k % 5;
    // Across 48 steps of 7.5 degrees, the fan closes a full circle of 360 degrees.
    plane.DrawLine({0.1, -0.05, 1}, {0.1 + 1.4 * std::cos(a), -0.05 + 1.4 * std::sin(a), 1},
                   static_cast<uint8_t>(5 * k), static_cast<uint8_t>(255 - 5 * k), 90);
  }
  // Resets the width so the curve and the later shapes draw one pixel wide.
  canvas.pen.width = 1;
  // A curve from the evaluator, turned by a rotation about a point.
  std::string error;
  plane.VarR = 0.7;
  const g2d::Matrix3 turn = g2d::MultiplyMatrix(g2d::TranslationMatrix({0.3, 0.2, 1}), g2d::RotationMatrix(0.4));
  g2d::HPoint last{};
  // There are 401 samples, with t running up to 400 * 0.0157 = 6.28, about one full turn.
  for (int i = 0; i <= 400; ++i) {
    plane.VarT = i * 0.0157;
    const double x = plane.Evaluate("r*cos(3*t)*cos(t)", error);
    const double y = plane.Evaluate("r*cos(3*t)*sin(t)", error);
    const g2d::HPoint p = g2d::TransformPoint({x, y, 1}, turn);
    // The first sample only sets the start of the chain of segments.
    if (i > 0) plane.DrawLine(last, p, 200, 30, 30);
    last = p;
  }
  // Discs, triangles, pixels and direct rows.
  for (int k = 0; k < 9; ++k) plane.FillDisc({-1.0 + 0.08 * k, 0.8, 1}, 0.01 + 0.012 * k, 20, 20, 160);
  plane.FillTriangle({-1.2, -1.0, 1}, {-0.4, -0.95, 1}, {-0.8, -0.3, 1}, 0, 140, 0);
  plane.FillTriangle({1.0, -1.0, 1}, {1.6, -0.2, 1}, {1.2, -0.9, 1}, 120, 0, 120);
  for (int k = 0; k < 50; ++k) plane.PutFatPixel({-1.25 + 0.05 * k, -1.05 + 0.001 * k * k, 1}, 0, 0, 0);
  plane.DrawPixelLine({5, 200}, {290, 150}, 255, 128, 0);
  plane.DrawCross({1.5, 0.9, 1}, 6, 0, 0, 0);
  return plane.Image();
}

uint64_t PixelHash(const g2d::Surface& surface) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (int y = 0; y < surface.Height(); ++y) {
    const uint8_t* row = surface.Row(y);
    // Only 3 * Width bytes are read per row, so any row padding never reaches the hash.
    for (int i = 0; i < 3 * surface.Width(); ++i) hash = (hash ^ row[i]) * 0x100000001b3u;
  }
  return hash;
}

std::string Describe(const g2d::Surface& surface) {
  char text[64];
  std::snprintf(text, sizeof text, "%d x %d %016llx", surface.Width(), surface.Height(),
                static_cast<unsigned long long>(PixelHash(surface)));
  return text;
}

}  // namespace webtest
