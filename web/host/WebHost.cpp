#include "web/host/WebHost.h"

#include <emscripten.h>

#include <algorithm>

namespace web {

namespace {

// Puts a picture of red, green, blue, alpha bytes into the canvas, one
// pixel per pixel.  Without a document (Node, in tests) it does nothing.
EM_JS(void, PaintCanvas, (const char* id, const uint8_t* rgba, int width, int height), {
  if (typeof document === 'undefined' || width <= 0 || height <= 0) return;
  const canvas = document.getElementById(UTF8ToString(id));
  if (!canvas) return;
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
});

// Hands the thread to the browser and takes it back as soon as the browser
// has done what was waiting (input, a frame to paint): a message to itself
// rather than a timer, which browsers delay by 4 ms once timers nest.
EM_ASYNC_JS(void, YieldToBrowser, (), {
  await new Promise((resume) => {
    if (typeof MessageChannel === 'undefined') {
      setTimeout(resume, 0);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resume();
    };
    channel.port2.postMessage(0);
  });
});

}  // namespace

WebHost::WebHost(const g2d::Surface& surface, const char* canvasId) : surface_(surface), canvasId_(canvasId) {}

void WebHost::Paint() {
  // The surface's rows of blue, green, red (padded to four bytes) as the
  // canvas takes them.
  const int width = surface_.Width(), height = surface_.Height();
  if (width > 0 && height > 0) {
    rgba_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    uint8_t* to = rgba_.data();
    for (int y = 0; y < height; ++y) {
      const uint8_t* from = surface_.Bits() + static_cast<size_t>(y) * static_cast<size_t>(surface_.Stride());
      for (int x = 0; x < width; ++x, from += 3, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = 255;
      }
    }
    PaintCanvas(canvasId_, rgba_.data(), width, height);
  }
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
  // The browser paints and runs the page's events.
  if (milliseconds == 0)
    YieldToBrowser();
  else
    emscripten_sleep(milliseconds);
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
