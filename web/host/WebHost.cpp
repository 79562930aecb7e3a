#include "web/host/WebHost.h"

#include <emscripten.h>

#include <algorithm>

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
  pending_ = false;
  ++paints_;
}

bool WebHost::FrameDue() {
  if (--callsLeft_ != 0) return false;
  const double now = emscripten_get_now();
  const double since = now - lastRead_;
  lastRead_ = now;
  // Double the calls between reads while they come faster than half the
  // aim; when they come slower than twice it, scale the number down at once.
  if (since < ClockMs / 2) {
    callsPerRead_ = std::min(2 * callsPerRead_, MaxCallsPerRead);
  } else if (since > 2 * ClockMs) {
    callsPerRead_ = std::max(1u, static_cast<uint32_t>(callsPerRead_ * (ClockMs / since)));
  }
  callsLeft_ = callsPerRead_;
  return now - lastYield_ >= FrameMs;
}

void WebHost::EndTurn() {
  if (pending_) Paint();
  if (lastYield_ >= 0) longestTurnMs_ = std::max(longestTurnMs_, emscripten_get_now() - lastYield_);
  ++yields_;
}

void WebHost::BeginTurn() {
  lastYield_ = lastRead_ = emscripten_get_now();
  // The drawing may have ended and another begun while the browser ran:
  // the count starts again from one call, as the calls' cost is unknown.
  callsPerRead_ = callsLeft_ = 1;
}

void WebHost::Yield(unsigned milliseconds) {
  EndTurn();
  emscripten_sleep(milliseconds);  // the browser paints and runs the page's events
  BeginTurn();
}

void WebHost::ResetTurns() {
  yields_ = 0;
  longestTurnMs_ = 0.0;
  BeginTurn();
}

void WebHost::Repaint() {
  // A canvas shows nothing new until the thread goes back to the browser,
  // so painting more than once a frame is wasted: the last state is painted
  // at the next yield.
  pending_ = true;
  if (FrameDue()) Yield(0);
}

void WebHost::RepaintNow() { Paint(); }

void WebHost::ProcessMessages() {
  if (FrameDue()) Yield(0);
}

void WebHost::Sleep(int milliseconds) {
  // The page's own handlers keep input for the drawing until it returns.
  Yield(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
}

void WebHost::LetMessagesRunFor(int milliseconds) { Sleep(milliseconds); }

void WebHost::WaitUntil(const std::function<bool()>& done) {
  EndTurn();
  while (!quitting_ && !done()) emscripten_sleep(static_cast<unsigned>(FrameMs));
  BeginTurn();
}

}  // namespace web
