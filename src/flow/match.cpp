#include "flow/match.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/game_engine.h"
#include "flow/review_notes.h"
#include "flow/scoring.h"
#include "input/events.h"
#include "rules/game_end.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"

namespace pegwarren {

namespace {
// The title row: the program's name, centred over the peg board.
constexpr int kTitleColumn = 33, kTitleRow = 1;
constexpr int kTitleColour = 14;  // yellow
// The expert names itself at the right end of the title row, where no
// other text ever stands; the classic opponent leaves the row as it was.
constexpr std::string_view kExpertLabel = "opponent: expert";
constexpr int kExpertLabelColumn = PegBoard.X2 - static_cast<int>(kExpertLabel.size()) + 1;

// "deal of the day 2027-01-04", "replay of game 12", or "".
std::string GameMark(const GameOptions& options) {
  if (!options.Daily.empty()) return "deal of the day " + options.Daily;
  if (options.Replay > 0) return "replay of game " + std::to_string(options.Replay);
  return "";
}
}  // namespace

void NewGame(Game& g) {
  Console& c = g.Io;
  ApplyColourScheme(g);
  c.Background(0);
  SelectRegion(g, FullScreen);
  c.ClearRegion();
  c.Foreground(kTitleColour);
  c.GoTo(kTitleColumn, kTitleRow);
  c.Write("Pegwarren ");
  if (g.Options.Opponent == OpponentKind::kExpert) {
    c.GoTo(kExpertLabelColumn, kTitleRow);
    c.Write(kExpertLabel);
  }
  // A game of its own kind says so at the row's other end.
  if (const std::string mark = GameMark(g.Options); !mark.empty()) {
    c.GoTo(1, kTitleRow);
    c.Write(mark);
  }
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.GoTo(FunctionKeyLine.X1, FunctionKeyLine.Y1);
  c.Write(" F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT ");
  c.SeedFromClock();
  // A replay deals its game's cards again.
  if (g.Options.Replay > 0) c.SeedGame(g.Options.ReplaySeed);
  Engine(g).NewGame();
  Engine(g).SetPersonClaims(g.Options.CountsOwnHands(), g.Options.Muggins);
  g.RevealOn = g.Peeked = g.Helped = g.QuitRequested = false;
  g.DealerKnown = false;  // until the cut has decided and the first deal begins
  g.Winner = kNoSide;
  g.Discarding = {};
  ClearScoreTable(g);
  DrawTableLabels(g);
  SelectMessageArea(g);
  c.ClearRegion();
  SelectHelpArea(g);
  c.ClearRegion();
  for (Side side : {kPerson, kComputer})
    g.BackPeg[side] = g.FrontPeg[side] = HoleForScore(side, 0);  // the start holes
  DrawPegBoard(g);
  g.HelpOn = false;
  g.TakeBacks = 0;
  ForgetReview(g);
  g.Given = {};
}

void CutForDealer(Game& g) {
  Console& c = g.Io;
  const CutEvent cut = Engine(g).Cut();
  const Card person = cut.Person, computer = cut.Computer;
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
  // The higher card deals; PlayDeal passes the deal, so the lower cut
  // deals first.
  Engine(g).SettleCut(cut);
  WaitToContinue(g, kHelpEnterCards);
}

void CheckGameOver(Game& g) {
  g.Winner = Engine(g).Winner();
  if (g.Winner != kNoSide) WaitToContinue(g, kNoHelp, CoachStep::kReview);
}

FinishedGame FinishedOf(const Game& g) {
  const DealEngine& engine = Engine(g);
  GameStats stats = engine.State().Stats;
  stats.TakeBacks = g.TakeBacks;
  return {
      g.Options.Opponent, g.Winner, engine.Scores(), stats,           g.Options.CountsOwnHands(),
      g.Options.Muggins,  g.Given,  g.Options.Daily, g.Io.GameSeed(), g.Options.Replay};
}

std::string TallyLine(const Game& g) {
  return "You've won " + std::to_string(g.GamesWon[kPerson]) + " -  I've won " +
         std::to_string(g.GamesWon[kComputer]);
}

bool EndOfGame(Game& g) {
  Console& c = g.Io;
  SelectHelpArea(g);
  c.ClearRegion();
  if (g.Winner == kPerson) {
    ++g.GamesWon[kPerson];
    c.Write(" Well done! - You win");
    if (g.Peeked) {
      c.Write(" - - - but you peeked at my cards!!!");
      c.EndLine();
    }
    if (g.Helped) {
      c.Write(g.Peeked ? " and" : " but");
      c.Write(" I had to help you!");
    }
  } else if (g.Winner == kComputer) {
    ++g.GamesWon[kComputer];
    c.Foreground(g.Colours.HelpFore + kBlink);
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
  c.Foreground(g.Colours.RedSuitFore + kBlink);
  if (!g.Options.Daily.empty()) {
    // The deal of the day is one game; its figures follow on the terminal.
    c.Write(" That was the deal of the day: press any key.");
    c.EndLine();
    g.AnswerKey = 'N';
    ReadKeyPress(g);
    return false;
  }
  c.Write(" If you would like another game press \"Y\", if not any other key.");
  c.EndLine();
  // One key, straight from the keyboard; a function key is a refusal.
  const KeyPress key = ReadKeyPress(g);
  g.AnswerKey = key.Code != 0 ? static_cast<char>(std::toupper(key.Code)) : 'f';
  return g.AnswerKey == 'Y';
}

}  // namespace pegwarren
