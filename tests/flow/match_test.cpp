/*
 * Tests the stages around the play one at a time (the cut, the turn-up, the game-over check, the
 * end of a game and the start of a new one), then whole runs of the program from the welcome
 * screen to the exit code. Each test prepares the state, stacks the deck where the cards matter,
 * queues keys and then calls the stage, which draws on that queue at every wait. The number of
 * keys is part of the test: a wait too many finds the script empty, and ScriptDone fails when one
 * too few was made.
 */
#include "flow/match.h"
#include "program/run_program.h"
#include "support/stages.h"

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

// The game is new before each test, so a dealer or a stacked deck set in the test's body is not
// undone by NewGame.
class CutTest : public ::testing::Test {
 protected:
  void SetUp() override { NewGame(h_.State); }
  Harness h_;
};

// The stacked cards come off in pairs, the person's card first and then the computer's.
TEST_F(CutTest, ATieIsCutAgainFromTheSameDeckAndTheLowerCardDealsFirst) {
  // Ten against queen ties; then the person's ace beats the computer's two.
  StackTheDeck(h_, {"TS", "QH", "AS", "2C"});
  // One space for "Cut for dealer" and one for the cards shown at the end; the tie between them
  // asks for no key.
  h_.Console.Type("  ");
  CutForDealer(h_.State);
  EXPECT_EQ(h_.RegionText(MessageArea, 1, 1, 14), "Cut for dealer");
  EXPECT_EQ(h_.RegionText(MessageArea, 1, 2, 17), "Lowest card deals");
  EXPECT_EQ(h_.RegionText(CardTable, 1, 2, 11), "My cut   2\u2663");
  EXPECT_EQ(h_.RegionText(CardTable, 1, 4, 11), "Your cut A\u2660");
  // The pack's Count stands one above the cards left: 52 - 4 = 48 remain and it reads 49.
  EXPECT_EQ(Engine(h_.State).State().Pack.Count, 49) << "four cards cut, no refill";
  EXPECT_TRUE(Engine(h_.State).ComputerDeals())
      << "set to the higher cut, inverted by the first deal";
  EXPECT_EQ(h_.RegionCell(CardTable, 1, 2).Foreground(), h_.State.Colours.TableFore);
}

// Two left clicks 150 ms apart pass "Cut for dealer" only: the cut cards
// stay shown until the person moves on again.
TEST_F(CutTest, TwoQuickClicksPassOnlyTheFirstWait) {
  // The state and the console are both told of the mouse: the one is the game's own flag, the
  // other the scripted device.
  h_.State.MousePresent = true;
  h_.Console.WithMouse();
  StackTheDeck(h_, {"KS", "AC"});
  std::string atTheSpace;
  // Each key overwrites the text, so what remains is the screen at the last one, the space.
  h_.Console.BeforeEachStep([&](ScriptedConsole& c) { atTheSpace = c.Text(36, 10, 11); });
  h_.Console.DoubleClick(1000, 40, 19, 1).At(5000).Type(" ");
  CutForDealer(h_.State);
  EXPECT_TRUE(h_.Console.ScriptDone());
  EXPECT_EQ(atTheSpace, "My cut   A♣") << "the space answered the cut's own wait";
  // Had the second click passed the cards too, the cut would have ended long before the space at
  // 5000.
  EXPECT_GE(h_.Console.Now(), 5000);
}

TEST_F(CutTest, QuitAtTheFirstWaitKeepsTheDealerAndShowsNoCut) {
  testing::SetComputerDeals(h_.State, false);
  StackTheDeck(h_, {"KS", "AC"});
  // F10 is the only key, so the cut has to stop at this wait: a second one would have nothing to
  // read.
  h_.Console.Function(scan::kF10);
  EXPECT_EQ(CutForDealer(h_.State), GameEnd::kQuit);
  EXPECT_FALSE(Engine(h_.State).ComputerDeals());
  EXPECT_EQ(h_.RegionText(CardTable, 1, 2, 6), "      ");
}

TEST_F(CutTest, APackThatTiesAllTheWayIsGatheredUpAndCutAgain) {
  // 26 tied pairs exhaust the pack: every rank's four cards in a row.
  std::vector<std::string> ties;
  // The four suits of a rank follow each other, so A♠ meets A♣ and A♦ meets A♥: two ties a rank,
  // 26 for the 13 ranks, and all 52 cards are gone.
  for (char rank : std::string("A23456789TJQK"))
    for (char suit : std::string("SCDH")) ties.push_back(std::string{rank, suit});
  // Both cards have already been cut once above, so they can come up again only from a pack
  // gathered anew.
  ties.insert(ties.end(), {"3S", "9H"});
  StackTheDeck(h_, ties);
  h_.Console.Type("  ");
  CutForDealer(h_.State);
  EXPECT_EQ(h_.RegionText(CardTable, 1, 2, 11), "My cut   9\u2665");
  EXPECT_EQ(h_.RegionText(CardTable, 1, 4, 11), "Your cut 3\u2660");
  // Two cards cut from the full pack again, counted as in the first test: 50 left reads 51.
  EXPECT_EQ(Engine(h_.State).State().Pack.Count, 51);
}

class HeelsTest : public ::testing::Test {
 protected:
  // Sound is turned on so that the tests can tell a cue that was not sounded from one that was
  // silenced.
  void SetUp() override {
    NewGame(h_.State);
    h_.State.SoundOn = true;
  }
  Harness h_;
};

TEST_F(HeelsTest, AJackTurnedUpScoresTwoForTheDealer) {
  for (bool computerDeals : {false, true}) {
    // Each pass has a harness of its own: scores, tones and screen from the person's deal would
    // otherwise spoil the checks of the computer's.
    Harness h2;
    NewGame(h2.State);
    h2.State.SoundOn = true;
    testing::SetComputerDeals(h2.State, computerDeals);
    testing::SetTurnUp(h2.State, Harness::C("JD"));
    h2.Console.Type(" ");
    // Comes after the dealer and the turn-up are laid down, since the engine is set from them.
    testing::SetEngineForTurnUp(h2.State);
    TurnUpAndHeels(h2.State);
    const int dealer = computerDeals ? 2 : 1;
    EXPECT_EQ(h2.RegionText(MessageArea, 1, 1, 9), computerDeals ? "I score  " : "You score");
    EXPECT_EQ(h2.RegionText(MessageArea, 1, 2, 15), "2 for his heels");
    EXPECT_EQ(Engine(h2.State).Scores()[dealer], 2);
    // The sides are numbered 1 and 2, so 3 - dealer is the other one: 3 - 2 = 1 when the computer
    // deals.
    EXPECT_EQ(Engine(h2.State).Scores()[3 - dealer], 0);
    EXPECT_EQ(h2.Console.Tones().front(), (ToneEvent{0, 880}));
    EXPECT_TRUE(Engine(h2.State).State().TurnedUp);
    EXPECT_EQ(h2.RegionText(CardTable, 1, 5, 2), "J\u2666");
  }
}

TEST_F(HeelsTest, AnyOtherTurnUpScoresNothingAndWaitsForNothing) {
  testing::SetTurnUp(h_.State, Harness::C("QD"));
  testing::SetEngineForTurnUp(h_.State);
  TurnUpAndHeels(h_.State);  // an empty script: a wait would end the test
  EXPECT_EQ(Engine(h_.State).Scores()[1] + Engine(h_.State).Scores()[2], 0);
  EXPECT_TRUE(h_.Console.Tones().empty());
  EXPECT_EQ(h_.RegionText(MessageArea, 1, 1, 9), "         ");
}

// The person deals at 119, and the 2 for the jack reach 121 exactly. The first space answers the
// announcement and the second the game-over wait.
TEST_F(HeelsTest, HisHeelsToTheGameHoleEndsTheGameWithItsOwnWait) {
  testing::SetComputerDeals(h_.State, false);
  testing::SetScore(h_.State, 1, 119);
  testing::SetTurnUp(h_.State, Harness::C("JC"));
  h_.Console.Type("  ");
  testing::SetEngineForTurnUp(h_.State);
  TurnUpAndHeels(h_.State);
  EXPECT_NE(Engine(h_.State).Winner(), kNoSide);
  EXPECT_EQ(Engine(h_.State).Winner(), 1);
  EXPECT_TRUE(h_.Console.ScriptDone()) << "the heels wait and the game-over wait";
}

// The cases stand on both sides of the limit: 120 each is no win, 121 is one, and at 121 to 125
// the computer is named although the person is out as well.
TEST(CheckGameOver, TheComputerWinsWhenBothHaveTheGameHole) {
  const struct {
    int Person, Computer, Winner;
  } cases[] = {{120, 120, 0}, {121, 0, 1}, {0, 130, 2}, {121, 125, 2}};
  for (const auto& c : cases) {
    Harness h;
    testing::SetScores(h.State, {0, c.Person, c.Computer});
    // The key is queued in every case. When nobody has won it must still be there afterwards,
    // which is why ScriptDone is compared with the winner and not simply expected.
    h.Console.Type(" ");
    CheckGameOver(h.State);
    EXPECT_EQ(Engine(h.State).Winner(), c.Winner);
    EXPECT_EQ(Engine(h.State).Winner() != kNoSide, c.Winner != 0);
    EXPECT_EQ(h.Console.ScriptDone(), c.Winner != 0) << "waits only when the game is over";
  }
}

// Winner is a side's number, with 0 for a game broken off. Line1 and Line2 are the two rows at the
// foot of the screen as they stand before the first key, without the blanks on the right.
struct EndCase {
  const char* Name;
  int Winner;
  bool Peeked, Helped;
  const char* Line1;
  const char* Line2;
};

class EndOfGameTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGameTest, WritesTheWinnerLinesThenTheTallyAndTheQuestion) {
  const EndCase c = GetParam();
  Harness h;
  NewGame(h.State);
  h.State.Peeked = c.Peeked;
  h.State.Helped = c.Helped;
  h.State.GamesWon = {0, 3, 4};
  std::string line1, line2;
  h.Console.BeforeEachStep([&](ScriptedConsole& con) {
    // The second key arrives when the tally has replaced these rows, so only the first capture is
    // kept.
    if (!line1.empty()) return;
    line1 = con.Text(2, 21, 77);
    line2 = con.Text(2, 22, 77);
  });
  // The space passes the winner's lines and the "n" answers the question about another game.
  h.Console.Type(" n");
  EXPECT_FALSE(EndOfGame(h.State, static_cast<Side>(c.Winner)));
  auto trim = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
  EXPECT_EQ(trim(line1), c.Line1);
  EXPECT_EQ(trim(line2), c.Line2);
  // The comparison adds 1 to the winner's tally: 4 and 4 when the person wins, 3 and 5 when the
  // computer does, and still 3 and 4 for a game broken off.
  const int you = 3 + (c.Winner == 1), me = 4 + (c.Winner == 2);
  EXPECT_EQ(trim(h.Console.Text(2, 21, 77)),
            "You've won " + std::to_string(you) + " -  I've won " + std::to_string(me));
  EXPECT_EQ(trim(h.Console.Text(2, 22, 77)),
            " If you would like another game press \"Y\", if not any other key.");
  // The row is written from column 2 and begins with a blank, so column 3 is the first letter of
  // the question.
  EXPECT_TRUE(h.Console.CellAt(3, 22).Blinks());
  EXPECT_EQ(h.Console.CellAt(3, 22).Foreground(), 4);
}

// Being helped is told on the first row after a plain win, but moves to the second row when the
// peeking has taken the first. The broken-off game has both flags set to show that they write
// nothing without a winner.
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
    [](const auto& p) { return std::string(p.param.Name); });

TEST(EndOfGame, TheComputersWinBlinks) {
  Harness h;
  NewGame(h.State);
  bool blinked = false;
  // Gathered over both keys, because by the second one the tally stands in this row and the
  // blinking line is gone.
  h.Console.BeforeEachStep(
      [&](ScriptedConsole& con) { blinked = blinked || con.CellAt(13, 21).Blinks(); });
  h.Console.Type(" n");
  EndOfGame(h.State, kComputer);
  EXPECT_TRUE(blinked);
}

// The function key cases make sure that a key code arriving as a function key is not taken for a
// letter.
TEST(EndOfGame, OnlyYAsksForAnotherGame) {
  const struct {
    bool Function;
    int Key;
    bool Again;
  } cases[] = {{false, 'y', true},  {false, 'Y', true},        {false, 'n', false},
               {false, ' ', false}, {true, scan::kF10, false}, {true, 21, false}};
  for (const auto& c : cases) {
    Harness h;
    NewGame(h.State);
    // This space passes the wait before the question; the key under test is the one that answers
    // it.
    h.Console.Type(" ");
    if (c.Function) {
      h.Console.Function(c.Key);
    } else {
      h.Console.Key(c.Key);
    }
    EXPECT_EQ(EndOfGame(h.State, kNoSide), c.Again) << c.Key;
    EXPECT_TRUE(h.Console.ScriptDone());
  }
}

TEST(NewGame, DrawsTheFrameAndResetsTheGame) {
  Harness h;
  // Everything the new game must reset is first set to something else, or the checks below would
  // hold without any reset.
  h.State.RevealOn = h.State.Peeked = h.State.Helped = true;
  h.State.HelpOn = true;
  testing::SetScores(h.State, {0, 50, 60});
  testing::SetCribSlot(h.State, 2, Harness::C("KS"));
  Pile pile{};
  pile[3] = Harness::C("KS");
  testing::SetPile(h.State, pile, 3);
  NewGame(h.State);
  EXPECT_FALSE(h.State.RevealOn || h.State.Peeked || h.State.Helped || h.State.HelpOn);
  EXPECT_EQ(Engine(h.State).Winner(), 0);
  EXPECT_EQ(Engine(h.State).Scores(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Engine(h.State).State().Crib[2], BlankCard);
  EXPECT_EQ(PlayPile(h.State)[3], BlankCard);
  EXPECT_EQ(h.Console.Text(33, 1, 10), "Pegwarren ");
  // The low four bits of an attribute are the text colour and the next three the background: 0x0E
  // is colour 14 on 0, and 0x5F is 15 on 5.
  EXPECT_EQ(h.Console.CellAt(33, 1).Attribute, 0x0E) << "yellow on black";
  EXPECT_EQ(h.Console.Text(7, 25, 61),
            " F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT ");
  EXPECT_EQ(h.Console.CellAt(7, 25).Attribute, 0x5F) << "white on magenta";
  EXPECT_EQ(testing::FrontPegOf(h.State, kPerson), (PegPosition{12, 3}));
  EXPECT_EQ(testing::BackPegOf(h.State, kComputer), (PegPosition{12, 4}));
  // The mask 0x70 keeps the background bits alone, so the row must be black from edge to edge
  // whatever its text colour is.
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(h.Console.CellAt(x, 24).Attribute & 0x70, 0) << x;
}

TEST(NewGame, EveryGameGetsAFreshSeed) {
  Harness h;
  NewGame(h.State);
  NewGame(h.State);
  ASSERT_EQ(h.Console.GameSeeds().size(), 2u);
  EXPECT_NE(h.Console.GameSeeds()[0], h.Console.GameSeeds()[1]);
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// The welcome screen's answers: colour, then start the game.
void PassWelcome(Harness& h) {
  // Has to be queued before a test's other keys, since the script is read in order and the program
  // starts at the welcome screen.
  h.Console.Type("cx");
}

TEST(Program, F10AtTheFirstDealPromptEndsTheGameWithNoCardsAndNoWinner) {
  Harness h;
  PassWelcome(h);
  std::string helpAtTally;
  // Two spaces for the cut, F10 at the deal prompt and F10 again at the pause that ends the game.
  h.Console.Type("  ").Function(scan::kF10).Function(scan::kF10);
  // Overwritten at each key, so it ends as the row seen at the last one, the "q" that declines
  // another game.
  h.Console.BeforeEachStep([&](ScriptedConsole& c) { helpAtTally = c.Text(2, 21, 77); });
  h.Console.Type("q");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_EQ(h.Console.ExitCode(), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_EQ(Engine(h.State).Hand(kPerson)[1], BlankCard) << "nothing was dealt";
  EXPECT_EQ(Engine(h.State).Winner(), 0);
  EXPECT_EQ(helpAtTally.substr(0, 26), "You've won 0 -  I've won 0");
  EXPECT_EQ(TallyLine(h.State), "You've won 0 -  I've won 0");
}

TEST(Program, QuitAtTheCutStillPassesOneDealPromptBeforeTheTally) {
  Harness h;
  PassWelcome(h);
  // F10 at the cut's first pause, then the deal prompt, then the game's end.
  h.Console.Function(scan::kF10).Type(" ").Type(" ").Type("n");
  // Quitting at the cut's first wait skips its second but not the deal prompt; without a key for
  // that prompt the script would run out early.
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
}

TEST(Program, AnotherGameKeepsTheTallyAndSoundButNotReveal) {
  Harness h;
  PassWelcome(h);
  // First game: F3 turns sound off and F2 reveals at the cut; then quit.
  h.Console.Function(scan::kF3).Function(scan::kF2).Type(" ");
  h.Console.Type(" ").Function(scan::kF10).Type(" ").Type("y");
  // Second game: quit at once.
  bool revealAtSecondCut = true, soundAtSecondCut = true;
  int step = 0;
  h.Console.BeforeEachStep([&](ScriptedConsole&) {
    // Counting the keys: c and x are 1 and 2, the first game's cut takes 3 to 6, its F10 is 7, the
    // space 8 and the "y" 9. The F10 at the second cut is 10, so 11 is the key just after it, with
    // the second game under way.
    if (++step == 11) {
      revealAtSecondCut = h.State.RevealOn;
      soundAtSecondCut = h.State.SoundOn;
    }
  });
  h.Console.Function(scan::kF10).Type(" ").Type(" ").Type("n");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_FALSE(revealAtSecondCut);
  EXPECT_FALSE(soundAtSecondCut) << "the person's choice of sound carries over";
  EXPECT_EQ(h.Console.GameSeeds().size(), 2u) << "a fresh shuffle for the new game";
}

// Whose deal it is stands on the status line only once the first deal of a
// game has begun: in neither game's cut (where a key redraws the line) is a
// dealer named, and at the first deal prompt the line names the dealer.
TEST(Program, TheStatusLineNamesNoDealerBeforeTheFirstDealOfEachGame) {
  Harness h;
  PassWelcome(h);
  struct Seen {
    std::string Message, Deal;  // the message area's first line, the deal field
  };
  std::vector<Seen> seen;  // as each key comes
  auto trimmed = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    seen.push_back({trimmed(c.Text(2, 9, 17)), trimmed(c.Text(36, 7, 9))});
  });
  // Each game takes the same eight keys; only the last differs, "y" to go on to the second game
  // and "n" to leave.
  for (int game = 1; game <= 2; ++game) {
    // At each wait of the cut an "x" redraws the status line, then space.
    h.Console.Type("x ").Type("x ");
    // The deal prompt, then quit; the end of the game's pause.
    h.Console.Type("x").Function(scan::kF10).Type(" ");
    h.Console.Type(game == 1 ? "y" : "n");
  }
  EXPECT_EQ(RunProgram(h.State), 0);
  int atTheCut = 0, atTheDeal = 0;
  for (const Seen& s : seen) {
    if (s.Message == "Cut for dealer") {
      ++atTheCut;
      // The division turns the running count into the game's number: sightings 1 to 4 give 1, and
      // 5 to 8 give 2.
      EXPECT_EQ(s.Deal, "") << "at the cut, game " << (atTheCut + 3) / 4;
    }
    if (s.Message == "My deal" || s.Message == "Your deal") {
      ++atTheDeal;
      EXPECT_EQ(s.Deal, s.Message);
    }
  }
  EXPECT_EQ(atTheCut, 2 * 4) << "each game's two cut waits, each seen before and after its x";
  // The x and the F10 at each game's prompt make four; more are allowed, as the message may still
  // stand when a later key comes.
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
  // The first two cards above are the cut, the next twelve the two hands and the last the turn-up.
  // The spades are the person's, which is why the script can lay away 2♠ and 3♠.
  int dealPrompts = 0;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    const std::string first = c.Text(2, 9, 9);
    if (first != "Your deal" && first.substr(0, 7) != "My deal") return;
    ++dealPrompts;
    // The score cannot be set before RunProgram, because the new game would clear it. It is set at
    // the deal prompt instead, and only while it is still 0.
    if (Engine(h.State).Scores()[kPerson] == 0) testing::SetScore(h.State, kPerson, 119);
  });
  // The cut's two waits, the deal, the two discards, his heels, the end of
  // the game, the winner's line, and no other game.
  h.Console.Type("  ").Type(" ").Type("2s3s").Type("  ").Type(" ").Type("n");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  // A second deal would have brought another prompt and raised this to 2.
  EXPECT_EQ(dealPrompts, 1);
  EXPECT_EQ(Engine(h.State).Scores()[kPerson], 121);
  EXPECT_EQ(Engine(h.State).Winner(), kPerson);
  EXPECT_EQ(h.State.GamesWon[kPerson], 1);
  EXPECT_EQ(Engine(h.State).State().Play.CardsPlayed, 0) << "no play after the game was won";
}

TEST(Program, F10OnTheWelcomeScreenEndsAtOnceWithoutATally) {
  Harness h;
  h.Console.Function(scan::kF10);
  // One key is all the script holds, so a tally or a question after it would have no answer.
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_FALSE(h.State.InGame);
  EXPECT_TRUE(h.Console.ScriptDone());
}

}  // namespace
}  // namespace pegwarren
