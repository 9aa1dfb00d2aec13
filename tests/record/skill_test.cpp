#include "record/skill.h"

#include <gtest/gtest.h>

#include <vector>

namespace pegwarren {
namespace {

// Three games worked out by hand: 1, 2 and 3 points a deal over 10 deals
// each, 4%, 6% and 8% of a game given away, luck -40%, +10% and +60%.
const std::vector<GameSkill> kThreeGames = {
    {10, 100, 40, -400}, {10, 200, 60, 100}, {10, 300, 80, 600}};

TEST(RatioInterval, OfAHandWorkedSample) {
  // Points a deal: 60 over 30 deals is 2.0; the residuals -10, 0, 10 give
  // sqrt(200 / 6) / 10 = 0.577 a standard error, 1.132 for 95%.
  const std::vector<double> given{10, 20, 30}, deals{10, 10, 10};
  const Interval points = RatioInterval(given, deals);
  EXPECT_EQ(points.Games, 3);
  EXPECT_DOUBLE_EQ(points.Mean, 2.0);
  EXPECT_NEAR(points.High - points.Mean, 1.96 * 0.5773503, 1e-6);
  EXPECT_NEAR(points.Mean - points.Low, 1.96 * 0.5773503, 1e-6);
  // Weights of one: the plain average and its standard error.
  const std::vector<double> chance{4, 6, 8}, ones{1, 1, 1};
  const Interval plain = RatioInterval(chance, ones);
  EXPECT_DOUBLE_EQ(plain.Mean, 6.0);
  EXPECT_NEAR(plain.High, 6.0 + 1.96 * 1.1547005, 1e-6);
  // A long game counts for its length.
  const std::vector<double> uneven{10, 40}, lengths{10, 20};
  EXPECT_DOUBLE_EQ(RatioInterval(uneven, lengths).Mean, 50.0 / 30.0);
}

TEST(RatioInterval, WithoutTwoGamesTheIntervalIsTheAverageAlone) {
  const std::vector<double> one{7}, weight{2};
  const Interval i = RatioInterval(one, weight);
  EXPECT_EQ(i.Games, 1);
  EXPECT_EQ(i.Mean, 3.5);
  EXPECT_EQ(i.Low, 3.5);
  EXPECT_EQ(i.High, 3.5);
  EXPECT_EQ(RatioInterval({}, {}).Games, 0);
}

TEST(FormatSkill, TheFiguresOfAHandWorkedRecord) {
  EXPECT_EQ(FormatSkill(kThreeGames),
            "How you play, against the best choices (average and 95% interval):\n"
            "  points a deal   last 3     2.0 (0.9 to 3.1)      all 3       2.0 (0.9 to 3.1)\n"
            "  chance a game   last 3     6.0% (3.7 to 8.3)     all 3       6.0% (3.7 to 8.3)\n"
            "  over time, oldest first  points a deal   chance a game (# = 1%)\n"
            "    game 1                   1.0            4.0% ####\n"
            "    game 2                   2.0            6.0% ######\n"
            "    game 3                   3.0            8.0% ########\n"
            "Your luck: the cards brought you +10.0% of a game a game (-46.6 to 66.6),\n"
            "  +0.3 games over the 3 (what your play earned is left out)\n");
  EXPECT_EQ(FormatSkill({}), "");
}

// The last twenty games against all of them, and the course over time in
// five groups at most.
TEST(FormatSkill, TheLastTwentyAgainstAllAndFiveGroupsOverTime) {
  std::vector<GameSkill> games(30, GameSkill{10, 100, 20, 0});
  for (std::size_t i = 0; i < 10; ++i) games[i] = {10, 400, 100, 0};
  const std::string text = FormatSkill(games);
  EXPECT_NE(text.find("  points a deal   last 20    1.0 (1.0 to 1.0)      all 30      2.0 ("),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    games 1-6                4.0           10.0% ##########\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    games 25-30              1.0            2.0% ##\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("games 31"), std::string::npos) << text;
}

}  // namespace
}  // namespace pegwarren
