#include "rules/classic_play.h"

#include <gtest/gtest.h>

#include "rules/card_names.h"

namespace pegwarren {
namespace {

using testing::Cards;

struct ReplyCase {
  const char* Pile;
  const char* Hand;
  int Slot;                   // 0: nothing can be played
  std::array<int, 5> Merits;  // of the pass that decided
};

class ClassicReplyChoice : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ClassicReplyChoice, ChoosesFromThePileAndItsOwnCardsAlone) {
  const ReplyCase& c = GetParam();
  int n = 0;
  const Pile pile = Cards<9>(c.Pile, &n);
  const auto choice = ClassicReply(Cards<5>(c.Hand), pile, n);
  EXPECT_EQ(choice.Slot, c.Slot);
  EXPECT_EQ(choice.Merits, c.Merits);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ClassicReplyChoice,
    ::testing::Values(
        ReplyCase{"7S", "8H 9D JC KS", 1, {0, 5, 1, 1, 1}},        // the eight for fifteen
        ReplyCase{"TS 9H 6C", "2S 3H 6D KC", 3, {0, 1, 1, 9, 0}},  // pair and 31
        ReplyCase{"KS", "2S 3H 9D QC", 3, {0, 3, 3, 4, 2}},        // safety pass
        ReplyCase{"TS JH 4D", "5C 8S 9H KD", 1, {0, 0, 0, 0, 0}},  // one card: no valuing
        ReplyCase{"TS JH QD", "2S 3H 4D 5C", 0, {0, 0, 0, 0, 0}},  // nothing fits
        ReplyCase{"TS JH 2D", "5C 5H TD KS", 2, {0, 0, 0, 0, 0}},  // only fives: the later
        ReplyCase{"8S", "-- 2H -- 3D", 4, {0, 3, 3, 0, 0}}));      // empty slots skipped

TEST(ClassicReply, ListsThePlayableSlotsInOrder) {
  int n = 0;
  const Pile pile = Cards<9>("TS JH 4D", &n);  // count 24
  const auto choice = ClassicReply(Cards<5>("5C -- 7S 8H"), pile, n);
  ASSERT_EQ(choice.CandidateCount, 2);
  EXPECT_EQ(choice.Candidates[1], 1);
  EXPECT_EQ(choice.Candidates[2], 3);
}

struct LeadCase {
  const char* Hand;
  int Slot;
};

class ClassicLeadChoice : public ::testing::TestWithParam<LeadCase> {};

TEST_P(ClassicLeadChoice, FromHowItsCardsRelate) {
  EXPECT_EQ(ClassicLead(Cards<5>(GetParam().Hand)), GetParam().Slot) << GetParam().Hand;
}

INSTANTIATE_TEST_SUITE_P(Leads, ClassicLeadChoice,
                         ::testing::Values(LeadCase{"4S 4H 9D KC", 2},  // the second four
                                           LeadCase{"3S 5H 7D 9C", 3},  // the seven
                                           LeadCase{"-- -- TS QH", 4},  // equal pips
                                           LeadCase{"2S -- 9D KC", 4},  // the gap parts them
                                           LeadCase{"5S -- 5H --", 3}));

}  // namespace
}  // namespace pegwarren
