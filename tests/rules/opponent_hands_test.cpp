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

// Reading the discard: each hand comes with two cards laid away beside it,
// both unseen and neither in the hand, and weighs what the sixes say: K 9
// kept with two fives (6 points) is likelier than the average hand, though
// many sixes holding them split better another way; K 9 with an ace and a
// three (nothing) is far less likely.
TEST_P(OpponentHandsOf, ReadingTheDiscardDrawsTheTwoLaidAwayBesideEachHand) {
  const ExpertPlayView view = History(GetParam());
  const OpponentHands possible(view, 2, /*readsTheDiscard=*/true);
  SeededRandom random(5);
  const std::vector<WeightedHand> hands = possible.Hands(1000, random);
  ASSERT_EQ(hands.size(), 43u * 42 / 2);
  const std::vector<int>& unseen = possible.Unseen();
  const auto isUnseen = [&](int number) {
    return std::find(unseen.begin(), unseen.end(), number) != unseen.end();
  };
  double all = 0, fives = 0, aceAndThree = 0;
  int fivesCount = 0, aceAndThreeCount = 0;
  for (const WeightedHand& hand : hands) {
    const std::set<int> six{hand.Numbers[0], hand.Numbers[1], hand.LaidAway[0], hand.LaidAway[1]};
    ASSERT_EQ(six.size(), 4u);
    for (int number : six) ASSERT_TRUE(isUnseen(number)) << number;
    const std::set<int> ranks{CardOfNumber(hand.Numbers[0]).RankNumber,
                              CardOfNumber(hand.Numbers[1]).RankNumber};
    all += hand.Weight;
    if (ranks == std::set<int>{5}) fives += hand.Weight, ++fivesCount;
    if (ranks == std::set<int>{1, 3}) aceAndThree += hand.Weight, ++aceAndThreeCount;
  }
  const double average = all / static_cast<double>(hands.size());
  ASSERT_EQ(fivesCount, 6);
  ASSERT_EQ(aceAndThreeCount, 6);  // AS AH, and three threes
  EXPECT_GT(fives / fivesCount, 1.2 * average);
  EXPECT_LT(aceAndThree / aceAndThreeCount, average / 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, OpponentHandsOf, ::testing::Values(kComputer, kPerson));

// How likely each way of laying away is: the ways of one six share all of
// it, and a way far below the best is all but ruled out.
TEST(DiscardLikelihood, SharesOneAmongTheFifteenWaysAndFavoursTheBest) {
  for (bool ownCrib : {true, false}) {
    const CardRow six = testing::Cards<7>("5H 5D JS TC 2C 9D");
    double sum = 0, best = 0, fivesAway = 0, oddAway = 0;
    for (int i = 1; i <= 5; ++i) {
      for (int j = i + 1; j <= 6; ++j) {
        CardRow row{};
        int n = 0;
        for (int slot = 1; slot <= 6; ++slot)
          if (slot != i && slot != j) row[++n] = six[slot];
        row[5] = six[i];
        row[6] = six[j];
        const double likelihood = OpponentHands::DiscardLikelihood(row, ownCrib);
        EXPECT_GT(likelihood, 0);
        sum += likelihood;
        best = std::max(best, likelihood);
        if (i == 1 && j == 2) fivesAway = likelihood;
        if (i == 5 && j == 6) oddAway = likelihood;
      }
    }
    EXPECT_NEAR(sum, 1, 1e-9) << ownCrib;
    EXPECT_GT(oddAway, 0.1) << "the two odd cards away keeps 5 5 J T: " << ownCrib;
    EXPECT_LT(fivesAway, 0.001 * best) << "the two fives away: " << ownCrib;
  }
}

}  // namespace
}  // namespace pegwarren
