#include "terminal/game_seed.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "support/scripted_console.h"
#include "terminal/terminal_console.h"

namespace pegwarren {
namespace {

TEST(GameSeedTest, EachGameOfARunHasItsOwnRepeatableSeed) {
  std::set<std::uint32_t> seen;
  for (std::uint32_t game = 1; game <= 50; ++game) {
    EXPECT_EQ(SeedForGame(42, game), SeedForGame(42, game));
    seen.insert(SeedForGame(42, game));
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_NE(SeedForGame(42, 1), SeedForGame(43, 1));
}

TEST(GameSeedTest, SameGamesAsTheScriptedConsole) {
  // --seed N deals the games a test on ScriptedConsole(N) plays.
  ScriptedConsole console(7);
  console.SeedFromClock();
  console.SeedFromClock();
  ASSERT_EQ(console.GameSeeds().size(), 2u);
  EXPECT_EQ(console.GameSeeds()[0], SeedForGame(7, 1));
  EXPECT_EQ(console.GameSeeds()[1], SeedForGame(7, 2));
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// A game seeded again from the seed it reports draws the same numbers, on
// both back ends: what a game left and resumed relies on.
TEST(ConsoleSeeds, AGameSeededAgainFromItsSeedDrawsTheSame) {
  ScriptedConsole scripted(7);
  TerminalConsole terminal(TerminalOptions{});
  for (Console* c : std::initializer_list<Console*>{&scripted, &terminal}) {
    c->SeedFromClock();
    c->Random(52);  // some of the game's draws
    const std::uint32_t seed = c->GameSeed();
    c->SeedGame(seed);
    std::vector<int> first, again;
    for (int i = 0; i < 50; ++i) first.push_back(c->Random(52));
    c->SeedFromClock();  // another game between
    EXPECT_NE(c->GameSeed(), seed);
    c->SeedGame(seed);
    EXPECT_EQ(c->GameSeed(), seed);
    for (int i = 0; i < 50; ++i) again.push_back(c->Random(52));
    EXPECT_EQ(first, again);
  }
}

}  // namespace
}  // namespace pegwarren
