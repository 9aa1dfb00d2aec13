#include "flow/count_up.h"

#include <gtest/gtest.h>

#include "flow/match.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// The count-up of the deal the test laid out, the engine set to it.
void CountUpOnTable(Game& g) {
  testing::SetEngineForCount(g);
  CountUp(g);
}

std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A deal ready to be counted, and what the person saw at each pause.
class CountUpTest : public ::testing::Test {
 protected:
  void Deal(bool computerDeals, const std::string& person = "2S 3H 4D 9C",
            const std::string& computer = "5S 5H TD JC", const std::string& crib = "AS 2D 7C KH",
            const std::string& turnUp = "5D") {
    NewGame(h.game);
    testing::SetComputerDeals(h.game, computerDeals);
    testing::SetHand(h.game, kPerson, MakeRow(person));
    testing::SetHand(h.game, kComputer, MakeRow(computer));
    testing::SetCrib(h.game, MakeRow(crib));
    testing::SetTurnUp(h.game, Harness::C(turnUp));
    h.game.TurnUpShown = true;
    h.console.BeforeEachStep([this](ScriptedConsole& c) {
      Pause p;
      p.message = Trim(c.Text(2, 9, 23));
      for (int line = 1; line <= 11; ++line) p.table[line] = Trim(c.Text(36, 8 + line, 26));
      p.total = Trim(c.Text(75, 17, 4));
      p.scores = Engine(h.game).Scores();
      p.help = Trim(c.Text(2, 21, 77));
      pauses.push_back(p);
    });
    h.console.OnDelay([this](ScriptedConsole& c, int ms) {
      if (ms != kBriskCountReadMs) return;
      Pause p;
      p.message = Trim(c.Text(2, 9, 23));
      for (int line = 1; line <= 11; ++line) p.table[line] = Trim(c.Text(36, 8 + line, 26));
      for (int row = 1; row <= 5; ++row) p.parts[row] = Trim(c.Text(64, 10 + row, 15));
      p.total = Trim(c.Text(75, 17, 4));
      p.scores = Engine(h.game).Scores();
      reads.push_back(p);
    });
  }

  struct Pause {
    std::string message;
    std::array<std::string, 12> table;
    std::string total;
    std::array<int, 3> scores{};
    std::string help;
    std::array<std::string, 6> parts;  // the score table's rows, fifteens to his knob
  };

  Harness h;
  std::vector<Pause> pauses;
  std::vector<Pause> reads;  // what brisk play showed for a pause instead of a wait
};

TEST_F(CountUpTest, WhenTheComputerDealsThePersonCountsFirstThenMyHandThenMyCrib) {
  Deal(true);
  h.console.Type("    ");
  CountUpOnTable(h.game);
  ASSERT_EQ(pauses.size(), 4u);
  EXPECT_EQ(pauses[0].message, "Now for count up");
  EXPECT_EQ(pauses[0].table[1], "5\u2660 5\u2665 T\u2666 J\u2663") << "everything face up";
  EXPECT_EQ(pauses[0].table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(pauses[1].message, "Your count first");
  EXPECT_EQ(pauses[1].table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(pauses[1].table[1], "") << "only the turn-up and the counted cards";
  EXPECT_EQ(pauses[1].table[5], "5\u2666");
  EXPECT_EQ(pauses[1].total, "6") << "a run of four and 2+4+9";
  EXPECT_EQ(pauses[2].message, "My hand count");
  EXPECT_EQ(pauses[2].table[11], "") << "the counted hand is taken away";
  EXPECT_EQ(pauses[2].table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses[3].message, "My crib score");
  EXPECT_EQ(pauses[3].table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_FALSE(h.game.RevealOn) << "reveal ends with the count";
  EXPECT_EQ(h.game.Winner, kNoSide);
}

TEST_F(CountUpTest, WhenThePersonDealsTheComputerCountsFirst) {
  Deal(false);
  h.console.Type("    ");
  CountUpOnTable(h.game);
  ASSERT_EQ(pauses.size(), 4u);
  EXPECT_EQ(pauses[1].message, "My count first");
  EXPECT_EQ(pauses[1].table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses[2].message, "Your hand count");
  EXPECT_EQ(pauses[2].table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(pauses[3].message, "Your crib score");
  EXPECT_EQ(pauses[3].table[9], "A\u2660 2\u2666 7\u2663 K\u2665");
}

TEST_F(CountUpTest, EachCountIsPeggedForItsOwner) {
  Deal(true);
  h.console.Type("    ");
  CountUpOnTable(h.game);
  // Person: 2-3-4-5 run 4, 2+4+9 and 2+3+... fifteens; computer: 5-5-5 and the jacks.
  EXPECT_EQ(pauses[1].scores[1], std::stoi(pauses[1].total));
  EXPECT_EQ(pauses[2].scores[2], std::stoi(pauses[2].total));
  EXPECT_EQ(pauses[3].scores[2], std::stoi(pauses[2].total) + std::stoi(pauses[3].total));
  EXPECT_EQ(Engine(h.game).Scores()[1], pauses[1].scores[1]);
}

TEST_F(CountUpTest, TheNonDealerReachingTheGameHoleEndsTheCountUp) {
  Deal(true);
  testing::SetScore(h.game, 1, 118);
  h.console.Type("  ");  // "Now for count up", then the game-over pause
  CountUpOnTable(h.game);
  EXPECT_NE(h.game.Winner, kNoSide);
  EXPECT_EQ(h.game.Winner, 1);
  EXPECT_EQ(Engine(h.game).Scores()[2], 0) << "the dealer's hand and crib are not counted";
  EXPECT_TRUE(h.game.RevealOn) << "an early end leaves reveal on until the next game";
}

TEST_F(CountUpTest, TheDealerReachingTheGameHoleStillCountsTheCrib) {
  Deal(true);
  testing::SetScore(h.game, 2, 115);
  h.console.Type("     ");  // four pauses and the game-over pause after the crib
  CountUpOnTable(h.game);
  ASSERT_EQ(pauses.size(), 5u);
  EXPECT_EQ(pauses[3].message, "My crib score");
  EXPECT_NE(h.game.Winner, kNoSide);
  EXPECT_EQ(h.game.Winner, 2);
  EXPECT_EQ(Engine(h.game).Scores()[2],
            115 + std::stoi(pauses[2].total) + std::stoi(pauses[3].total));
}

TEST_F(CountUpTest, AHandScoringNothingMovesNoPeg) {
  Deal(false, "2S 4H 6D 8C", "AS 3H 9D KC", "AD 3D 7H QH", "JS");
  h.console.Type("    ");
  CountUpOnTable(h.game);
  EXPECT_EQ(pauses[1].total, "0");
  EXPECT_EQ(pauses[1].scores[2], 0);
  EXPECT_EQ(Trim(h.console.Text(2, 4, 9)), "") << "no score number is written for nothing";
}

class CountUpQuitTest : public CountUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(CountUpQuitTest, F10AtAnyPauseEndsTheCountUpAtOnce) {
  const int pause = GetParam();
  Deal(true);
  for (int i = 0; i < pause; ++i) h.console.Type(" ");
  h.console.Function(scan::kF10);
  const auto scoresBefore = Engine(h.game).Scores();
  CountUpOnTable(h.game);
  EXPECT_TRUE(h.game.QuitRequested);
  EXPECT_EQ(pauses.size(), static_cast<std::size_t>(pause + 1));
  EXPECT_TRUE(h.console.ScriptDone());
  if (pause == 0) {
    EXPECT_EQ(Engine(h.game).Scores(), scoresBefore) << "nothing counted before the first count";
  }
  EXPECT_TRUE(h.game.RevealOn);
}

INSTANTIATE_TEST_SUITE_P(Pauses, CountUpQuitTest, ::testing::Values(0, 1, 2, 3), [](const auto& p) {
  return "after_" + std::to_string(p.param) + "_pauses";
});

TEST_F(CountUpTest, EachPauseHandsOverItsHelpPage) {
  Deal(true);
  for (int i = 0; i < 4; ++i) h.console.Function(scan::kF1).Type(" ");
  CountUpOnTable(h.game);
  // The help text at each space, which comes right after F1.
  std::vector<std::string> helps;
  for (std::size_t i = 1; i < pauses.size(); i += 2) helps.push_back(pauses[i].help);
  ASSERT_EQ(helps.size(), 4u);
  EXPECT_EQ(helps[0], "Each hand will now be scored starting with the non dealer");
  EXPECT_EQ(helps[1], "The hand score will be displayed on the right");
  EXPECT_EQ(helps[2], "The hand score will be displayed on the right");
  EXPECT_EQ(helps[3], "A flush in the crib must include the turn up card");
}

// --- Brisk play: two presses of space, each count read in turn ---

TEST_F(CountUpTest, BriskPlayWaitsOnlyAfterTheTwoHandsAndAfterTheCrib) {
  h.game.Options.brisk = true;
  Deal(true);
  h.console.Type("  ");
  CountUpOnTable(h.game);
  EXPECT_TRUE(h.console.ScriptDone());
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].message, "Now for count up");
  EXPECT_EQ(reads[0].table[1], "5\u2660 5\u2665 T\u2666 J\u2663") << "everything face up";
  EXPECT_EQ(reads[0].table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(reads[1].message, "Your count first");
  EXPECT_EQ(reads[1].table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(reads[1].table[5], "5\u2666");
  // Its parts: 2+4+9 is fifteen 2, 2-3-4-5 a run of 4.
  EXPECT_EQ(reads[1].parts[1], "Fifteens \u2502 2");
  EXPECT_EQ(reads[1].parts[3], "runs     \u2502 4");
  EXPECT_EQ(reads[1].total, "6");
  EXPECT_EQ(reads[1].scores[1], 6) << "pegged as it is read";
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].message, "My hand count");
  EXPECT_EQ(pauses[0].table[11], "") << "the person's counted hand is taken away";
  EXPECT_EQ(pauses[0].table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses[0].help, "");
  EXPECT_EQ(pauses[1].message, "My crib score");
  EXPECT_EQ(pauses[1].table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(Engine(h.game).Scores()[2], std::stoi(pauses[0].total) + std::stoi(pauses[1].total));
  EXPECT_FALSE(h.game.RevealOn);
}

TEST_F(CountUpTest, BriskPlayStopsAtACountThatWins) {
  h.game.Options.brisk = true;
  Deal(true);
  testing::SetScore(h.game, 1, 118);
  h.console.Type(" ");  // the game-over pause alone
  CountUpOnTable(h.game);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_EQ(h.game.Winner, 1);
  ASSERT_EQ(reads.size(), 1u) << "the winning count is not read for a pause: the game-over waits";
  EXPECT_EQ(Engine(h.game).Scores()[2], 0) << "the dealer's hand and crib are not counted";
}

TEST_F(CountUpTest, BriskPlayAtAPauseLeavesF10ForTheNextWait) {
  h.game.Options.brisk = true;
  Deal(false);
  h.console.Function(scan::kF10);
  CountUpOnTable(h.game);
  EXPECT_TRUE(h.game.QuitRequested);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_EQ(reads.size(), 2u) << "the reading pauses run on to the first wait";
  EXPECT_EQ(pauses.size(), 1u);
}

}  // namespace
}  // namespace pegwarren
