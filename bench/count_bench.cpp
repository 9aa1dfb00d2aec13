// The cost of counting a hand: one count, and every deal there is.
//
//   ./build/bench/pegwarren_bench --benchmark_filter=Count
//
// BM_CountCardsRandomDeals is the figure to watch: at or below 15 ns. It
// counts as the expert does, leaving the cards unsorted;
// BM_SortAndCountRandomDeals adds the sort the displays need.
// The count of all 12,994,800 deals (every four-card hand with each of its
// 48 turn-ups) should stay under 2 seconds on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "rules/hand_count.h"
#include "support/every_deal.h"

namespace pegwarren {
namespace {

using testing::CardNumbered;

// A spread of hands, turn-up in slot 5, so that no single shape is timed.
std::array<CardRow, 8> SampleDeals() {
  const int numbers[8][5] = {
      {44, 31, 18, 11, 5}, {3, 17, 30, 43, 13}, {1, 2, 3, 4, 5},      {10, 24, 38, 52, 18},
      {6, 19, 32, 45, 27}, {8, 22, 35, 49, 12}, {40, 41, 42, 43, 44}, {9, 23, 37, 51, 26},
  };
  std::array<CardRow, 8> deals{};
  for (int d = 0; d < 8; ++d)
    for (int slot = 1; slot <= 5; ++slot) deals[d][slot] = CardNumbered(numbers[d][slot - 1]);
  return deals;
}

void BM_CountCards(benchmark::State& state) {
  const auto deals = SampleDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    CardRow row = deals[next++ % deals.size()];  // the count sorts the row
    benchmark::DoNotOptimize(CountCards(row, 4, true, false));
  }
}
BENCHMARK(BM_CountCards);

// Random deals, a fresh one at every count (65,536 of them, dealt from a
// seeded shuffle before the timing), so that no branch or table entry is
// learnt from a few repeated hands: a hand of four and its turn-up.
std::vector<CardRow> RandomDeals() {
  std::mt19937 random(20240607);
  std::vector<CardRow> deals(1 << 16);
  std::array<int, 52> deck{};
  for (int n = 0; n < 52; ++n) deck[n] = n + 1;
  for (CardRow& deal : deals) {
    for (int slot = 1; slot <= 5; ++slot) {
      std::uniform_int_distribution<int> pick(slot - 1, 51);
      std::swap(deck[slot - 1], deck[pick(random)]);
      deal[slot] = CardNumbered(deck[slot - 1]);
    }
  }
  return deals;
}

// Counted where they lie, as the expert and the match runner count their
// hands: the row is left as it is.
void BM_CountCardsRandomDeals(benchmark::State& state) {
  const std::vector<CardRow> deals = RandomDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const CardRow& row = deals[next++ & (deals.size() - 1)];
    benchmark::DoNotOptimize(CountFour(row, row[5], false));
  }
}
BENCHMARK(BM_CountCardsRandomDeals);

// The count the displays make, which leaves the row sorted by rank: a copy
// of the deal sorted and counted.
void BM_SortAndCountRandomDeals(benchmark::State& state) {
  const std::vector<CardRow> deals = RandomDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    CardRow row = deals[next++ & (deals.size() - 1)];
    benchmark::DoNotOptimize(CountCards(row, 4, true, false));
  }
}
BENCHMARK(BM_SortAndCountRandomDeals);

// The crib's kind of count on the same random deals.
void BM_CountCribRandomDeals(benchmark::State& state) {
  const std::vector<CardRow> deals = RandomDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const CardRow& row = deals[next++ & (deals.size() - 1)];
    benchmark::DoNotOptimize(CountFour(row, row[5], true));
  }
}
BENCHMARK(BM_CountCribRandomDeals);

// The discard advice's kind of count: four kept cards, no turn-up.
void BM_CountCardsWithoutTurnUp(benchmark::State& state) {
  const auto deals = SampleDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    CardRow row = deals[next++ % deals.size()];
    benchmark::DoNotOptimize(CountCards(row, 4, false, false));
  }
}
BENCHMARK(BM_CountCardsWithoutTurnUp);

void BM_CountEveryDeal(benchmark::State& state) {
  std::int64_t deals = 0;
  for (auto _ : state) {
    std::int64_t points = 0;
    testing::ForEveryDeal([&](CardRow& row) {
      const HandCount count = CountCards(row, 4, true, false);
      points += count.Total() + count.HisKnob;
      ++deals;
    });
    benchmark::DoNotOptimize(points);
  }
  state.counters["deals"] =
      benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountEveryDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pegwarren
