// Random storms of keys and clicks: the game must never break a rule, spin,
// or wedge a prompt, whatever arrives.
#include <gtest/gtest.h>

#include <random>

#include "engine/game_engine.h"
#include "flow/match.h"
#include "program/run_program.h"
#include "support/deck_script.h"
#include "support/event_storm.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

TEST(EventStorms, RandomInputNeverBreaksTheRules) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(2000 + seed * 10);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    const auto result = testing::RunEventStorm(bytes.data(), bytes.size(), seed);
    for (const auto& rule : result.Broken) ADD_FAILURE() << "seed " << seed << ": " << rule;
    if (!result.Broken.empty()) break;
  }
}

// A long paste in the middle of a prompt is read in order, key by key.
TEST(EventStorms, APasteIsNeverLostOrReordered) {
  testing::Harness h;
  // The welcome screen's two answers and the cut's first pause, pasted at once.
  h.Console.TypeAhead(" x c ");
  // Quit at the cut, then at the deal prompt, then pass the end-of-game pause.
  h.Console.Function(scan::kF10).Function(scan::kF10).Function(scan::kF10).Type("n");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// Keys typed while the game deals and pauses wait their turn: the two
// discards typed ahead of their prompts still land in the crib.
TEST(EventStorms, DiscardsTypedDuringTheDealPauseAreKept) {
  testing::Harness h(11);
  h.Console.Type("cx");          // the welcome screen
  h.Console.Type("  ");          // the cut
  h.Console.TypeAhead(" 2s3s");  // "Your deal"/"My deal", then both discards at once
  // The cut (the computer's ace deals), then the person's six, the
  // computer's six and the turn-up.
  testing::StackTheDeck(h, {"KS", "AC", "2S", "3S", "4S", "5S", "6S", "7S", "8H", "9H", "TH", "JH",
                            "QH", "KH", "AD"});
  std::string crib;
  h.Console.BeforeEachStep([&](ScriptedConsole&) {
    if (Engine(h.State).State().Crib[4].Pips == 0 || !crib.empty()) return;
    for (int slot = 1; slot <= 4; ++slot) crib += Engine(h.State).State().Crib[slot].Name() + " ";
  });
  h.Console.Function(scan::kF10).Function(scan::kF10).Function(scan::kF10).Type("n");
  RunProgram(h.State);
  EXPECT_NE(crib.find("2S"), std::string::npos) << crib;
  EXPECT_NE(crib.find("3S"), std::string::npos) << crib;
}

}  // namespace
}  // namespace pegwarren
