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
  MatchReport report;
  std::array<int, 3> scores{};
  std::string lastScreen;
  std::vector<ToneEvent> tones;
  long endedAt = 0;
};

Played PlayAgainstTheExpert(std::uint32_t seed) {
  Harness h(seed, GameOptions{.opponent = OpponentKind::kExpert});
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.game), 0) << "seed " << seed;
  // The title row of the game, still on the screen after the tally.
  const std::string titleRow = h.console.Row(1);
  EXPECT_NE(titleRow.find("Pegwarren"), std::string::npos) << titleRow;
  EXPECT_EQ(titleRow.substr(63, 16), "opponent: expert") << titleRow;
  return {player.Report(), Engine(h.game).Scores(), h.console.TextDump(), h.console.Tones(),
          h.console.Now()};
}

TEST(ExpertGames, ASeededGameIsRefereedAndRepeatsExactly) {
  for (const std::uint32_t seed : {3u, 44u}) {
    SCOPED_TRACE(seed);
    const Played first = PlayAgainstTheExpert(seed);
    for (const auto& fault : first.report.faults) ADD_FAILURE() << fault;
    EXPECT_EQ(first.report.games, 1);
    EXPECT_TRUE(first.scores[kPerson] >= kGameHole || first.scores[kComputer] >= kGameHole);

    const Played again = PlayAgainstTheExpert(seed);
    EXPECT_EQ(again.scores, first.scores);
    EXPECT_EQ(again.report.deals, first.report.deals);
    EXPECT_EQ(again.lastScreen, first.lastScreen);
    EXPECT_EQ(again.tones, first.tones);
    EXPECT_EQ(again.endedAt, first.endedAt);
  }
}

}  // namespace
}  // namespace pegwarren
