// Makes the table of chances to win: from each pair of scores on the grid,
// games of the expert against itself, the dealer's wins counted. The expert
// is the one of 2026 that the table was made with: today's reads the table
// in its play, and the table must not be made from itself.
#pragma once

#include <cstdint>

#include "rules/win_chance.h"

namespace pegwarren::runner {

// One game of the expert of 2026 against itself taken up at these scores, the
// first deal dealt by the side with dealerScore: true when that side wins.
// The game's cards and choices come from `seed` alone.
bool DealerWinsFrom(int dealerScore, int poneScore, std::uint64_t seed);

// The share of `games` such games the dealer wins from the grid scores at
// these indexes. Each pair of scores draws from its own streams of `seed`,
// game by game, so any entry (or its first games) can be made again alone.
double GenerateDealerChance(int dealerIndex, int poneIndex, std::uint64_t seed, int games);

}  // namespace pegwarren::runner
