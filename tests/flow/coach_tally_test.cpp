#include "flow/coach_tally.h"

#include <gtest/gtest.h>

#include <string>

#include "record/game_entry.h"
#include "rules/coach.h"
#include "screen/coach_page.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The person has laid two of "3S 5H 7C TD JS KH" away into the computer's
// crib.
Game& AfterDiscard(Harness& h, const std::string& away) {
  Game& g = h.game;
  g.ComputerDeals = true;
  const CardRow laid = MakeRow(away);
  CardRow hand = MakeRow("3S 5H 7C TD JS KH");
  for (int slot = 1; slot <= 6; ++slot)
    if (hand[slot] == laid[1] || hand[slot] == laid[2]) hand[slot] = BlankCard;
  g.CardRows[PlayerHand] = hand;
  g.CardRows[Crib] = MakeRow("2C 9D");
  g.CardRows[Crib][3] = laid[1];
  g.CardRows[Crib][4] = laid[2];
  return g;
}

TEST(CoachTally, ADiscardGivesAwayWhatTheBestSplitWouldHaveMadeMore) {
  const std::array<SplitAdvice, 15> splits = RankedSplits(MakeRow("3S 5H 7C TD JS KH"), false);
  const SplitAdvice& best = splits[0];
  const SplitAdvice& worst = splits[14];
  {
    Harness h;
    Game& g = AfterDiscard(h, best.second.Name() + " " + best.first.Name());
    NoteDiscard(g);
    EXPECT_TRUE(g.Coached.discardNoted);
    EXPECT_DOUBLE_EQ(g.Stats.GivenDiscards, 0.0);
    EXPECT_EQ(g.Coached.bestAway[1], best.first);
  }
  Harness h;
  Game& g = AfterDiscard(h, worst.first.Name() + " " + worst.second.Name());
  g.Stats.GivenDiscards = 1.5;  // from the deals before
  NoteDiscard(g);
  EXPECT_NEAR(g.Stats.GivenDiscards, 1.5 + best.net - worst.net, 1e-12);
  EXPECT_GT(best.net - worst.net, 0.5);
}

// Count 21 with 4C 9S TD in hand: the ten makes 31; the four gives away
// the difference between the two.
TEST(CoachTally, ACardGivesAwayWhatTheBestCardWasExpectedToMakeMore) {
  for (const char* card : {"TD", "4C"}) {
    Harness h;
    Game& g = h.game;
    g.ComputerDeals = true;
    g.CardRows[PlayerHand] = MakeRow("3H 4C 9S TD");
    g.CardRows[Crib] = MakeRow("2H 2D 7D AD");
    g.TurnUp = Harness::C("KD");
    g.PlayerUnplayed = {BlankCard, Harness::C("4C"), Harness::C("9S"), Harness::C("TD"), BlankCard};
    int count = 0;
    g.PlayPile = testing::MakePile("KS 3H 8C", &count);
    g.PileCount = count;
    g.Play.CardsPlayed = 3;
    g.Play.Laid = g.PlayPile;
    g.Play.LaidBy = {kNoSide, kComputer, kPerson, kComputer};
    g.Play.LaidPosition = {0, 1, 2, 3};
    const PlayAdvice advice = RankedPlays(PersonsView(g));
    g.Play.PlaySlot = std::string(card) == "TD" ? 3 : 1;
    NotePlay(g);
    ASSERT_EQ(g.Coached.playCount, 1);
    EXPECT_EQ(g.Coached.plays[1].best.Name(), "TD");
    EXPECT_EQ(g.Coached.plays[1].played.Name(), card);
    double chosen = 0;
    for (int i = 1; i <= advice.count; ++i)
      if (advice.cards[i].card.Name() == card) chosen = advice.cards[i].points;
    EXPECT_NEAR(g.Stats.GivenPlay, advice.cards[1].points - chosen, 1e-12) << card;
    if (std::string(card) == "4C") {
      EXPECT_GT(g.Stats.GivenPlay, 1.0);
    }
  }
}

// The game's entry in the record carries both, in tenths of a point.
TEST(CoachTally, TheRecordEntryCarriesThePointsGivenAway) {
  Harness h;
  h.game.Winner = kPerson;
  h.game.Scores = {0, 121, 100};
  h.game.Stats.Deals = 8;
  h.game.Stats.GivenDiscards = 6.449;
  h.game.Stats.GivenPlay = 0.05;
  const RecordEntry e = EntryOfGame(h.game, 0);
  EXPECT_EQ(e.givenDiscardsTenths, 64);
  EXPECT_EQ(e.givenPlayTenths, 1);
}

}  // namespace
}  // namespace pegwarren
