#include "runner/win_table_generator.h"

#include "rules/seeded_random.h"
#include "runner/match_game.h"

namespace pegwarren::runner {

bool DealerWinsFrom(int dealerScore, int poneScore, std::uint64_t seed) {
  const GameStart start{{dealerScore, poneScore}, kPerson};
  const GameRecord game =
      PlayGame({PlayerKind::Expert2026, PlayerKind::Expert2026}, StreamSeed(seed, 1),
               {StreamSeed(seed, 2), StreamSeed(seed, 3)}, nullptr, &start);
  return game.Winner == kPerson;
}

double GenerateDealerChance(int dealerIndex, int poneIndex, std::uint64_t seed, int games) {
  const auto cell = static_cast<std::uint64_t>(dealerIndex * kWinGridSize + poneIndex);
  int wins = 0;
  for (int game = 0; game < games; ++game)
    wins += DealerWinsFrom(kWinGrid[dealerIndex], kWinGrid[poneIndex],
                           StreamSeed(seed, cell, static_cast<std::uint64_t>(game)))
                ? 1
                : 0;
  return static_cast<double>(wins) / games;
}

}  // namespace pegwarren::runner
