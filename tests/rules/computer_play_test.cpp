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
    s.Step = DealStep::kPlay;
    s.Hands[kComputer] = MakeRow("3S 5D 9C KH");
    s.Crib = MakeRow("2D 4C 6H 7S");  // sorted: the computer laid 4C and 6H
    s.LaidAwayCards[kComputer] = {BlankCard, Harness::C("4C"), Harness::C("6H")};
    s.Hands[kPerson] = MakeRow("2S 6D 8H QC");
    s.TurnUp = Harness::C("JD");
    s.TurnedUp = true;
    s.Play.Held[kComputer] = {BlankCard, Harness::C("3S"), Harness::C("5D"), BlankCard,
                              Harness::C("KH")};
    s.Play.Held[kPerson] = {BlankCard, Harness::C("2S"), BlankCard, Harness::C("8H"),
                            Harness::C("QC")};
    s.Play.OnPile = testing::MakePile("9C 6D", &s.Play.PileCount);
    s.Play.Count = SeriesCount(s.Play.OnPile, s.Play.PileCount);
    s.Play.CardsPlayed = 2;
    s.Laid[1] = Harness::C("9C"), s.LaidBy[1] = kComputer, s.LaidPosition[1] = 1;
    s.Laid[2] = Harness::C("6D"), s.LaidBy[2] = kPerson, s.LaidPosition[2] = 2;
    s.LeastPips[kPerson] = 5;
    s.Dealer = kComputer;
    s.Play.ToPlay = kComputer;
    s.Play.LastPlayer = kPerson;
    s.Scores = {0, 40, 112};
    engine_.Restore(s);
  }
  const DealState& State() const { return engine_.State(); }
  SeededSource random_{1};
  DealEngine engine_{random_};
};

TEST_F(ComputersViewTest, HoldsWhatTheComputerHasSeenAndNothingOfThePersonsHand) {
  const ExpertPlayView view = engine_.ViewFor(kComputer);
  EXPECT_EQ(view.Hand, State().Play.Held[kComputer]);
  EXPECT_EQ(view.Kept[4], Harness::C("KH"));
  EXPECT_EQ(view.LaidAway[1], Harness::C("4C"));
  EXPECT_EQ(view.LaidAway[2], Harness::C("6H"));
  EXPECT_EQ(view.TurnUp, Harness::C("JD"));
  EXPECT_EQ(view.PileCount, 2);
  EXPECT_EQ(view.LaidCount, 2);
  EXPECT_EQ(view.Self, kComputer);
  EXPECT_EQ(view.Laid[1].By, kComputer);
  EXPECT_EQ(view.Laid[2].By, kPerson);
  // Of the person's cards only the one played is known.
  EXPECT_EQ(view.OpponentPlayed[1], Harness::C("6D"));
  EXPECT_TRUE(view.OpponentPlayed[2].IsBlank());
  EXPECT_EQ(view.OpponentLeastPips, 5);
  EXPECT_EQ(view.Dealer, kComputer);
  EXPECT_EQ(view.Scores[kComputer], 112);
  EXPECT_EQ(view.Scores[kPerson], 40);
  EXPECT_EQ(view.Target, kGameHole);
}

TEST_F(ComputersViewTest, TheExpertRepliesWithAPlayableCardAndTheClassicByItsMerits) {
  ASSERT_TRUE(engine_.CanLay(kComputer));
  ComputerChooser expert(OpponentKind::kExpert);
  const std::size_t logged = State().Log.Decisions.size();
  const Card chosen = State().Play.Held[kComputer][expert.Lay(engine_, kComputer)];
  EXPECT_FALSE(chosen.IsBlank());
  EXPECT_LE(15 + chosen.Pips, kThirtyOne);
  // Its sampling drew a seed from the game's source, and the log has it.
  ASSERT_EQ(State().Log.Decisions.size(), logged + 1);
  EXPECT_EQ(State().Log.Decisions.back().Act, Decision::Kind::kSeed);

  ComputerChooser classic(OpponentKind::kClassic);
  const int expected = ClassicReply(State().Play.Held[kComputer], State().Play.OnPile, 2).Slot;
  EXPECT_EQ(classic.Lay(engine_, kComputer), expected);
}

TEST_F(ComputersViewTest, NothingPlayableIsAGoForEitherOpponent) {
  DealState s = State();
  s.Play.OnPile = testing::MakePile("9C 6D KD QS", &s.Play.PileCount);  // 35 would be past 31
  s.Play.Count = SeriesCount(s.Play.OnPile, s.Play.PileCount);
  s.Play.Held[kComputer] = {BlankCard, BlankCard, BlankCard, BlankCard, Harness::C("KH")};
  engine_.Restore(s);
  EXPECT_FALSE(engine_.CanLay(kComputer));
}

}  // namespace
}  // namespace pegwarren
