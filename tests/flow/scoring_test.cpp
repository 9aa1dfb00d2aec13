// Points changing hands: a card scored in the play, its announcement, and
// the 31 or last card that closes a series.
#include "flow/scoring.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/game_engine.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakePile;

// The deal engine in the play with `names` on the pile, the last of them
// laid by `last`, and both sides stopped when `stopped`.
void SetPile(Game& g, const std::string& names, Side last, bool stopped) {
  int n = 0;
  DealState state;
  state.TurnedUp = true;
  state.Play.OnPile = MakePile(names, &n);
  state.Play.PileCount = n;
  state.Play.Count = SeriesCount(state.Play.OnPile, n);
  state.Play.LastPlayer = last;
  state.Play.ToPlay = Opponent(last);
  state.Play.Stopped = {stopped, stopped};
  state.Step = DealStep::kPlay;
  Engine(g).Restore(state);
}

// The card named is laid by `side` onto the pile of `before`; what it
// scored, as the engine scored it.
ScoreEvent LayOnto(Game& g, const std::string& before, Side side, const std::string& card) {
  SetPile(g, before, Opponent(side), false);
  DealState state = Engine(g).State();
  state.Play.Held[side][1] = Harness::C(card);
  state.Play.Held[Opponent(side)][1] = Harness::C("KC");
  Engine(g).Restore(state);
  const LayEvent laid = Engine(g).Lay(side, 1);
  EXPECT_TRUE(laid.Accepted);
  return laid.Score;
}

class ScorePlayTest : public ::testing::Test {
 protected:
  Harness h_;
};

TEST_F(ScorePlayTest, PegsTheCardsPointsToTheScorerAndShowsTheirParts) {
  Game& g = h_.State;
  const ScoreEvent laid = LayOnto(g, "5S 5H", kComputer, "5D");
  ClearScoreTable(g);
  ScorePlay(g, laid);
  EXPECT_EQ(Engine(g).Scores()[2], 8);
  EXPECT_EQ(Engine(g).Scores()[1], 0);
  EXPECT_EQ(Engine(g).State().Stats.Play[kComputer], 8);
  EXPECT_EQ(h_.RegionText(ScoreTable, 1, 3, 16), " Fifteens │ 2   ");
  EXPECT_EQ(h_.RegionText(ScoreTable, 1, 4, 16), " pairs    │ 6   ");
  EXPECT_EQ(h_.RegionText(ScoreTable, 1, 9, 16), " Total    │ 8   ");
  // The pile line shows the three fives from column 1 of line 7.
  EXPECT_EQ(h_.RegionText(CardTable, 1, 7, 9), "5♠ 5♥ 5♦ ");
}

TEST_F(ScorePlayTest, LeadCardScoresNothing) {
  Game& g = h_.State;
  const ScoreEvent laid = LayOnto(g, "", kPerson, "5S");
  ClearScoreTable(g);
  ScorePlay(g, laid);
  EXPECT_EQ(Engine(g).Scores()[1], 0);
  EXPECT_EQ(h_.RegionText(ScoreTable, 1, 9, 16), " Total    │ 0   ");
}

TEST_F(ScorePlayTest, AnnouncesTheScoreWithTheCueAndClearsIt) {
  Game& g = h_.State;
  g.SoundOn = true;
  // Something left in the message area from before goes too.
  SelectMessageArea(g);
  h_.Console.Write("old words");
  const long start = h_.Console.Now();
  ShowPlayScore(g, {kPerson, 6, PointSource::kPlay, {.Pairs = 6}});
  const std::vector<ToneEvent> cue{{start, 880}, {start + 100, 0}};
  EXPECT_EQ(h_.Console.Tones(), cue);
  EXPECT_EQ(h_.Console.Now() - start, 100 + 1500);
  EXPECT_EQ(h_.RegionText(MessageArea, 1, 1, 23), std::string(23, ' '));
}

struct SeriesEndCase {
  const char* Pile;
  int LastPlayer;
  const char* FirstLine;
  const char* SecondLine;
  int Points;
};

class SeriesEnd : public ::testing::TestWithParam<SeriesEndCase> {};

TEST_P(SeriesEnd, GivesTheLastPlayerTwoForThirtyOneElseOne) {
  const SeriesEndCase& c = GetParam();
  Harness h;
  Game& g = h.State;
  g.SoundOn = true;
  const Side last = static_cast<Side>(c.LastPlayer);
  SetPile(g, c.Pile, last, /*stopped=*/true);
  ScoreSeriesEnd(g, Engine(g).EndSeries());
  EXPECT_EQ(Engine(g).Scores()[c.LastPlayer], c.Points);
  EXPECT_EQ(Engine(g).Scores()[3 - c.LastPlayer], 0);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 23),
            std::string(c.FirstLine) + std::string(23 - std::string(c.FirstLine).size(), ' '));
  EXPECT_EQ(h.RegionText(MessageArea, 1, 2, 17), c.SecondLine);
  ASSERT_EQ(h.Console.Tones().size(), 2u);
  EXPECT_EQ(h.Console.Tones()[0].Hz, 880);
}

INSTANTIATE_TEST_SUITE_P(
    Pegging, SeriesEnd,
    ::testing::Values(SeriesEndCase{"TS JH QD AC", 1, "You score", " 31 for 2        ", 2},
                      SeriesEndCase{"TS JH QD AC", 2, "I score ", " 31 for 2        ", 2},
                      SeriesEndCase{"TS JH QD", 1, "You score", "one for last card", 1},
                      SeriesEndCase{"2S", 2, "I score ", "one for last card", 1}),
    [](const auto& p) {
      return CardsName(p.param.Pile) +
             (p.param.LastPlayer == 1 ? "_last_by_the_person" : "_last_by_the_computer");
    });

}  // namespace
}  // namespace pegwarren
