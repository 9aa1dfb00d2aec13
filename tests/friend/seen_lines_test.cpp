// The lines that carry the table to the guest's screen: what the host
// writes is read back whole, the guest's copy hides what it must, and a
// line that is wrong in any field is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "friend/guest_state.h"
#include "friend/seen_lines.h"
#include "rules/computer_chooser.h"
#include "rules/game_loop.h"
#include "rules/random_source.h"

namespace pegwarren {
namespace {

// A game stopped in its first play, after `steps` steps of two classic players.
DealState InThePlay(std::uint64_t seed, int steps) {
  SeededSource source(seed);
  DealEngine engine(source);
  engine.NewGame();
  ComputerChooser a(OpponentKind::kClassic), b(OpponentKind::kClassic);
  for (int i = 0; i < steps && !engine.Over(); ++i) (void)TakeStep(engine, a, b);
  return engine.State();
}

TEST(SeenLines, WhatIsWrittenIsReadBackWhole) {
  for (const int steps : {0, 3, 8, 12, 20, 40}) {
    const DealState state = GuestsState(InThePlay(5, steps), kComputer, steps >= 20);
    SeenEvent laid;
    laid.What = SeenEvent::Kind::kLaid;
    laid.By = kComputer;
    laid.Laid = {
        true, CardFromName("5H").value(), 15, {kComputer, 2, PointSource::kPlay, {2}, true}};
    for (const SeenEvent& event : {SeenEvent{}, laid}) {
      const std::string line = SeenLine(event, state);
      EXPECT_LE(line.size(), kMaxHostLineBytes);
      const SeenRead read = ReadSeenLine(line);
      if (event.What == SeenEvent::Kind::kLaid && state.Play.PileCount == 0) {
        EXPECT_FALSE(read.Event) << "a card laid on no pile";
        continue;
      }
      ASSERT_TRUE(read.Event) << steps << ": " << read.Problem << "\n" << line;
      EXPECT_EQ(read.State, state) << steps;
      EXPECT_EQ(SeenLine(*read.Event, read.State), line);
    }
  }
}

TEST(SeenLines, TheGuestsCopyTurnsTheSidesAndHidesTheHostsCards) {
  const DealState host = InThePlay(7, 12);  // in the play: both have laid away
  ASSERT_EQ(host.Step, DealStep::kPlay);
  const DealState seen = GuestsState(host, kComputer, false);
  EXPECT_EQ(seen.Hands[kPerson], host.Hands[kComputer]);
  EXPECT_EQ(seen.Scores[kPerson], host.Scores[kComputer]);
  EXPECT_EQ(seen.Dealer, Opponent(host.Dealer));
  for (int slot = 1; slot <= kDealtCards; ++slot)
    EXPECT_TRUE(seen.Hands[kComputer][slot].IsBlank() || seen.Hands[kComputer][slot] == HiddenCard);
  EXPECT_EQ(seen.LaidAwayCards[kComputer][1], HiddenCard);
  EXPECT_EQ(seen.LaidAwayCards[kPerson], host.LaidAwayCards[kComputer]);
  // The crib hides the host's two, and their places, which would tell ranks.
  EXPECT_EQ(seen.Crib[1], HiddenCard);
  EXPECT_EQ(seen.Crib[2], HiddenCard);
  EXPECT_EQ(seen.Crib[3], host.LaidAwayCards[kComputer][1]);
  EXPECT_EQ(seen.Pack, Deck{});
  EXPECT_TRUE(seen.Log.Decisions.empty());
  // From the count-up on, every card is shown.
  const DealState counted = GuestsState(host, kComputer, true);
  EXPECT_EQ(counted.Hands[kComputer], host.Hands[kPerson]);
  EXPECT_EQ(counted.Crib, host.Crib);
}

TEST(SeenLines, AWrongLineIsRefusedWithItsReason) {
  const std::string good = SeenLine(SeenEvent{}, GuestsState(InThePlay(3, 12), kComputer, false));
  ASSERT_TRUE(ReadSeenLine(good).Event) << ReadSeenLine(good).Problem;
  const std::size_t bar = good.find(" | ");
  struct Case {
    std::string Line, Problem;
  };
  const Case cases[] = {
      {"see", "not a line of the table"},
      {"look state" + good.substr(9), "not a line of the table"},
      {"see jump" + good.substr(9), "an event this game does not know"},
      {good + " 0", "a line too long for its kind"},
      {good.substr(0, good.rfind(' ')), "a line cut short"},
      {good.substr(0, bar) + " | 7" + good.substr(bar + 4), "a number out of its place"},
      {good.substr(0, bar) + " | 01" + good.substr(bar + 4), "a number out of its place"},
      {good.substr(0, bar) + " | 1 ZZ" + good.substr(bar + 7), "a card that is no card"},
      {good.substr(0, bar) + good.substr(bar + 2), "the table is not where it belongs"},
      {"see before 12" + good.substr(9), "a number out of its place"},
      {"see laid 2 5H 40" + good.substr(9), "a number out of its place"},
      {good + std::string(kMaxHostLineBytes, ' '), "a line too long"},
  };
  for (const Case& c : cases) {
    const SeenRead read = ReadSeenLine(c.Line);
    EXPECT_FALSE(read.Event) << c.Line;
    EXPECT_EQ(read.Problem, c.Problem) << c.Line;
  }
}

}  // namespace
}  // namespace pegwarren
