// The chance to win a game from the scores as a deal begins, read from a
// table made by games of the expert against itself (rules/win_chance.inc,
// written by pegwarren-win-table).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pegwarren {

// The scores at which the table was measured, for the dealer and for the
// other side alike: closer together near the end, where a point counts for
// more. Between them the chance is read in straight lines.
inline constexpr std::array<int, 13> kWinGrid{0,   15,  30,  45,  60,  75, 90,
                                              100, 106, 111, 115, 118, 120};
inline constexpr int kWinGridSize = static_cast<int>(kWinGrid.size());

// The measured chance that the dealer wins, as dealt: [dealer][pone] by
// grid index.
using WinTable = std::array<std::array<double, kWinGridSize>, kWinGridSize>;
const WinTable& DealerWinTable();
std::uint64_t WinTableSeed();
int WinTableGames();  // games played from each pair of scores

// The chance that a side with `ownScore` wins against `otherScore` when the
// next deal is its own (ownDeals) or the other side's. 1 once the own score
// has reached 121, 0 once the other's has.
double ChanceToWin(int ownScore, int otherScore, bool ownDeals);

// The whole of win_chance.inc for a table of measured chances.
std::string WinTableText(std::uint64_t seed, int games, const WinTable& table);

}  // namespace pegwarren
