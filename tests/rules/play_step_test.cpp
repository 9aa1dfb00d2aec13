#include "rules/play_step.h"

#include <gtest/gtest.h>

#include "rules/card_names.h"
#include "rules/play_points.h"
#include "rules/seeded_random.h"

namespace pegwarren {
namespace {

using testing::Cards;

struct LaidCase {
  const char* Pile;  // the last card is the one laid
  int Points;
};

class LaidCardScores : public ::testing::TestWithParam<LaidCase> {};

TEST_P(LaidCardScores, FifteenPairsAndRunTogether) {
  int n = 0;
  const Pile pile = Cards<9>(GetParam().Pile, &n);
  EXPECT_EQ(LaidCardPoints(pile, n), GetParam().Points) << GetParam().Pile;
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
// last card, the person's side "p" and the computer's "c".
std::string PlayOut(const char* person, const char* computer, Side leader) {
  PlayTable table = StartPlay(Cards<5>(person), Cards<5>(computer), leader);
  std::string events;
  auto add = [&](const std::string& event) { events += (events.empty() ? "" : " ") + event; };
  auto letter = [](Side side) { return std::string(side == kPerson ? "p" : "c"); };
  while (!PlayOver(table)) {
    if (SeriesOver(table)) {
      const Side last = table.LastPlayer;
      const int points = CloseSeries(table);
      add("end" + letter(last) + "+" + std::to_string(points));
      continue;
    }
    const Side side = table.ToPlay;
    std::array<int, 5> slots{};
    if (PlayableSlots(table.Held[side], table.Count, slots) == 0) {
      add(letter(side) + ":go");
      SayGo(table);
      continue;
    }
    const std::string name = table.Held[side][slots[1]].Name();
    const int points = LayCard(table, slots[1]);
    add(letter(side) + ":" + name + (points > 0 ? "+" + std::to_string(points) : ""));
  }
  return events;
}

struct PlayCase {
  const char* Person;
  const char* Computer;
  Side Leader;
  const char* Events;
};

class WholePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(WholePlay, TurnsGoThirtyOneAndTheLastCard) {
  const PlayCase& c = GetParam();
  EXPECT_EQ(PlayOut(c.Person, c.Computer, c.Leader), c.Events);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, WholePlay,
    ::testing::Values(
        // Both say go at 30: one for the last card to the side that laid the
        // queen, and the other side leads the next series.
        PlayCase{"KS QS 5C 6C", "KH 6H 4D 2D", kPerson,
                 "p:KS c:KH+2 p:QS c:go p:go endp+1 c:6H p:5C c:4D+5 p:6C+3 c:2D endc+1"},
        // 31 closes the series at once for 2 and no last card; the eighth
        // card ends the play with one for the last card.
        PlayCase{"TS 9H 2C AC", "QS 2H 5D 3D", kComputer,
                 "c:QS p:TS c:2H p:9H endp+2 c:5D p:2C c:3D p:AC+3 endp+1"},
        // After a go the other side plays on alone; a side out of cards
        // sits out while the other leads and plays the rest.
        PlayCase{"AS 2S 3S 4S", "KH QH JH TH", kComputer,
                 "c:KH p:AS c:QH p:2S c:go p:3S p:4S+3 endp+1 c:JH c:TH endc+1"}));

TEST(CloseSeries, TheLeadPassesOnWhenItsSideHoldsNoCards) {
  PlayTable table;
  table.Held[kComputer] = Cards<5>("7H");
  table.OnPile = Cards<9>("KS QS");
  table.PileCount = 2;
  table.Count = 20;
  table.CardsPlayed = 7;
  table.Stopped = {true, true};
  table.LastPlayer = kComputer;  // the person would lead, but has played all his cards
  EXPECT_EQ(CloseSeries(table), 1);
  EXPECT_EQ(table.ToPlay, kComputer);
  EXPECT_EQ(table.PileCount, 0);
  EXPECT_EQ(table.Count, 0);
  EXPECT_TRUE(table.Stopped[kPerson]);
  EXPECT_FALSE(table.Stopped[kComputer]);
}

}  // namespace
}  // namespace pegwarren
