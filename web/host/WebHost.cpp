#include "web/host/WebHost.h"

#include <emscripten.h>

namespace web {

namespace {

// Copies a 24-bit surface (rows of blue, green, red, padded to four bytes)
// into the canvas as one ImageData, one pixel per pixel.  Without a
// document (Node, in tests) it does nothing.
EM_JS(void, PaintCanvas, (const char* id, const uint8_t* bits, int width, int height, int stride), {
  if (typeof document === 'undefined' || width <= 0 || height <= 0) return;
  const canvas = document.getElementById(UTF8ToString(id));
  if (!canvas) return;
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  const out = image.data;
  const rows = HEAPU8;
  for (let y = 0; y < height; ++y) {
    let from = bits + y * stride;
    let to = 4 * width * y;
    for (let x = 0; x < width; ++x, from += 3, to += 4) {
      out[to] = rows[from + 2];
      out[to + 1] = rows[from + 1];
      out[to + 2] = rows[from];
      out[to + 3] = 255;
    }
  }
  context.putImageData(image, 0, 0);
});

}  // namespace

WebHost::WebHost(const g2d::Surface& surface, const char* canvasId) : surface_(surface), canvasId_(canvasId) {}

void WebHost::Paint() {
  PaintCanvas(canvasId_, surface_.Bits(), surface_.Width(), surface_.Height(), surface_.Stride());
  lastPaint_ = emscripten_get_now();
  pending_ = false;
  ++paints_;
}

void WebHost::Repaint() {
  // A canvas shows nothing new until the thread goes back to the browser,
  // so painting more than once a frame is wasted: the last state is painted
  // at the next yield.
  pending_ = true;
  if (emscripten_get_now() - lastYield_ >= FrameMs) ProcessMessages();
}

void WebHost::RepaintNow() { Paint(); }

void WebHost::ProcessMessages() {
  const double now = emscripten_get_now();
  if (now - lastYield_ < FrameMs) return;
  if (pending_) Paint();
  emscripten_sleep(0);  // the browser paints and runs the page's events
  lastYield_ = emscripten_get_now();
}

void WebHost::Sleep(int milliseconds) {
  // The page's own handlers keep input for the drawing until it returns.
  if (pending_) Paint();
  emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
  lastYield_ = emscripten_get_now();
}

void WebHost::LetMessagesRunFor(int milliseconds) { Sleep(milliseconds); }

void WebHost::WaitUntil(const std::function<bool()>& done) {
  if (pending_) Paint();
  while (!quitting_ && !done()) emscripten_sleep(static_cast<unsigned>(FrameMs));
  lastYield_ = emscripten_get_now();
}

}  // namespace web
