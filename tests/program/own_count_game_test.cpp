// Whole refereed games in which the person counts his own hand and crib,
// claiming right, low and too many in turn: with and without muggins, with
// brisk play, against either opponent. And without the options the games
// are exactly the games of before.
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
  GameStats stats;
};

Played PlayOneGame(std::uint32_t seed, GameOptions options) {
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.game), 0) << "seed " << seed;
  return {player.Report(), Engine(h.game).Scores(), Engine(h.game).State().stats};
}

struct OptionsCase {
  const char* name;
  GameOptions options;
};

class OwnCountGames : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OwnCountGames, KeepEveryRuleWithClaimsRightLowAndTooMany) {
  const GameOptions options = GetParam().options;
  int games = 0, claims = 0, low = 0, refused = 0, muggins = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const Played played = PlayOneGame(seed, options);
    const MatchReport& report = played.report;
    for (const auto& fault : report.faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    if (!report.faults.empty()) break;
    games += report.games;
    claims += report.claims;
    low += report.claims_low;
    refused += report.claims_refused;
    muggins += report.muggins_taken;
    // The game's own tally of the claims adds up with its points.
    const GameStats& s = played.stats;
    EXPECT_EQ(s.OwnCounts, report.claims - report.claims_refused) << "seed " << seed;
    EXPECT_EQ(s.Hands[kPerson] + s.Cribs[kPerson], s.Claimed) << "seed " << seed;
    EXPECT_EQ(s.Muggins[kComputer], options.muggins ? s.Counted - s.Claimed : 0) << "seed " << seed;
    for (Side side : {kPerson, kComputer})
      EXPECT_EQ(played.scores[side],
                s.Play[side] + s.Hands[side] + s.Cribs[side] + s.Heels[side] + s.Muggins[side])
          << "seed " << seed;
  }
  EXPECT_EQ(games, 40);
  EXPECT_GT(low, 50);
  EXPECT_GT(refused, 25);
  EXPECT_GT(claims, low + refused);
  EXPECT_EQ(muggins > 0, options.muggins);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OwnCountGames,
    ::testing::Values(
        OptionsCase{"CountYourself", {.countYourself = true}},
        OptionsCase{"Muggins", {.countYourself = true, .muggins = true}},
        OptionsCase{"MugginsBrisk", {.brisk = true, .countYourself = true, .muggins = true}},
        OptionsCase{"MugginsExpert",
                    {.opponent = OpponentKind::kExpert, .countYourself = true, .muggins = true}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pegwarren
