// How long the expert takes over one decision, on one core: 10,000 discards
// and 10,000 cards, each one the expert met in seeded games against the
// classic player, timed one by one. The counters give the median and the
// worst; a discard should stay within 5 ms and a card within 20 ms.
//
//   ./build/bench/pegwarren_bench --benchmark_filter=Expert
//
// Only cards with a real choice are timed (two ranks or more to play): a
// single playable card is played without a search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "rules/expert.h"
#include "runner/match_game.h"

namespace pegwarren {
namespace {

constexpr std::size_t kDecisions = 10000;

bool RealChoice(const ExpertPlayView& view) {
  std::array<int, 5> slots{};
  const int n = PlayableSlots(view.Hand, SeriesCount(view.OnPile, view.PileCount), slots);
  for (int i = 2; i <= n; ++i)
    if (view.Hand[slots[i]].RankNumber != view.Hand[slots[1]].RankNumber) return true;
  return false;
}

const runner::ExpertDecisions& Decisions() {
  static const runner::ExpertDecisions log = [] {
    runner::ExpertDecisions all;
    runner::ExpertDecisions kept;
    for (std::uint64_t game = 0; kept.Plays.size() < kDecisions || all.Discards.size() < kDecisions;
         ++game) {
      all.Plays.clear();
      const BySide<runner::PlayerKind> players{
          game % 2 == 0 ? runner::PlayerKind::Expert : runner::PlayerKind::Classic,
          game % 2 == 0 ? runner::PlayerKind::Classic : runner::PlayerKind::Expert};
      runner::PlayGame(players, StreamSeed(7, game), {StreamSeed(8, game), StreamSeed(9, game)},
                       &all);
      for (const ExpertPlayView& view : all.Plays)
        if (RealChoice(view) && kept.Plays.size() < kDecisions) kept.Plays.push_back(view);
    }
    all.Discards.resize(kDecisions);
    kept.Discards = all.Discards;
    return kept;
  }();
  return log;
}

// Times every decision once per iteration and reports the median and the
// worst, in milliseconds.
template <typename Decide>
void TimeEach(benchmark::State& state, std::size_t count, Decide decide) {
  std::vector<double> ms(count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(decide(i));
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[count / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["decisions"] = static_cast<double>(count);
}

void BM_ExpertDiscard(benchmark::State& state) {
  const auto& discards = Decisions().Discards;
  TimeEach(state, discards.size(),
           [&](std::size_t i) { return ExpertDiscard(discards[i].first, discards[i].second); });
}
BENCHMARK(BM_ExpertDiscard)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExpertCard(benchmark::State& state) {
  const auto& plays = Decisions().Plays;
  TimeEach(state, plays.size(), [&](std::size_t i) { return ExpertPlay(plays[i], i); });
}
BENCHMARK(BM_ExpertCard)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pegwarren
