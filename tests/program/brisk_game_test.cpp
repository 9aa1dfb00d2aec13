// Whole matches in brisk play, refereed deal by deal: the same games as
// without it, with fewer waits and shorter pauses.
#include <gtest/gtest.h>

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
  long virtualMs = 0;
};

Played PlayOneGame(std::uint32_t seed, bool brisk, bool mouse = false) {
  Harness h(seed, GameOptions{.brisk = brisk});
  h.console.WithMouse(mouse);
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.game), 0) << "seed " << seed;
  EXPECT_EQ(h.console.ExitCode(), 0);
  return {player.Report(), h.game.Scores, h.console.Now()};
}

TEST(BriskGames, HundredsOfSeededGamesKeepEveryRuleAndEveryBriskPromise) {
  int games = 0, autoGoes = 0, autoGoesAlone = 0, announcements = 0;
  int spaces = 0, deals = 0, counts = 0, readingPauses = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const Played played = PlayOneGame(seed, true, seed % 2 == 0);
    const MatchReport& report = played.report;
    for (const auto& fault : report.faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    if (!report.faults.empty()) break;
    EXPECT_EQ(report.goes_typed, 0) << "seed " << seed;
    games += report.games;
    autoGoes += report.auto_goes;
    autoGoesAlone += report.auto_goes_alone;
    announcements += report.announcements_checked;
    spaces += report.spaces;
    deals += report.deals;
    counts += report.counts_checked;
    readingPauses += report.reading_pauses;
  }
  // Every count was recounted, those read in a pause too; from the last
  // card to the next deal's discards the person pressed space twice.
  EXPECT_GT(counts, 2 * deals);
  EXPECT_GT(readingPauses, 3 * deals);
  EXPECT_LE(spaces, 6 * deals) << spaces << " presses of space in " << deals << " deals";
  EXPECT_EQ(games, 200);
  // The games went through every case the checks are about.
  EXPECT_GT(autoGoes, 100);
  EXPECT_GT(autoGoesAlone, 10);
  EXPECT_GT(announcements, 1000);
}

// How long a person takes at a wait, reading it and pressing space.
constexpr long kPersonAtAWaitMs = 1000;

TEST(BriskGames, AreTheSameGamesWithFewerSpacesAndLessTime) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    const Played usual = PlayOneGame(seed, false), brisk = PlayOneGame(seed, true);
    EXPECT_TRUE(usual.report.faults.empty() && brisk.report.faults.empty()) << seed;
    // The same cards, the same choices, the same points.
    EXPECT_EQ(brisk.scores, usual.scores) << "seed " << seed;
    EXPECT_EQ(brisk.report.deals, usual.report.deals) << "seed " << seed;
    EXPECT_EQ(brisk.report.auto_goes, usual.report.goes_typed) << "seed " << seed;
    EXPECT_LT(brisk.report.spaces, usual.report.spaces) << "seed " << seed;
    // The scripted person answers a wait at once; a person takes a moment
    // to read it and press space, which brisk play spends on pauses of its
    // own where it asks for no press (the count-up, a deal's label).
    EXPECT_LT(brisk.virtualMs + kPersonAtAWaitMs * brisk.report.spaces,
              usual.virtualMs + kPersonAtAWaitMs * usual.report.spaces)
        << "seed " << seed;
    if (seed == 1) {
      ::testing::Test::RecordProperty("usual_spaces", usual.report.spaces);
      ::testing::Test::RecordProperty("brisk_spaces", brisk.report.spaces);
      ::testing::Test::RecordProperty("usual_ms", static_cast<int>(usual.virtualMs));
      ::testing::Test::RecordProperty("brisk_ms", static_cast<int>(brisk.virtualMs));
    }
  }
}

}  // namespace
}  // namespace pegwarren
