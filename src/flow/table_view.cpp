#include "flow/table_view.h"

#include "engine/game_engine.h"
#include "flow/scoring.h"
#include "input/events.h"
#include "rules/game_end.h"
#include "rules/play_step.h"
#include "screen/announcements.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

bool AllCardsPlayed(const DealEngine& engine) {
  return engine.State().Play.CardsPlayed == kPileSlots;
}

// The computer laid the card just laid with the person out of the series:
// it answered nobody, and leads or plays on alone.
bool ComputerPlaysAlone(const DealEngine& engine, const LayEvent& laid) {
  const DealState& s = engine.State();
  const bool led = laid.Count == laid.Laid.Pips;  // the pile was empty
  if (led) return s.Play.Stopped[kPerson];
  return s.LaidBy[s.Play.CardsPlayed - 1] == kComputer;
}

}  // namespace

Reaction TableView::BeforeStep(const DealEngine& engine, DealStep step) {
  Console& c = g_.Io;
  // A deal played: the next begins with a clean score table.
  if (step == DealStep::kStartDeal && engine.State().Stats.Deals > 0) ClearScoreTable(g_);
  const bool isCount = step == DealStep::kCountPone || step == DealStep::kCountDealer ||
                       step == DealStep::kCountCrib;
  if (!isCount) return Reaction::kWentOn;
  if (step == DealStep::kCountPone) {
    // Every card face up, then the table cleared down to the turn-up.
    ClearScoreTable(g_);
    SelectCardTable(g_);
    c.ClearRegion();
    g_.RevealOn = true;
    ShowHands(g_);
    ShowCrib(g_);
    AnnounceCountUp(g_);
    const Reaction seen =
        WaitToContinueOrPause(g_, kHelpCountUp, kBriskCountReadMs, CoachStep::kReview);
    if (seen != Reaction::kWentOn) return seen;
    SelectCardTable(g_);
    c.ClearRegion();
    c.GoTo(1, kTurnUpLine);
    DrawCard(g_, TurnUp(g_));
  }
  // The four cards on their line of the card table, and the score table
  // cleared for their count.
  AnnounceCount(g_, step, engine.ComputerDeals());
  const bool isCrib = step == DealStep::kCountCrib;
  CardRow cards{};
  if (isCrib) {
    SelectCardTable(g_);
    c.GoTo(1, engine.Dealer() == kComputer ? kComputerCribLine : kPlayerCribLine);
    cards = engine.State().Crib;
  } else {
    const Side side = step == DealStep::kCountPone ? Opponent(engine.Dealer()) : engine.Dealer();
    GoToHandLine(g_, side);
    cards = engine.Hand(side);
  }
  for (int slot = 1; slot <= kHandCards; ++slot) DrawCard(g_, cards[slot]);
  ClearScoreTable(g_);
  return Reaction::kWentOn;
}

Reaction TableView::OnCut(const DealEngine&, const CutEvent&) {
  AnnounceCut(g_);
  return WaitToContinue(g_, kHelpEnterCards);
}

Reaction TableView::OnCutSettled(const DealEngine&, const CutEvent& cut) {
  ShowCutCards(g_, cut);
  return WaitToContinue(g_, kHelpEnterCards);
}

Reaction TableView::OnDealStarted(const DealEngine& engine, const DealStartEvent& started) {
  (void)engine;
  ShowStatusLine(g_, leaving_);
  g_.Discarding = {};
  DrawTableLabels(g_);
  AnnounceDealer(g_, started.Dealer);
  // Until the cards are dealt the last deal can still be looked at again.
  return WaitToContinueOrPause(g_, kHelpEnterCards, kBriskDealShownMs, CoachStep::kReview);
}

Reaction TableView::OnDealt(const DealEngine&, const DealtEvent&) {
  ShowHands(g_);  // each hand sorted by rank
  g_.Io.Delay(kDealPauseMs);
  return Reaction::kWentOn;
}

Reaction TableView::OnLaidAway(const DealEngine&, const LayAwayEvent& laid) {
  if (laid.Number != kCribDiscards) return Reaction::kWentOn;
  // The computer's gaps close after its second card; the person's discards
  // are the engine's from here on.
  if (laid.By == kPerson) g_.Discarding.Active = false;
  ShowHands(g_);
  return Reaction::kWentOn;
}

Reaction TableView::OnTurnUp(const DealEngine& engine, const TurnUpEvent& turnUp) {
  Console& c = g_.Io;
  SelectCardTable(g_);
  c.GoTo(1, kTurnUpLine);
  DrawCard(g_, turnUp.Shown);
  const ScoreEvent& heels = turnUp.Heels;
  if (heels.Points > 0) {
    AnnounceHeels(g_, heels.Scorer);
    ScoreCue(g_);
    ClearScoreTable(g_);
    PegScore(g_, heels);
    if (const Reaction seen = WaitToContinue(g_, kHelpEnterCards); seen != Reaction::kWentOn)
      return seen;
  }
  // The play begins with a clean score table.
  if (!engine.Over()) ClearScoreTable(g_);
  return Reaction::kWentOn;
}

Reaction TableView::OnLaid(const DealEngine& engine, Side side, const LayEvent& laid) {
  Console& c = g_.Io;
  // The card goes onto the pile, the side's line is redrawn without it,
  // and what it scored is shown, pegged and announced.
  ShowPlayPile(g_);
  SelectCardTable(g_);
  if (side == kPerson) {
    c.GoTo(1, kPlayerHandLine);
    ShowPlayerUnplayed(g_);
  } else {
    c.GoTo(1, kComputerHandLine);
    ShowComputerUnplayed(g_);
  }
  ClearScoreTable(g_);
  ScorePlay(g_, laid.Score);
  const bool scored = laid.Score.Points > 0;
  if (scored) ShowPlayScore(g_, laid.Score);
  if (side == kComputer) {
    // The computer answers the person's card, or leads to a person who
    // holds cards; else the person is out of the series and looks at each
    // card it plays on alone. Brisk announcements stay until the person
    // goes on; a game just won is looked at in the game-over wait instead.
    if (ComputerPlaysAlone(engine, laid) || (g_.Options.Brisk && scored && !engine.Over()))
      return WaitToContinue(g_, kHelpPlay);
    return Reaction::kWentOn;
  }
  if (engine.Over()) return Reaction::kWentOn;
  if (g_.Options.Brisk && !scored) {
    // The person knows their own card: no wait. The computer's answer
    // comes after the pause that would follow the wait; another person's
    // comes when they make it, and is shown at once.
    if (!engine.State().Play.Stopped[kComputer] && !g_.Options.AgainstPerson)
      c.Delay(kBriskReplyPauseMs);
    return Reaction::kWentOn;
  }
  return WaitToContinue(g_, kHelpAfterPlay);
}

Reaction TableView::OnGo(const DealEngine& engine, const GoEvent& go) {
  if (go.By != kComputer) return Reaction::kWentOn;
  AnnounceComputerGo(g_);
  const bool lastCardHelp = g_.HelpOn && HoldsNoCards(engine.UnplayedOf(kPerson));
  // Brisk play shows the computer's go for a moment, as the person's.
  return WaitToContinueOrPause(g_, lastCardHelp ? kHelpLastCard : kHelpPlay, kBriskGoShownMs);
}

Reaction TableView::OnSeriesEnd(const DealEngine& engine, const ScoreEvent& end) {
  ScoreSeriesEnd(g_, end);
  // The last card of the deal leads into the count-up, which brisk play
  // reads without a press of its own.
  if (AllCardsPlayed(engine)) return WaitToContinueOrPause(g_, kHelpSeriesEnd, kBriskCountReadMs);
  return WaitToContinue(g_, kHelpSeriesEnd);
}

Reaction TableView::OnSeriesCleared(const DealEngine&, const SeriesClearedEvent&) {
  // The side that did not play the last card leads the next series.
  ShowPlayPile(g_);
  ClearScoreTable(g_);
  // The series' points have been seen at the wait. Cleared now, they
  // cannot stand beside the next series' first card as if scored again,
  // which they would when a side that plays on alone leads it.
  SelectMessageArea(g_);
  g_.Io.ClearRegion();
  return Reaction::kWentOn;
}

Reaction TableView::OnCounted(const DealEngine& engine, Side side, bool isCrib,
                              const ScoreEvent& counted) {
  ShowScoreTable(g_, counted.Parts);
  PegScore(g_, counted);
  return AfterCount(engine, side, isCrib);
}

Reaction TableView::OnClaimed(const DealEngine& engine, bool isCrib, const ClaimedCount& claimed) {
  const ScoreParts& parts = claimed.Own.Parts;
  const HandCount count{parts.Fifteens, parts.Pairs, parts.Runs, parts.Flush, parts.HisKnob};
  ClearClaimHint(g_);  // the hint goes with the answer
  ShowScoreTable(g_, parts);
  // The other side claims only at a friend's table, and its muggins is
  // then the person's here to take.
  ShowClaimInScoreTable(g_, claimed.Own.Points, claimed.Own.Scorer);
  PegScore(g_, claimed.Own);
  if (claimed.Muggins.Points > 0) {
    AnnounceMuggins(g_, count, claimed.Muggins.Points, claimed.Muggins.Scorer);
    PegScore(g_, claimed.Muggins);
  }
  return AfterCount(engine, claimed.Own.Scorer, isCrib);
}

Reaction TableView::AfterCount(const DealEngine& engine, Side side, bool isCrib) {
  const Side dealer = engine.Dealer();
  if (isCrib) {
    if (const Reaction seen = WaitToContinue(g_, kHelpCrib, CoachStep::kReview);
        seen != Reaction::kWentOn)
      return seen;
    if (engine.Over()) return Reaction::kWentOn;
    // The deal is over: the message area is cleared and the computer's
    // cards are hidden again.
    SelectMessageArea(g_);
    g_.Io.ClearRegion();
    g_.RevealOn = false;
    return Reaction::kWentOn;
  }
  if (side != dealer) {
    // The non-dealer counts first and may win before the dealer counts.
    if (engine.Over()) return Reaction::kWentOn;
    // Brisk play waits once for both hands, after the dealer's.
    if (const Reaction seen =
            WaitToContinueOrPause(g_, kHelpFirstHand, kBriskCountReadMs, CoachStep::kReview);
        seen != Reaction::kWentOn)
      return seen;
  } else {
    // Muggins on the dealer's own count can take the other side out; then
    // the crib is not counted. The dealer's own points never stop it.
    if (engine.Score(Opponent(dealer)) >= kGameHole) return Reaction::kWentOn;
    if (const Reaction seen = WaitToContinue(g_, kHelpDealerHand, CoachStep::kReview);
        seen != Reaction::kWentOn)
      return seen;
  }
  GoToHandLine(g_, side);
  g_.Io.ClearToEndOfLine();
  return Reaction::kWentOn;
}

void DrawBoardAsItStands(Game& g) {
  const DealEngine& engine = Engine(g);
  for (const Side side : kBothSides)
    DrawPegs(g, side, engine.State().BackPegs[side], engine.Score(side));
  ShowStatusLine(g);
}

Reaction GameOverWait(Game& g) {
  return WaitToContinue(g, kNoHelp, CoachStep::kReview);
}

}  // namespace pegwarren
