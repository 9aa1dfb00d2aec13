/*
 * Lays out a finished deal by hand, runs the count-up on it against a scripted console and checks
 * what the person saw and what was pegged. Deal fills the state and hangs two hooks on the
 * console: one takes a picture of the screen before each scripted key, the other at each reading
 * hold of brisk play. A test then queues its keys, and CountUpOnTable sets the engine and runs the
 * count, which answers its waits from that queue. Scores a test wants must be set between Deal,
 * whose NewGame clears them, and CountUpOnTable.
 */
#include "support/stages.h"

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
GameEnd CountUpOnTable(Game& g) {
  // The engine is set here and not in Deal, so that a score a test changes after Deal is in place
  // before the count begins.
  testing::SetEngineForCount(g);
  return CountUp(g);
}

// Takes blanks off the right end only. For a text all of blanks find_last_not_of gives npos, npos
// + 1 wraps to 0 and the erase leaves an empty string, which is how the tests recognise an empty
// row.
std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A deal ready to be counted, and what the person saw at each pause.
class CountUpTest : public ::testing::Test {
 protected:
  // With the turn-up 5♦ the default cards make three different counts: the person's hand 6, the
  // computer's 20 (three fives for 6, seven fifteens for 14) and the crib 4 (5+K and A+2+5+7). A
  // count pegged to the wrong side or in the wrong order therefore shows.
  void Deal(bool computerDeals, const std::string& person = "2S 3H 4D 9C",
            const std::string& computer = "5S 5H TD JC", const std::string& crib = "AS 2D 7C KH",
            const std::string& turnUp = "5D") {
    // This has to come first: a new game clears the table and the scores, and would take away
    // cards laid before it.
    NewGame(h_.State);
    testing::SetComputerDeals(h_.State, computerDeals);
    testing::SetHand(h_.State, kPerson, MakeRow(person));
    testing::SetHand(h_.State, kComputer, MakeRow(computer));
    testing::SetCrib(h_.State, MakeRow(crib));
    testing::SetTurnUp(h_.State, Harness::C(turnUp));
    testing::SetTurnedUp(h_.State, true);
    // The hook runs before the key is handed over, so pauses_[i] is the screen that key number i
    // answered.
    h_.Console.BeforeEachStep([this](ScriptedConsole& c) {
      Pause p;
      p.Message = Trim(c.Text(2, 9, 23));
      for (int line = 1; line <= 11; ++line) p.Table[line] = Trim(c.Text(36, 8 + line, 26));
      p.Total = Trim(c.Text(75, 17, 4));
      p.Scores = Engine(h_.State).Scores();
      p.Help = Trim(c.Text(2, 21, 77));
      pauses_.push_back(p);
    });
    h_.Console.OnDelay([this](ScriptedConsole& c, int ms) {
      // Holds of other lengths also come through this hook; only the reading hold stands in for a
      // wait.
      if (ms != kBriskCountReadMs) return;
      Pause p;
      p.Message = Trim(c.Text(2, 9, 23));
      for (int line = 1; line <= 11; ++line) p.Table[line] = Trim(c.Text(36, 8 + line, 26));
      for (int row = 1; row <= 5; ++row) p.Parts[row] = Trim(c.Text(64, 10 + row, 15));
      p.Total = Trim(c.Text(75, 17, 4));
      p.Scores = Engine(h_.State).Scores();
      reads_.push_back(p);
    });
  }

  // One picture of the screen and the scores. The step hook leaves Parts empty and the delay hook
  // leaves Help empty, so each is worth checking in its own list only. Scores has the person at 1
  // and the computer at 2.
  struct Pause {
    std::string Message;
    std::array<std::string, 12> Table;
    std::string Total;
    std::array<int, 3> Scores{};
    std::string Help;
    std::array<std::string, 6> Parts;  // the score table's rows, fifteens to his knob
  };

  Harness h_;
  // One entry for each scripted key, not for each wait: an F1 and the space after it at the same
  // wait make two.
  std::vector<Pause> pauses_;
  std::vector<Pause> reads_;  // what brisk play showed for a pause instead of a wait
};

TEST_F(CountUpTest, WhenTheComputerDealsThePersonCountsFirstThenMyHandThenMyCrib) {
  Deal(true);
  h_.Console.Type("    ");
  CountUpOnTable(h_.State);
  ASSERT_EQ(pauses_.size(), 4u);
  EXPECT_EQ(pauses_[0].Message, "Now for count up");
  EXPECT_EQ(pauses_[0].Table[1], "5\u2660 5\u2665 T\u2666 J\u2663") << "everything face up";
  EXPECT_EQ(pauses_[0].Table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(pauses_[1].Message, "Your count first");
  EXPECT_EQ(pauses_[1].Table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(pauses_[1].Table[1], "") << "only the turn-up and the counted cards";
  EXPECT_EQ(pauses_[1].Table[5], "5\u2666");
  EXPECT_EQ(pauses_[1].Total, "6") << "a run of four and 2+4+9";
  EXPECT_EQ(pauses_[2].Message, "My hand count");
  EXPECT_EQ(pauses_[2].Table[11], "") << "the counted hand is taken away";
  EXPECT_EQ(pauses_[2].Table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses_[3].Message, "My crib score");
  EXPECT_EQ(pauses_[3].Table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_FALSE(h_.State.RevealOn) << "reveal ends with the count";
  EXPECT_EQ(Engine(h_.State).Winner(), kNoSide);
}

TEST_F(CountUpTest, WhenThePersonDealsTheComputerCountsFirst) {
  Deal(false);
  h_.Console.Type("    ");
  CountUpOnTable(h_.State);
  ASSERT_EQ(pauses_.size(), 4u);
  EXPECT_EQ(pauses_[1].Message, "My count first");
  EXPECT_EQ(pauses_[1].Table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses_[2].Message, "Your hand count");
  EXPECT_EQ(pauses_[2].Table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(pauses_[3].Message, "Your crib score");
  EXPECT_EQ(pauses_[3].Table[9], "A\u2660 2\u2666 7\u2663 K\u2665");
}

// A count is already pegged when its wait begins, so each picture holds the new score: 6 for the
// person, then 20 and 20 + 4 = 24 for the computer.
TEST_F(CountUpTest, EachCountIsPeggedForItsOwner) {
  Deal(true);
  h_.Console.Type("    ");
  CountUpOnTable(h_.State);
  // Person: 2-3-4-5 run 4, 2+4+9 and 2+3+... fifteens; computer: 5-5-5 and the jacks.
  EXPECT_EQ(pauses_[1].Scores[1], std::stoi(pauses_[1].Total));
  EXPECT_EQ(pauses_[2].Scores[2], std::stoi(pauses_[2].Total));
  EXPECT_EQ(pauses_[3].Scores[2], std::stoi(pauses_[2].Total) + std::stoi(pauses_[3].Total));
  EXPECT_EQ(Engine(h_.State).Scores()[1], pauses_[1].Scores[1]);
}

// The person needs 3 and counts 6, so the game is won at the first hand.
TEST_F(CountUpTest, TheNonDealerReachingTheGameHoleEndsTheCountUp) {
  Deal(true);
  testing::SetScore(h_.State, 1, 118);
  h_.Console.Type("  ");  // "Now for count up", then the game-over pause
  CountUpOnTable(h_.State);
  EXPECT_NE(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Winner(), 1);
  EXPECT_EQ(Engine(h_.State).Scores()[2], 0) << "the dealer's hand and crib are not counted";
  EXPECT_TRUE(h_.State.RevealOn) << "an early end leaves reveal on until the next game";
}

// The hand alone takes the computer to 115 + 20 = 135, yet the crib's 4 is still added: the score
// is not held at 121, and the game-over wait comes after the crib.
TEST_F(CountUpTest, TheDealerReachingTheGameHoleStillCountsTheCrib) {
  Deal(true);
  testing::SetScore(h_.State, 2, 115);
  h_.Console.Type("     ");  // four pauses and the game-over pause after the crib
  CountUpOnTable(h_.State);
  ASSERT_EQ(pauses_.size(), 5u);
  EXPECT_EQ(pauses_[3].Message, "My crib score");
  EXPECT_NE(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Winner(), 2);
  EXPECT_EQ(Engine(h_.State).Scores()[2],
            115 + std::stoi(pauses_[2].Total) + std::stoi(pauses_[3].Total));
}

// The person deals, so pauses_[1] is the computer's hand: A, 3, 9 and K with the jack make no
// fifteen, pair or run.
TEST_F(CountUpTest, AHandScoringNothingMovesNoPeg) {
  Deal(false, "2S 4H 6D 8C", "AS 3H 9D KC", "AD 3D 7H QH", "JS");
  h_.Console.Type("    ");
  CountUpOnTable(h_.State);
  EXPECT_EQ(pauses_[1].Total, "0");
  EXPECT_EQ(pauses_[1].Scores[2], 0);
  EXPECT_EQ(Trim(h_.Console.Text(2, 4, 9)), "") << "no score number is written for nothing";
}

class CountUpQuitTest : public CountUpTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of waits passed before F10. With 2, two spaces and the F10 make
// three keys and so three pictures; a further wait after the F10 would find no key.
TEST_P(CountUpQuitTest, F10AtAnyPauseEndsTheCountUpAtOnce) {
  const int pause = GetParam();
  Deal(true);
  for (int i = 0; i < pause; ++i) h_.Console.Type(" ");
  h_.Console.Function(scan::kF10);
  const auto scoresBefore = Engine(h_.State).Scores();
  EXPECT_EQ(CountUpOnTable(h_.State), GameEnd::kQuit);
  EXPECT_EQ(pauses_.size(), static_cast<std::size_t>(pause + 1));
  EXPECT_TRUE(h_.Console.ScriptDone());
  if (pause == 0) {
    EXPECT_EQ(Engine(h_.State).Scores(), scoresBefore) << "nothing counted before the first count";
  }
  EXPECT_TRUE(h_.State.RevealOn);
}

INSTANTIATE_TEST_SUITE_P(Pauses, CountUpQuitTest, ::testing::Values(0, 1, 2, 3), [](const auto& p) {
  return "after_" + std::to_string(p.param) + "_pauses";
});

// F1 does not end a wait, so every wait here takes two keys.
TEST_F(CountUpTest, EachPauseHandsOverItsHelpPage) {
  Deal(true);
  for (int i = 0; i < 4; ++i) h_.Console.Function(scan::kF1).Type(" ");
  CountUpOnTable(h_.State);
  // The help text at each space, which comes right after F1.
  std::vector<std::string> helps;
  // The even pictures are taken before F1 and show no page yet; 1, 3, 5 and 7 are taken before the
  // space, with the page up.
  for (std::size_t i = 1; i < pauses_.size(); i += 2) helps.push_back(pauses_[i].Help);
  ASSERT_EQ(helps.size(), 4u);
  EXPECT_EQ(helps[0], "Each hand will now be scored starting with the non dealer");
  EXPECT_EQ(helps[1], "The hand score will be displayed on the right");
  EXPECT_EQ(helps[2], "The hand score will be displayed on the right");
  EXPECT_EQ(helps[3], "A flush in the crib must include the turn up card");
}

// --- Brisk play: two presses of space, each count read in turn ---

TEST_F(CountUpTest, BriskPlayWaitsOnlyAfterTheTwoHandsAndAfterTheCrib) {
  h_.State.Options.Brisk = true;
  Deal(true);
  // Without OnlyWhenWaited the spaces would be there during the reading holds and could cut them
  // short.
  h_.Console.OnlyWhenWaited().Type("  ");  // the two waits, none during a hold
  CountUpOnTable(h_.State);
  EXPECT_TRUE(h_.Console.ScriptDone());
  ASSERT_EQ(reads_.size(), 2u);
  EXPECT_EQ(reads_[0].Message, "Now for count up");
  EXPECT_EQ(reads_[0].Table[1], "5\u2660 5\u2665 T\u2666 J\u2663") << "everything face up";
  EXPECT_EQ(reads_[0].Table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(reads_[1].Message, "Your count first");
  EXPECT_EQ(reads_[1].Table[11], "2\u2660 3\u2665 4\u2666 9\u2663");
  EXPECT_EQ(reads_[1].Table[5], "5\u2666");
  // Its parts: 2+4+9 is fifteen 2, 2-3-4-5 a run of 4.
  EXPECT_EQ(reads_[1].Parts[1], "Fifteens \u2502 2");
  EXPECT_EQ(reads_[1].Parts[3], "runs     \u2502 4");
  EXPECT_EQ(reads_[1].Total, "6");
  EXPECT_EQ(reads_[1].Scores[1], 6) << "pegged as it is read";
  ASSERT_EQ(pauses_.size(), 2u);
  EXPECT_EQ(pauses_[0].Message, "My hand count");
  EXPECT_EQ(pauses_[0].Table[11], "") << "the person's counted hand is taken away";
  EXPECT_EQ(pauses_[0].Table[1], "5\u2660 5\u2665 T\u2666 J\u2663");
  EXPECT_EQ(pauses_[0].Help, "");
  EXPECT_EQ(pauses_[1].Message, "My crib score");
  EXPECT_EQ(pauses_[1].Table[3], "A\u2660 2\u2666 7\u2663 K\u2665");
  EXPECT_EQ(Engine(h_.State).Scores()[2],
            std::stoi(pauses_[0].Total) + std::stoi(pauses_[1].Total));
  EXPECT_FALSE(h_.State.RevealOn);
}

// The person's 6 on top of 118 wins, so the one hold left is the opening "Now for count up".
TEST_F(CountUpTest, BriskPlayStopsAtACountThatWins) {
  h_.State.Options.Brisk = true;
  Deal(true);
  testing::SetScore(h_.State, 1, 118);
  h_.Console.OnlyWhenWaited().Type(" ");  // the game-over pause alone
  CountUpOnTable(h_.State);
  EXPECT_TRUE(h_.Console.ScriptDone());
  EXPECT_EQ(Engine(h_.State).Winner(), 1);
  ASSERT_EQ(reads_.size(), 1u) << "the winning count is not read for a pause: the game-over waits";
  EXPECT_EQ(Engine(h_.State).Scores()[2], 0) << "the dealer's hand and crib are not counted";
}

// Here the key is queued without OnlyWhenWaited, so it is there while both holds run. Two reads
// and one picture show that neither hold took it and the first wait did.
TEST_F(CountUpTest, BriskPlayAtAPauseLeavesF10ForTheNextWait) {
  h_.State.Options.Brisk = true;
  Deal(false);
  h_.Console.Function(scan::kF10);
  EXPECT_EQ(CountUpOnTable(h_.State), GameEnd::kQuit);
  EXPECT_TRUE(h_.Console.ScriptDone());
  EXPECT_EQ(reads_.size(), 2u) << "the reading pauses run on to the first wait";
  EXPECT_EQ(pauses_.size(), 1u);
}

}  // namespace
}  // namespace pegwarren
