#include "flow/match.h"

#include <cctype>
#include <string>

#include "engine/game_engine.h"
#include "flow/plain_seat.h"
#include "flow/plain_view.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "input/events.h"
#include "screen/announcements.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"

namespace pegwarren {

namespace {

// Listens to nothing: a game without a keeper.
class NoListener final : public DealListener {};

}  // namespace

void NewGame(Game& g) {
  Console& c = g.Io;
  ApplyColourScheme(g);
  c.Background(0);
  SelectRegion(g, FullScreen);
  c.ClearRegion();
  DrawGameFrame(g);
  c.SeedFromClock();
  // A replay deals its game's cards again.
  if (g.Options.Replay > 0) c.SeedGame(g.Options.ReplaySeed);
  Engine(g).NewGame();
  Engine(g).SetPersonClaims(g.Options.CountsOwnHands(), g.Options.Muggins);
  g.RevealOn = g.Peeked = g.Helped = false;
  g.Discarding = {};
  ClearScoreTable(g);
  DrawTableLabels(g);
  SelectMessageArea(g);
  c.ClearRegion();
  SelectHelpArea(g);
  c.ClearRegion();
  DrawPegBoard(g);  // both pegs of each side in the start hole
  g.HelpOn = false;
  g.TakeBacks = 0;
  ForgetReview(g);
  g.Given = {};
}

GameEnd PlayOn(Game& g, Seat* person, DealListener* keeping, const StopAt& until,
               const KeptReplay* replay) {
  TerminalSeat terminal(g, replay);
  PlainSeat plainSeat(g, replay);
  ComputerSeat computer(g, replay);
  ReviewListener review(g);
  NoListener nobody;
  // The screen, or in plain mode the lines that tell the game.
  TableView table(g);
  PlainView plain(g);
  DealListener& view = PlainMode(g) ? static_cast<DealListener&>(plain) : table;
  Seat& keyboard = PlainMode(g) ? static_cast<Seat&>(plainSeat) : terminal;
  // The review notes each event before the screen waits on it (the coach
  // shows it there), and the game is kept before the person can leave.
  ListenerChain listeners{&review, keeping != nullptr ? keeping : &nobody, &view};
  return RunGame(Engine(g), {person != nullptr ? person : &keyboard, &computer}, listeners, until);
}

GameEnd PlayWholeGame(Game& g, Seat& person, DealListener* keeping, const KeptReplay* replay) {
  DealEngine& engine = Engine(g);
  GameEnd end = PlayOn(
      g, &person, keeping, [](const DealEngine& e) { return e.Next() != DealStep::kCut; }, replay);
  // The game is on the table once the cut is done, left or not.
  g.InGame = true;
  if (end == GameEnd::kQuit && !PlainMode(g)) {
    // Leaving at the cut still begins the first deal: its label is shown
    // and waited on before the game is left.
    TableView table(g, /*leaving=*/true);
    (void)table.OnDealStarted(engine, engine.StartDeal());
    return end;
  }
  end = PlayOn(g, &person, keeping, {}, replay);
  if (end == GameEnd::kOver && !PlainMode(g) && GameOverWait(g) == Reaction::kWentOn)
    ClearScoreTable(g);
  return end;
}

FinishedGame FinishedOf(const Game& g) {
  const DealEngine& engine = Engine(g);
  GameStats stats = engine.State().Stats;
  stats.TakeBacks = g.TakeBacks;
  return {g.Options.Opponent,
          engine.Winner(),
          engine.Scores(),
          stats,
          g.Options.CountsOwnHands(),
          g.Options.Muggins,
          g.Given,
          g.Options.Daily,
          g.Io.GameSeed(),
          g.Options.Replay,
          /*Person=*/"",
          /*Tallied=*/true};
}

std::string TallyLine(const Game& g) {
  return "You've won " + std::to_string(g.GamesWon[kPerson]) + " -  I've won " +
         std::to_string(g.GamesWon[kComputer]);
}

bool EndOfGame(Game& g, Side winner) {
  if (winner != kNoSide) ++g.GamesWon[winner];
  if (PlainMode(g)) return PlainEndOfGame(g, winner, TallyLine(g));
  AnnounceWinner(g, winner);
  (void)WaitToContinue(g, kNoHelp);  // F10 here is an answer too: no other game
  AskForAnotherGame(g, TallyLine(g));
  if (!g.Options.Daily.empty()) {
    // The deal of the day is one game; its figures follow on the terminal.
    g.AnswerKey = 'N';
    ReadKeyPress(g);
    return false;
  }
  // One key, straight from the keyboard; a function key is a refusal.
  const KeyPress key = ReadKeyPress(g);
  g.AnswerKey = key.Code != 0 ? static_cast<char>(std::toupper(key.Code)) : 'f';
  return g.AnswerKey == 'Y';
}

}  // namespace pegwarren
