// Where two surfaces first differ, for tests without Qt.
#pragma once

#include <sstream>
#include <string>

#include "Graph2d/core/Surface.h"

namespace testsupport {

// "" when both surfaces are equal, otherwise where they first differ.
inline std::string FirstDifference(const g2d::Surface& a, const g2d::Surface& b) {
  std::ostringstream out;
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    out << "sizes " << a.Width() << "x" << a.Height() << " and " << b.Width() << "x" << b.Height();
    return out.str();
  }
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        out << "pixel (" << x << ", " << y << "): " << a.Pixel(x, y) << " and " << b.Pixel(x, y);
        return out.str();
      }
  return {};
}

}  // namespace testsupport
