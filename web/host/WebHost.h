// The host of a drawing in a web page: the same contract as the desktop's
// window host (see Graph2d/core/Host.h) over the browser's event loop.
// The drawing code runs on the page's thread; where it lets messages run,
// sleeps or waits, the host hands the thread back to the browser (through
// Asyncify), so the page keeps painting and its buttons keep answering.
//
// While the drawing is suspended the page must not start another one: it
// may only call functions that return at once (Stop, reading state).
#pragma once

#include <cstdint>
#include <functional>

#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"

namespace web {

class WebHost : public g2d::Host {
 public:
  // `surface` is what the page's picture canvas shows; `canvasId` names the
  // canvas element (its backing store is sized to the surface on paint).
  WebHost(const g2d::Surface& surface, const char* canvasId);

  void Repaint() override;
  void RepaintNow() override;
  void ProcessMessages() override;
  void Sleep(int milliseconds) override;
  void LetMessagesRunFor(int milliseconds) override;
  void WaitUntil(const std::function<bool()>& done) override;
  [[nodiscard]] bool Quitting() const override { return quitting_; }

  // The page is closing: every long loop returns.
  void Quit() { quitting_ = true; }
  // How often the host has painted, for tests and the page's progress.
  [[nodiscard]] uint64_t Paints() const { return paints_; }

  static constexpr double FrameMs = 16.0;

 private:
  void Paint();

  const g2d::Surface& surface_;
  const char* canvasId_;
  double lastPaint_ = -1e9;
  double lastYield_ = -1e9;
  bool pending_ = false;
  bool quitting_ = false;
  uint64_t paints_ = 0;
};

}  // namespace web
