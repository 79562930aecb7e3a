/*
 * Implements the surface's sizing and painting: Reset works out the padded stride, allocates the
 * bytes and fills them, and every fill goes through FillRect, which paints one clipped row with
 * HorizontalSpan and copies it to the rows below.
 */
#include "Graph2d/core/Surface.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace g2d {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

Surface::Surface(int w, int h, Rgb fill) { Reset(w, h, fill); }

void Surface::Reset(int w, int h, Rgb fill) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  // Rounds three bytes per pixel up to a multiple of four; for width 5, 15 bytes become a stride
  // of 16.
  stride_ = (3 * width_ + 3) & ~3;
  bytes_.assign(static_cast<size_t>(stride_) * height_, 0);
  Fill(fill);
}

void Surface::Fill(Rgb c) { FillRect(0, 0, width_, height_, c); }

void Surface::HorizontalSpan(int x1, int x2, int y, Rgb c) {
  if (y < 0 || y >= height_) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_ - 1);
  if (x1 > x2) return;
  uint8_t* p = Row(y) + 3 * x1;
  // A grey has equal blue, green and red bytes, so one memset paints the whole span.
  if (c.r == c.g && c.g == c.b) {
    std::memset(p, c.r, 3 * static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  for (int x = x1; x <= x2; ++x, p += 3) {
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
  }
}

void Surface::FillRect(int x1, int y1, int x2, int y2, Rgb c) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2) return;
  HorizontalSpan(x1, x2 - 1, y1, c);
  const size_t bytes = 3 * static_cast<size_t>(x2 - x1);
  for (int y = y1 + 1; y < y2; ++y) std::memcpy(Row(y) + 3 * x1, Row(y1) + 3 * x1, bytes);
}

bool operator==(const Surface& a, const Surface& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  // Only the first 3 * width bytes of each row are compared, so padding bytes never make two
  // surfaces differ.
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.Row(y), b.Row(y), 3 * static_cast<size_t>(a.width_)) != 0) return false;
  return true;
}

}  // namespace g2d
