/*
 * Estimates how many points a zoomed picture of an IFS needs by sampling its attractor. SampleMass
 * runs one seeded random iteration in blocks and counts the points that land in the home window
 * and in the zoomed window. PointsForWindow then scales the home picture's point count by the
 * ratio of those two counts.
 */
#include "chaosdice/IfsZoom.h"

#include <algorithm>
#include <cmath>

#include "Graph2d/core/Random.h"

namespace chaosdice {

MassSample SampleMass(const Ifs& ifs, const IfsWindow& home, const IfsWindow& window, int64_t enough,
                      int64_t maxSamples) {
  MassSample s;
  if (ifs.maps.empty() || ifs.maps.size() > static_cast<size_t>(MaxIfsMaps)) return s;
  // A fixed seed means the same IFS and windows always give the same counts, so the point count
  // chosen for a zoom is repeatable.
  g2d::Xoshiro256 random(0x5A4F4F4DULL);
  const IfsSteps steps(ifs);
  const g2d::HPoint start = IfsStartPoint(ifs, random);
  double x = start.x, y = start.y;
  constexpr int64_t Block = 65536;
  while (s.samples < maxSamples && s.inWindow < enough) {
    const int64_t end = std::min(s.samples + Block, maxSamples);
    for (; s.samples < end; ++s.samples) {
      steps.Step(random.Uniform(), x, y);
      s.inHome += home.Contains(x, y);
      s.inWindow += window.Contains(x, y);
    }
    if (!std::isfinite(x) || !std::isfinite(y)) break;  // the rest would count nothing
  }
  return s;
}

int64_t PointsForWindow(const Ifs& ifs, const IfsWindow& home, int64_t homePoints, const IfsWindow& window,
                        int64_t cap) {
  cap = std::max<int64_t>(1, cap);
  const MassSample s = SampleMass(ifs, home, window);
  if (s.inHome == 0) return std::clamp<int64_t>(homePoints, 1, cap);
  if (s.inWindow == 0) return cap;
  // Example: homePoints 1,000,000, inHome 4000, inWindow 2000 gives 2,000,000 points, so the new
  // window gets as many points as the home window had.
  const double points = static_cast<double>(homePoints) * static_cast<double>(s.inHome) / static_cast<double>(s.inWindow);
  // The negated test also sends an infinite quotient to the cap.
  if (!(points < static_cast<double>(cap))) return cap;
  return std::max<int64_t>(1, std::llround(points));
}

}  // namespace chaosdice
