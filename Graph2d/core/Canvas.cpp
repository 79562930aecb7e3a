#include "Graph2d/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace g2d {

namespace {

TextRenderer* g_textRenderer = nullptr;

// The pen tip of a wide pen: for each of its rows, the first and last column
// offset.  Odd widths centre the disc on the pixel's centre, even widths on
// its top left corner; a pixel belongs to the tip when its centre lies in the
// disc of diameter width.
struct TipRow {
  int dy, from, to;
};
const std::vector<TipRow>& PenTip(int width) {
  static std::vector<std::vector<TipRow>> cache;
  if (static_cast<size_t>(width) >= cache.size()) cache.resize(width + 1);
  std::vector<TipRow>& tip = cache[width];
  if (tip.empty()) {
    const double r = width / 2.0;
    const double shift = (width % 2 == 1) ? 0.0 : 0.5;  // pixel centre minus disc centre
    const int lo = -(width / 2);
    for (int k = lo; k < lo + width; ++k) {
      const double dy = k + shift;
      const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
      // columns k with |k + shift| <= half
      const int from = static_cast<int>(std::ceil(-half - shift - 1e-9));
      const int to = static_cast<int>(std::floor(half - shift + 1e-9));
      if (from <= to) tip.push_back({k, from, to});
    }
  }
  return tip;
}

}  // namespace

void SetTextRenderer(TextRenderer* renderer) { g_textRenderer = renderer; }
TextRenderer* CurrentTextRenderer() { return g_textRenderer; }

void Canvas::LineTo(int x, int y) {
  const int x1 = penX_, y1 = penY_;
  penX_ = x;
  penY_ = y;
  Surface& s = *surface_;
  const int width = std::clamp(pen.width, 1, 512);  // a tip wider than any image is pointless
  // Walk only the steps whose pixel (or pen tip) can touch the surface: the
  // same pixels as the whole walk, so a line to a point a billion pixels away
  // costs no more than one across the image.
  const int margin = width / 2 + 1;
  long long first, last;
  if (!LineStepsInBox(x1, y1, x, y, -margin, s.Width() - 1LL + margin, s.Height() - 1LL + margin, first, last))
    return;
  const Rgb c = pen.colour;
  if (width == 1) {
    last = std::min(last, LineSteps(x1, y1, x, y) - 1);  // the end pixel is not drawn
    ForEachLinePixel(x1, y1, x, y, first, last, [&](int px, int py) { s.SetPixel(px, py, c); });
    return;
  }
  // Round-capped stroke: stamp the pen tip at every pixel of the centre line.
  const std::vector<TipRow>& tip = PenTip(width);
  ForEachLinePixel(x1, y1, x, y, first, last, [&](int px, int py) {
    for (const TipRow& row : tip) s.HorizontalSpan(px + row.from, px + row.to, py + row.dy, c);
  });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  Surface& s = *surface_;
  s.FillRect(x1, y1, x2, y2, pen.colour);
  if (x2 - x1 > 2 && y2 - y1 > 2) s.FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  Surface& s = *surface_;
  const double cx = (static_cast<double>(x1) + x2) / 2.0;
  const double cy = (static_cast<double>(y1) + y2) / 2.0;
  const double a = (static_cast<double>(x2) - x1) / 2.0;
  const double b = (static_cast<double>(y2) - y1) / 2.0;
  // Span of row y: pixel centres inside the ellipse.
  const auto span = [&](int y, int& from, int& to) {
    const double v = (y + 0.5 - cy) / b;
    const double w = 1.0 - v * v;
    if (w < 0.0) return false;
    const double h = a * std::sqrt(w);
    from = static_cast<int>(std::ceil(cx - h - 0.5));
    to = static_cast<int>(std::floor(cx + h - 0.5));
    from = std::max(from, x1);
    to = std::min(to, x2 - 1);
    return from <= to;
  };
  const int yFrom = std::max(y1, -1);
  const int yTo = std::min(y2, s.Height() + 1);
  for (int y = yFrom; y < yTo; ++y) {
    int from, to;
    if (!span(y, from, to)) continue;
    s.HorizontalSpan(from, to, y, brush);
    // Outline: the pixels of this row not covered by the rows above and below.
    int aFrom = 0, aTo = -1, bFrom = 0, bTo = -1;
    const bool hasAbove = y > y1 && span(y - 1, aFrom, aTo);
    const bool hasBelow = y + 1 < y2 && span(y + 1, bFrom, bTo);
    int inner1 = from, inner2 = to;  // covered from both neighbours
    if (hasAbove && hasBelow) {
      inner1 = std::max(aFrom, bFrom);
      inner2 = std::min(aTo, bTo);
    } else {
      inner2 = inner1 - 1;
    }
    if (inner1 > inner2) {
      s.HorizontalSpan(from, to, y, pen.colour);
    } else {
      s.HorizontalSpan(from, std::max(from, inner1), y, pen.colour);
      s.HorizontalSpan(std::min(to, inner2), to, y, pen.colour);
    }
  }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  if (g_textRenderer == nullptr || utf8.empty()) return;
  const Rgb bg = brush;
  g_textRenderer->DrawText(*surface_, x, y, utf8, font, transparentText ? nullptr : &bg);
}

}  // namespace g2d
