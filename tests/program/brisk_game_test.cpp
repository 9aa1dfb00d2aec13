// Whole matches in brisk play, refereed deal by deal: the same games as
// without it, with fewer waits and shorter pauses.
#include <gtest/gtest.h>

#include <map>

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
  long VirtualMs = 0;
  int ScoreCues = 0;  // tones of the score cue
};

Played PlayOneGame(std::uint32_t seed, bool brisk, bool mouse = false,
                   OpponentKind opponent = OpponentKind::kClassic) {
  Harness h(seed, GameOptions{.Opponent = opponent, .Brisk = brisk});
  h.Console.WithMouse(mouse);
  h.State.SoundOn = true;
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State), 0) << "seed " << seed;
  EXPECT_EQ(h.Console.ExitCode(), 0);
  int scoreCues = 0;
  for (const ToneEvent& tone : h.Console.Tones()) scoreCues += tone.Hz == kScoreCueHz ? 1 : 0;
  return {player.Report(), Engine(h.State).Scores(), h.Console.Now(), scoreCues};
}

TEST(BriskGames, HundredsOfSeededGamesKeepEveryRuleAndEveryBriskPromise) {
  int games = 0, autoGoes = 0, autoGoesAlone = 0, announcements = 0;
  int spaces = 0, deals = 0, counts = 0, readingPauses = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const Played played = PlayOneGame(seed, true, seed % 2 == 0);
    const MatchReport& report = played.Report;
    for (const auto& fault : report.Faults) ADD_FAILURE() << "seed " << seed << ": " << fault;
    if (!report.Faults.empty()) break;
    EXPECT_EQ(report.GoesTyped, 0) << "seed " << seed;
    games += report.Games;
    autoGoes += report.AutoGoes;
    autoGoesAlone += report.AutoGoesAlone;
    announcements += report.AnnouncementsChecked;
    spaces += report.Spaces;
    deals += report.Deals;
    counts += report.CountsChecked;
    readingPauses += report.ReadingPauses;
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

// The same games as without brisk play, against either computer.
void ExpectTheSameGamesBriskly(OpponentKind opponent, std::uint32_t seeds) {
  for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
    const Played usual = PlayOneGame(seed, false, false, opponent);
    const Played brisk = PlayOneGame(seed, true, false, opponent);
    EXPECT_TRUE(usual.Report.Faults.empty() && brisk.Report.Faults.empty()) << seed;
    // The same cards, the same choices, the same points.
    EXPECT_EQ(brisk.Scores, usual.Scores) << "seed " << seed;
    EXPECT_EQ(brisk.Report.Deals, usual.Report.Deals) << "seed " << seed;
    EXPECT_EQ(brisk.Report.AutoGoes, usual.Report.GoesTyped) << "seed " << seed;
    EXPECT_LT(brisk.Report.Spaces, usual.Report.Spaces) << "seed " << seed;
    // The scripted person answers a wait at once; a person takes a moment
    // to read it and press space, which brisk play spends on pauses of its
    // own where it asks for no press (the count-up, a deal's label).
    EXPECT_LT(brisk.VirtualMs + kPersonAtAWaitMs * brisk.Report.Spaces,
              usual.VirtualMs + kPersonAtAWaitMs * usual.Report.Spaces)
        << "seed " << seed;
    if (seed == 1 && opponent == OpponentKind::kClassic) {
      ::testing::Test::RecordProperty("usual_spaces", usual.Report.Spaces);
      ::testing::Test::RecordProperty("brisk_spaces", brisk.Report.Spaces);
      ::testing::Test::RecordProperty("usual_ms", static_cast<int>(usual.VirtualMs));
      ::testing::Test::RecordProperty("brisk_ms", static_cast<int>(brisk.VirtualMs));
    }
  }
}

TEST(BriskGames, AreTheSameGamesWithFewerSpacesAndLessTime) {
  ExpectTheSameGamesBriskly(OpponentKind::kClassic, 30);
}

TEST(BriskGames, AreTheSameGamesAgainstTheExpert) {
  ExpectTheSameGamesBriskly(OpponentKind::kExpert, 20);
}

// The pauses themselves: after a key, a click or a space at most 60 ms (an
// echo none); kept at their usual length the deal's, the computer's answer
// to the person's card, "You can't go" and the cues' tones. (The scripted
// player never names a blank or a card past 31, whose pauses are kept too.)
TEST(BriskGames, PausesAreAtMostSixtyMsButThoseKeptAtTheirLength) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    const Played usual = PlayOneGame(seed, false), brisk = PlayOneGame(seed, true);
    const std::map<int, int>& pauses = brisk.Report.Pauses;
    const auto count = [](const std::map<int, int>& m, int ms) {
      const auto it = m.find(ms);
      return it == m.end() ? 0 : it->second;
    };
    for (const auto& [ms, n] : pauses) {
      const bool kept = ms == kDealPauseMs || ms == kBriskGoShownMs ||
                        ms == kAfterContinuePauseMs || ms == kScoreCueMs ||
                        ms == kBriskCountReadMs || ms == kBriskDealShownMs;
      EXPECT_TRUE(ms <= kBriskAfterEventPauseMs || kept) << n << " pauses of " << ms << " ms";
    }
    EXPECT_EQ(kBriskAfterEventPauseMs, 60);
    EXPECT_EQ(kBriskAfterContinuePauseMs, 60);
    // Without brisk play the pauses after keys and spaces are longer ones.
    EXPECT_GT(count(usual.Report.Pauses, kAfterEventPauseMs), 0);
    EXPECT_EQ(count(pauses, kAfterEventPauseMs), 0);
    EXPECT_GT(count(pauses, kBriskAfterContinuePauseMs), count(usual.Report.Pauses, 60));
    // The deal's pause in every deal, "You can't go" for each go said for
    // the person and "I can't go" for each of the computer's.
    EXPECT_GT(brisk.Report.ComputerGoesShown, 0);
    // The deal's label shows for its second in every deal (the referee
    // checks its length).
    EXPECT_EQ(brisk.Report.DealLabelsShown, brisk.Report.Deals);
    for (const auto& fault : brisk.Report.Faults) ADD_FAILURE() << fault;
    EXPECT_EQ(count(pauses, kDealPauseMs), count(usual.Report.Pauses, kDealPauseMs) +
                                               brisk.Report.AutoGoes +
                                               brisk.Report.ComputerGoesShown);
    // Only the computer's answers wait half a second; it answered.
    EXPECT_GT(count(pauses, kAfterContinuePauseMs), 0);
    EXPECT_LE(count(pauses, kAfterContinuePauseMs), 4 * brisk.Report.Deals);
    // Each score cue is as long as ever, and no echo is.
    EXPECT_EQ(count(pauses, kScoreCueMs), brisk.ScoreCues);
    EXPECT_EQ(brisk.ScoreCues, usual.ScoreCues);
  }
}

// A quick reader ends every hold of brisk play with a space: each kind of
// hold ends at once, the space is used up by it (the same waits follow,
// each shown and answered by its own space), and the games are the same.
TEST(BriskGames, ASpaceEndsEachKindOfHoldAndIsUsedUpByIt) {
  std::map<std::string, int> kinds;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Harness slow(seed, GameOptions{.Brisk = true});
    ScriptedPlayer reader(slow, 1);
    RunProgram(slow.State);
    Harness quick(seed, GameOptions{.Brisk = true});
    ScriptedPlayer quickReader(quick, 1);
    quickReader.EndHoldsWithSpace(100);
    RunProgram(quick.State);
    const MatchReport& a = reader.Report();
    const MatchReport& b = quickReader.Report();
    EXPECT_TRUE(b.Faults.empty()) << b.Faults.front();
    EXPECT_EQ(b.Deals, a.Deals);
    EXPECT_EQ(b.Spaces, a.Spaces) << "a wait was passed by a hold's space, or one was added";
    EXPECT_EQ(b.CountsChecked, a.CountsChecked);
    EXPECT_EQ(Engine(quick.State).Scores(), Engine(slow.State).Scores());
    EXPECT_EQ(b.HoldsEnded, b.ReadingPauses + b.ComputerGoesShown);
    EXPECT_GT(b.HoldsEnded, 0);
    // Each hold ended as its space came, 100 ms in.
    EXPECT_GE(b.Pauses.count(100) == 0 ? 0 : b.Pauses.at(100), b.HoldsEnded);
    EXPECT_LT(quick.Console.Now(), slow.Console.Now());
    for (const auto& [message, n] : b.HoldsEndedAt) kinds[message] += n;
  }
  // Every kind of hold was met and ended.
  const auto met = [&kinds](const std::string& message) { return kinds[message] > 0; };
  EXPECT_TRUE(met("Now for count up"));
  EXPECT_TRUE(met("Your count first") || met("My count first"));
  EXPECT_TRUE(met("My deal") && met("Your deal"));
  EXPECT_TRUE(met("a score")) << "the last card's point";
  EXPECT_TRUE(met("I can't go"));
}

}  // namespace
}  // namespace pegwarren
