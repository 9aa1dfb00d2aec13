// The score table: its boxed layout, the total shown and the pip count.
#include "screen/score_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_engine.h"
#include "flow/scoring.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

class ScoreTableTest : public ::testing::Test {
 protected:
  std::string Line(int line) const { return h_.RegionText(ScoreTable, 1, line, 16); }

  void ExpectEveryCellAttribute(int attribute) const {
    for (int line = 1; line <= 11; ++line)
      for (int column = 1; column <= 16; ++column)
        EXPECT_EQ(h_.RegionCell(ScoreTable, column, line).Attribute, attribute)
            << "column " << column << ", line " << line;
  }

  Harness h_;
  Game& g_ = h_.State;
};

// The table as the person sees it, one string of 16 cells per line.
const std::string kRule = " ─────────┬──── ";
const std::string kCrossRule = " ─────────┼──── ";
const std::string kBlankLine(16, ' ');

TEST_F(ScoreTableTest, ZerosWithoutPipCountCellByCell) {
  ShowScoreTable(g_, {});
  const std::string want[] = {
      " Score Points   ", kRule,
      " Fifteens │ 0   ", " pairs    │ 0   ",
      " runs     │ 0   ", " flush    │ 0   ",
      " His knob │ 0   ", kCrossRule,
      " Total    │ 0   ", kBlankLine,
      kBlankLine,
  };
  for (int line = 1; line <= 11; ++line) EXPECT_EQ(Line(line), want[line - 1]) << "line " << line;
  ExpectEveryCellAttribute(0x1F);  // white on blue

  // The box pieces are the code page 437 characters themselves.
  EXPECT_EQ(h_.RegionCell(ScoreTable, 2, 2).Code, 196);
  EXPECT_EQ(h_.RegionCell(ScoreTable, 11, 2).Code, 194);
  EXPECT_EQ(h_.RegionCell(ScoreTable, 11, 3).Code, 179);
  EXPECT_EQ(h_.RegionCell(ScoreTable, 11, 8).Code, 197);
  EXPECT_EQ(h_.RegionCell(ScoreTable, 11, 9).Code, 179);
  EXPECT_EQ(h_.RegionCell(ScoreTable, 16, 2).Code, ' ');
}

TEST_F(ScoreTableTest, BestHandTotalsTwentyNine) {
  ShowScoreTable(g_, {.Fifteens = 16, .Pairs = 12, .HisKnob = 1});
  EXPECT_EQ(Engine(g_).Scores(), (std::array<int, 3>{})) << "drawing the table pegs nothing";
  EXPECT_EQ(Line(3), " Fifteens │ 16  ");
  EXPECT_EQ(Line(4), " pairs    │ 12  ");
  EXPECT_EQ(Line(7), " His knob │ 1   ");
  EXPECT_EQ(Line(9), " Total    │ 29  ");
}

TEST_F(ScoreTableTest, PipCountShownWhileTheSeriesHoldsCards) {
  Pile pile{};
  pile[1] = Harness::C("5H");
  pile[2] = Harness::C("KS");
  testing::SetPile(g_, pile, 2);
  EXPECT_EQ(PipCount(g_), 15);
  ShowScoreTable(g_, {.Fifteens = 2});
  EXPECT_EQ(Line(11), "Pip count   15  ");
  EXPECT_EQ(Line(9), " Total    │ 2   ");
  ExpectEveryCellAttribute(0x1F);

  // A new series: the pip count line goes, and shorter values leave no
  // digits of the old ones behind.
  testing::SetPile(g_, {}, 0);
  ShowScoreTable(g_, {});
  EXPECT_EQ(Line(11), kBlankLine);
  EXPECT_EQ(Line(9), " Total    │ 0   ");
}

TEST_F(ScoreTableTest, PipCountAddsAllEightSlots) {
  const char* names[] = {"AS", "2C", "3D", "4H", "AH", "2S", "3C", "4D"};
  Pile pile{};
  for (int slot = 1; slot <= 8; ++slot) pile[slot] = Harness::C(names[slot - 1]);
  testing::SetPile(g_, pile, 8);
  EXPECT_EQ(PipCount(g_), 20);
}

TEST_F(ScoreTableTest, ClearScoreTableShowsZeros) {
  ShowScoreTable(g_, {.Fifteens = 16, .Pairs = 12, .HisKnob = 1});
  ClearScoreTable(g_);
  EXPECT_EQ(Line(3), " Fifteens │ 0   ");
  EXPECT_EQ(Line(4), " pairs    │ 0   ");
  EXPECT_EQ(Line(7), " His knob │ 0   ");
  EXPECT_EQ(Line(9), " Total    │ 0   ");
}

// Only the five lines of a count make the total: a series' end or his
// heels are pegged without the table.
TEST_F(ScoreTableTest, TheTotalIsTheFiveLinesAlone) {
  ShowScoreTable(g_, {.Runs = 3, .ThirtyOne = 2});
  EXPECT_EQ(Line(9), " Total    │ 3   ");
}

TEST_F(ScoreTableTest, TheClaimStandsUnderTheTrueTotalUntilTheTableIsRedrawn) {
  ShowScoreTable(g_, {.Fifteens = 2, .Pairs = 2, .Runs = 6});
  ShowClaimInScoreTable(g_, 7);
  EXPECT_EQ(Line(9), " Total    │ 10  ");
  EXPECT_EQ(Line(10), " You said   7   ");
  ExpectEveryCellAttribute(0x1F);
  ShowClaimInScoreTable(g_, 29);
  EXPECT_EQ(Line(10), " You said   29  ");
  ShowScoreTable(g_, {});
  EXPECT_EQ(Line(10), kBlankLine);
}

TEST_F(ScoreTableTest, BlackAndWhiteIsBlackOnLightGrey) {
  g_.ColourMode = false;
  ApplyColourScheme(g_);
  ShowScoreTable(g_, {.Fifteens = 4, .Pairs = 2, .Runs = 3});
  EXPECT_EQ(Line(9), " Total    │ 9   ");
  ExpectEveryCellAttribute(0x70);
}

}  // namespace
}  // namespace pegwarren
