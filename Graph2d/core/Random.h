// The programs' random generator: xoshiro256** filled from one seed by
// splitmix64.  Each program keeps one, started from its own fixed seed (never
// the clock), so every run replays the same series.
#pragma once

#include <array>
#include <cstdint>

namespace g2d {

class Xoshiro256 {
 public:
  explicit Xoshiro256(uint64_t seed) { Seed(seed); }

  // splitmix64 spreads the seed over the four words (never all zero).
  void Seed(uint64_t seed) {
    for (uint64_t& word : state_) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      word = z ^ (z >> 31);
    }
  }

  uint64_t NextBits() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

  // A uniform real in [0, 1): the top 53 bits as a fraction.
  double Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

 private:
  static constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::array<uint64_t, 4> state_{};
};

}  // namespace g2d
