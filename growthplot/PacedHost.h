// A host in front of the window's host for drawings that repaint and let
// messages run after every segment: it passes those calls on at most once per
// tick of the system's coarse clock (a few milliseconds, well under a display
// frame) and drops the others.  The window's host then paints and pumps
// exactly as it would, while a walk of millions of segments no longer pays a
// widget update and two reads of the precise clock for each one.  Immediate
// repaints, sleeps, waits and the program's end pass straight through.
#pragma once

#include <cstdint>

#include "Host.h"

namespace growthplot {

class PacedHost : public g2d::Host {
 public:
  explicit PacedHost(g2d::Host& window) : window_(window) {}

  void Repaint() override;
  void RepaintNow() override { window_.RepaintNow(); }
  void ProcessMessages() override;
  void Sleep(int milliseconds) override { window_.Sleep(milliseconds); }
  void WaitUntil(const std::function<bool()>& done) override { window_.WaitUntil(done); }
  [[nodiscard]] bool Quitting() const override { return window_.Quitting(); }

  // The coarse clock, in its own ticks (nanoseconds, advancing a tick at a
  // time).
  [[nodiscard]] static int64_t CoarseTick();

 private:
  g2d::Host& window_;
  int64_t repaintTick_ = -1;
  int64_t messagesTick_ = -1;
};

}  // namespace growthplot
