// The peg board: where each score is pegged, the leap-frog of the two pegs,
// the score numbers and the colours.
#include "screen/peg_board.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "flow/match.h"
#include "flow/scoring.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/golden.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

constexpr std::uint8_t kHole = 254;

// What the board shows for each player: its rows and its colours.
struct Track {
  int Player;
  int OutRow;
  int BackRow;  // also the row of the start hole and of the score number
  std::uint8_t PegAttribute;
  std::uint8_t HoleAttribute;
  std::uint8_t ScoreAttribute;
};

// In colour: the person cyan on brown, the computer white on red.
constexpr Track kPersonTrack{1, 2, 3, 0x63, 0x60, 0x03};
constexpr Track kComputerTrack{2, 5, 4, 0x4F, 0x40, 0x0F};

class PegBoardTest : public ::testing::Test {
 protected:
  // The board as a new game leaves it: a black screen, both pegs of each
  // player in the start hole, no scores.
  void FreshBoard() {
    h_.Console.Background(0);
    SelectRegion(g_, FullScreen);
    h_.Console.ClearRegion();
    testing::SetScores(g_, {0, 0, 0});
    DrawPegBoard(g_);
  }

  // Pegs points for a player the way every scoring routine does.
  void Peg(int player, int points) {
    testing::Peg(g_, static_cast<Side>(player), points, PointSource::kPlay);
  }

  const Cell& At(const PegPosition& p) const { return h_.Console.CellAt(p.Column, p.Row); }

  Harness h_;
  Game& g_ = h_.State;
};

struct HoleCase {
  int Player, Score, Column, Row;
};

TEST(HoleForScore, LandsOnTheHolesOfTheRightRow) {
  const HoleCase cases[] = {
      {1, 1, 14, 2},   {1, 10, 23, 2},  {1, 11, 25, 2},  {1, 58, 76, 2},  {1, 60, 78, 2},
      {1, 61, 78, 3},  {1, 63, 76, 3},  {1, 70, 69, 3},  {1, 71, 67, 3},  {1, 120, 14, 3},
      {1, 121, 12, 3}, {1, 127, 12, 3}, {2, 1, 14, 5},   {2, 2, 15, 5},   {2, 60, 78, 5},
      {2, 61, 78, 4},  {2, 120, 14, 4}, {2, 121, 12, 4}, {2, 135, 12, 4},
  };
  for (const HoleCase& c : cases)
    EXPECT_EQ(HoleForScore(static_cast<Side>(c.Player), c.Score), (PegPosition{c.Column, c.Row}))
        << "player " << c.Player << ", score " << c.Score;
}

// Each of the 120 scores has a hole of its own, and the holes are exactly
// the sixty columns of a row outside the blank column after every ten.
TEST(HoleForScore, EveryHoleOfBothRowsOnceAndNoBlankColumn) {
  for (int player : {1, 2}) {
    std::set<std::pair<int, int>> holes;
    for (int score = 1; score <= 120; ++score) {
      const PegPosition p = HoleForScore(static_cast<Side>(player), score);
      holes.insert({p.Column, p.Row});
      EXPECT_TRUE(p.Column >= 14 && p.Column <= 78 && (p.Column - 13) % 11 != 0)
          << "score " << score << " at column " << p.Column;
      EXPECT_EQ(p.Row, score <= 60 ? (player == 1 ? 2 : 5) : (player == 1 ? 3 : 4));
    }
    EXPECT_EQ(holes.size(), 120u) << "player " << player;
  }
}

TEST_F(PegBoardTest, FreshBoardHasLabelsStartHolesAndSixGroupsOfTen) {
  FreshBoard();
  EXPECT_EQ(h_.Console.Text(2, 2, 9), "Player   ");
  EXPECT_EQ(h_.Console.Text(2, 5, 9), "Computer ");
  EXPECT_EQ(h_.Console.CellAt(2, 2).Attribute, 0x63);
  EXPECT_EQ(h_.Console.CellAt(10, 5).Attribute, 0x4F);
  for (const Track& t : {kPersonTrack, kComputerTrack}) {
    EXPECT_EQ(h_.Console.CellAt(12, t.BackRow), (Cell{kHole, t.HoleAttribute})) << "start hole";
    for (int row : {t.OutRow, t.BackRow}) {
      for (int column = 14; column <= 79; ++column) {
        const bool blank = (column - 13) % 11 == 0;
        EXPECT_EQ(h_.Console.CellAt(column, row),
                  (Cell{blank ? std::uint8_t{' '} : kHole, t.HoleAttribute}))
            << "column " << column << ", row " << row;
      }
      EXPECT_EQ(h_.Console.CellAt(13, row).Background(), 0);
    }
  }
  EXPECT_EQ(h_.Console.Row(6), std::string(80, ' '));
}

TEST_F(PegBoardTest, NewGameDrawsTheBoardUnderTheTitle) {
  testing::SetScores(g_, {0, 50, 70});  // from the game before
  NewGame(g_);
  EXPECT_EQ(h_.Console.Text(33, 1, 10), "Pegwarren ");
  EXPECT_EQ(h_.Console.Text(2, 2, 9), "Player   ");
  EXPECT_EQ(h_.Console.CellAt(12, 3), (Cell{kHole, kPersonTrack.HoleAttribute}));
  EXPECT_EQ(h_.Console.CellAt(12, 4), (Cell{kHole, kComputerTrack.HoleAttribute}));
  Peg(1, 3);
  EXPECT_EQ(Engine(g_).Scores()[1], 3) << "a new game pegs from nothing";
  EXPECT_EQ(h_.Console.CellAt(16, 2), (Cell{kHole, kPersonTrack.PegAttribute}));
}

TEST_F(PegBoardTest, GoldenFreshBoard) {
  FreshBoard();
  testing::ExpectScreenMatchesGolden(h_.Console, "peg_board_fresh");
}

TEST_F(PegBoardTest, FirstScoreShowsOnePegAndTheNumber) {
  for (const Track& t : {kPersonTrack, kComputerTrack}) {
    SCOPED_TRACE(t.Player);
    FreshBoard();
    Peg(t.Player, 2);
    EXPECT_EQ(Engine(g_).Scores()[t.Player], 2);
    EXPECT_EQ(Engine(g_).Scores()[t.Player], 2);
    EXPECT_EQ(testing::FrontPegOf(g_, static_cast<Side>(t.Player)), (PegPosition{15, t.OutRow}));
    EXPECT_EQ(testing::BackPegOf(g_, static_cast<Side>(t.Player)), (PegPosition{12, t.BackRow}));
    EXPECT_EQ(h_.Console.CellAt(15, t.OutRow), (Cell{kHole, t.PegAttribute}));
    EXPECT_EQ(h_.Console.CellAt(12, t.BackRow), (Cell{kHole, t.HoleAttribute}))
        << "start hole stays plain";
    EXPECT_EQ(h_.Console.Text(2, t.BackRow, 4), "2   ");
    for (int column = 2; column <= 5; ++column)
      EXPECT_EQ(h_.Console.CellAt(column, t.BackRow).Attribute, t.ScoreAttribute);
    EXPECT_EQ(Engine(g_).Scores()[3 - t.Player], 0) << "the other side is untouched";
  }
}

TEST_F(PegBoardTest, PegsLeapFrogAcrossTheTurnOfTheBoard) {
  FreshBoard();
  Peg(1, 29);
  Peg(1, 21);  // 50
  Peg(1, 8);   // 58: the back peg at 29 is lifted
  EXPECT_EQ(At(HoleForScore(kPerson, 29)), (Cell{kHole, kPersonTrack.HoleAttribute}));
  EXPECT_EQ(h_.Console.CellAt(67, 2), (Cell{kHole, kPersonTrack.PegAttribute}));  // 50
  EXPECT_EQ(h_.Console.CellAt(76, 2), (Cell{kHole, kPersonTrack.PegAttribute}));  // 58

  Peg(1, 5);  // 63, round the end of the board
  EXPECT_EQ(Engine(g_).Scores()[1], 63);
  EXPECT_EQ(testing::BackPegOf(g_, static_cast<Side>(1)), (PegPosition{76, 2}));
  EXPECT_EQ(testing::FrontPegOf(g_, static_cast<Side>(1)), (PegPosition{76, 3}));
  EXPECT_EQ(h_.Console.CellAt(67, 2), (Cell{kHole, kPersonTrack.HoleAttribute}));
  EXPECT_EQ(h_.Console.CellAt(76, 2), (Cell{kHole, kPersonTrack.PegAttribute}));
  EXPECT_EQ(h_.Console.CellAt(76, 3), (Cell{kHole, kPersonTrack.PegAttribute}));
  EXPECT_EQ(h_.Console.Text(2, 3, 5), "63   ");
}

TEST_F(PegBoardTest, GameHoleTakesScoresOfOneHundredAndTwentyOneAndMore) {
  FreshBoard();
  for (int points : {29, 29, 29, 28}) Peg(2, points);  // 115
  Peg(2, 12);                                          // 127
  EXPECT_EQ(Engine(g_).Scores()[2], 127);
  EXPECT_EQ(testing::FrontPegOf(g_, static_cast<Side>(2)), (PegPosition{12, 4}));
  EXPECT_EQ(testing::BackPegOf(g_, static_cast<Side>(2)), HoleForScore(kComputer, 115));
  EXPECT_EQ(h_.Console.CellAt(12, 4), (Cell{kHole, kComputerTrack.PegAttribute}));
  EXPECT_EQ(At(HoleForScore(kComputer, 115)), (Cell{kHole, kComputerTrack.PegAttribute}));
  EXPECT_EQ(At(HoleForScore(kComputer, 87)), (Cell{kHole, kComputerTrack.HoleAttribute}));
  EXPECT_EQ(h_.Console.Text(2, 4, 6), "127   ");
}

TEST_F(PegBoardTest, NothingToPegChangesNothingAtAll) {
  FreshBoard();
  Peg(1, 7);
  Peg(2, 4);
  const std::string text = h_.Console.TextDump(), colours = h_.Console.ColourDump();
  const auto version = h_.Console.Screen().Version();
  const Game before = g_;

  testing::Peg(g_, kPerson, 0, PointSource::kHand);
  testing::Peg(g_, kComputer, 0, PointSource::kCrib);

  EXPECT_EQ(h_.Console.TextDump(), text);
  EXPECT_EQ(h_.Console.ColourDump(), colours);
  EXPECT_EQ(h_.Console.Screen().Version(), version);
  EXPECT_EQ(Engine(g_).Scores(), Engine(before).Scores());
  EXPECT_EQ(Engine(g_).State().BackPegs, Engine(before).State().BackPegs);
}

// Drawing a move of the pegs changes no score and no peg position: it shows
// what it is given, the lifted hole empty and the new front hole pegged.
TEST_F(PegBoardTest, MovePegsOnlyDrawsWhatItIsGiven) {
  FreshBoard();
  const Game before = g_;
  MovePegs(g_, kComputer, HoleForScore(kComputer, 0), HoleForScore(kComputer, 9), 9);
  EXPECT_EQ(At(HoleForScore(kComputer, 9)), (Cell{kHole, kComputerTrack.PegAttribute}));
  EXPECT_EQ(h_.Console.Text(2, kComputerTrack.BackRow, 4), "9   ");
  EXPECT_EQ(Engine(g_).Scores(), Engine(before).Scores());
  EXPECT_EQ(Engine(g_).State().BackPegs, Engine(before).State().BackPegs);
}

TEST_F(PegBoardTest, BlackAndWhitePegsAreWhiteOnTheLightTrack) {
  g_.ColourMode = false;
  ApplyColourScheme(g_);
  FreshBoard();
  Peg(1, 2);
  Peg(2, 3);
  EXPECT_EQ(h_.Console.CellAt(15, 2), (Cell{kHole, 0x7F}));
  EXPECT_EQ(h_.Console.CellAt(16, 5), (Cell{kHole, 0x7F}));
  EXPECT_EQ(h_.Console.CellAt(14, 2), (Cell{kHole, 0x70}));
  EXPECT_EQ(h_.Console.CellAt(12, 4), (Cell{kHole, 0x70}));
  EXPECT_EQ(h_.Console.CellAt(2, 2).Attribute, 0x70);  // the labels black on light grey
  EXPECT_EQ(h_.Console.CellAt(2, 5).Attribute, 0x70);
  EXPECT_EQ(h_.Console.Text(2, 3, 4), "2   ");
  EXPECT_EQ(h_.Console.CellAt(2, 3).Attribute, 0x0F);  // white on black
  EXPECT_EQ(h_.Console.CellAt(2, 4).Attribute, 0x0F);
}

TEST_F(PegBoardTest, GoldenBoardAfterAFewScores) {
  FreshBoard();
  const int scores[][2] = {{2, 2}, {1, 12}, {2, 8}, {1, 24}, {1, 29}, {2, 17}};
  for (const auto& [player, points] : scores) Peg(player, points);
  testing::ExpectScreenMatchesGolden(h_.Console, "peg_board_pegged");
}

}  // namespace
}  // namespace pegwarren
