// The programs' own drawings, as a page would run them: growthplot's
// presets through the plotter and the turtle, chaosdice's presets through
// the game's point loop.  The desktop build and the WebAssembly build each
// draw them with their host; the pixels must agree.
#pragma once

#include <functional>
#include <string>

#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"

namespace webtest {

// Calls `seen` with each drawing's name and picture.
void DrawProgramScenes(g2d::Host& host, const std::function<void(const std::string&, const g2d::Surface&)>& seen);

}  // namespace webtest
