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
#include <vector>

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
  // How often the host gave the thread back to the browser, and the longest
  // the drawing kept it between two such turns, in milliseconds.
  [[nodiscard]] uint64_t Yields() const { return yields_; }
  [[nodiscard]] double LongestTurnMs() const { return longestTurnMs_; }
  // Counts both afresh from now, as when the page starts a drawing from one
  // of its events (the browser has just had its turn).
  void ResetTurns();

  static constexpr double FrameMs = 16.0;
  // Reading the clock is a call out to JavaScript, dearer than a short
  // segment of a drawing: Repaint and ProcessMessages read it once per so
  // many calls.  That number starts at one after each turn of the browser
  // and doubles while the reads come less than ClockMs / 2 apart, up to
  // MaxCallsPerRead; reads more than 2 * ClockMs apart scale it down.  A
  // turn thus ends late only when the calls suddenly grow much dearer
  // within it, by about as many times as they grew dearer.
  static constexpr double ClockMs = 1.0;
  static constexpr uint32_t MaxCallsPerRead = 1024;

 private:
  void Paint();
  // True when a frame has passed since the last turn of the browser (on a
  // clock read only; otherwise false at once).
  bool FrameDue();
  // The thread goes back to the browser for this long (0: one turn of its
  // event loop).
  void Yield(unsigned milliseconds);
  void EndTurn();
  void BeginTurn();

  const g2d::Surface& surface_;
  std::vector<uint8_t> rgba_;  // the picture as the canvas takes it
  const char* canvasId_;
  double lastYield_ = -1e9;
  double lastRead_ = -1e9;
  uint32_t callsPerRead_ = 1;
  uint32_t callsLeft_ = 1;
  bool pending_ = false;
  bool quitting_ = false;
  uint64_t paints_ = 0;
  uint64_t yields_ = 0;
  double longestTurnMs_ = 0.0;
};

}  // namespace web
