/*
 * Checks how the points a person gives away are added up, for the discard and for each card
 * played, and how they reach the record. The expected loss comes from the same rankings the coach
 * uses: the value of the best choice less that of the choice made. NoteDiscard and NotePlay add to
 * running totals in Given and leave their details in Coached.
 */
#include "flow/coach_tally.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_engine.h"
#include "record/game_entry.h"
#include "rules/coach.h"
#include "screen/coach_page.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/play_position.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The person has laid two of "3S 5H 7C TD JS KH" away into the computer's
// crib.
Game& AfterDiscard(Harness& h, const std::string& away) {
  // The reference returned points into the harness, which must outlive it.
  Game& g = h.State;
  testing::SetComputerDeals(g, true);
  const CardRow laid = MakeRow(away);
  CardRow hand = MakeRow("3S 5H 7C TD JS KH");
  // Laid-away cards leave blanks behind and the other four keep their slots, 1 to 6.
  for (int slot = 1; slot <= 6; ++slot)
    if (hand[slot] == laid[1] || hand[slot] == laid[2]) hand[slot] = BlankCard;
  DealState state = Engine(g).State();
  state.Hands[kPerson] = hand;
  state.Crib = MakeRow("2C 9D");
  state.Crib[3] = laid[1];
  state.Crib[4] = laid[2];
  state.LaidAwayCards[kPerson] = {BlankCard, laid[1], laid[2]};
  Engine(g).Restore(state);
  return g;
}

TEST(CoachTally, ADiscardGivesAwayWhatTheBestSplitWouldHaveMadeMore) {
  // Two cards out of six can be chosen in 15 ways. False matches a deal where the crib is the
  // computer's, as AfterDiscard sets it.
  const std::array<SplitAdvice, 15> splits = RankedSplits(MakeRow("3S 5H 7C TD JS KH"), false);
  const SplitAdvice& best = splits[0];
  const SplitAdvice& worst = splits[14];
  {
    Harness h;
    // The best pair is laid away in reverse order, to show that the order of the two cards costs
    // nothing.
    Game& g = AfterDiscard(h, best.Second.Name() + " " + best.First.Name());
    NoteDiscard(g);
    EXPECT_TRUE(g.Coached.DiscardNoted);
    EXPECT_DOUBLE_EQ(g.Given.Discards, 0.0);
    EXPECT_EQ(g.Coached.BestAway[1], best.First);
  }
  Harness h;
  Game& g = AfterDiscard(h, worst.First.Name() + " " + worst.Second.Name());
  // Starting above zero shows that the loss is added to the total and does not replace it.
  g.Given.Discards = 1.5;  // from the deals before
  NoteDiscard(g);
  EXPECT_NEAR(g.Given.Discards, 1.5 + best.Net - worst.Net, 1e-12);
  // Guards the check above, which would prove little if the best and worst splits were worth
  // nearly the same.
  EXPECT_GT(best.Net - worst.Net, 0.5);
}

// Count 21 with 4C 9S TD in hand: the ten makes 31; the four gives away
// the difference between the two.
TEST(CoachTally, ACardGivesAwayWhatTheBestCardWasExpectedToMakeMore) {
  for (const char* card : {"TD", "4C"}) {
    Harness h;
    Game& g = h.State;
    testing::SetPlayPosition(g);
    // Ranked before NotePlay is called, from the same position, so both judge the same choice.
    const PlayAdvice advice = RankedPlays(PersonsView(g));
    int slot = 0;
    for (int k = 1; k <= 4; ++k)
      if (Engine(g).UnplayedOf(kPerson)[k].Name() == card) slot = k;
    NotePlay(g, slot);
    ASSERT_EQ(g.Coached.PlayCount, 1);
    // The best card is recorded even when it is the one played; the loss is then 0.
    EXPECT_EQ(g.Coached.Plays[1].Best.Name(), "TD");
    EXPECT_EQ(g.Coached.Plays[1].Played.Name(), card);
    double chosen = 0;
    for (int i = 1; i <= advice.Count; ++i)
      if (advice.Cards[i].Advised.Name() == card) chosen = advice.Cards[i].Points;
    EXPECT_NEAR(g.Given.Play, advice.Cards[1].Points - chosen, 1e-12) << card;
    if (std::string(card) == "4C") {
      EXPECT_GT(g.Given.Play, 1.0);
    }
  }
}

// The game's entry in the record carries both, in tenths of a point.
TEST(CoachTally, TheRecordEntryCarriesThePointsGivenAway) {
  FinishedGame game;
  game.Winner = kPerson;
  game.Scores = {0, 121, 100};
  game.Stats.Deals = 8;
  game.Given.Discards = 6.449;
  game.Given.Play = 0.05;
  const RecordEntry e = EntryOfGame(game, 0);
  // 6.449 is 64.49 tenths and becomes 64, while 0.05 is half a tenth and becomes 1: the figures
  // are rounded, not cut off.
  EXPECT_EQ(e.GivenDiscardsTenths, 64);
  EXPECT_EQ(e.GivenPlayTenths, 1);
}

}  // namespace
}  // namespace pegwarren
