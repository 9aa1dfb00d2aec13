// Makes the crib table: for each pair of cards laid away, random deals in
// which the other player lays two cards away sensibly, and the crib they
// make counted with a random turn-up.
#pragma once

#include <cstdint>
#include <string>

#include "rules/crib_table.h"

namespace pegwarren {

// The average crib of `deals` random deals with the two cards of `key` laid
// away. Each row draws from its own stream of `seed`, so any row can be made
// again on its own.
double GenerateCribMean(const CribRowKey& key, std::uint64_t seed, int deals);

// The whole of crib_table.inc for these rows' means (in table order).
std::string CribTableText(std::uint64_t seed, int deals,
                          const std::array<double, kCribRows>& means);

}  // namespace pegwarren
