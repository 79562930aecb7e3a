// A 24-bit drawing surface: rows of bytes blue, green, red; pixel x of a row
// starts at byte 3x.  Rows are padded to a multiple of four bytes, as in a
// BMP file, so a row can be handed to Qt or written to a file unchanged.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace g2d {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};

class Surface {
 public:
  Surface() = default;
  // w and h are clamped to at least 0; the new surface is white.
  Surface(int w, int h, Rgb fill = White);

  // Resizes to w x h (clamped to >= 0); every pixel becomes fill.
  void Reset(int w, int h, Rgb fill = White);

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] int Stride() const { return stride_; }
  [[nodiscard]] bool Empty() const { return width_ == 0 || height_ == 0; }
  [[nodiscard]] bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // Row y, 0 <= y < Height(); no check.
  [[nodiscard]] uint8_t* Row(int y) { return bytes_.data() + static_cast<size_t>(y) * stride_; }
  [[nodiscard]] const uint8_t* Row(int y) const {
    return bytes_.data() + static_cast<size_t>(y) * stride_;
  }
  [[nodiscard]] uint8_t* Bits() { return bytes_.data(); }
  [[nodiscard]] const uint8_t* Bits() const { return bytes_.data(); }

  // Pixel access with clipping: outside the surface a write does nothing and
  // a read gives black.
  void SetPixel(int x, int y, Rgb c) {
    if (!Contains(x, y)) return;
    uint8_t* p = Row(y) + 3 * x;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
  }
  [[nodiscard]] Rgb Pixel(int x, int y) const {
    if (!Contains(x, y)) return Black;
    const uint8_t* p = Row(y) + 3 * x;
    return Rgb{p[2], p[1], p[0]};
  }
  void Fill(Rgb c);
  // Fills the rectangle [x1, x2) x [y1, y2), clipped.
  void FillRect(int x1, int y1, int x2, int y2, Rgb c);
  // Paints columns x1..x2 inclusive of row y, clipped.
  void HorizontalSpan(int x1, int x2, int y, Rgb c);

  friend bool operator==(const Surface& a, const Surface& b);

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace g2d
