/*
 * Runs a cribbage session of person against computer as nested loops: RunProgram repeats games,
 * and each game repeats deals until a score reaches the last hole or the person quits. Everything
 * travels in the one Game object, where index 1 is the person and index 2 the computer. A quit is
 * only a flag, QuitRequested, so after a wait that can raise it the steps of a deal test it and
 * return early. NewGame must come first in each game, since it clears that flag along with the
 * scores and the winner.
 */
#include "game/match.h"

#include <cctype>
#include <string>

#include "game/count_up.h"
#include "game/discard_choice.h"
#include "game/play.h"
#include "input/discard_dialogue.h"
#include "input/events.h"
#include "input/mouse.h"
#include "intro/help.h"
#include "intro/tour.h"
#include "intro/welcome.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {
constexpr int kGameHole = 121;

// Tests at least, not equal, so a count that carries a score past the hole, say from 119 by 6,
// still wins.
bool SomeoneHasWon(const Game& g) {
  return g.Scores[1] >= kGameHole || g.Scores[2] >= kGameHole;
}
}  // namespace

int RunProgram(Game& g) {
  Console& c = g.console;
  c.Start();
  g.MousePresent = MouseReset(g);
  // Set once per session and left alone by NewGame, so the tally carries over from game to game.
  g.GamesWon = {0, 0, 0};
  g.InGame = false;
  g.QuitRequested = false;
  g.HelpOn = false;
  WelcomeScreen(g);
  if (g.RulesRead) LayoutTour(g);
  // One test covers a quit from the welcome screen or the tour; no game has begun, so the
  // another-game question is skipped.
  if (g.QuitRequested) {
    c.End(0);
    return 0;
  }
  g.SoundOn = true;
  do {
    NewGame(g);
    g.RulesRead = false;  // the tour belongs to start-up only
    CutForDealer(g);
    g.InGame = true;
    do {
      PlayDeal(g);
    } while (!SomeoneHasWon(g) && !g.QuitRequested);
  } while (EndOfGame(g));
  c.End(0);
  return 0;
}

void NewGame(Game& g) {
  Console& c = g.console;
  ApplyColourScheme(g);
  c.Background(0);
  SelectRegion(g, FullScreen);
  c.ClearRegion();
  c.Foreground(14);
  c.GoTo(33, 1);
  c.Write("Pegwarren ");
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.GoTo(7, 25);
  c.Write(" F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT ");
  c.SeedFromClock();
  // QuitRequested has to fall here: after a game that was quit and a "Y", a flag still set would
  // end the new game at its first deal.
  g.RevealOn = g.GameOver = g.Peeked = g.Helped = g.QuitRequested = false;
  g.Winner = 0;
  for (int slot = 1; slot <= 6; ++slot) g.CardRows[Crib][slot] = BlankCard;
  for (int slot = 1; slot <= 8; ++slot) g.PlayPile[slot] = BlankCard;
  ClearScoreTable(g);
  ShowScoreTable(g, 0, 0, 0, 0, 0);
  DrawTableLabels(g);
  SelectMessageArea(g);
  c.ClearRegion();
  SelectHelpArea(g);
  c.ClearRegion();
  g.Scores = {0, 0, 0};
  g.PeggedScores = {0, 0, 0};
  g.BackPeg[1] = g.FrontPeg[1] = PegPosition{12, 3};  // the start holes
  g.BackPeg[2] = g.FrontPeg[2] = PegPosition{12, 4};
  DrawPegBoard(g);
  g.PegPoints = 0;
  g.HelpOn = false;
}

void CutForDealer(Game& g) {
  Console& c = g.console;
  FreshDeck(g);
  Card person, computer;
  do {
    // Should every pair of the pack tie, the pack is gathered up again
    // rather than cut past its last card.
    if (g.TheDeck.count < 3) FreshDeck(g);
    // Each take leaves its card in LastSuit and LastRank, so the card is copied out before the
    // next take overwrites them.
    TakeFromDeck(g);
    person = MakeCard(g.LastSuit, g.LastRank);
    TakeFromDeck(g);
    computer = MakeCard(g.LastSuit, g.LastRank);
  } while (person.pips == computer.pips);  // a ten against a king is a tie too
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write("Cut for dealer");
  c.EndLine();
  c.Write("Lowest card deals");
  c.EndLine();
  WaitToContinue(g, kHelpEnterCards);
  if (g.QuitRequested) return;
  SelectCardTable(g);
  c.ClearRegion();
  c.GoTo(1, 2);
  c.Foreground(g.Colours.TableFore);
  c.Write("My cut   ");
  DrawCard(g, computer);
  c.GoTo(1, 4);
  c.Foreground(g.Colours.TableFore);
  c.Write("Your cut ");
  DrawCard(g, person);
  // The higher card; PlayDeal inverts it, so the lower cut deals first.
  g.ComputerDeals = computer.pips >= person.pips;
  WaitToContinue(g, kHelpEnterCards);
}

void PlayDeal(Game& g) {
  Console& c = g.console;
  // Turns the deal over every time, the first included. With a cut of 4 for the computer and 9 for
  // the person, CutForDealer leaves false, and this makes it true: the computer deals.
  g.ComputerDeals = !g.ComputerDeals;
  ShowStatusLine(g);
  g.TurnUpShown = false;
  for (int slot = 1; slot <= 8; ++slot) g.PlayPile[slot] = BlankCard;
  for (int slot = 1; slot <= 4; ++slot) {
    g.CardRows[Crib][slot] = BlankCard;
    g.PlayerUnplayed[slot] = BlankCard;
    g.ComputerUnplayed[slot] = BlankCard;
  }
  DrawTableLabels(g);
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write(g.ComputerDeals ? "My deal" : "Your deal");
  c.EndLine();
  WaitToContinue(g, kHelpEnterCards);
  if (g.QuitRequested) return;
  DealHands(g);
  SortRow(g, PlayerHand, 6);
  SortRow(g, ComputerHand, 6);
  ShowHands(g);
  c.Delay(750);
  ChooseDiscards(g, 2);  // the computer lays away first
  // Closes the gaps left by the two cards laid away, so the four kept cards stand in slots 1 to 4.
  CompactRow(g, ComputerHand);
  ShowHands(g);
  ChooseDiscards(g, 1);  // the advice, shown only with help on
  DiscardDialogue(g);
  if (g.QuitRequested) return;
  CompactRow(g, PlayerHand);
  SortRow(g, PlayerHand, 4);
  // Sorted only now that both sides have laid away; sooner, the computer's cards could leave slots
  // 1 and 2.
  SortRow(g, Crib, 4);
  ShowHands(g);
  TurnUpAndHeels(g);
  if (g.QuitRequested) return;
  // Two points for heels can already win the game, and then neither the play nor the count may add
  // to the scores.
  if (!g.GameOver) PlayPhase(g);
  if (g.QuitRequested) return;
  if (!g.GameOver) CountUp(g);
  if (g.QuitRequested) return;
  ClearScoreTable(g);
  ShowScoreTable(g, g.Fifteens, g.Pairs, g.Runs, g.Flush, 0);
}

// A jack turned up gives the dealer 2 points at once, before the play, so these can decide the
// game.
void TurnUpAndHeels(Game& g) {
  Console& c = g.console;
  SelectCardTable(g);
  c.GoTo(1, kTurnUpLine);
  DrawCard(g, g.TurnUp);
  g.TurnUpShown = true;
  if (g.TurnUp.rank != 'J') return;
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write(g.ComputerDeals ? "I score" : "You score");
  c.EndLine();
  c.Write("2 for his heels");
  c.EndLine();
  ScoreCue(g);
  g.Scorer = g.ComputerDeals ? 2 : 1;
  ClearScoreTable(g);
  g.PegPoints = 2;
  MovePegs(g, g.Scorer, 2);
  WaitToContinue(g, kHelpEnterCards);
  // A quit at the wait above skips this check, so Winner stays 0 and EndOfGame credits nobody.
  if (!g.QuitRequested) CheckGameOver(g);
}

// Winner is worked out afresh at each call, but GameOver is only ever raised here; NewGame lowers
// it.
void CheckGameOver(Game& g) {
  g.Winner = 0;
  for (int player = 1; player <= 2; ++player) {
    if (g.Scores[player] >= kGameHole) {
      g.GameOver = true;
      g.Winner = player;  // the computer wins should both be there
    }
  }
  if (g.GameOver) WaitToContinue(g, kNoHelp);
}

std::string TallyLine(const Game& g) {
  return "You've won " + std::to_string(g.GamesWon[1]) + " -  I've won " +
         std::to_string(g.GamesWon[2]);
}

bool EndOfGame(Game& g) {
  Console& c = g.console;
  SelectHelpArea(g);
  c.ClearRegion();
  // After a quit with Winner still 0 neither branch runs, and the tally stays as it was.
  if (g.Winner == 1) {
    ++g.GamesWon[1];
    c.Write(" Well done! - You win");
    if (g.Peeked) {
      c.Write(" - - - but you peeked at my cards!!!");
      c.EndLine();
    }
    if (g.Helped) {
      c.Write(g.Peeked ? " and" : " but");
      c.Write(" I had to help you!");
    }
  } else if (g.Winner == 2) {
    ++g.GamesWon[2];
    c.Foreground(g.Colours.HelpFore + 128);
    c.Write("          * * * *     I win     * * * *");
    c.EndLine();
  }
  WaitToContinue(g, kNoHelp);
  SelectMessageArea(g);
  c.ClearRegion();
  SelectHelpArea(g);
  c.ClearRegion();
  c.Foreground(g.Colours.HelpFore);
  c.Write(TallyLine(g));
  c.EndLine();
  c.Foreground(g.Colours.RedSuitFore + 128);
  c.Write(" If you would like another game press \"Y\", if not any other key.");
  c.EndLine();
  // One key, straight from the keyboard; a function key is a refusal.
  int key = c.ReadKey();
  // An extended key arrives as 0 and then its scan code. Reading the second part uses up the whole
  // key, and the minus sign keeps it apart from letters: 0 then 59 gives -59, which becomes 'f',
  // while 'y' becomes 'Y'.
  if (key == 0) key = -c.ReadKey();
  g.AnswerKey = key > 0 ? static_cast<char>(std::toupper(key)) : 'f';
  return g.AnswerKey == 'Y';
}

}  // namespace pegwarren
