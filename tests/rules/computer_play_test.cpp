// What the computer knows when it plays, and which chooser plays for it.
#include "rules/computer_chooser.h"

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
    DealState s;
    s.step = DealStep::kPlay;
    s.hands[kComputer] = MakeRow("3S 5D 9C KH");
    s.crib = MakeRow("2D 4C 6H 7S");  // sorted: the computer laid 4C and 6H
    s.laidAwayCards[kComputer] = {BlankCard, Harness::C("4C"), Harness::C("6H")};
    s.hands[kPerson] = MakeRow("2S 6D 8H QC");
    s.turnUp = Harness::C("JD");
    s.turnedUp = true;
    s.Play.unplayed[kComputer] = {BlankCard, Harness::C("3S"), Harness::C("5D"), BlankCard,
                                  Harness::C("KH")};
    s.Play.unplayed[kPerson] = {BlankCard, Harness::C("2S"), BlankCard, Harness::C("8H"),
                                Harness::C("QC")};
    s.Play.pile = testing::MakePile("9C 6D", &s.Play.pileCount);
    s.Play.count = SeriesCount(s.Play.pile, s.Play.pileCount);
    s.Play.cardsPlayed = 2;
    s.laid[1] = Harness::C("9C"), s.laidBy[1] = kComputer, s.laidPosition[1] = 1;
    s.laid[2] = Harness::C("6D"), s.laidBy[2] = kPerson, s.laidPosition[2] = 2;
    s.leastPips[kPerson] = 5;
    s.dealer = kComputer;
    s.Play.toPlay = kComputer;
    s.Play.lastPlayer = kPerson;
    s.scores = {0, 40, 112};
    engine.Restore(s);
  }
  const DealState& State() const { return engine.State(); }
  SeededSource random{1};
  DealEngine engine{random};
};

TEST_F(ComputersViewTest, HoldsWhatTheComputerHasSeenAndNothingOfThePersonsHand) {
  const ExpertPlayView view = engine.ViewFor(kComputer);
  EXPECT_EQ(view.hand, State().Play.unplayed[kComputer]);
  EXPECT_EQ(view.kept[4], Harness::C("KH"));
  EXPECT_EQ(view.laidAway[1], Harness::C("4C"));
  EXPECT_EQ(view.laidAway[2], Harness::C("6H"));
  EXPECT_EQ(view.turnUp, Harness::C("JD"));
  EXPECT_EQ(view.pileCount, 2);
  EXPECT_EQ(view.laidCount, 2);
  EXPECT_EQ(view.Self, kComputer);
  EXPECT_EQ(view.laid[1].By, kComputer);
  EXPECT_EQ(view.laid[2].By, kPerson);
  // Of the person's cards only the one played is known.
  EXPECT_EQ(view.opponentPlayed[1], Harness::C("6D"));
  EXPECT_TRUE(view.opponentPlayed[2].IsBlank());
  EXPECT_EQ(view.opponentLeastPips, 5);
  EXPECT_EQ(view.Dealer, kComputer);
  EXPECT_EQ(view.Scores[kComputer], 112);
  EXPECT_EQ(view.Scores[kPerson], 40);
  EXPECT_EQ(view.target, kGameHole);
}

TEST_F(ComputersViewTest, TheExpertRepliesWithAPlayableCardAndTheClassicByItsMerits) {
  ASSERT_TRUE(engine.CanLay(kComputer));
  ComputerChooser expert(OpponentKind::kExpert);
  const std::size_t logged = State().log.decisions.size();
  const Card chosen = State().Play.unplayed[kComputer][expert.Lay(engine, kComputer)];
  EXPECT_FALSE(chosen.IsBlank());
  EXPECT_LE(15 + chosen.pips, kThirtyOne);
  // Its sampling drew a seed from the game's source, and the log has it.
  ASSERT_EQ(State().log.decisions.size(), logged + 1);
  EXPECT_EQ(State().log.decisions.back().kind, Decision::Kind::kSeed);

  ComputerChooser classic(OpponentKind::kClassic);
  const int expected = ClassicReply(State().Play.unplayed[kComputer], State().Play.pile, 2).slot;
  EXPECT_EQ(classic.Lay(engine, kComputer), expected);
}

TEST_F(ComputersViewTest, NothingPlayableIsAGoForEitherOpponent) {
  DealState s = State();
  s.Play.pile = testing::MakePile("9C 6D KD QS", &s.Play.pileCount);  // 35 would be past 31
  s.Play.count = SeriesCount(s.Play.pile, s.Play.pileCount);
  s.Play.unplayed[kComputer] = {BlankCard, BlankCard, BlankCard, BlankCard, Harness::C("KH")};
  engine.Restore(s);
  EXPECT_FALSE(engine.CanLay(kComputer));
}

}  // namespace
}  // namespace pegwarren
