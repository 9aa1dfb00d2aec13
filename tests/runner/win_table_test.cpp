#include "runner/win_table_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rules/seeded_random.h"
#include "rules/win_chance.h"
#include "runner/match_game.h"
#include "state/rule_numbers.h"

namespace pegwarren::runner {
namespace {

constexpr Side kDealer = kPerson, kPone = kComputer;

double ChanceIn(const WinTable& table, int dealer, int pone) {
  return static_cast<double>(table[dealer][pone]) / kWinTableUnit;
}

// Worked out by hand from deals that always go the same way: who reaches
// 121 first in the deal wins, in the order the deal pegs; a deal that ends
// short of it hands the deal to the other side at the new scores.
TEST(ChancesFromDeals, FollowTheOrderOfEachDealsScoresAndTheChangeOfDealer) {
  struct Case {
    const char* What;
    std::vector<std::vector<Pegged>> Deals;
    int Dealer, Pone;
    double Chance;
  };
  // The dealer pegs 10 in the play, then the other side's hand makes 30.
  const std::vector<Pegged> tenThenThirty{{kDealer, 10}, {kPone, 30}};
  for (const Case& c : {
           Case{"the dealer pegs out first", {tenThenThirty}, 115, 95, 1},
           Case{"the other side counts out", {tenThenThirty}, 100, 95, 0},
           Case{"both would go out: the play comes first", {tenThenThirty}, 115, 100, 1},
           Case{"neither goes out: then 110:110, the old dealer's deal lost",
                {tenThenThirty},
                100,
                80,
                1},
           Case{"the other side leads and pegs first", {{{kPone, 2}, {kDealer, 2}}}, 119, 119, 0},
           Case{"his heels before the play", {{{kDealer, 2}, {kPone, 2}}}, 119, 119, 1},
           Case{"either side's single point, as likely",
                {{{kPone, 1}}, {{kDealer, 1}}},
                120,
                120,
                0.5},
           // The other side's point leaves 120:120 with the deal changed
           // (a half); the dealer's wins.
           Case{"a point short, then a half", {{{kPone, 1}}, {{kDealer, 1}}}, 120, 119, 0.75},
       }) {
    const std::unique_ptr<WinTable> table = ChancesFromDeals(c.Deals);
    EXPECT_NEAR(ChanceIn(*table, c.Dealer, c.Pone), c.Chance, 1e-4) << c.What;
  }
}

// Deals played again near the end replace the first deals there: a deal
// that the expert plays differently at those scores changes the chance by
// its share, and nowhere else but through the scores after it.
TEST(ChancesFromDeals, DealsPlayedAgainAtTheEndCorrectTheChanceThere) {
  // Far from the end every deal is a point for the other side, then one
  // for the dealer; played again at 119:119 the first of two gives the
  // other side 2 at once.
  const std::vector<std::vector<Pegged>> deals{{{kPone, 1}, {kDealer, 1}},
                                               {{kPone, 1}, {kDealer, 1}}};
  EndDeals ends(kEndSpan * kEndSpan, deals);
  ends[(119 - kEndScores) * kEndSpan + 119 - kEndScores][0] = {{kPone, 2}};
  const std::unique_ptr<WinTable> plain = ChancesFromDeals(deals);
  const std::unique_ptr<WinTable> corrected = ChancesFromDeals(deals, ends);
  // 119:119 goes to 120:120, where the other side pegs out first.
  EXPECT_NEAR(ChanceIn(*plain, 119, 119), 1, 1e-4);
  EXPECT_NEAR(ChanceIn(*corrected, 119, 119), 0.5, 1e-4);
  // 118:118 goes to 119:119 with the deal changed.
  EXPECT_NEAR(ChanceIn(*plain, 118, 118), 0, 1e-4);
  EXPECT_NEAR(ChanceIn(*corrected, 118, 118), 0.5, 1e-4);
  // Ten apart the scores never pass 119:119.
  EXPECT_EQ((*corrected)[60][50], (*plain)[60][50]);
}

// A deal of the table's is the first deal of the game played from its seed
// at the same scores: where that game ends in its first deal, the scores it
// ended on are the start and the deal's scores; from 120 apiece the first
// score ends it, and the side that pegged it won.
TEST(TableDeal, IsTheFirstDealOfTheGameFromItsSeed) {
  // The expert the table is made with.
  const BySide<PlayerKind> experts{PlayerKind::Expert2026, PlayerKind::Expert2026};
  int endedInOne = 0;
  for (int index = 0; index < 40; ++index) {
    const std::uint64_t seed = TableDealSeed(WinTableSeed(), index);
    const GameStart start{{108, 112}, kDealer};
    const GameRecord game = PlayGame(experts, StreamSeed(seed, 1),
                                     {StreamSeed(seed, 2), StreamSeed(seed, 3)}, nullptr, &start);
    BySide<int> scores = start.Scores;
    for (const Pegged& p : TableDeal(WinTableSeed(), index, 108, 112)) {
      ASSERT_GT(p.Points, 0);
      scores[p.By] += p.Points;
    }
    if (game.Deals == 1) {
      ++endedInOne;
      EXPECT_EQ(game.Scores[kDealer], scores[kDealer]) << index;
      EXPECT_EQ(game.Scores[kPone], scores[kPone]) << index;
    }
    const std::vector<Pegged> last = TableDeal(WinTableSeed(), index, 120, 120);
    ASSERT_EQ(last.size(), 1U) << index;
    EXPECT_EQ(DealerWinsFrom(120, 120, seed), last[0].By == kDealer) << index;
  }
  EXPECT_GT(endedInOne, 5);
}

// The checked pairs and their first games made again, as the table's
// recorded command made them: fewer games from the same streams agree with
// the recorded share within four standard errors.
TEST(WinTable, ChecksPartRebuiltAgreeWithinSamplingError) {
  const std::vector<WinCheck> pairs = CheckedPairs(WinTableSeed());
  ASSERT_EQ(pairs.size(), WinTableChecks().size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].DealerScore, WinTableChecks()[i].DealerScore) << i;
    EXPECT_EQ(pairs[i].PoneScore, WinTableChecks()[i].PoneScore) << i;
  }
  // The closest few: the ones whose games are not all won by one side.
  std::vector<int> close;
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    const double p = static_cast<double>(WinTableChecks()[i].Wins) / WinCheckGames();
    if (p > 0.2 && p < 0.8) close.push_back(i);
  }
  ASSERT_GE(close.size(), 3U);
  constexpr int kGames = 60;
  for (int i : {close.front(), close[close.size() / 2], close.back()}) {
    const WinCheck& check = WinTableChecks()[i];
    const double recorded = static_cast<double>(check.Wins) / WinCheckGames();
    const double rebuilt =
        static_cast<double>(CheckWins(check, i, WinTableSeed(), kGames)) / kGames;
    EXPECT_NEAR(rebuilt, recorded, 4 * std::sqrt(recorded * (1 - recorded) / kGames))
        << check.DealerScore << ":" << check.PoneScore;
  }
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
