#include "rules/computer_chooser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/classic_play.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Cards from names; "--" leaves a slot empty.
template <std::size_t N>
std::array<Card, N> Slots(const std::string& names) {
  std::array<Card, N> slots{};
  std::istringstream in(names);
  std::string name;
  for (std::size_t i = 1; i < N && in >> name; ++i)
    slots[i] = name == "--" ? BlankCard : Harness::C(name);
  return slots;
}

int CountOf(const std::string& names) {
  std::istringstream in(names);
  std::string name;
  int n = 0;
  while (in >> name) ++n;
  return n;
}

// A deal engine at the computer's turn: its unplayed cards and the pile
// so far.
class ComputerTurn : public ::testing::Test {
 protected:
  void Set(const std::string& pile, const std::string& hand) {
    DealState s;
    s.Step = DealStep::kPlay;
    s.Play.OnPile = Slots<9>(pile);
    s.Play.PileCount = CountOf(pile);
    s.Play.Count = SeriesCount(s.Play.OnPile, s.Play.PileCount);
    s.Play.CardsPlayed = s.Play.PileCount;
    s.Play.Held[kComputer] = Slots<5>(hand);
    s.Play.Held[kPerson] = Slots<5>("AD AH AC --");
    s.Play.ToPlay = kComputer;
    engine_.Restore(s);
  }
  const DealState& State() const { return engine_.State(); }
  SeededSource random_{1};
  DealEngine engine_{random_};
  ComputerChooser classic_{OpponentKind::kClassic};
};

struct LeadCase {
  const char* Hand;
  int Slot;
};

class LeadChoice : public ComputerTurn, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(LeadChoice, PlaysTheBestLeadAndPutsItOnThePile) {
  Set("", GetParam().Hand);
  const Card led = State().Play.Held[kComputer][GetParam().Slot];
  const int slot = classic_.Lay(engine_, kComputer);
  EXPECT_EQ(slot, GetParam().Slot);
  ASSERT_TRUE(engine_.Lay(kComputer, slot).Accepted);
  EXPECT_EQ(State().Play.PileCount, 1);
  EXPECT_EQ(State().Play.OnPile[1], led);
  EXPECT_EQ(State().Play.Held[kComputer][GetParam().Slot], BlankCard);
  EXPECT_EQ(State().Play.LastPlayer, kComputer);
}

INSTANTIATE_TEST_SUITE_P(Lead, LeadChoice,
                         ::testing::Values(LeadCase{"4S 4H 9D KC", 2},  // the fours 7 each
                                           LeadCase{"3S 5H 7D 9C", 3},  // 8, 9, 12, 8
                                           LeadCase{"-- -- TS QH", 4},  // equal pips: 7 each
                                           LeadCase{"5S -- 5H --", 3},  // only fives
                                           LeadCase{"5S 5H -- --", 2},  //
                                           LeadCase{"2S -- 9D KC", 4},  // the gap parts 2 and 9
                                           LeadCase{"AS 2H 3D 4C", 4},  // nothing pairs up
                                           LeadCase{"-- 7C -- --", 2}),
                         [](const auto& p) { return CardsName(p.param.Hand); });

TEST(LeadMerits, NeighboursOfEqualPipsOrTwoApartGainTogether) {
  using M = std::array<int, 5>;
  EXPECT_EQ(LeadMerits(Slots<5>("3S 5H 7D 9C")), (M{0, 8, 9, 12, 8}));
  EXPECT_EQ(LeadMerits(Slots<5>("4S 4H 9D KC")), (M{0, 7, 7, 4, 4}));
  EXPECT_EQ(LeadMerits(Slots<5>("-- -- TS QH")), (M{0, 0, 0, 7, 7}));
  EXPECT_EQ(LeadMerits(Slots<5>("3S -- 5H --")), (M{0, 4, 0, 1, 0}));
}

struct ReplyCase {
  const char* Pile;
  const char* Hand;
  int Slot;  // 0: nothing can be played
};

class ReplyChoice : public ComputerTurn, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyChoice, ChoosesASlotAndLeavesThePileAsItWas) {
  const ReplyCase& c = GetParam();
  Set(c.Pile, c.Hand);
  const DealState before = State();
  const bool plays = engine_.CanLay(kComputer);
  EXPECT_EQ(plays, c.Slot != 0);
  if (plays) {
    EXPECT_EQ(classic_.Lay(engine_, kComputer), c.Slot);
  }
  EXPECT_EQ(State(), before);  // no trial card stays behind
}

INSTANTIATE_TEST_SUITE_P(
    Reply, ReplyChoice,
    ::testing::Values(ReplyCase{"7S", "8H 9D JC KS", 1},        // the eight makes fifteen
                      ReplyCase{"TS 9H 6C", "2S 3H 6D KC", 3},  // pair and 31
                      ReplyCase{"KS", "2S 3H 9D QC", 3},        // safety: 3, 3, 4, 2
                      ReplyCase{"TS JH 4D", "5C 8S 9H KD", 1},  // the only card, a five
                      ReplyCase{"TS JH QD", "2S 3H 4D 5C", 0},  // nothing fits: can't go
                      ReplyCase{"TS JH 2D", "5C 5H TD KS", 2},  // only fives: the later
                      ReplyCase{"2S", "7H 8D 9C --", 3},        // safety tie: the later
                      ReplyCase{"TS JH 2D", "3C 9S -- --", 2},  // 31 beats nothing
                      ReplyCase{"TS", "5H KC -- --", 1},        // fifteen, even with a five
                      ReplyCase{"9S", "6H 9D -- --", 2},        // fifteen ties a pair: later
                      ReplyCase{"4S 6H", "5D KC -- --", 1},     // run and fifteen
                      ReplyCase{"8S", "-- 2H -- 3D", 4},        // empty slots are skipped
                      ReplyCase{"QS 9H", "AC 2D 3S KH", 4}),    // all safe alike: the later
    [](const auto& p) { return CardsName(p.param.Pile) + "_then_" + CardsName(p.param.Hand); });

TEST_F(ComputerTurn, ReplyMeritsOfTheScoringPass) {
  Set("TS 9H 6C", "2S 3H 6D --");
  const ClassicReplyChoice choice =
      ClassicReply(State().Play.Held[kComputer], State().Play.OnPile, 3);
  EXPECT_EQ(choice.CandidateCount, 3);
  EXPECT_EQ(choice.Merits[3], 2 * 2 + 1 + 4);  // a pair that makes 31
  EXPECT_EQ(choice.Slot, 3);
  EXPECT_EQ(classic_.Lay(engine_, kComputer), 3);
}

TEST_F(ComputerTurn, TwoCardTrialIgnoresRunsLeftFromBefore) {
  // The series had a run before it was cleared; a two-card trial pile has
  // none, so the two must not look like a scoring card.
  Set("7S", "2C 8H -- --");
  ASSERT_TRUE(engine_.CanLay(kComputer));
  EXPECT_EQ(classic_.Lay(engine_, kComputer), 2);  // the eight for fifteen
}

TEST_F(ComputerTurn, ListPlayableKeepsSlotOrderAndTheLimitOf31) {
  Set("TS JH 4D", "5C -- 7S 8H");  // count 24: five and seven fit, eight does not
  std::array<int, 5> slots{};
  EXPECT_EQ(PlayableSlots(State().Play.Held[kComputer], engine_.PipCount(), slots), 2);
  EXPECT_EQ(slots[1], 1);
  EXPECT_EQ(slots[2], 3);
}

TEST(ReplyMerits, ScoringAndSafetyValues) {
  const Card five = Harness::C("5H"), king = Harness::C("KS"), nine = Harness::C("9D");
  EXPECT_EQ(ScoringMerit(nine, 0, 20), 1);
  EXPECT_EQ(ScoringMerit(nine, 2, 31), 9);
  EXPECT_EQ(ScoringMerit(five, 2, 15), 4);
  EXPECT_EQ(ScoringMerit(five, 0, 12), 0);
  EXPECT_EQ(SafetyMerit(nine, king, 10), 4);              // four ranks away, count 19
  EXPECT_EQ(SafetyMerit(Harness::C("QC"), king, 10), 2);  // one rank away
  EXPECT_EQ(SafetyMerit(Harness::C("JC"), king, 10), 2);  // two ranks away
  EXPECT_EQ(SafetyMerit(Harness::C("2S"), king, 10), 3);  // count stays at 12
  EXPECT_EQ(SafetyMerit(five, Harness::C("3S"), 2), 0);   // near, a five, below 15
  EXPECT_EQ(SafetyMerit(Harness::C("KH"), king, 10), 4);  // same rank is not near
}

TEST(BestOf, TiesGoToTheLater) {
  EXPECT_EQ(BestOf({0, 3, 5, 5, 1}, 4), 3);
  EXPECT_EQ(BestOf({0, 0, 0, 0, 0}, 2), 2);
  EXPECT_EQ(BestOf({0, 9, 1, 1, 1}, 4), 1);
}

}  // namespace
}  // namespace pegwarren
