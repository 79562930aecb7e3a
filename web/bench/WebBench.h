// The same work timed in the desktop build and in WebAssembly under Node:
// growthplot's Koch Island at N = 10 (rewriting and walk) and 10^7 points
// of chaosdice's preset 2, each on a 700 x 700 plane.
#pragma once

#include <functional>

#include "Graph2d/core/Host.h"

namespace webbench {

// What the benchmark may learn of a host beyond the contract: `start` is
// called before each timed piece, `longestTurnMs` after it gives the longest
// time the piece kept the thread from the page.  Either may be empty.
struct HostProbe {
  std::function<void()> start;
  std::function<double()> longestTurnMs;
};

// Runs each piece `repetitions` times with the host; `now` reads a clock in
// milliseconds; prints one line per piece: "name: median ms (min .. max)",
// and, with a probe, the longest turn of the piece's runs with this host.
void Run(g2d::Host& host, const std::function<double()>& now, int repetitions, const HostProbe& probe = {});

}  // namespace webbench
