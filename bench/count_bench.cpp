// The cost of counting a hand: one count, and every deal there is.
//
//   ./build/bench/pegwarren_bench --benchmark_filter=Count
//
// The count of all 12,994,800 deals (every four-card hand with each of its
// 48 turn-ups) should stay under 2 seconds on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/count.h"
#include "screen/scripted_console.h"

namespace pegwarren {
namespace {

Card CardNumbered(int n) {
  return MakeCard((n - 1) / 13 + 1, (n - 1) % 13 + 1);
}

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

void BM_ScoreHand(benchmark::State& state) {
  ScriptedConsole console;
  Game g(console);
  const auto deals = SampleDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const CardRow& deal = deals[next++ % deals.size()];
    g.CardRows[CountHand] = deal;
    g.TurnUp = deal[5];
    ScoreHand(g, 4, true, false);
    benchmark::DoNotOptimize(g.CountTotal);
  }
}
BENCHMARK(BM_ScoreHand);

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
  std::array<Card, 53> deck{};
  for (int n = 1; n <= 52; ++n) deck[n] = CardNumbered(n);
  std::int64_t deals = 0;
  for (auto _ : state) {
    std::int64_t points = 0;
    CardRow row{};
    for (int a = 1; a <= 49; ++a)
      for (int b = a + 1; b <= 50; ++b)
        for (int c = b + 1; c <= 51; ++c)
          for (int d = c + 1; d <= 52; ++d)
            for (int t = 1; t <= 52; ++t) {
              if (t == a || t == b || t == c || t == d) continue;
              row[1] = deck[a], row[2] = deck[b], row[3] = deck[c], row[4] = deck[d];
              row[5] = deck[t];
              const HandCount count = CountCards(row, 4, true, false);
              points += count.Total() + count.hisKnob;
              ++deals;
            }
    benchmark::DoNotOptimize(points);
  }
  state.counters["deals"] =
      benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountEveryDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pegwarren
