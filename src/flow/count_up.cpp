#include "flow/count_up.h"

#include "engine/game_engine.h"
#include "flow/match.h"
#include "flow/own_count.h"
#include "flow/review_notes.h"
#include "flow/scoring.h"
#include "input/events.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"

namespace pegwarren {

namespace {

void WriteMessage(Game& g, const char* text) {
  SelectMessageArea(g);
  g.Io.ClearRegion();
  g.Io.Write(text);
  g.Io.EndLine();
}

// The count the engine asks for now: the side's hand, or the dealer's
// crib. A count that waits for the person's claim pegs nothing yet; its
// parts are then the engine's parts to count.
struct Counted {
  ScoreEvent Event;
  ScoreParts Parts;
};
Counted CountNow(Game& g, Side side, bool isCrib) {
  DealEngine& engine = Engine(g);
  if (engine.AwaitsClaim()) return {{}, engine.PartsToCount()};
  const ScoreEvent event = isCrib ? engine.CountCrib() : engine.CountHand(side);
  return {event, event.Parts};
}

// Lays the four cards on their line of the card table (the cursor is there)
// and counts them with the turn-up: the breakdown is shown and pegged for
// the scorer. A person who counts his own cards is asked for them first
// (F10 there pegs nothing and sets QuitRequested).
void CountAndPeg(Game& g, Side scorer, const CardRow& cards, bool isCrib) {
  const Counted counted = CountNow(g, scorer, isCrib);
  ReviewCount(g, counted.Parts, scorer, isCrib);
  for (int slot = 1; slot <= kHandCards; ++slot) DrawCard(g, cards[slot]);
  ClearScoreTable(g);
  const ScoreParts& parts = counted.Parts;
  if (scorer == kPerson && g.Options.CountsOwnHands()) {
    PegOwnCount(g, {parts.Fifteens, parts.Pairs, parts.Runs, parts.Flush, parts.HisKnob});
    return;
  }
  ShowScoreTable(g, parts);
  PegScore(g, counted.Event);
}

void CountHandOfScorer(Game& g, Side scorer) {
  GoToHandLine(g, scorer);
  const CardRow hand = Engine(g).Hand(scorer);
  CountAndPeg(g, scorer, hand, /*isCrib=*/false);
}

void RemoveCountedHand(Game& g, Side scorer) {
  GoToHandLine(g, scorer);
  g.Io.ClearToEndOfLine();
}

// Every card face up, then the table cleared down to the turn-up. False
// when the person quit at the wait.
bool ShowEveryCard(Game& g) {
  Console& c = g.Io;
  ClearScoreTable(g);
  SelectCardTable(g);
  c.ClearRegion();
  g.RevealOn = true;
  ShowHands(g);
  ShowCrib(g);
  WriteMessage(g, "Now for count up");
  WaitToContinueOrPause(g, kHelpCountUp, kBriskCountReadMs, CoachStep::kReview);
  if (g.QuitRequested) return false;

  SelectCardTable(g);
  c.ClearRegion();
  c.GoTo(1, kTurnUpLine);
  DrawCard(g, TurnUp(g));
  return true;
}

// The non-dealer counts first and may win before the dealer counts. False
// when the count-up ends here.
bool CountNonDealersHand(Game& g) {
  const bool computerDeals = Engine(g).ComputerDeals();
  const Side pone = computerDeals ? kPerson : kComputer;
  WriteMessage(g, computerDeals ? "Your count first" : "My count first");
  CountHandOfScorer(g, pone);
  CheckGameOver(g);
  if (g.QuitRequested || g.Winner != kNoSide) return false;
  // Brisk play waits once for both hands, after the dealer's.
  WaitToContinueOrPause(g, kHelpFirstHand, kBriskCountReadMs, CoachStep::kReview);
  if (g.QuitRequested) return false;
  RemoveCountedHand(g, pone);
  return true;
}

// The dealer's hand, then the crib: both are counted before the game can
// end, so a dealer reaching 121 with the hand still pegs the crib. False
// when the count-up ends here.
bool CountDealersHandAndCrib(Game& g) {
  const bool computerDeals = Engine(g).ComputerDeals();
  WriteMessage(g, computerDeals ? "My hand count" : "Your hand count");
  const Side dealer = computerDeals ? kComputer : kPerson;
  CountHandOfScorer(g, dealer);
  if (g.QuitRequested) return false;
  // Muggins on the dealer's own count can take the other side out; then
  // the crib is not counted. The dealer's own points never stop it.
  if (dealer == kPerson && Engine(g).Score(kComputer) >= kGameHole) {
    CheckGameOver(g);
    return false;
  }
  WaitToContinue(g, kHelpDealerHand, CoachStep::kReview);
  if (g.QuitRequested) return false;
  RemoveCountedHand(g, dealer);

  WriteMessage(g, computerDeals ? "My crib score" : "Your crib score");
  SelectCardTable(g);
  g.Io.GoTo(1, dealer == kComputer ? kComputerCribLine : kPlayerCribLine);
  const CardRow crib = Engine(g).State().Crib;
  CountAndPeg(g, dealer, crib, /*isCrib=*/true);
  if (g.QuitRequested) return false;
  WaitToContinue(g, kHelpCrib, CoachStep::kReview);
  if (g.QuitRequested) return false;
  CheckGameOver(g);
  return !g.QuitRequested && g.Winner == kNoSide;
}

}  // namespace

void CountUp(Game& g) {
  if (!ShowEveryCard(g) || !CountNonDealersHand(g) || !CountDealersHandAndCrib(g)) return;
  SelectMessageArea(g);
  g.Io.ClearRegion();
  g.RevealOn = false;
}

}  // namespace pegwarren
