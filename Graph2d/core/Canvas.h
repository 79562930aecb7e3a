// The image canvas: pen, brush and font state, and raster shapes written as
// bytes into a Surface.  Pixel contracts:
//  - a line of width 1 from A to B paints A and every pixel of the segment up
//    to, but not including, B;
//  - a wider pen paints a round-capped stroke of that width, both ends
//    included (a disc of the pen's width stamped along the segment);
//  - Rectangle and Ellipse take the bounding box [x1, x2) x [y1, y2): left
//    and top edges in, right and bottom edges out, corners in any order;
//  - everything is clipped to the surface pixel by pixel.
#pragma once

#include <string>
#include <string_view>

#include "Graph2d/core/Surface.h"

namespace g2d {

struct Font {
  // The em size in points (at 96 dots per inch) unless inPixels is set, then
  // the height of the text's box in pixels.  The default is an 8-point sans-serif.
  int size = 8;
  bool inPixels = false;
  bool bold = false;
  Rgb colour = Black;
  std::string face = "Liberation Sans";

  [[nodiscard]] int PixelHeight() const { return inPixels ? size : (size * 96 + 36) / 72; }
};

// Draws text onto a surface.  The Qt layer installs one; without it text is
// not drawn (headless tests of pure geometry do not need glyphs).
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Writes utf8 with the top left corner of its box at (x, y).  background is
  // null for a transparent text background.
  virtual void DrawText(Surface& surface, int x, int y, std::string_view utf8, const Font& font,
                        const Rgb* background) = 0;
};
void SetTextRenderer(TextRenderer* renderer);
[[nodiscard]] TextRenderer* CurrentTextRenderer();

struct Pen {
  Rgb colour = Black;
  int width = 1;
};

class Canvas {
 public:
  explicit Canvas(Surface& surface) : surface_(&surface) {}

  Pen pen;
  Rgb brush = White;
  Font font;
  bool transparentText = false;

  void MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
  }
  // Draws from the pen position to (x, y), end pixel excluded for width 1,
  // and moves the pen position there.
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void SetPixel(int x, int y, Rgb c) { surface_->SetPixel(x, y, c); }
  void TextOut(int x, int y, std::string_view utf8);

  [[nodiscard]] Surface& Target() { return *surface_; }

 private:
  Surface* surface_;
  int penX_ = 0;
  int penY_ = 0;
};

// Calls plot(x, y) for every pixel of the segment from (x1, y1) to (x2, y2),
// both ends included, in order from the first end.  One integer-error loop,
// the minor coordinate stepping when the error passes half a pixel.
template <typename Plot>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Plot&& plot);
// The same walk, only its steps first..last (step 0 is the first end, step
// LineSteps the second): exactly the pixels the whole walk lights there.
template <typename Plot>
void ForEachLinePixel(int x1, int y1, int x2, int y2, long long first, long long last, Plot&& plot);
[[nodiscard]] inline long long LineSteps(int x1, int y1, int x2, int y2);
// The steps of the walk whose pixels lie in [lo, hiX] x [lo, hiY]; false when
// none does.  Costs a few dozen evaluations however long the line is.
inline bool LineStepsInBox(int x1, int y1, int x2, int y2, long long lo, long long hiX, long long hiY,
                           long long& first, long long& last);

}  // namespace g2d

#include "Graph2d/core/CanvasLine.inl"
