// The program's one random generator, started from a fixed seed, so that
// every start replays the same automatic throws and preset points.
#pragma once

#include <cstdint>

#include "Graph2d/core/Random.h"

namespace chaosdice {

class ChaosRandom : public g2d::Xoshiro256 {
 public:
  static constexpr uint64_t DefaultSeed = 0x43484F53'44494345ULL;
  explicit ChaosRandom(uint64_t seed = DefaultSeed) : Xoshiro256(seed) {}
};

}  // namespace chaosdice
