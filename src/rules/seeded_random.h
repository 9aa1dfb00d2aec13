// A small seeded random source whose sequence is the same on every
// compiler and library, so a seeded match or a generated table repeats
// exactly. (The standard distributions may differ between libraries.)
#pragma once

#include <cstdint>

namespace pegwarren {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits (a splitmix64 step).
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A number in [0, n), every value equally likely (n > 0).
  int Below(int n) {
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    // Values in the short last stretch of 2^64 would favour small results.
    const std::uint64_t limit = -range % range;
    std::uint64_t x = Next();
    while (x < limit) x = Next();
    return static_cast<int>(x % range);
  }

 private:
  std::uint64_t state_;
};

// A seed for one of many independent streams, drawn from a master seed and
// the stream's numbers: the same numbers always give the same stream.
inline std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0) {
  SeededRandom mix(seed ^ (a * 0xD1B54A32D192ED03ULL) ^ (b * 0x8CB92BA72F3D8DD7ULL));
  mix.Next();
  return mix.Next();
}

}  // namespace pegwarren
