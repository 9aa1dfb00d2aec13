#include "terminal/game_seed.h"

#include <gtest/gtest.h>

#include <set>

#include "support/scripted_console.h"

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
