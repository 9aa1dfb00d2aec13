// Where the deal engine's random numbers come from. The game hands in its
// console's source, so a seeded game deals exactly as it always did; the
// match runner and the tests hand in a seeded one of their own.
#pragma once

#include <cstdint>

#include "rules/seeded_random.h"

namespace pegwarren {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number in [0, n), n > 0.
  virtual int Below(int n) = 0;
};

// A RandomSource on SeededRandom: the same seed, the same numbers.
class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed) : random_(seed) {}
  int Below(int n) override { return random_.Below(n); }

 private:
  SeededRandom random_;
};

}  // namespace pegwarren
