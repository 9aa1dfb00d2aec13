// The computer weighs all 15 splits of its six cards (30 counts) once per
// deal, between the deal and the person's prompt; this keeps an eye on it.
#include <benchmark/benchmark.h>

#include "input/choose_discards.h"
#include "rules/discard_choice.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/scripted_console.h"

namespace pegwarren {
namespace {

CardRow SampleHand() {
  CardRow hand{};
  const int suits[] = {3, 1, 3, 2, 2, 4}, ranks[] = {2, 3, 4, 7, 8, 12};  // 2D 3S 4D 7C 8C QH
  for (int slot = 1; slot <= 6; ++slot) hand[slot] = MakeCard(suits[slot - 1], ranks[slot - 1]);
  return hand;
}

void BM_BestDiscard(benchmark::State& state) {
  const CardRow hand = SampleHand();
  for (auto _ : state) benchmark::DoNotOptimize(BestDiscard(hand, true));
}
BENCHMARK(BM_BestDiscard);

// The whole call for the computer: the evaluation of its hand on the
// game's engine.
void BM_ChooseDiscardsForTheComputer(benchmark::State& state) {
  ScriptedConsole console;
  Game g(console);
  ApplyColourScheme(g);
  const CardRow hand = SampleHand();
  for (auto _ : state) {
    testing::SetHand(g, kComputer, hand);
    benchmark::DoNotOptimize(ChooseDiscards(g, kComputer));
  }
}
BENCHMARK(BM_ChooseDiscardsForTheComputer);

// The person's advice with help on: the evaluation, the advice line and the
// kept hand's breakdown in the score table.
void BM_ChooseDiscardsAdvice(benchmark::State& state) {
  ScriptedConsole console;
  Game g(console);
  ApplyColourScheme(g);
  const CardRow hand = SampleHand();
  for (auto _ : state) {
    testing::SetHand(g, kPerson, hand);
    g.HelpOn = true;
    benchmark::DoNotOptimize(ChooseDiscards(g, kPerson));
  }
}
BENCHMARK(BM_ChooseDiscardsAdvice);

}  // namespace
}  // namespace pegwarren
