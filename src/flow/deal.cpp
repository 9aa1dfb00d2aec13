#include "flow/deal.h"

#include "engine/game_engine.h"
#include "flow/coach_tally.h"
#include "flow/count_up.h"
#include "flow/match.h"
#include "flow/play.h"
#include "flow/review_notes.h"
#include "flow/scoring.h"
#include "input/choose_discards.h"
#include "input/discard_dialogue.h"
#include "input/events.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// The two cards the side laid away, in the order laid, join the game's
// choices.
void NoteDiscards(Game& g, Side side) {
  const auto& away = Engine(g).State().LaidAwayCards[side];
  NoteChoices(g, {{side, Choice::Kind::kAway, away[1]}, {side, Choice::Kind::kAway, away[2]}});
}

}  // namespace

void PlayDeal(Game& g) {
  Console& c = g.Io;
  DealEngine& engine = Engine(g);
  engine.StartDeal();
  g.DealerKnown = true;
  ShowStatusLine(g);
  g.TurnUpShown = false;
  g.Discarding = {};
  DrawTableLabels(g);
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write(engine.ComputerDeals() ? "My deal" : "Your deal");
  c.EndLine();
  // Until the cards are dealt the last deal can still be looked at again.
  WaitToContinueOrPause(g, kHelpEnterCards, kBriskDealShownMs, CoachStep::kReview);
  if (g.QuitRequested) return;
  StartReview(g);
  engine.Deal();  // each hand sorted by rank
  ShowHands(g);
  c.Delay(kDealPauseMs);
  // The computer lays away first; its gaps close after its second card.
  const CardRow six = engine.Hand(kComputer);
  const auto [first, second] = ChooseDiscards(g, kComputer);
  NoteComputerDiscard(g, six, first, second);
  engine.LayAway(kComputer, six[first]);
  engine.LayAway(kComputer, six[second]);
  NoteDiscards(g, kComputer);
  ShowHands(g);
  ChooseDiscards(g, kPerson);  // the advice, shown only with help on
  DiscardDialogue(g);
  if (g.QuitRequested) return;
  engine.LayAway(kPerson, g.Discarding.Crib[1]);
  engine.LayAway(kPerson, g.Discarding.Crib[2]);
  g.Discarding.Active = false;
  NoteDiscards(g, kPerson);
  NoteDiscard(g);
  ShowHands(g);
  TurnUpAndHeels(g);
  if (g.QuitRequested) return;
  if (g.Winner == kNoSide) PlayPhase(g);
  if (g.QuitRequested) return;
  if (g.Winner == kNoSide) CountUp(g);
  if (g.QuitRequested) return;
  ClearScoreTable(g);
}

void TurnUpAndHeels(Game& g) {
  Console& c = g.Io;
  SelectCardTable(g);
  c.GoTo(1, kTurnUpLine);
  DrawCard(g, TurnUp(g));
  g.TurnUpShown = true;
  const ScoreEvent heels = Engine(g).TurnUp();
  ReviewHeels(g, heels);
  if (heels.Points == 0) return;
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write(heels.Scorer == kComputer ? "I score" : "You score");
  c.EndLine();
  c.Write("2 for his heels");
  c.EndLine();
  ScoreCue(g);
  ClearScoreTable(g);
  PegScore(g, heels);
  WaitToContinue(g, kHelpEnterCards);
  if (!g.QuitRequested) CheckGameOver(g);
}

}  // namespace pegwarren
