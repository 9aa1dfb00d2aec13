#include "rules/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "rules/card_names.h"
#include "rules/card_set.h"
#include "rules/hand_count.h"
#include "rules/seeded_random.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Cards;
using testing::MakeRow;

// --- The splits ---

// The kept four's count averaged over every card not among the six, worked
// out the long way, and the crib with its sign: added with the chance of
// his heels for one's own crib, taken off for the other's.
struct BruteSplit {
  double Hand = 0, Crib = 0;
};

BruteSplit BruteForce(const CardRow& six, int i, int j, bool ownCrib) {
  int total = 0, turnUps = 0, jacks = 0;
  for (int number = 1; number <= 52; ++number) {
    const Card turnUp = CardOfNumber(number);
    if (std::find(six.begin() + 1, six.end(), turnUp) != six.end()) continue;
    ++turnUps;
    jacks += turnUp.Rank == 'J' ? 1 : 0;
    CardRow cards{};
    int n = 0;
    for (int slot = 1; slot <= 6; ++slot)
      if (slot != i && slot != j) cards[++n] = six[slot];
    cards[5] = turnUp;
    const HandCount count = CountCards(cards, 4, true, false);
    total += count.Total() + count.HisKnob;
  }
  const double crib = ExpectedCrib(six[i], six[j], ownCrib);
  return {static_cast<double>(total) / turnUps, ownCrib ? crib + 2.0 * jacks / turnUps : -crib};
}

struct SplitCase {
  const char* Six;
  bool OwnCrib;
  const char* Best;  // the two cards of the best split
};

class CoachSplits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CoachSplits, EverySplitOnceBestFirstWithTheBruteForceNumbers) {
  const SplitCase& c = GetParam();
  const CardRow six = MakeRow(c.Six);
  const std::array<SplitAdvice, 15> ranked = RankedSplits(six, c.OwnCrib);
  std::set<std::pair<int, int>> seen;
  for (std::size_t k = 0; k < ranked.size(); ++k) {
    const SplitAdvice& s = ranked[k];
    ASSERT_TRUE(s.FirstSlot >= 1 && s.FirstSlot < s.SecondSlot && s.SecondSlot <= 6);
    EXPECT_TRUE(seen.insert({s.FirstSlot, s.SecondSlot}).second) << "a split twice";
    EXPECT_EQ(s.First, six[s.FirstSlot]);
    EXPECT_EQ(s.Second, six[s.SecondSlot]);
    const BruteSplit expected = BruteForce(six, s.FirstSlot, s.SecondSlot, c.OwnCrib);
    EXPECT_NEAR(s.Hand, expected.Hand, 1e-9);
    EXPECT_NEAR(s.Crib, expected.Crib, 1e-9);
    EXPECT_NEAR(s.Net, expected.Hand + expected.Crib, 1e-9);
    if (c.OwnCrib) {
      EXPECT_GT(s.Crib, 0);
    } else {
      EXPECT_LT(s.Crib, 0);
    }
    if (k > 0) {
      EXPECT_GE(ranked[k - 1].Net, s.Net) << "not best first at " << k;
    }
  }
  EXPECT_EQ(ranked[0].First.Name() + " " + ranked[0].Second.Name(), c.Best);
}

INSTANTIATE_TEST_SUITE_P(Hands, CoachSplits,
                         ::testing::Values(
                             // Four fives keep 20 at least: the two tens go, to either crib.
                             SplitCase{"5H 5D 5C 5S JH KD", true, "JH KD"},
                             SplitCase{"5H 5D 5C 5S JH KD", false, "JH KD"},
                             // Whose crib it is changes the choice: the nine and ten make a
                             // good crib of one's own, the nine and queen a poor one for the
                             // other side.
                             SplitCase{"5H 5D 9C TS JH QD", true, "9C TS"},
                             SplitCase{"5H 5D 9C TS JH QD", false, "9C QD"}));

// --- The play ---

struct PlayCase {
  const char* Hand;
  const char* Kept;
  const char* Pile;
  const char* OpponentPlayed;
  bool OpponentStopped;
  const char* Best;
  double BestPoints;  // < -100: not known exactly
  const char* Why;
};

ExpertPlayView ViewOf(const PlayCase& p) {
  ExpertPlayView view;
  view.Hand = Cards<5>(p.Hand);
  view.Kept = Cards<5>(p.Kept);
  view.LaidAway = Cards<3>("2D 3D");
  view.TurnUp = Cards<2>("TC")[1];
  view.OnPile = Cards<9>(p.Pile, &view.PileCount);
  view.OpponentPlayed = Cards<5>(p.OpponentPlayed);
  view.OpponentStopped = p.OpponentStopped;
  view.Scores = {50, 50};
  return view;
}

class CoachPlays : public ::testing::TestWithParam<PlayCase> {};

TEST_P(CoachPlays, TheKnownBestCardFirst) {
  const PlayCase& p = GetParam();
  const ExpertPlayView view = ViewOf(p);
  const PlayAdvice advice = RankedPlays(view);
  ASSERT_GE(advice.Count, 1);
  EXPECT_EQ(advice.Cards[1].Advised.Name(), p.Best) << p.Why;
  EXPECT_EQ(view.Hand[advice.Cards[1].Slot], advice.Cards[1].Advised);
  if (p.BestPoints > -100) {
    EXPECT_DOUBLE_EQ(advice.Cards[1].Points, p.BestPoints) << p.Why;
  }
  for (int i = 2; i <= advice.Count; ++i) {
    EXPECT_GE(advice.Cards[i - 1].Points, advice.Cards[i].Points);
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, CoachPlays,
                         ::testing::Values(
                             // The other side has played all four: the four makes 31 for 2 and
                             // the ace then scores 1 for the last card; the ace first scores 1
                             // for the last card at 28 and the four 1 more.
                             PlayCase{"AH 4C", "AH 4C 8C 7H", "KS 8C 9D", "QH 6S KS 9D", true, "4C",
                                      3.0, "31, then last"},
                             // Count 21: the ten makes 31 for 2.
                             PlayCase{"4C 9S TD", "3H 4C 9S TD", "KS 3H 8C", "KS 8C", false, "TD",
                                      -1000, "31 for 2"}));

// Both cards of a rank show, each with its rank's value.
TEST(CoachPlays, EveryPlayableCardShown) {
  const PlayAdvice advice =
      RankedPlays(ViewOf({"5H 5C KD QS", "5H 5C KD QS", "TH", "TH", false, "", 0, ""}));
  ASSERT_EQ(advice.Count, 4);
  std::set<int> slots;
  for (int i = 1; i <= 4; ++i) slots.insert(advice.Cards[i].Slot);
  EXPECT_EQ(slots.size(), 4u);
  for (int i = 1; i <= 4; ++i) {
    for (int k = 1; k <= 4; ++k) {
      if (advice.Cards[i].Advised.Rank == advice.Cards[k].Advised.Rank) {
        EXPECT_EQ(advice.Cards[i].Points, advice.Cards[k].Points);
      }
    }
  }
}

// Near the end of a game, where the expert's own search counts reaching
// 121 for far more than points, the coach's numbers stay points: with both
// sides on 119, no card is worth more (or less) than a play can make. Each
// of a side's four cards can score no more than 12 for pairs or 7 for a
// run, 2 for fifteen and 2 for 31, and one card 1 more for the last.
TEST(CoachPlays, NearTheGamesEndTheNumbersStayPoints) {
  constexpr double kMostPlayPoints = 4 * (12 + 2 + 2) + 1;
  SeededRandom random(23);
  for (int trial = 0; trial < 60; ++trial) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    for (int i = 0; i < 9; ++i) std::swap(deck[i], deck[i + random.Below(52 - i)]);
    ExpertPlayView view;
    view.Self = kPerson;
    for (int slot = 1; slot <= 4; ++slot) view.Kept[slot] = CardOfNumber(deck[slot - 1]);
    view.LaidAway = {BlankCard, CardOfNumber(deck[4]), CardOfNumber(deck[5])};
    view.TurnUp = CardOfNumber(deck[6]);
    view.Hand = view.Kept;
    if (trial % 2 == 0) {
      view.OnPile[1] = CardOfNumber(deck[7]);
      view.PileCount = 1;
      view.OpponentPlayed[1] = view.OnPile[1];
    }
    view.Dealer = trial % 3 == 0 ? kPerson : kComputer;
    view.Scores = {119, 119};
    const PlayAdvice advice = RankedPlays(view);
    ASSERT_GT(advice.Count, 0) << trial;
    for (int i = 1; i <= advice.Count; ++i) {
      EXPECT_LE(std::abs(advice.Cards[i].Points), kMostPlayPoints)
          << trial << ": " << advice.Cards[i].Advised.Name();
    }
  }
}

// The values come from the very search the expert plays by: over random
// positions (its own game's end within reach or not) the card it plays is
// one of the greatest value.
TEST(ExpertPlayValues, TheExpertsCardHasTheGreatestValue) {
  SeededRandom random(11);
  for (int trial = 0; trial < 200; ++trial) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    for (int i = 0; i < 9; ++i) std::swap(deck[i], deck[i + random.Below(52 - i)]);
    ExpertPlayView view;
    for (int slot = 1; slot <= 4; ++slot) view.Kept[slot] = CardOfNumber(deck[slot - 1]);
    view.LaidAway = {BlankCard, CardOfNumber(deck[4]), CardOfNumber(deck[5])};
    view.TurnUp = CardOfNumber(deck[6]);
    view.Hand = view.Kept;
    view.OnPile[1] = CardOfNumber(deck[7]);
    view.PileCount = 1;
    view.OpponentPlayed[1] = view.OnPile[1];
    view.Scores[view.Self] = trial % 2 == 0 ? 60 : 115;
    view.Scores[Opponent(view.Self)] = trial % 3 == 0 ? 70 : 117;
    const auto seed = static_cast<std::uint64_t>(trial);
    const int played = ExpertPlay(view, seed);
    const ExpertCardValues values = ExpertPlayValues(view, seed);
    double best = -1e9, playedValue = -1e9;
    for (int i = 1; i <= values.Count; ++i) {
      best = std::max(best, values.Points[i]);
      if (values.Slots[i] == played) playedValue = values.Points[i];
    }
    ASSERT_GT(values.Count, 0) << trial;
    EXPECT_NEAR(playedValue, best, 1e-9) << trial;
  }
}

}  // namespace
}  // namespace pegwarren
