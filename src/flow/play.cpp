// The play of one deal: the non-dealer leads, the two sides lay cards in
// turn on the pile while the count stays at 31 or below, a side that cannot
// play says go, a series ends at 31 or when neither side can play, and the
// play ends when all eight cards are down.
//
// The play works on the engine's copies of the hands (PlayerUnplayed,
// ComputerUnplayed), so the hands reach the count-up whole. Every card pegged is followed by
// the test for 121; F10 at any prompt or wait ends the play without
// scoring the open series.
#include "flow/play.h"

#include <optional>

#include "engine/game_engine.h"
#include "flow/coach_tally.h"
#include "flow/match.h"
#include "flow/review_notes.h"
#include "flow/scoring.h"
#include "input/events.h"
#include "input/play_dialogue.h"
#include "rules/computer_chooser.h"
#include "rules/game_end.h"
#include "rules/play_step.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"

namespace pegwarren {

namespace {

// All eight cards of the deal are down.
bool AllCardsPlayed(const Game& g) {
  return Engine(g).State().Play.CardsPlayed == kPileSlots;
}

bool PlayInterrupted(const Game& g) {
  return g.QuitRequested || g.Winner != kNoSide;
}

// The test for 121 after points were pegged. A quit already asked for wins
// over it, so the game-over pause is never shown to someone leaving.
bool GameEndsHere(Game& g) {
  if (g.QuitRequested) return true;
  CheckGameOver(g);
  return PlayInterrupted(g);
}

// The engine keeps the turns: who has stopped in the series (a go, no
// cards left, 31) and who is to play.
bool Stopped(const Game& g, Side side) {
  return Engine(g).State().Play.Stopped[side];
}

bool SeriesStopped(const Game& g) {
  return Stopped(g, kPerson) && Stopped(g, kComputer);
}

// The side to lay or say go now; none once the series is stopped.
Side ToPlay(const Game& g) {
  return SeriesStopped(g) ? kNoSide : Engine(g).State().Play.ToPlay;
}

// The card the engine laid joins the game's choices and shows on the pile.
// A lay the engine refused moves nothing.
void MoveToPile(Game& g, const LayEvent& laid, Side side) {
  if (!laid.Accepted) return;
  NoteChoice(g, {side, Choice::Kind::kLay, laid.Laid});
  ShowPlayPile(g);
}

// The side's card at `slot` goes onto the pile, its hand line is redrawn
// without it, and what it scores is shown, pegged and announced. True when
// it scored.
bool LayAndScore(Game& g, Side side, int slot) {
  const LayEvent laid = Engine(g).Lay(side, slot);
  ReviewLaid(g, laid, side);
  MoveToPile(g, laid, side);
  SelectCardTable(g);
  if (side == kPerson) {
    g.Io.GoTo(1, kPlayerHandLine);
    ShowPlayerUnplayed(g);
  } else {
    g.Io.GoTo(1, kComputerHandLine);
    ShowComputerUnplayed(g);
  }
  ClearScoreTable(g);
  ScorePlay(g, laid.Score);
  const bool scored = laid.Score.Points > 0;
  if (scored) ShowPlayScore(g, laid.Score);
  return scored;
}

// The computer's turn. False when the play has to end (quit or game over).
bool ComputerTurn(Game& g) {
  DealEngine& engine = Engine(g);
  ComputerChooser chooser(g.Options.Opponent);
  if (PileCount(g) == 0) {
    ComputerPlays(g, chooser.Lay(engine, kComputer));
    if (GameEndsHere(g)) return false;
  } else {
    if (!engine.CanLay(kComputer)) {
      Console& c = g.Io;
      SelectMessageArea(g);
      c.ClearRegion();
      c.Write("I can't go");
      Engine(g).Go(kComputer);
      NoteChoice(g, {kComputer, Choice::Kind::kGo, BlankCard});
      const bool lastCardHelp = g.HelpOn && PlayerHoldsNone(g);
      // Brisk play shows the computer's go for a moment, as the person's.
      WaitToContinueOrPause(g, lastCardHelp ? kHelpLastCard : kHelpPlay, kBriskGoShownMs);
      if (g.QuitRequested) return false;
    }
    if (!Stopped(g, kComputer)) {
      ComputerPlays(g, chooser.Lay(engine, kComputer));
      if (GameEndsHere(g)) return false;
    }
  }
  return true;
}

// Brisk play says go for a person who holds no card that fits: the
// message shows for a moment and the play goes on, as after a go typed.
bool SaidGoForPerson(Game& g) {
  if (!g.Options.Brisk || HasPlayable(PlayerUnplayed(g), PipCount(g))) return false;
  Console& c = g.Io;
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write("You can't go");
  c.EndLine();
  c.Delay(kBriskGoShownMs);
  c.ClearRegion();
  Engine(g).Go(kPerson);
  NoteChoice(g, {kPerson, Choice::Kind::kGo, BlankCard});
  return true;
}

// The person's turn. False when the play has to end (quit or game over).
bool PersonTurn(Game& g) {
  Console& c = g.Io;
  SelectCardTable(g);
  c.GoTo(1, kPlayerHandLine);
  ShowPlayerUnplayed(g);
  if (SaidGoForPerson(g)) return true;
  const std::optional<int> slot = AskPlayerPlay(g);
  if (g.QuitRequested) return false;
  if (!slot) {  // go
    Engine(g).Go(kPerson);
    NoteChoice(g, {kPerson, Choice::Kind::kGo, BlankCard});
    return true;
  }
  NotePlay(g, *slot);
  const bool scored = LayAndScore(g, kPerson, *slot);
  if (GameEndsHere(g)) return false;
  if (g.Options.Brisk && !scored) {
    // The person knows their own card: no wait. The computer's answer
    // comes after the pause that would follow the wait.
    if (!Stopped(g, kComputer)) c.Delay(kBriskReplyPauseMs);
    return true;
  }
  WaitToContinue(g, kHelpAfterPlay);
  return !g.QuitRequested;
}

}  // namespace

bool PlayerHoldsNone(const Game& g) {
  return HoldsNoCards(PlayerUnplayed(g));
}
bool ComputerHoldsNone(const Game& g) {
  return HoldsNoCards(ComputerUnplayed(g));
}

void PlayPhase(Game& g) {
  ClearScoreTable(g);
  for (;;) {
    CheckGameOver(g);
    if (PlayInterrupted(g)) return;
    // A stopped side hands the turn to the other one. A stopped computer
    // never keeps the turn, also when the series it was to lead finds it
    // without cards: it then leads nothing and the person plays on alone.
    if (ToPlay(g) == kComputer && !ComputerTurn(g)) return;
    if (ToPlay(g) == kPerson && !PersonTurn(g)) return;
    if (SeriesStopped(g) || AllCardsPlayed(g)) {
      EndSeries(g);
      if (PlayInterrupted(g)) return;
    }
    if (AllCardsPlayed(g)) return;
  }
}

void ComputerPlays(Game& g, int slot) {
  // The computer answers the person's card, or leads to a person who
  // holds cards; else the person is out of the series and watches it play
  // on alone. Its answer to the person's last card is an answer too.
  const DealState& s = Engine(g).State();
  const bool alone =
      s.Play.PileCount > 0 ? s.Play.LastPlayer == kComputer : s.Play.Stopped[kPerson];
  NoteComputerPlay(g, slot);
  const bool scored = LayAndScore(g, kComputer, slot);
  if (!alone) {
    // Brisk announcements stay until the person goes on; a game just won
    // is looked at in the game-over wait instead.
    if (g.Options.Brisk && scored && !Engine(g).Over()) {
      WaitToContinue(g, kHelpPlay);
      if (g.QuitRequested) return;
    }
  } else {
    // The computer plays on alone: the person looks at each card.
    WaitToContinue(g, kHelpPlay);
    if (g.QuitRequested) return;
  }
}

void EndSeries(Game& g) {
  const ScoreEvent end = Engine(g).EndSeries();
  ReviewSeriesEnd(g, end);
  ScoreSeriesEnd(g, end);
  // The last card of the deal leads into the count-up, which brisk play
  // reads without a press of its own.
  if (AllCardsPlayed(g)) {
    WaitToContinueOrPause(g, kHelpSeriesEnd, kBriskCountReadMs);
  } else {
    WaitToContinue(g, kHelpSeriesEnd);
  }
  if (g.QuitRequested) return;
  CheckGameOver(g);
  if (PlayInterrupted(g)) return;
  // The side that did not play the last card leads the next series.
  Engine(g).ClearSeries();
  ShowPlayPile(g);
  ClearScoreTable(g);
  // The series' points have been seen at the wait. Cleared now, they
  // cannot stand beside the next series' first card as if scored again,
  // which they would when a side that plays on alone leads it.
  SelectMessageArea(g);
  g.Io.ClearRegion();
}

}  // namespace pegwarren
