#include "terminal/game_seed.h"

#include <unistd.h>

#include <chrono>
#include <random>

namespace pegwarren {

std::uint32_t SeedForGame(std::uint32_t base, std::uint32_t ordinal) {
  std::seed_seq sequence{base, ordinal};
  std::uint32_t seed = 0;
  sequence.generate(&seed, &seed + 1);
  return seed;
}

std::uint32_t SeedFromTimeOfDay() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The kernel's entropy in one call, without opening a device; where it
  // has none to give, the clock alone will do for a card game.
  std::uint32_t device = 0;
  if (getentropy(&device, sizeof device) != 0) device = 0;
  std::seed_seq sequence{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                         device};
  std::uint32_t seed = 0;
  sequence.generate(&seed, &seed + 1);
  return seed;
}

}  // namespace pegwarren
