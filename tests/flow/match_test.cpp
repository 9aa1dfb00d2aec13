#include "flow/match.h"
#include "flow/deal.h"
#include "program/run_program.h"

#include <gtest/gtest.h>

#include "engine/game_engine.h"
#include "screen/regions.h"
#include "support/deal_fixture.h"
#include "support/deck_script.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::StackTheDeck;

class CutTest : public ::testing::Test {
 protected:
  void SetUp() override { NewGame(h.game); }
  Harness h;
};

TEST_F(CutTest, ATieIsCutAgainFromTheSameDeckAndTheLowerCardDealsFirst) {
  // Ten against queen ties; then the person's ace beats the computer's two.
  StackTheDeck(h, {"TS", "QH", "AS", "2C"});
  h.console.Type("  ");
  CutForDealer(h.game);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 14), "Cut for dealer");
  EXPECT_EQ(h.RegionText(MessageArea, 1, 2, 17), "Lowest card deals");
  EXPECT_EQ(h.RegionText(CardTable, 1, 2, 11), "My cut   2\u2663");
  EXPECT_EQ(h.RegionText(CardTable, 1, 4, 11), "Your cut A\u2660");
  EXPECT_EQ(Engine(h.game).State().deck.count, 49) << "four cards cut, no refill";
  EXPECT_TRUE(Engine(h.game).ComputerDeals())
      << "set to the higher cut, inverted by the first deal";
  EXPECT_EQ(h.RegionCell(CardTable, 1, 2).Foreground(), h.game.Colours.TableFore);
}

// Two left clicks 150 ms apart pass "Cut for dealer" only: the cut cards
// stay shown until the person moves on again.
TEST_F(CutTest, TwoQuickClicksPassOnlyTheFirstWait) {
  h.game.MousePresent = true;
  h.console.WithMouse();
  StackTheDeck(h, {"KS", "AC"});
  std::string atTheSpace;
  h.console.BeforeEachStep([&](ScriptedConsole& c) { atTheSpace = c.Text(36, 10, 11); });
  h.console.DoubleClick(1000, 40, 19, 1).At(5000).Type(" ");
  CutForDealer(h.game);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_EQ(atTheSpace, "My cut   A♣") << "the space answered the cut's own wait";
  EXPECT_GE(h.console.Now(), 5000);
}

TEST_F(CutTest, QuitAtTheFirstWaitKeepsTheDealerAndShowsNoCut) {
  testing::SetComputerDeals(h.game, false);
  StackTheDeck(h, {"KS", "AC"});
  h.console.Function(scan::kF10);
  CutForDealer(h.game);
  EXPECT_TRUE(h.game.QuitRequested);
  EXPECT_FALSE(Engine(h.game).ComputerDeals());
  EXPECT_EQ(h.RegionText(CardTable, 1, 2, 6), "      ");
}

TEST_F(CutTest, APackThatTiesAllTheWayIsGatheredUpAndCutAgain) {
  // 26 tied pairs exhaust the pack: every rank's four cards in a row.
  std::vector<std::string> ties;
  for (char rank : std::string("A23456789TJQK"))
    for (char suit : std::string("SCDH")) ties.push_back(std::string{rank, suit});
  ties.insert(ties.end(), {"3S", "9H"});
  StackTheDeck(h, ties);
  h.console.Type("  ");
  CutForDealer(h.game);
  EXPECT_EQ(h.RegionText(CardTable, 1, 2, 11), "My cut   9\u2665");
  EXPECT_EQ(h.RegionText(CardTable, 1, 4, 11), "Your cut 3\u2660");
  EXPECT_EQ(Engine(h.game).State().deck.count, 51);
}

class HeelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewGame(h.game);
    h.game.SoundOn = true;
  }
  Harness h;
};

TEST_F(HeelsTest, AJackTurnedUpScoresTwoForTheDealer) {
  for (bool computerDeals : {false, true}) {
    Harness h2;
    NewGame(h2.game);
    h2.game.SoundOn = true;
    testing::SetComputerDeals(h2.game, computerDeals);
    testing::SetTurnUp(h2.game, Harness::C("JD"));
    h2.console.Type(" ");
    testing::SetEngineForTurnUp(h2.game);
    TurnUpAndHeels(h2.game);
    const int dealer = computerDeals ? 2 : 1;
    EXPECT_EQ(h2.RegionText(MessageArea, 1, 1, 9), computerDeals ? "I score  " : "You score");
    EXPECT_EQ(h2.RegionText(MessageArea, 1, 2, 15), "2 for his heels");
    EXPECT_EQ(Engine(h2.game).Scores()[dealer], 2);
    EXPECT_EQ(Engine(h2.game).Scores()[3 - dealer], 0);
    EXPECT_EQ(h2.console.Tones().front(), (ToneEvent{0, 880}));
    EXPECT_TRUE(h2.game.TurnUpShown);
    EXPECT_EQ(h2.RegionText(CardTable, 1, 5, 2), "J\u2666");
  }
}

TEST_F(HeelsTest, AnyOtherTurnUpScoresNothingAndWaitsForNothing) {
  testing::SetTurnUp(h.game, Harness::C("QD"));
  testing::SetEngineForTurnUp(h.game);
  TurnUpAndHeels(h.game);  // an empty script: a wait would end the test
  EXPECT_EQ(Engine(h.game).Scores()[1] + Engine(h.game).Scores()[2], 0);
  EXPECT_TRUE(h.console.Tones().empty());
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 9), "         ");
}

TEST_F(HeelsTest, HisHeelsToTheGameHoleEndsTheGameWithItsOwnWait) {
  testing::SetComputerDeals(h.game, false);
  testing::SetScore(h.game, 1, 119);
  testing::SetTurnUp(h.game, Harness::C("JC"));
  h.console.Type("  ");
  testing::SetEngineForTurnUp(h.game);
  TurnUpAndHeels(h.game);
  EXPECT_NE(h.game.Winner, kNoSide);
  EXPECT_EQ(h.game.Winner, 1);
  EXPECT_TRUE(h.console.ScriptDone()) << "the heels wait and the game-over wait";
}

TEST(CheckGameOver, TheComputerWinsWhenBothHaveTheGameHole) {
  const struct {
    int person, computer, winner;
  } cases[] = {{120, 120, 0}, {121, 0, 1}, {0, 130, 2}, {121, 125, 2}};
  for (const auto& c : cases) {
    Harness h;
    testing::SetScores(h.game, {0, c.person, c.computer});
    h.console.Type(" ");
    CheckGameOver(h.game);
    EXPECT_EQ(h.game.Winner, c.winner);
    EXPECT_EQ(h.game.Winner != kNoSide, c.winner != 0);
    EXPECT_EQ(h.console.ScriptDone(), c.winner != 0) << "waits only when the game is over";
  }
}

struct EndCase {
  const char* name;
  int winner;
  bool peeked, helped;
  const char* line1;
  const char* line2;
};

class EndOfGameTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGameTest, WritesTheWinnerLinesThenTheTallyAndTheQuestion) {
  const EndCase c = GetParam();
  Harness h;
  NewGame(h.game);
  h.game.Winner = static_cast<Side>(c.winner);
  h.game.Peeked = c.peeked;
  h.game.Helped = c.helped;
  h.game.GamesWon = {0, 3, 4};
  std::string line1, line2;
  h.console.BeforeEachStep([&](ScriptedConsole& con) {
    if (!line1.empty()) return;
    line1 = con.Text(2, 21, 77);
    line2 = con.Text(2, 22, 77);
  });
  h.console.Type(" n");
  EXPECT_FALSE(EndOfGame(h.game));
  auto trim = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
  EXPECT_EQ(trim(line1), c.line1);
  EXPECT_EQ(trim(line2), c.line2);
  const int you = 3 + (c.winner == 1), me = 4 + (c.winner == 2);
  EXPECT_EQ(trim(h.console.Text(2, 21, 77)),
            "You've won " + std::to_string(you) + " -  I've won " + std::to_string(me));
  EXPECT_EQ(trim(h.console.Text(2, 22, 77)),
            " If you would like another game press \"Y\", if not any other key.");
  EXPECT_TRUE(h.console.CellAt(3, 22).Blinks());
  EXPECT_EQ(h.console.CellAt(3, 22).Foreground(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndOfGameTest,
    ::testing::Values(EndCase{"YouWin", 1, false, false, " Well done! - You win", ""},
                      EndCase{"YouPeeked", 1, true, false,
                              " Well done! - You win - - - but you peeked at my cards!!!", ""},
                      EndCase{"YouWereHelped", 1, false, true,
                              " Well done! - You win but I had to help you!", ""},
                      EndCase{"BothFlags", 1, true, true,
                              " Well done! - You win - - - but you peeked at my cards!!!",
                              " and I had to help you!"},
                      EndCase{"IWin", 2, false, false, "          * * * *     I win     * * * *",
                              ""},
                      EndCase{"Abandoned", 0, true, true, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EndOfGame, TheComputersWinBlinks) {
  Harness h;
  NewGame(h.game);
  h.game.Winner = kComputer;
  bool blinked = false;
  h.console.BeforeEachStep(
      [&](ScriptedConsole& con) { blinked = blinked || con.CellAt(13, 21).Blinks(); });
  h.console.Type(" n");
  EndOfGame(h.game);
  EXPECT_TRUE(blinked);
}

TEST(EndOfGame, OnlyYAsksForAnotherGame) {
  const struct {
    bool function;
    int key;
    bool again;
  } cases[] = {{false, 'y', true},  {false, 'Y', true},        {false, 'n', false},
               {false, ' ', false}, {true, scan::kF10, false}, {true, 21, false}};
  for (const auto& c : cases) {
    Harness h;
    NewGame(h.game);
    h.console.Type(" ");
    if (c.function) {
      h.console.Function(c.key);
    } else {
      h.console.Key(c.key);
    }
    EXPECT_EQ(EndOfGame(h.game), c.again) << c.key;
    EXPECT_TRUE(h.console.ScriptDone());
  }
}

TEST(NewGame, DrawsTheFrameAndResetsTheGame) {
  Harness h;
  h.game.RevealOn = h.game.Peeked = h.game.Helped = true;
  h.game.QuitRequested = h.game.HelpOn = true;
  h.game.Winner = kComputer;
  testing::SetScores(h.game, {0, 50, 60});
  testing::SetCribSlot(h.game, 2, Harness::C("KS"));
  Pile pile{};
  pile[3] = Harness::C("KS");
  testing::SetPile(h.game, pile, 3);
  NewGame(h.game);
  EXPECT_FALSE(h.game.RevealOn || h.game.Peeked || h.game.Helped || h.game.QuitRequested ||
               h.game.HelpOn);
  EXPECT_EQ(h.game.Winner, 0);
  EXPECT_EQ(Engine(h.game).Scores(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Engine(h.game).State().crib[2], BlankCard);
  EXPECT_EQ(PlayPile(h.game)[3], BlankCard);
  EXPECT_EQ(h.console.Text(33, 1, 10), "Pegwarren ");
  EXPECT_EQ(h.console.CellAt(33, 1).attribute, 0x0E) << "yellow on black";
  EXPECT_EQ(h.console.Text(7, 25, 61),
            " F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT ");
  EXPECT_EQ(h.console.CellAt(7, 25).attribute, 0x5F) << "white on magenta";
  EXPECT_EQ(h.game.FrontPeg[1], (PegPosition{12, 3}));
  EXPECT_EQ(h.game.BackPeg[2], (PegPosition{12, 4}));
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(h.console.CellAt(x, 24).attribute & 0x70, 0) << x;
}

TEST(NewGame, EveryGameGetsAFreshSeed) {
  Harness h;
  NewGame(h.game);
  NewGame(h.game);
  ASSERT_EQ(h.console.GameSeeds().size(), 2u);
  EXPECT_NE(h.console.GameSeeds()[0], h.console.GameSeeds()[1]);
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// The welcome screen's answers: colour, then start the game.
void PassWelcome(Harness& h) {
  h.console.Type("cx");
}

TEST(Program, F10AtTheFirstDealPromptEndsTheGameWithNoCardsAndNoWinner) {
  Harness h;
  PassWelcome(h);
  std::string helpAtTally;
  h.console.Type("  ").Function(scan::kF10).Function(scan::kF10);
  h.console.BeforeEachStep([&](ScriptedConsole& c) { helpAtTally = c.Text(2, 21, 77); });
  h.console.Type("q");
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_EQ(h.console.ExitCode(), 0);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_EQ(Engine(h.game).Hand(kPerson)[1], BlankCard) << "nothing was dealt";
  EXPECT_EQ(h.game.Winner, 0);
  EXPECT_EQ(helpAtTally.substr(0, 26), "You've won 0 -  I've won 0");
  EXPECT_EQ(TallyLine(h.game), "You've won 0 -  I've won 0");
}

TEST(Program, QuitAtTheCutStillPassesOneDealPromptBeforeTheTally) {
  Harness h;
  PassWelcome(h);
  // F10 at the cut's first pause, then the deal prompt, then the game's end.
  h.console.Function(scan::kF10).Type(" ").Type(" ").Type("n");
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_TRUE(h.console.ScriptDone());
}

TEST(Program, AnotherGameKeepsTheTallyAndSoundButNotReveal) {
  Harness h;
  PassWelcome(h);
  // First game: F3 turns sound off and F2 reveals at the cut; then quit.
  h.console.Function(scan::kF3).Function(scan::kF2).Type(" ");
  h.console.Type(" ").Function(scan::kF10).Type(" ").Type("y");
  // Second game: quit at once.
  bool revealAtSecondCut = true, soundAtSecondCut = true;
  int step = 0;
  h.console.BeforeEachStep([&](ScriptedConsole&) {
    if (++step == 11) {
      revealAtSecondCut = h.game.RevealOn;
      soundAtSecondCut = h.game.SoundOn;
    }
  });
  h.console.Function(scan::kF10).Type(" ").Type(" ").Type("n");
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_FALSE(revealAtSecondCut);
  EXPECT_FALSE(soundAtSecondCut) << "the person's choice of sound carries over";
  EXPECT_EQ(h.console.GameSeeds().size(), 2u) << "a fresh shuffle for the new game";
}

// Whose deal it is stands on the status line only once the first deal of a
// game has begun: in neither game's cut (where a key redraws the line) is a
// dealer named, and at the first deal prompt the line names the dealer.
TEST(Program, TheStatusLineNamesNoDealerBeforeTheFirstDealOfEachGame) {
  Harness h;
  PassWelcome(h);
  struct Seen {
    std::string message, deal;  // the message area's first line, the deal field
  };
  std::vector<Seen> seen;  // as each key comes
  auto trimmed = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
  h.console.BeforeEachStep([&](ScriptedConsole& c) {
    seen.push_back({trimmed(c.Text(2, 9, 17)), trimmed(c.Text(36, 7, 9))});
  });
  for (int game = 1; game <= 2; ++game) {
    // At each wait of the cut an "x" redraws the status line, then space.
    h.console.Type("x ").Type("x ");
    // The deal prompt, then quit; the end of the game's pause.
    h.console.Type("x").Function(scan::kF10).Type(" ");
    h.console.Type(game == 1 ? "y" : "n");
  }
  EXPECT_EQ(RunProgram(h.game), 0);
  int atTheCut = 0, atTheDeal = 0;
  for (const Seen& s : seen) {
    if (s.message == "Cut for dealer") {
      ++atTheCut;
      EXPECT_EQ(s.deal, "") << "at the cut, game " << (atTheCut + 3) / 4;
    }
    if (s.message == "My deal" || s.message == "Your deal") {
      ++atTheDeal;
      EXPECT_EQ(s.deal, s.message);
    }
  }
  EXPECT_EQ(atTheCut, 2 * 4) << "each game's two cut waits, each seen before and after its x";
  EXPECT_GE(atTheDeal, 2 * 2);
}

// A game is over the moment a side reaches 121 exactly: his heels take the
// person from 119 to 121, the play and the count are passed over and no
// further deal is dealt; the game ends with the person's win.
TEST(Program, TheGameEndsAtTheDealThatReachesExactly121) {
  Harness h;
  PassWelcome(h);
  // The person cuts the ace and deals; the turn-up is a jack.
  StackTheDeck(h, {"AC", "KS", "2S", "3S", "4S", "5S", "6S", "7S", "8H", "9H", "TH", "JH", "QH",
                   "KH", "JD"});
  int dealPrompts = 0;
  h.console.BeforeEachStep([&](ScriptedConsole& c) {
    const std::string first = c.Text(2, 9, 9);
    if (first != "Your deal" && first.substr(0, 7) != "My deal") return;
    ++dealPrompts;
    if (Engine(h.game).Scores()[kPerson] == 0) testing::SetScore(h.game, kPerson, 119);
  });
  // The cut's two waits, the deal, the two discards, his heels, the end of
  // the game, the winner's line, and no other game.
  h.console.Type("  ").Type(" ").Type("2s3s").Type("  ").Type(" ").Type("n");
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_EQ(dealPrompts, 1);
  EXPECT_EQ(Engine(h.game).Scores()[kPerson], 121);
  EXPECT_EQ(h.game.Winner, kPerson);
  EXPECT_EQ(h.game.GamesWon[kPerson], 1);
  EXPECT_EQ(Engine(h.game).State().Play.cardsPlayed, 0) << "no play after the game was won";
}

TEST(Program, F10OnTheWelcomeScreenEndsAtOnceWithoutATally) {
  Harness h;
  h.console.Function(scan::kF10);
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_FALSE(h.game.InGame);
  EXPECT_TRUE(h.console.ScriptDone());
}

}  // namespace
}  // namespace pegwarren
