// The same work timed in the desktop build and in WebAssembly under Node:
// growthplot's Koch Island at N = 10 (rewriting and walk) and 10^7 points
// of chaosdice's preset 2, each on a 700 x 700 plane.
#pragma once

#include <functional>

#include "Graph2d/core/Host.h"

namespace webbench {

// Runs each piece `repetitions` times with the host; `now` reads a clock in
// milliseconds; prints one line per piece: "name: median ms (min .. max)".
void Run(g2d::Host& host, const std::function<double()>& now, int repetitions);

}  // namespace webbench
