/*
 * Drives a deal engine through a game by asking it over and over for the next step. Steps that
 * need no choice are taken here, the others are put to the seat of the side to act, and what
 * happened is told to a listener whose reaction can end the loop. The engine holds all the state
 * of the game, so a loop that has ended can be entered again from where the engine stands. A
 * replay feeds logged decisions to an engine in place of seats, taking the automatic steps between
 * them the same way.
 */
#include "rules/game_loop.h"

#include <algorithm>
#include <utility>

namespace pegwarren {

namespace {

DealListener& Nobody() {
  static DealListener nobody;
  return nobody;
}

// Callers come here only once the run has to end: every reaction but kTakeBack gives kQuit, so a
// kWentOn passed in would end the game too.
GameEnd EndOf(Reaction why) {
  return why == Reaction::kTakeBack ? GameEnd::kTakeBack : GameEnd::kQuit;
}

// The step the engine asks for now, where it needs no choice: taken and
// told. Nullopt when it needs a choice (or the game is over).
std::optional<Reaction> TakeAutomaticStep(DealEngine& engine, DealListener& listener) {
  switch (engine.Next()) {
    case DealStep::kCut: {
      const CutEvent cut = engine.Cut();
      // A listener that stops here leaves the cut unsettled, since SettleCut runs only after it
      // went on.
      if (const Reaction seen = listener.OnCut(engine, cut); seen != Reaction::kWentOn) return seen;
      engine.SettleCut(cut);
      return listener.OnCutSettled(engine, cut);
    }
    case DealStep::kStartDeal:
      return listener.OnDealStarted(engine, engine.StartDeal());
    case DealStep::kDeal:
      return listener.OnDealt(engine, engine.Deal());
    case DealStep::kTurnUp:
      return listener.OnTurnUp(engine, engine.TurnUp());
    case DealStep::kEndSeries:
      return listener.OnSeriesEnd(engine, engine.EndSeries());
    case DealStep::kClearSeries:
      return listener.OnSeriesCleared(engine, engine.ClearSeries());
    case DealStep::kCountPone:
    case DealStep::kCountDealer:
    case DealStep::kCountCrib: {
      // This has to come before any counting: the empty result sends the loop to TakeChoice, which
      // gets the points from the seat instead.
      if (engine.AwaitsClaim()) return std::nullopt;  // the side's claim is its choice
      const DealStep step = engine.Next();
      const bool isCrib = step == DealStep::kCountCrib;
      // The pone is the dealer's opponent; the dealer's hand and the crib both count for the
      // dealer.
      const Side side = step == DealStep::kCountPone ? Opponent(engine.Dealer()) : engine.Dealer();
      const ScoreEvent counted = isCrib ? engine.CountCrib() : engine.CountHand(side);
      return listener.OnCounted(engine, side, isCrib, counted);
    }
    case DealStep::kLayAway:
    case DealStep::kPlay:
    case DealStep::kGameOver:
      break;
  }
  return std::nullopt;
}

// The choice the engine asks for now, of the seat of the side to act.
GameEnd TakeChoice(DealEngine& engine, const BySide<Seat*>& seats, DealListener& listener) {
  const DealStep step = engine.Next();
  // A claim is looked for first, as the count steps have a claimant instead of a side to lay away
  // or play.
  if (const Side claimant = engine.Claimant(); claimant != kNoSide) {
    const bool isCrib = step == DealStep::kCountCrib;
    const SeatAnswer<int> claim = seats[claimant]->Claim(engine, claimant);
    if (!claim.Chosen) return EndOf(claim.Why);
    const ClaimedCount counted = engine.CountClaimed(*claim.Chosen);
    if (!counted.Accepted) return GameEnd::kRefused;
    const Reaction seen = listener.OnClaimed(engine, isCrib, counted);
    return seen == Reaction::kWentOn ? GameEnd::kOver : EndOf(seen);
  }
  const Side side = engine.SideToAct();
  Seat& seat = *seats[side];
  if (step == DealStep::kLayAway) {
    // A copy, taken before anything is laid: both chosen slots refer to the row as the seat saw
    // it. With slots 2 and 5, the second card is still the one that stood in slot 5, whatever
    // laying the first did to the engine's hand.
    const CardRow six = engine.Hand(side);
    const SeatAnswer<std::pair<int, int>> away = seat.LayAway(engine, side);
    if (!away.Chosen) return EndOf(away.Why);
    // The cards go one at a time, each told on its own, so a refusal or a stop at the second
    // leaves the first already laid. The range is tested before the slot indexes the row.
    for (const int slot : {away.Chosen->first, away.Chosen->second}) {
      if (slot < 1 || slot > kDealtCards) return GameEnd::kRefused;
      const LayAwayEvent laid = engine.LayAway(side, six[slot]);
      if (!laid.Accepted) return GameEnd::kRefused;
      const Reaction seen = listener.OnLaidAway(engine, laid);
      if (seen != Reaction::kWentOn) return EndOf(seen);
    }
    return GameEnd::kOver;
  }
  const SeatAnswer<PlayChoice> play = seat.Play(engine, side);
  if (!play.Chosen) return EndOf(play.Why);
  Reaction seen = Reaction::kWentOn;
  if (play.Chosen->Go()) {
    const GoEvent go = engine.Go(side);
    if (!go.Accepted) return GameEnd::kRefused;
    seen = listener.OnGo(engine, go);
  } else {
    const LayEvent laid = engine.Lay(side, play.Chosen->Slot);
    if (!laid.Accepted) return GameEnd::kRefused;
    seen = listener.OnLaid(engine, side, laid);
  }
  return seen == Reaction::kWentOn ? GameEnd::kOver : EndOf(seen);
}

}  // namespace

GameEnd RunGame(DealEngine& engine, const BySide<Seat*>& seats, DealListener& listener,
                const StopAt& until) {
  for (;;) {
    // Tested before every step, the end of the game included: a condition that holds when the game
    // is over gives kStopped, not kOver. An empty function never stops the loop.
    if (until && until(engine)) return GameEnd::kStopped;
    const DealStep step = engine.Next();
    if (step == DealStep::kGameOver) {
      // The game is over whatever the person does at its last screen.
      (void)listener.OnGameOver(engine);
      return GameEnd::kOver;
    }
    // Stopping here leaves the step untaken, so a later run meets the same step again.
    if (const Reaction before = listener.BeforeStep(engine, step); before != Reaction::kWentOn)
      return EndOf(before);
    // The test is whether there is a reaction at all, which means a step was taken; which reaction
    // it was is looked at inside.
    if (const std::optional<Reaction> seen = TakeAutomaticStep(engine, listener)) {
      if (*seen != Reaction::kWentOn) return EndOf(*seen);
      continue;
    }
    // kOver here only means the choice was made and told.
    if (const GameEnd end = TakeChoice(engine, seats, listener); end != GameEnd::kOver) return end;
  }
}

SeatAnswer<std::pair<int, int>> ChooserSeat::LayAway(DealEngine& engine, Side side) {
  return SeatAnswer<std::pair<int, int>>::Of(chooser_.LayAway(engine, side));
}

SeatAnswer<PlayChoice> ChooserSeat::Play(DealEngine& engine, Side side) {
  // With no card to lay the chooser is not asked, and the answer is a PlayChoice without a slot.
  if (!engine.CanLay(side)) return SeatAnswer<PlayChoice>::Of({});
  return SeatAnswer<PlayChoice>::Of({chooser_.Lay(engine, side)});
}

// Claims exactly what the engine finds in the cards, so this seat neither overlooks points nor
// claims too many.
SeatAnswer<int> ChooserSeat::Claim(DealEngine& engine, Side) {
  return SeatAnswer<int>::Of(engine.PartsToCount().Total());
}

GameEnd TakeStep(DealEngine& engine, Chooser& person, Chooser& computer) {
  ChooserSeat personSeat(person), computerSeat(computer);
  bool taken = false;
  // The exchange returns the old value: false at the first test, which lets one step through, and
  // true at the second, which ends the run with kStopped even if that step finished the game. Both
  // cards a side lays away are one step.
  return RunGame(engine, {&personSeat, &computerSeat}, Nobody(),
                 [&taken](const DealEngine&) { return std::exchange(taken, true); });
}

GameEnd PlayToEnd(DealEngine& engine, Chooser& person, Chooser& computer) {
  ChooserSeat personSeat(person), computerSeat(computer);
  return RunGame(engine, {&personSeat, &computerSeat}, Nobody());
}

// The work is done in the condition; the loop ends at a choice, a claim included, or at the end of
// the game. Reactions are ignored.
void AdvanceToChoice(DealEngine& engine) {
  while (engine.Next() != DealStep::kGameOver && TakeAutomaticStep(engine, Nobody())) {
  }
}

// The engine must bring the same cards as the logged game did. The first decision that does not
// fit gives false, with those before it already applied. After the last one no automatic steps are
// taken, and a count beyond the log means the whole log.
bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log, std::size_t count) {
  count = std::min(count, log.Decisions.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Decision& d = log.Decisions[i];
    AdvanceToChoice(fresh);
    bool fits = false;
    switch (d.Act) {
      case Decision::Kind::kLayAway:
        fits = fresh.LayAway(d.By, d.Laid).Accepted;
        break;
      case Decision::Kind::kLay: {
        const Unplayed& cards = fresh.UnplayedOf(d.By);
        int slot = 0;
        // The log names the card but Lay wants a slot, so the card is looked up among those
        // unplayed. Slot 0 means it is not there, and Lay is then not called.
        for (int k = 1; k <= kHandCards; ++k)
          if (!cards[k].IsBlank() && cards[k] == d.Laid) slot = k;
        fits = slot != 0 && fresh.Lay(d.By, slot).Accepted;
        break;
      }
      case Decision::Kind::kGo:
        fits = fresh.Go(d.By).Accepted;
        break;
      case Decision::Kind::kSeed:
        // The number is drawn again and compared, not just skipped. The step is tested first, so
        // nothing is drawn outside the play. The card itself is a decision of its own.
        fits = fresh.Next() == DealStep::kPlay && fresh.DrawSeed(d.By) == d.Seed;
        break;
      case Decision::Kind::kClaim:
        // For a claim, Seed holds the points claimed. CountClaimed takes no side, so the claimant
        // is compared here.
        fits = d.By == fresh.Claimant() && fresh.CountClaimed(d.Seed).Accepted;
        break;
    }
    if (!fits) return false;
  }
  return true;
}

bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log) {
  return ReplayDecisions(fresh, log, log.Decisions.size());
}

// Listeners are told in the order of the chain, and the first that does not go on ends the
// telling: if the second of three quits, the third never hears of that event. An empty chain goes
// on. The pointers are used unchecked, so they must be non-null and still alive.
template <typename F>
Reaction ListenerChain::Each(F tell) {
  for (DealListener* listener : all_) {
    if (const Reaction seen = tell(*listener); seen != Reaction::kWentOn) return seen;
  }
  return Reaction::kWentOn;
}

// This and the methods below capture by reference, which holds because Each calls the lambda
// before it returns.
Reaction ListenerChain::BeforeStep(const DealEngine& e, DealStep step) {
  return Each([&](DealListener& l) { return l.BeforeStep(e, step); });
}
Reaction ListenerChain::OnCut(const DealEngine& e, const CutEvent& event) {
  return Each([&](DealListener& l) { return l.OnCut(e, event); });
}
Reaction ListenerChain::OnCutSettled(const DealEngine& e, const CutEvent& event) {
  return Each([&](DealListener& l) { return l.OnCutSettled(e, event); });
}
Reaction ListenerChain::OnDealStarted(const DealEngine& e, const DealStartEvent& event) {
  return Each([&](DealListener& l) { return l.OnDealStarted(e, event); });
}
Reaction ListenerChain::OnDealt(const DealEngine& e, const DealtEvent& event) {
  return Each([&](DealListener& l) { return l.OnDealt(e, event); });
}
Reaction ListenerChain::OnLaidAway(const DealEngine& e, const LayAwayEvent& event) {
  return Each([&](DealListener& l) { return l.OnLaidAway(e, event); });
}
Reaction ListenerChain::OnTurnUp(const DealEngine& e, const TurnUpEvent& event) {
  return Each([&](DealListener& l) { return l.OnTurnUp(e, event); });
}
Reaction ListenerChain::OnLaid(const DealEngine& e, Side side, const LayEvent& event) {
  return Each([&](DealListener& l) { return l.OnLaid(e, side, event); });
}
Reaction ListenerChain::OnGo(const DealEngine& e, const GoEvent& event) {
  return Each([&](DealListener& l) { return l.OnGo(e, event); });
}
Reaction ListenerChain::OnSeriesEnd(const DealEngine& e, const ScoreEvent& event) {
  return Each([&](DealListener& l) { return l.OnSeriesEnd(e, event); });
}
Reaction ListenerChain::OnSeriesCleared(const DealEngine& e, const SeriesClearedEvent& event) {
  return Each([&](DealListener& l) { return l.OnSeriesCleared(e, event); });
}
Reaction ListenerChain::OnCounted(const DealEngine& e, Side side, bool isCrib,
                                  const ScoreEvent& event) {
  return Each([&](DealListener& l) { return l.OnCounted(e, side, isCrib, event); });
}
Reaction ListenerChain::OnClaimed(const DealEngine& e, bool isCrib, const ClaimedCount& event) {
  return Each([&](DealListener& l) { return l.OnClaimed(e, isCrib, event); });
}
// RunGame ignores the reaction to this event, but a listener that does not go on still keeps it
// from those after it.
Reaction ListenerChain::OnGameOver(const DealEngine& e) {
  return Each([&](DealListener& l) { return l.OnGameOver(e); });
}

}  // namespace pegwarren
