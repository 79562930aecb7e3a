#include "PacedHost.h"

#include <chrono>
#include <ctime>

namespace growthplot {

int64_t PacedHost::CoarseTick() {
#ifdef CLOCK_MONOTONIC_COARSE
  // A read of a value the kernel updates every tick: no time-stamp counter,
  // which is slow to read on virtual machines.
  timespec t;
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0) return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
#endif
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
             .count() *
         1000000;
}

void PacedHost::Repaint() {
  const int64_t tick = CoarseTick();
  if (tick == repaintTick_) return;
  repaintTick_ = tick;
  window_.Repaint();
}

void PacedHost::ProcessMessages() {
  const int64_t tick = CoarseTick();
  if (tick == messagesTick_) return;
  messagesTick_ = tick;
  window_.ProcessMessages();
}

}  // namespace growthplot
