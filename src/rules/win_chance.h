// The chance to win a game from the scores as a deal begins, read from a
// table made from games of the expert against itself (rules/win_chance.inc,
// written by pegwarren-win-table): a chance for every pair of scores, worked
// out from the points a deal brings each side (near the end, from deals
// played at the scores themselves) and checked against whole games played
// from scores drawn at random.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "state/rule_numbers.h"

namespace pegwarren {

// The table holds every score from 0 to 120 for each side.
inline constexpr int kWinScores = kGameHole;

// The chance that the dealer wins, as the deal begins, in ten-thousandths:
// [dealer's score][other side's score].
inline constexpr int kWinTableUnit = 10000;
using WinTable = std::array<std::array<std::uint16_t, kWinScores>, kWinScores>;

// Whole games played from a pair of scores drawn at random from the board,
// the dealer's wins counted: what the table is checked against.
struct WinCheck {
  int DealerScore = 0, PoneScore = 0;
  int Wins = 0;  // of WinCheckGames()
};

std::uint64_t WinTableSeed();
int WinTableDeals();     // deals played for the points a deal brings
int WinTableEndDeals();  // the first of them played again at each pair near the end
std::span<const WinCheck> WinTableChecks();
int WinCheckGames();  // games played from each checked pair

// The chance that a side with `ownScore` wins against `otherScore` when the
// next deal is its own (ownDeals) or the other side's. 1 once the own score
// has reached 121, 0 once the other's has; a score below 0 counts as 0.
double ChanceToWin(int ownScore, int otherScore, bool ownDeals);

// The whole of win_chance.inc.
std::string WinTableText(std::uint64_t seed, int deals, int endDeals, const WinTable& table,
                         int checkGames, std::span<const WinCheck> checks);

}  // namespace pegwarren
