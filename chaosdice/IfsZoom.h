// How many points a zoomed picture of an IFS needs: as many as put the same
// number of points inside the new window as the original picture put inside
// its own, so that the picture keeps its visible density (a deep zoom shows
// detail instead of dust).
#pragma once

#include <cstdint>

#include "chaosdice/IfsModel.h"
#include "chaosdice/IfsRender.h"

namespace chaosdice {

// A short run's count of how much of the attractor's mass lies in two windows.
struct MassSample {
  int64_t samples = 0;
  int64_t inHome = 0;
  int64_t inWindow = 0;
};

// Iterates from a point on the attractor (fixed seed) in blocks until
// `enough` points fell inside `window` or `maxSamples` were made.
[[nodiscard]] MassSample SampleMass(const Ifs& ifs, const IfsWindow& home, const IfsWindow& window,
                                    int64_t enough = 2000, int64_t maxSamples = 4'000'000);

// homePoints x (mass in home) / (mass in window), from SampleMass, at least
// 1 and at most `cap`; the cap when no sample fell inside the window;
// homePoints when none fell inside home or the IFS cannot be sampled.
[[nodiscard]] int64_t PointsForWindow(const Ifs& ifs, const IfsWindow& home, int64_t homePoints,
                                      const IfsWindow& window, int64_t cap = MaxIfsPoints);

}  // namespace chaosdice
