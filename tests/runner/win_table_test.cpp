#include "runner/win_table_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rules/win_chance.h"
#include "runner/match_game.h"
#include "state/rule_numbers.h"

namespace pegwarren::runner {
namespace {

// Grid indexes of a few entries, with the games to play again from each.
struct Entry {
  int Dealer, Pone;
  int Games;
};

// Fewer games than the table's, from the same streams: the share won
// agrees with the table within four standard errors.
TEST(WinTable, PartRebuiltAgreesWithinSamplingError) {
  const WinTable& table = DealerWinTable();
  for (const Entry& e :
       {Entry{0, 0, 60}, Entry{6, 7, 100}, Entry{9, 10, 150}, Entry{11, 11, 200}}) {
    const double rebuilt = GenerateDealerChance(e.Dealer, e.Pone, WinTableSeed(), e.Games);
    const double p = std::clamp(table[e.Dealer][e.Pone], 0.02, 0.98);
    EXPECT_NEAR(rebuilt, table[e.Dealer][e.Pone], 4 * std::sqrt(p * (1 - p) / e.Games))
        << kWinGrid[e.Dealer] << ":" << kWinGrid[e.Pone];
  }
}

// One entry made again whole, as the generator's recorded command made it:
// both at 120, so every game is a single deal.
TEST(WinTable, AnEntryMadeAgainWholeIsTheTables) {
  const int last = kWinGridSize - 1;
  EXPECT_NEAR(GenerateDealerChance(last, last, WinTableSeed(), WinTableGames()),
              DealerWinTable()[last][last], 1e-9);
}

// A game taken up at set scores goes on from them: no side ever has less,
// and at 120 apiece the first deal ends it.
TEST(WinTable, GamesStartAtTheScoresGiven) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const GameStart start{{100, 110}, seed % 2 == 0 ? kPerson : kComputer};
    const GameRecord game = PlayGame({PlayerKind::Expert, PlayerKind::Expert}, seed,
                                     {seed + 1, seed + 2}, nullptr, &start);
    EXPECT_GE(game.Scores[kPerson], 100);
    EXPECT_GE(game.Scores[kComputer], 110);
    EXPECT_GE(game.Scores[game.Winner], kGameHole);
    const GameStart last{{120, 120}, kPerson};
    EXPECT_EQ(PlayGame({PlayerKind::Expert, PlayerKind::Expert}, seed, {seed + 1, seed + 2},
                       nullptr, &last)
                  .Deals,
              1);
  }
}

}  // namespace
}  // namespace pegwarren::runner
