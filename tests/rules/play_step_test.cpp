#include "rules/play_step.h"

#include <gtest/gtest.h>

#include "rules/card_names.h"
#include "rules/play_points.h"
#include "rules/seeded_random.h"

namespace pegwarren {
namespace {

using testing::Cards;

struct LaidCase {
  const char* pile;  // the last card is the one laid
  int points;
};

class LaidCardScores : public ::testing::TestWithParam<LaidCase> {};

TEST_P(LaidCardScores, FifteenPairsAndRunTogether) {
  int n = 0;
  const Pile pile = Cards<9>(GetParam().pile, &n);
  EXPECT_EQ(LaidCardPoints(pile, n), GetParam().points) << GetParam().pile;
}

INSTANTIATE_TEST_SUITE_P(Series, LaidCardScores,
                         ::testing::Values(LaidCase{"5S", 0},             // a lead scores nothing
                                           LaidCase{"7S 8H", 2},          // fifteen
                                           LaidCase{"5S 5H 5D", 8},       // pair royal and fifteen
                                           LaidCase{"4S 3H 6D 5C", 4},    // a run of four
                                           LaidCase{"TS KH", 0},          // ten and king: no pair
                                           LaidCase{"2S 3H 3D 4C", 0},    // a repeat breaks the run
                                           LaidCase{"4S 6H 5D", 5},       // run and fifteen
                                           LaidCase{"TS 9H 6C 6D", 2}));  // pair, count 31

// The points are remembered by the ranks of the series; a wrong memory
// would show on some series among many.
TEST(LaidCardPoints, AgreesWithThePlayChecksOnManySeries) {
  SeededRandom random(3);
  for (int trial = 0; trial < 200000; ++trial) {
    Pile pile{};
    const int n = 2 + random.Below(7);
    for (int slot = 1; slot <= n; ++slot)
      pile[slot] = MakeCard(1 + random.Below(4), 1 + random.Below(13));
    const int expected =
        FifteenPoints(pile, n) + PairPoints(pile, n) + (n > 2 ? RunPoints(pile, n) : 0);
    ASSERT_EQ(LaidCardPoints(pile, n), expected) << trial;
  }
}

TEST(SeriesEndPoints, TwoForThirtyOneElseOneForTheLastCard) {
  EXPECT_EQ(SeriesEndPoints(31), 2);
  EXPECT_EQ(SeriesEndPoints(30), 1);
  EXPECT_EQ(SeriesEndPoints(5), 1);
}

TEST(PlayableSlots, HeldCardsThatKeepTheCountAtMost31) {
  const Unplayed hand = Cards<5>("5C -- 7S 8H");
  std::array<int, 5> slots{};
  ASSERT_EQ(PlayableSlots(hand, 24, slots), 2);  // the five and the seven; the eight passes 31
  EXPECT_EQ(slots[1], 1);
  EXPECT_EQ(slots[2], 3);
  EXPECT_FALSE(HasPlayable(hand, 27));
  EXPECT_TRUE(HasPlayable(hand, 26));
}

// A whole play where each side lays its first playable card, written as
// "side:card", "+points", "side:go" and "end side+points" for a series'
// last card.
std::string PlayOut(const char* side0, const char* side1, int leader) {
  PlayTable table = StartPlay(Cards<5>(side0), Cards<5>(side1), leader);
  std::string events;
  auto add = [&](const std::string& event) { events += (events.empty() ? "" : " ") + event; };
  while (!PlayOver(table)) {
    if (SeriesOver(table)) {
      const int last = table.lastPlayer;
      const int points = CloseSeries(table);
      add("end" + std::to_string(last) + "+" + std::to_string(points));
      continue;
    }
    const int side = table.toPlay;
    std::array<int, 5> slots{};
    if (PlayableSlots(table.unplayed[side], table.count, slots) == 0) {
      add(std::to_string(side) + ":go");
      SayGo(table);
      continue;
    }
    const std::string name = table.unplayed[side][slots[1]].Name();
    const int points = LayCard(table, slots[1]);
    add(std::to_string(side) + ":" + name + (points > 0 ? "+" + std::to_string(points) : ""));
  }
  return events;
}

struct PlayCase {
  const char* side0;
  const char* side1;
  int leader;
  const char* events;
};

class WholePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(WholePlay, TurnsGoThirtyOneAndTheLastCard) {
  const PlayCase& c = GetParam();
  EXPECT_EQ(PlayOut(c.side0, c.side1, c.leader), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, WholePlay,
    ::testing::Values(
        // Both say go at 30: one for the last card to the side that laid the
        // queen, and the other side leads the next series.
        PlayCase{"KS QS 5C 6C", "KH 6H 4D 2D", 0,
                 "0:KS 1:KH+2 0:QS 1:go 0:go end0+1 1:6H 0:5C 1:4D+5 0:6C+3 1:2D end1+1"},
        // 31 closes the series at once for 2 and no last card; the eighth
        // card ends the play with one for the last card.
        PlayCase{"TS 9H 2C AC", "QS 2H 5D 3D", 1,
                 "1:QS 0:TS 1:2H 0:9H end0+2 1:5D 0:2C 1:3D 0:AC+3 end0+1"},
        // After a go the other side plays on alone; a side out of cards
        // sits out while the other leads and plays the rest.
        PlayCase{"AS 2S 3S 4S", "KH QH JH TH", 1,
                 "1:KH 0:AS 1:QH 0:2S 1:go 0:3S 0:4S+3 end0+1 1:JH 1:TH end1+1"}));

TEST(CloseSeries, TheLeadPassesOnWhenItsSideHoldsNoCards) {
  PlayTable table;
  table.unplayed[1] = Cards<5>("7H");
  table.pile = Cards<9>("KS QS");
  table.pileCount = 2;
  table.count = 20;
  table.cardsPlayed = 7;
  table.stopped = {true, true};
  table.lastPlayer = 1;  // side 0 would lead, but it has played all its cards
  EXPECT_EQ(CloseSeries(table), 1);
  EXPECT_EQ(table.toPlay, 1);
  EXPECT_EQ(table.pileCount, 0);
  EXPECT_EQ(table.count, 0);
  EXPECT_TRUE(table.stopped[0]);
  EXPECT_FALSE(table.stopped[1]);
}

}  // namespace
}  // namespace pegwarren
