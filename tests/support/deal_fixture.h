// The deal engine set at one moment of a deal that a test laid out on the
// game's table: the dealer, the hands of four, the crib, the turn-up, the
// scores and the counting options, as the game holds them. Header only:
// the test build compiles the *_test.cpp files alone.
#pragma once

#include "state/game.h"
#include "table/game_engine.h"

namespace pegwarren::testing {

inline DealState StateOnTable(const Game& g) {
  DealState state;
  state.dealer = g.ComputerDeals ? kComputer : kPerson;
  state.hands[kPerson] = g.CardRows[PlayerHand];
  state.hands[kComputer] = g.CardRows[ComputerHand];
  state.crib = g.CardRows[Crib];
  state.turnUp = g.TurnUp;
  state.laidAway = {0, kCribDiscards, kCribDiscards};
  state.scores = g.Scores;
  state.stats = g.Stats;
  state.personClaims = g.Options.CountsOwnHands();
  state.muggins = state.personClaims && g.Options.muggins;
  return state;
}

// Both sides have laid away: the turn-up is next.
inline void SetEngineForTurnUp(Game& g) {
  DealState state = StateOnTable(g);
  state.step = DealStep::kTurnUp;
  Engine(g).Restore(state);
}

// The play is over: the count of the non-dealer's hand is next.
inline void SetEngineForCount(Game& g) {
  DealState state = StateOnTable(g);
  state.turnedUp = true;
  state.cardsPlayed = kPileSlots;
  state.stopped = {false, true, true};
  state.step = DealStep::kPlay;
  Engine(g).Restore(state);
}

}  // namespace pegwarren::testing
