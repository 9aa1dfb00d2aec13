// The seeds of the shuffle.
//
// Each new game is shuffled from a fresh seed. Normally it comes from the
// clock; with --seed N every game's seed follows from N and the game's
// number, so a run can be repeated deal for deal (the scripted test console
// derives its seeds the same way).
#pragma once

#include <cstdint>

namespace pegwarren {

// The seed of game number `ordinal` (1 for the first game) under base seed N.
std::uint32_t SeedForGame(std::uint32_t base, std::uint32_t ordinal);

// A seed from the time of day, mixed with the system's random device.
std::uint32_t SeedFromTimeOfDay();

}  // namespace pegwarren
