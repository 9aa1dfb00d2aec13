// What the computer knows when it plays, and which chooser plays for it.
#include "table/computer_play.h"

#include <gtest/gtest.h>

#include "rules/classic_play.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// A deal in its play, set by hand as the play leaves it: the computer laid
// 4C 6H away, kept 3S 5D 9C KH and led the 9C; the person answered with
// the 6D, and an earlier go of theirs showed they hold nothing below five.
class ComputersViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.Row(ComputerHand) = MakeRow("3S 5D 9C KH");
    g.Row(Crib) = MakeRow("4C 6H 2D 7S");
    g.Row(PlayerHand) = MakeRow("2S 6D 8H QC");
    g.TurnUp = Harness::C("JD");
    g.ComputerUnplayed = {BlankCard, Harness::C("3S"), Harness::C("5D"), BlankCard,
                          Harness::C("KH")};
    g.PlayerUnplayed = {BlankCard, Harness::C("2S"), BlankCard, Harness::C("8H"), Harness::C("QC")};
    g.PlayPile = testing::MakePile("9C 6D", &g.PileCount);
    PlayState& p = g.Play;
    p.CardsPlayed = 2;
    p.Laid[1] = Harness::C("9C"), p.LaidBy[1] = kComputer, p.LaidPosition[1] = 1;
    p.Laid[2] = Harness::C("6D"), p.LaidBy[2] = kPerson, p.LaidPosition[2] = 2;
    p.PersonLeastPips = 5;
    g.ComputerDeals = true;
    g.Scores = {0, 40, 112};
  }
  Harness h{1, GameOptions{OpponentKind::kExpert, false}};
  Game& g = h.game;
};

TEST_F(ComputersViewTest, HoldsWhatTheComputerHasSeenAndNothingOfThePersonsHand) {
  const ExpertPlayView view = ComputersView(g);
  EXPECT_EQ(view.hand, g.ComputerUnplayed);
  EXPECT_EQ(view.kept[4], Harness::C("KH"));
  EXPECT_EQ(view.laidAway[1], Harness::C("4C"));
  EXPECT_EQ(view.laidAway[2], Harness::C("6H"));
  EXPECT_EQ(view.turnUp, Harness::C("JD"));
  EXPECT_EQ(view.pileCount, 2);
  EXPECT_EQ(view.laidCount, 2);
  EXPECT_FALSE(view.laid[1].byOpponent);
  EXPECT_TRUE(view.laid[2].byOpponent);
  // Of the person's cards only the one played is known.
  EXPECT_EQ(view.opponentPlayed[1], Harness::C("6D"));
  EXPECT_TRUE(view.opponentPlayed[2].IsBlank());
  EXPECT_EQ(view.opponentLeastPips, 5);
  EXPECT_TRUE(view.expertDeals);
  EXPECT_EQ(view.expertScore, 112);
  EXPECT_EQ(view.opponentScore, 40);
  EXPECT_EQ(view.target, kGameHole);
}

TEST_F(ComputersViewTest, TheExpertRepliesWithAPlayableCardAndTheClassicByItsMerits) {
  ASSERT_TRUE(ChooseComputerReply(g));
  const Card chosen = g.ComputerUnplayed[g.Play.PlaySlot];
  EXPECT_FALSE(chosen.IsBlank());
  EXPECT_LE(15 + chosen.pips, kThirtyOne);

  Harness classic;
  classic.game.ComputerUnplayed = g.ComputerUnplayed;
  classic.game.PlayPile = g.PlayPile;
  classic.game.PileCount = g.PileCount;
  ASSERT_TRUE(ChooseComputerReply(classic.game));
  const int expected = ClassicReply(g.ComputerUnplayed, g.PlayPile, g.PileCount).slot;
  EXPECT_EQ(classic.game.Play.PlaySlot, expected);
}

TEST_F(ComputersViewTest, NothingPlayableIsAGoForEitherOpponent) {
  g.PlayPile = testing::MakePile("9C 6D KD QS", &g.PileCount);  // 35 would be past 31
  g.ComputerUnplayed = {BlankCard, BlankCard, BlankCard, BlankCard, Harness::C("KH")};
  EXPECT_FALSE(ChooseComputerReply(g));
}

}  // namespace
}  // namespace pegwarren
