/*
 * Draws text into a surface of blue, green, red pixels: the browser measures and rasterises it on
 * one offscreen canvas kept on Module, and the canvas's alpha becomes coverage blended into the
 * surface. TextWidth creates that canvas, so it runs before TextCoverage, which does nothing
 * without it. DrawText sizes the box from the font, fills the background, then blends each covered
 * pixel inside the surface.
 */
#include "web/host/CanvasText.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace web {

namespace {

// The width of the text in pixels for a CSS font, 0 without a document.
EM_JS(int, TextWidth, (const char* text, const char* font), {
  if (typeof document === 'undefined') return 0;
  const canvas = Module['textCanvas'] || (Module['textCanvas'] = document.createElement('canvas'));
  const context = canvas.getContext('2d', {willReadFrequently: true});
  context.font = UTF8ToString(font);
  return Math.round(context.measureText(UTF8ToString(text)).width);
});

// The text's coverage, one byte a pixel (width x height), its baseline at `ascent`.
EM_JS(void, TextCoverage, (const char* text, const char* font, int width, int height, int ascent, uint8_t* out), {
  const canvas = Module['textCanvas'];
  if (!canvas || width <= 0 || height <= 0) return;
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', {willReadFrequently: true});
  context.clearRect(0, 0, width, height);
  context.font = UTF8ToString(font);
  context.fillStyle = '#000';
  context.textBaseline = 'alphabetic';
  context.fillText(UTF8ToString(text), 0, ascent);
  const data = context.getImageData(0, 0, width, height).data;
  for (let i = 0; i < width * height; ++i) HEAPU8[out + i] = data[4 * i + 3];
});

// Rounded weighted mean of the two bytes: coverage 255 gives `over`, 0 gives `under`; under 0,
// over 255, coverage 128 gives (32640 + 127) / 255 = 128.
uint8_t Blend(uint8_t under, uint8_t over, int coverage) {
  return static_cast<uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
}

}  // namespace

void CanvasTextRenderer::DrawText(g2d::Surface& surface, int x, int y, std::string_view utf8, const g2d::Font& font,
                                  const g2d::Rgb* background) {
  // Liberation Sans, the desktop's face: ascent 0.905 and descent 0.212 of the em.
  constexpr double Ascent = 0.905, Descent = 0.212;
  // A size in pixels is the box itself; otherwise the box is the pixel height times 1.117, so 20
  // gives lround(22.34) = 22; never below 1.
  const int box = std::max(
      1, font.inPixels ? font.size : static_cast<int>(std::lround(font.PixelHeight() * (Ascent + Descent))));
  // The em that fills the box: a 22 pixel box gives 22 / 1.117 ≈ 19.696 px.
  const double em = font.inPixels ? box / (Ascent + Descent) : std::max(1, font.PixelHeight());
  // Baseline from the box's top: 22 × 0.905 / 1.117 ≈ 17.8, so 18.
  const int ascent = static_cast<int>(std::lround(box * Ascent / (Ascent + Descent)));
  char css[200];
  std::snprintf(css, sizeof css, "%s%.3fpx \"%s\", \"Liberation Sans\", Arimo, Arial, sans-serif",
                font.bold ? "bold " : "", em, font.face.c_str());
  const std::string text(utf8);
  const int width = TextWidth(text.c_str(), css);
  // No document or empty text measures 0, and then not even the background is drawn.
  if (width <= 0) return;
  if (background != nullptr) surface.FillRect(x, y, x + width, y + box, *background);
  // The glyphs' edges may reach a little past the advance width.
  const int inked = width + 2;
  // Starts all zero, so nothing is blended if TextCoverage draws nothing.
  std::vector<uint8_t> coverage(static_cast<size_t>(inked) * box);
  TextCoverage(text.c_str(), css, inked, box, ascent, coverage.data());
  for (int row = 0; row < box; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= surface.Height()) continue;
    for (int column = 0; column < inked; ++column) {
      const int sx = x + column;
      const int a = coverage[static_cast<size_t>(row) * inked + column];
      if (a == 0 || sx < 0 || sx >= surface.Width()) continue;
      uint8_t* p = surface.Row(sy) + 3 * sx;  // blue, green, red
      p[0] = Blend(p[0], font.colour.b, a);
      p[1] = Blend(p[1], font.colour.g, a);
      p[2] = Blend(p[2], font.colour.r, a);
    }
  }
}

}  // namespace web
