#include "game/play_scoring.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/play.h"
#include "screen/score_table.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// The pile from names in the order played; slots above it stay blank.
std::array<Card, 9> Pile(const std::string& names, int* count) {
  std::array<Card, 9> pile{};
  std::istringstream in(names);
  std::string name;
  int n = 0;
  while (in >> name) pile[++n] = Harness::C(name);
  *count = n;
  return pile;
}

// A test name from a pile: "5S 5H" gives "5S_5H".
std::string PileName(std::string names) {
  for (char& ch : names)
    if (ch == ' ') ch = '_';
  return names;
}

struct PileCase {
  const char* pile;  // in the order played; the last card is the one scored
  int fifteens, pairs, runs;
};

class LastCardScores : public ::testing::TestWithParam<PileCase> {};

TEST_P(LastCardScores, FromTheWholeSeries) {
  const PileCase& c = GetParam();
  int n = 0;
  const auto pile = Pile(c.pile, &n);
  EXPECT_EQ(FifteenPoints(pile, n), c.fifteens);
  EXPECT_EQ(PairPoints(pile, n), c.pairs);
  EXPECT_EQ(RunPoints(pile, n), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Pegging, LastCardScores,
    ::testing::Values(PileCase{"5S", 0, 0, 0},              // a lead scores nothing
                      PileCase{"7S 8H", 2, 0, 0},           // fifteen
                      PileCase{"5S TH", 2, 0, 0},           //
                      PileCase{"7S 7H", 0, 2, 0},           // pair
                      PileCase{"5S 5H 5D", 2, 6, 0},        // three of a kind and fifteen: 8
                      PileCase{"7S 7H 7D", 0, 6, 0},        //
                      PileCase{"4S 4H 4D 4C", 0, 12, 0},    // four of a kind
                      PileCase{"4S 4H 4D 2C 4C", 0, 0, 0},  // broken by the two
                      PileCase{"5S 6H 5D", 0, 0, 0},        // a pair split by a card is none
                      PileCase{"TS KH", 0, 0, 0},           // equal pips, different ranks
                      PileCase{"3S 5H 4D", 0, 0, 3},        // run in any order
                      PileCase{"3S 5H 4D 6C", 0, 0, 4},     // grows to four
                      PileCase{"3S 5H 4D 6C 7H", 0, 0, 5},  // and to five at 25
                      PileCase{"2S 3H 3D 4C", 0, 0, 0},     // a repeated rank breaks the run
                      PileCase{"2S 4H 3D 3C", 0, 2, 0},     // the pair counts, the run does not
                      PileCase{"AS 2H 3D", 0, 0, 3},        // ace low
                      PileCase{"QS KH AD", 0, 0, 0},        // never high
                      PileCase{"4S 3H 6D", 0, 0, 0},        //
                      PileCase{"4S 3H 6D 5C", 0, 0, 4},  // longer tail runs when the short does not
                      PileCase{"6S 4H 5D", 2, 0, 3},     // fifteen and run together
                      PileCase{"AS 2H 3D 4C 5S", 2, 0, 5},            //
                      PileCase{"9S 8H 7D 6C", 0, 0, 4},               // descending
                      PileCase{"KS 9H 8D 7C", 0, 0, 3},               // only the tail counts
                      PileCase{"3S 4H 5D 3C", 2, 0, 3},               // 4-5-3 is a run, 3-3 split
                      PileCase{"2S 3H 4D 5C 6S 7H", 0, 0, 6},         // six long at 27
                      PileCase{"AS AH AD AC 2S 2H 3D 3C", 0, 2, 0}),  // eight cards at 14
    [](const auto& param_info) { return PileName(param_info.param.pile); });

TEST(PlayScoringChecks, ReadOnlyTheCardsOfTheSeries) {
  // Stale cards above the count must not take part.
  int n = 0;
  auto pile = Pile("7S 8H 8D", &n);
  EXPECT_EQ(PairPoints(pile, 2), 0);
  EXPECT_EQ(FifteenPoints(pile, 2), 2);
  pile = Pile("3S 4H 5D", &n);
  EXPECT_EQ(RunPoints(pile, 2), 0);
}

TEST(PlayScoringChecks, StrayCountsReadNothingOutsideThePile) {
  int n = 0;
  const auto pile = Pile("5S 5H 5D 5C", &n);
  EXPECT_EQ(PairPoints(pile, 0), 0);
  EXPECT_EQ(RunPoints(pile, -3), 0);
  EXPECT_EQ(FifteenPoints(pile, 20), 0);  // read as eight: count 20
}

class ScorePlayTest : public ::testing::Test {
 protected:
  void Lay(const std::string& names) {
    int n = 0;
    h.game.PlayPile = Pile(names, &n);
    h.game.PileCount = n;
  }
  Harness h;
};

TEST_F(ScorePlayTest, PegsTheSumOfTheComponentsToTheScorer) {
  Game& g = h.game;
  Lay("5S 5H 5D");
  ClearScoreTable(g);
  g.Scorer = 2;
  ScorePlay(g);
  EXPECT_EQ(g.Fifteens, 2);
  EXPECT_EQ(g.Pairs, 6);
  EXPECT_EQ(g.Runs, 0);
  EXPECT_EQ(g.PegPoints, 8);
  EXPECT_EQ(g.Scores[2], 8);
  EXPECT_EQ(g.Scores[1], 0);
  // The pile line shows the three fives from column 1 of line 7.
  EXPECT_EQ(h.RegionText(CardTable, 1, 7, 9), "5♠ 5♥ 5♦ ");
}

TEST_F(ScorePlayTest, LeadCardScoresNothing) {
  Game& g = h.game;
  Lay("5S");
  ClearScoreTable(g);
  g.Scorer = 1;
  ScorePlay(g);
  EXPECT_EQ(g.PegPoints, 0);
  EXPECT_EQ(g.Scores[1], 0);
}

TEST_F(ScorePlayTest, AnnouncesTheScoreWithTheCueAndClearsIt) {
  Game& g = h.game;
  g.SoundOn = true;
  g.PegPoints = 6;
  // Something left in the message area from before goes too.
  SelectMessageArea(g);
  h.console.Write("old words");
  const long start = h.console.Now();
  ShowPlayScore(g, 1);
  const std::vector<ToneEvent> cue{{start, 880}, {start + 100, 0}};
  EXPECT_EQ(h.console.Tones(), cue);
  EXPECT_EQ(h.console.Now() - start, 100 + 1500);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 23), std::string(23, ' '));
}

struct SeriesEndCase {
  const char* pile;
  int lastPlayer;
  const char* firstLine;
  const char* secondLine;
  int points;
};

class SeriesEnd : public ::testing::TestWithParam<SeriesEndCase> {};

TEST_P(SeriesEnd, GivesTheLastPlayerTwoForThirtyOneElseOne) {
  const SeriesEndCase& c = GetParam();
  Harness h;
  Game& g = h.game;
  g.SoundOn = true;
  int n = 0;
  g.PlayPile = Pile(c.pile, &n);
  g.PileCount = n;
  g.Play.LastPlayer = c.lastPlayer;
  ScoreSeriesEnd(g);
  EXPECT_EQ(g.Scores[c.lastPlayer], c.points);
  EXPECT_EQ(g.Scores[3 - c.lastPlayer], 0);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 23),
            std::string(c.firstLine) + std::string(23 - std::string(c.firstLine).size(), ' '));
  EXPECT_EQ(h.RegionText(MessageArea, 1, 2, 17), c.secondLine);
  ASSERT_EQ(h.console.Tones().size(), 2u);
  EXPECT_EQ(h.console.Tones()[0].hz, 880);
}

INSTANTIATE_TEST_SUITE_P(
    Pegging, SeriesEnd,
    ::testing::Values(SeriesEndCase{"TS JH QD AC", 1, "You score", " 31 for 2        ", 2},
                      SeriesEndCase{"TS JH QD AC", 2, "I score ", " 31 for 2        ", 2},
                      SeriesEndCase{"TS JH QD", 1, "You score", "one for last card", 1},
                      SeriesEndCase{"2S", 2, "I score ", "one for last card", 1}),
    [](const auto& p) {
      return PileName(p.param.pile) +
             (p.param.lastPlayer == 1 ? "_last_by_the_person" : "_last_by_the_computer");
    });

}  // namespace
}  // namespace pegwarren
