// Inline part of Canvas.h: the line walk shared by the canvas and its tests.
#pragma once

#include <cstdlib>

namespace g2d {

template <typename Plot>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Plot&& plot) {
  // Work in 64 bits: the caller may pass ends far apart (already clipped to a
  // few surface widths, but differences of two ints can overflow an int).
  long long dx = std::llabs(static_cast<long long>(x2) - x1);
  long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int x = x1, y = y1;
  if (dx >= dy) {
    // Shallow (or diagonal, or a single pixel): one pixel per column.
    long long err = 2 * dy - dx;
    for (long long i = 0; i <= dx; ++i) {
      plot(x, y);
      if (err > 0) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sx;
    }
  } else {
    // Steep: one pixel per row.
    long long err = 2 * dx - dy;
    for (long long i = 0; i <= dy; ++i) {
      plot(x, y);
      if (err > 0) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sy;
    }
  }
}

}  // namespace g2d
