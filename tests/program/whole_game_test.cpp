// Whole matches played by a scripted person, refereed deal by deal.
#include <gtest/gtest.h>

#include "flow/match.h"
#include "program/run_program.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MatchReport;
using testing::ScriptedPlayer;

MatchReport PlayMatch(std::uint32_t seed, int games, bool mouse = false) {
  Harness h(seed);
  h.Console.WithMouse(mouse);
  ScriptedPlayer player(h, games);
  EXPECT_EQ(RunProgram(h.State), 0) << "seed " << seed;
  EXPECT_EQ(h.Console.ExitCode(), 0);
  return player.Report();
}

TEST(WholeGames, AMatchOfThreeGamesIsPlayedToTheEndAndRefereed) {
  const MatchReport report = PlayMatch(2026, 3);
  for (const auto& fault : report.Faults) ADD_FAILURE() << fault;
  EXPECT_EQ(report.Games, 3);
  EXPECT_EQ(report.Won[1] + report.Won[2], 3);
  EXPECT_GT(report.CountsChecked, 3 * 3);
  EXPECT_GT(report.SeriesChecked, 3 * 2);
}

// A left button held when the script ends passes every pause and then
// answers the first discard prompt for ever (it names no card); the run
// ends at once with that prompt on the screen.
TEST(WholeGames, AButtonHeldPastTheScriptStallsAtTheNextPromptWithTheScreenShown) {
  Harness h(7);
  h.Console.WithMouse();
  h.Console.Type("cx").Mouse(40, 19, 1);
  try {
    RunProgram(h.State);
    FAIL() << "the game ended";
  } catch (const ScriptStalled& e) {
    EXPECT_NE(std::string(e.what()).find("which is the first"), std::string::npos) << e.what();
  }
}

TEST(WholeGames, HundredsOfSeededGamesKeepEveryRule) {
  int games = 0, deals = 0, counts = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const MatchReport report = PlayMatch(seed, 1, seed % 2 == 0);
    for (const auto& fault : report.Faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    if (!report.Faults.empty()) break;
    games += report.Games;
    deals += report.Deals;
    counts += report.CountsChecked;
  }
  EXPECT_EQ(games, 300);
  RecordProperty("deals", deals);
  RecordProperty("counts", counts);
}

}  // namespace
}  // namespace pegwarren
