// The weights the expert gives the hands the opponent may hold, worked out
// by hand for one history of the play.
#include "rules/opponent_hands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/card_names.h"
#include "rules/card_set.h"

namespace pegwarren {
namespace {

using testing::Cards;

// The expert led the seven of clubs; the opponent laid the king of spades
// on it (count 17, nothing scored where an eight would have made fifteen
// and a seven a pair); the expert laid the four of spades; the opponent the
// nine of clubs (count 30, nothing scored where a four would have paired).
// The opponent holds two cards. (What a card scores as it is laid is
// weighed: fifteens, pairs and runs; the 2 for 31 a ten-card would have
// made at 21 goes with the end of the series, and is not.)
ExpertPlayView History(Side expert) {
  ExpertPlayView view;
  view.Self = expert;
  view.Kept = Cards<5>("7C 4S 2D 3H");
  view.Hand = Cards<5>("-- -- 2D 3H");
  view.LaidAway = Cards<3>("AC AD");
  view.TurnUp = Cards<2>("2H")[1];
  view.OnPile = Cards<9>("7C KS 4S 9C", &view.PileCount);
  view.OpponentPlayed = Cards<5>("KS 9C");
  const char* names[] = {"7C", "KS", "4S", "9C"};
  for (int i = 1; i <= 4; ++i)
    view.Laid[i] = {Cards<2>(names[i - 1])[1], i % 2 == 0 ? Opponent(expert) : expert, i};
  view.LaidCount = 4;
  return view;
}

// The same for the expert at either side: the opponent is the other.
class OpponentHandsOf : public ::testing::TestWithParam<Side> {};

TEST_P(OpponentHandsOf, WeighsTheKeptFourAndThePointsItsPlaysPassedUp) {
  const ExpertPlayView view = History(GetParam());
  const OpponentHands possible(view, 2);
  // 52 cards less the expert's four, its two in the crib, the turn-up and
  // the opponent's two: 43 unseen, every pair of them tried.
  ASSERT_EQ(possible.Unseen().size(), 43u);
  SeededRandom random(1);
  const std::vector<WeightedHand> hands = possible.Hands(1000, random);
  ASSERT_EQ(hands.size(), 43u * 42 / 2);
  const auto weightOf = [&](const std::string& a, const std::string& b) {
    const std::set<int> want{CardNumber(Cards<2>(a)[1]), CardNumber(Cards<2>(b)[1])};
    for (const WeightedHand& hand : hands)
      if (std::set<int>{hand.Numbers[0], hand.Numbers[1]} == want) return hand.Weight;
    ADD_FAILURE() << a << " " << b << " not among the hands";
    return -1.0;
  };
  struct Case {
    const char* A;
    const char* B;
    double Weight;
    const char* Why;
  } cases[] = {
      {"5H", "5D", 3.3, "K 9 5 5: two fifteens and a pair, 6 points; nothing passed up"},
      {"6H", "3S", 0.3, "K 9 6 3: a fifteen, 2 points"},
      {"TH", "5S", 1.6, "K 9 T 5: two fifteens, 4 points"},
      {"8H", "JD", 0.07 * 0.1, "no points; the eight passed up fifteen"},
      {"QH", "JH", 0.9, "J Q K: a run of three, 3 points"},
      {"7H", "8D", 2.1 * 0.01, "fifteen and a run, 5 points; both passed up points on the lead"},
      {"4H", "4D", 0.3 * 0.01, "a pair, 2 points; each four passed up a pair"},
      {"AH", "3C", 0.07, "no points, and nothing that scored more"},
  };
  for (const Case& c : cases) EXPECT_NEAR(weightOf(c.A, c.B), c.Weight, 1e-9) << c.Why;
}

// Sampled when there are more hands than asked for: drawn by their weights,
// so the likely hands come far more often than the unlikely ones.
TEST_P(OpponentHandsOf, SampledHandsFollowTheirWeights) {
  const ExpertPlayView view = History(GetParam());
  const OpponentHands possible(view, 2);
  SeededRandom random(7);
  const std::vector<WeightedHand> hands = possible.Hands(400, random);
  ASSERT_EQ(hands.size(), 400u);
  int passedUp = 0;
  for (const WeightedHand& hand : hands) {
    EXPECT_EQ(hand.Weight, 1.0);
    for (int i = 0; i < 2; ++i) {
      const Card card = CardOfNumber(hand.Numbers[i]);
      passedUp += card.RankNumber == 4 || card.RankNumber == 7 || card.RankNumber == 8 ? 1 : 0;
    }
  }
  // 10 of the 43 unseen cards (the fours, sevens and eights) would have
  // scored more; each makes its hand ten times less likely. Drawn alike
  // they would fill about 186 of the 800 places (about 110 with the weights
  // of the kept fours alone).
  EXPECT_LT(passedUp, 40) << passedUp;
}

INSTANTIATE_TEST_SUITE_P(Sides, OpponentHandsOf, ::testing::Values(kComputer, kPerson));

}  // namespace
}  // namespace pegwarren
