// How long the coach page takes to appear on one core, from the numbers to
// the cells of the help area: 5,000 discards and 5,000 cards of the play,
// each met by the expert in seeded games against the classic player, timed
// one by one. The counters give the median and the worst; every page should
// appear within 50 ms, the worst included.
//
//   ./build/bench/pegwarren_bench --benchmark_filter=Coach
//
// The review of the last deal is timed on a whole deal.
//
// The play page searches every position with a card to play, a single
// playable rank included, so the first lead of a deal (four cards each,
// nothing known of the other side's) is among them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "rules/coach.h"
#include "runner/match_game.h"
#include "screen/coach_page.h"
#include "screen/regions.h"
#include "screen/review_page.h"
#include "support/scripted_console.h"

namespace pegwarren {
namespace {

constexpr std::size_t kPages = 5000;

const runner::ExpertDecisions& Positions() {
  static const runner::ExpertDecisions log = [] {
    runner::ExpertDecisions kept;
    runner::ExpertDecisions game;
    for (std::uint64_t n = 0; kept.Plays.size() < kPages || kept.Discards.size() < kPages; ++n) {
      game = {};
      const bool expertFirst = n % 2 == 0;
      const BySide<runner::PlayerKind> players{
          expertFirst ? runner::PlayerKind::Expert : runner::PlayerKind::Classic,
          expertFirst ? runner::PlayerKind::Classic : runner::PlayerKind::Expert};
      runner::PlayGame(players, StreamSeed(17, n), {StreamSeed(18, n), StreamSeed(19, n)}, &game);
      for (const ExpertPlayView& view : game.Plays)
        if (kept.Plays.size() < kPages) kept.Plays.push_back(view);
      for (const auto& discard : game.Discards)
        if (kept.Discards.size() < kPages) kept.Discards.push_back(discard);
    }
    return kept;
  }();
  return log;
}

template <typename Page>
void TimeEach(benchmark::State& state, std::size_t count, Page page,
              const Region& area = HelpArea) {
  ScriptedConsole console;
  Game g(console);
  ApplyColourScheme(g);
  std::vector<double> ms(count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      DrawCoachPage(g, area, page(i));
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[count / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["pages"] = static_cast<double>(count);
}

void BM_CoachDiscardPage(benchmark::State& state) {
  const auto& discards = Positions().Discards;
  TimeEach(state, discards.size(), [&](std::size_t i) {
    return DiscardCoachLines(discards[i].first, discards[i].second, BlankCard);
  });
}
BENCHMARK(BM_CoachDiscardPage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CoachPlayPage(benchmark::State& state) {
  const auto& plays = Positions().Plays;
  TimeEach(state, plays.size(),
           [&](std::size_t i) { return PlayCoachLines(RankedPlays(plays[i])); });
}
BENCHMARK(BM_CoachPlayPage)->Iterations(1)->Unit(benchmark::kMillisecond);

// The review of a whole deal: eight cards, three counts, four cards of the
// person's noted, from the last of the positions.
void BM_CoachReviewPage(benchmark::State& state) {
  DealReview review;
  review.Ready = review.Over = true;
  review.Dealer = kComputer;
  const ExpertPlayView& view = Positions().Plays.back();
  for (int i = 1; i <= 8; ++i)
    review.Laid.push_back({i % 2 == 0 ? kComputer : kPerson, view.Kept[(i + 1) / 2], 3 * i, 2, 0});
  for (int k = 0; k < 3; ++k)
    review.Counts.push_back({k == 1 ? kComputer : kPerson, k == 2, 4, 2, 3, 0, 1});
  review.Notes.DiscardNoted = true;
  review.Notes.PlayCount = 4;
  TimeEach(
      state, kPages, [&](std::size_t) { return ReviewLines(review); }, kReviewArea);
}
BENCHMARK(BM_CoachReviewPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pegwarren
