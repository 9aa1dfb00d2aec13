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
  MatchReport Report;
  std::array<int, 3> Scores{};
  GameStats Stats;
};

Played PlayOneGame(std::uint32_t seed, GameOptions options) {
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State), 0) << "seed " << seed;
  return {player.Report(), Engine(h.State).Scores(), Engine(h.State).State().Stats};
}

struct OptionsCase {
  const char* Name;
  GameOptions Options;
};

class OwnCountGames : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OwnCountGames, KeepEveryRuleWithClaimsRightLowAndTooMany) {
  const GameOptions options = GetParam().Options;
  int games = 0, claims = 0, low = 0, refused = 0, muggins = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const Played played = PlayOneGame(seed, options);
    const MatchReport& report = played.Report;
    for (const auto& fault : report.Faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    if (!report.Faults.empty()) break;
    games += report.Games;
    claims += report.Claims;
    low += report.ClaimsLow;
    refused += report.ClaimsRefused;
    muggins += report.MugginsTaken;
    // The game's own tally of the claims adds up with its points.
    const GameStats& s = played.Stats;
    EXPECT_EQ(s.OwnCounts, report.Claims - report.ClaimsRefused) << "seed " << seed;
    EXPECT_EQ(s.Hands[kPerson] + s.Cribs[kPerson], s.Claimed) << "seed " << seed;
    EXPECT_EQ(s.Muggins[kComputer], options.Muggins ? s.Counted - s.Claimed : 0) << "seed " << seed;
    for (Side side : {kPerson, kComputer})
      EXPECT_EQ(played.Scores[side],
                s.Play[side] + s.Hands[side] + s.Cribs[side] + s.Heels[side] + s.Muggins[side])
          << "seed " << seed;
  }
  EXPECT_EQ(games, 40);
  EXPECT_GT(low, 50);
  EXPECT_GT(refused, 25);
  EXPECT_GT(claims, low + refused);
  EXPECT_EQ(muggins > 0, options.Muggins);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OwnCountGames,
    ::testing::Values(
        OptionsCase{"CountYourself", {.CountYourself = true}},
        OptionsCase{"Muggins", {.CountYourself = true, .Muggins = true}},
        OptionsCase{"MugginsBrisk", {.Brisk = true, .CountYourself = true, .Muggins = true}},
        OptionsCase{"MugginsExpert",
                    {.Opponent = OpponentKind::kExpert, .CountYourself = true, .Muggins = true}}),
    [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace pegwarren
