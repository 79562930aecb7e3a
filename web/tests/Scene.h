// A fixed drawing over the whole of the library's core: pens of every width,
// discs, triangles, direct rows, matrices and the evaluator.  The desktop
// build and the WebAssembly build each draw it; their pixels must agree.
#pragma once

#include <cstdint>
#include <string>

#include "Graph2d/core/Surface.h"

namespace webtest {

[[nodiscard]] g2d::Surface DrawScene();
// FNV-1a of the pixels, row by row, without the rows' padding.
[[nodiscard]] uint64_t PixelHash(const g2d::Surface& surface);
// "W x H hash" as both builds print it.
[[nodiscard]] std::string Describe(const g2d::Surface& surface);

}  // namespace webtest
