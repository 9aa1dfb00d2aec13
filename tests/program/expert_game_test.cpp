// Whole games against the expert, through the scripted console: refereed by
// the same scripted player as every game, named on the title row, and the
// same game again for the same seed.
#include <gtest/gtest.h>

#include "engine/game_engine.h"
#include "program/run_program.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MatchReport;
using testing::ScriptedPlayer;

struct Played {
  MatchReport Report;
  std::array<int, 3> Scores{};
  std::string LastScreen;
  std::vector<ToneEvent> Tones;
  long EndedAt = 0;
};

Played PlayAgainstTheExpert(std::uint32_t seed) {
  Harness h(seed, GameOptions{.Opponent = OpponentKind::kExpert});
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State), 0) << "seed " << seed;
  // The title row of the game, still on the screen after the tally.
  const std::string titleRow = h.Console.Row(1);
  EXPECT_NE(titleRow.find("Pegwarren"), std::string::npos) << titleRow;
  EXPECT_EQ(titleRow.substr(63, 16), "opponent: expert") << titleRow;
  return {player.Report(), Engine(h.State).Scores(), h.Console.TextDump(), h.Console.Tones(),
          h.Console.Now()};
}

TEST(ExpertGames, ASeededGameIsRefereedAndRepeatsExactly) {
  for (const std::uint32_t seed : {3u, 44u}) {
    SCOPED_TRACE(seed);
    const Played first = PlayAgainstTheExpert(seed);
    for (const auto& fault : first.Report.Faults) ADD_FAILURE() << fault;
    EXPECT_EQ(first.Report.Games, 1);
    EXPECT_TRUE(first.Scores[kPerson] >= kGameHole || first.Scores[kComputer] >= kGameHole);

    const Played again = PlayAgainstTheExpert(seed);
    EXPECT_EQ(again.Scores, first.Scores);
    EXPECT_EQ(again.Report.Deals, first.Report.Deals);
    EXPECT_EQ(again.LastScreen, first.LastScreen);
    EXPECT_EQ(again.Tones, first.Tones);
    EXPECT_EQ(again.EndedAt, first.EndedAt);
  }
}

}  // namespace
}  // namespace pegwarren
