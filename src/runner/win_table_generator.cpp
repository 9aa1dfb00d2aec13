#include "runner/win_table_generator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/seeded_random.h"

namespace pegwarren::runner {

namespace {

// The streams of a table's seed: the pairs checked, the deals, then one for
// each check.
constexpr std::uint64_t kPairStream = 0, kDealStream = 1, kFirstCheckStream = 2;

// One deal's scores as the working back needs them: each side's points and,
// for each n up to them, the place in the deal of the score that took the
// side to n points.
struct DealOutline {
  int Dealer = 0, Pone = 0;
  std::vector<std::uint8_t> DealerReaches, PoneReaches;  // [n - 1]
};

DealOutline OutlineOf(const std::vector<Pegged>& deal) {
  DealOutline outline;
  for (std::size_t place = 0; place < deal.size(); ++place) {
    const bool dealer = deal[place].By == kPerson;
    int& total = dealer ? outline.Dealer : outline.Pone;
    std::vector<std::uint8_t>& reaches = dealer ? outline.DealerReaches : outline.PoneReaches;
    for (int n = 0; n < deal[place].Points && total < kWinScores; ++n, ++total)
      reaches.push_back(static_cast<std::uint8_t>(place));
  }
  return outline;
}

// The deals sorted by the points they bring both sides: what decides a deal
// away from the end of the game.
struct PointsBin {
  int Dealer = 0, Pone = 0;
  std::vector<int> Deals;
};

std::vector<PointsBin> BinsOf(const std::vector<DealOutline>& outlines) {
  std::vector<std::vector<int>> byPoints(kWinScores * kWinScores + 2 * kWinScores + 1);
  for (std::size_t i = 0; i < outlines.size(); ++i)
    byPoints[outlines[i].Dealer * (kWinScores + 1) + outlines[i].Pone].push_back(
        static_cast<int>(i));
  std::vector<PointsBin> bins;
  for (std::size_t key = 0; key < byPoints.size(); ++key) {
    if (byPoints[key].empty()) continue;
    const int dealer = static_cast<int>(key) / (kWinScores + 1);
    const int pone = static_cast<int>(key) % (kWinScores + 1);
    bins.push_back({dealer, pone, std::move(byPoints[key])});
  }
  return bins;
}

// The dealer's chance from these scores when the deal goes as this one
// did: 1 or 0 when a side goes out in it, else the other side's chance to
// lose from the scores after it, as `chance` holds them.
double DealerWinsWith(const DealOutline& deal, int dealer, int pone,
                      const std::vector<std::array<double, kWinScores>>& chance) {
  const int dealerNeeds = kWinScores - dealer, poneNeeds = kWinScores - pone;
  const bool dealerOut = deal.Dealer >= dealerNeeds, poneOut = deal.Pone >= poneNeeds;
  if (!dealerOut && !poneOut) return 1 - chance[pone + deal.Pone][dealer + deal.Dealer];
  if (!poneOut) return 1;
  if (!dealerOut) return 0;
  return deal.DealerReaches[dealerNeeds - 1] < deal.PoneReaches[poneNeeds - 1] ? 1 : 0;
}

}  // namespace

bool DealerWinsFrom(int dealerScore, int poneScore, std::uint64_t seed) {
  const GameStart start{{dealerScore, poneScore}, kPerson};
  const GameRecord game =
      PlayGame({PlayerKind::Expert2026, PlayerKind::Expert2026}, StreamSeed(seed, 1),
               {StreamSeed(seed, 2), StreamSeed(seed, 3)}, nullptr, &start);
  return game.Winner == kPerson;
}

std::uint64_t TableDealSeed(std::uint64_t seed, int index) {
  return StreamSeed(seed, kDealStream, static_cast<std::uint64_t>(index));
}

std::vector<Pegged> TableDeal(std::uint64_t seed, int index, int dealerScore, int poneScore) {
  const std::uint64_t deal = TableDealSeed(seed, index);
  const GameStart start{{dealerScore, poneScore}, kPerson};
  return PlayDeal({PlayerKind::Expert2026, PlayerKind::Expert2026}, StreamSeed(deal, 1),
                  {StreamSeed(deal, 2), StreamSeed(deal, 3)}, start);
}

std::unique_ptr<WinTable> ChancesFromDeals(const std::vector<std::vector<Pegged>>& deals,
                                           const EndDeals& ends) {
  std::vector<DealOutline> outlines;
  outlines.reserve(deals.size());
  for (const std::vector<Pegged>& deal : deals) outlines.push_back(OutlineOf(deal));
  const std::vector<PointsBin> bins = BinsOf(outlines);
  std::vector<std::vector<DealOutline>> endOutlines(ends.size());
  for (std::size_t at = 0; at < ends.size(); ++at)
    for (const std::vector<Pegged>& deal : ends[at]) endOutlines[at].push_back(OutlineOf(deal));

  // chance[dealer][pone], worked out from the highest scores down: a deal
  // always pegs a point, so the scores after it are worked out already.
  std::vector<std::array<double, kWinScores>> chance(kWinScores);
  const double share = 1.0 / static_cast<double>(deals.size());
  for (int sum = 2 * (kWinScores - 1); sum >= 0; --sum) {
    for (int dealer = std::max(0, sum - kWinScores + 1); dealer <= std::min(sum, kWinScores - 1);
         ++dealer) {
      const int pone = sum - dealer;
      const int dealerNeeds = kWinScores - dealer, poneNeeds = kWinScores - pone;
      double wins = 0;
      for (const PointsBin& bin : bins) {
        const auto count = static_cast<double>(bin.Deals.size());
        const bool dealerOut = bin.Dealer >= dealerNeeds, poneOut = bin.Pone >= poneNeeds;
        if (!dealerOut && !poneOut) {
          // The other side deals next.
          wins += count * (1 - chance[pone + bin.Pone][dealer + bin.Dealer]);
        } else if (dealerOut && !poneOut) {
          wins += count;
        } else if (dealerOut && poneOut) {
          for (int i : bin.Deals) wins += DealerWinsWith(outlines[i], dealer, pone, chance);
        }
      }
      chance[dealer][pone] = wins * share;
      if (!ends.empty() && dealer >= kEndScores && pone >= kEndScores) {
        // The same deals as they went here, less as they would have gone.
        const auto& replayed = endOutlines[(dealer - kEndScores) * kEndSpan + pone - kEndScores];
        double change = 0;
        for (std::size_t i = 0; i < replayed.size(); ++i) {
          change += DealerWinsWith(replayed[i], dealer, pone, chance) -
                    DealerWinsWith(outlines[i], dealer, pone, chance);
        }
        chance[dealer][pone] = std::clamp(
            chance[dealer][pone] + change / static_cast<double>(replayed.size()), 0.0, 1.0);
      }
    }
  }

  auto table = std::make_unique<WinTable>();
  for (int dealer = 0; dealer < kWinScores; ++dealer)
    for (int pone = 0; pone < kWinScores; ++pone)
      (*table)[dealer][pone] =
          static_cast<std::uint16_t>(std::lround(chance[dealer][pone] * kWinTableUnit));
  return table;
}

std::vector<WinCheck> CheckedPairs(std::uint64_t seed) {
  SeededRandom random(StreamSeed(seed, kPairStream));
  std::vector<WinCheck> checks(kWinChecks);
  for (WinCheck& check : checks) {
    check.DealerScore = random.Below(kWinScores);
    check.PoneScore = random.Below(kWinScores);
  }
  return checks;
}

bool CheckGameWon(const WinCheck& check, int index, std::uint64_t seed, int game) {
  const std::uint64_t stream = kFirstCheckStream + static_cast<std::uint64_t>(index);
  return DealerWinsFrom(check.DealerScore, check.PoneScore,
                        StreamSeed(seed, stream, static_cast<std::uint64_t>(game)));
}

int CheckWins(const WinCheck& check, int index, std::uint64_t seed, int games) {
  int wins = 0;
  for (int game = 0; game < games; ++game) wins += CheckGameWon(check, index, seed, game) ? 1 : 0;
  return wins;
}

}  // namespace pegwarren::runner
