// The deal engine set at one moment of a deal that a test laid out on the
// game's table: the hands of four, the crib, the turn-up and the counting
// options as the game holds them, the dealer and the scores as the engine
// holds them. Header only: the test build compiles the *_test.cpp files
// alone.
#pragma once

#include <array>

#include "engine/game_engine.h"
#include "flow/scoring.h"
#include "state/game.h"

namespace pegwarren::testing {

// The dealer, the scores and the turn-up, set on the engine as it stands.
inline void SetComputerDeals(Game& g, bool computerDeals) {
  DealState state = Engine(g).State();
  state.dealer = computerDeals ? kComputer : kPerson;
  Engine(g).Restore(state);
}
inline void SetTurnUp(Game& g, const Card& card) {
  DealState state = Engine(g).State();
  state.turnUp = card;
  Engine(g).Restore(state);
}
inline void SetScores(Game& g, const std::array<int, 3>& scores) {
  DealState state = Engine(g).State();
  state.scores = scores;
  Engine(g).Restore(state);
}
inline void SetScore(Game& g, int side, int score) {
  std::array<int, 3> scores = Engine(g).Scores();
  scores[side] = score;
  SetScores(g, scores);
}

// Points scored as the engine scores them, then pegged on the board.
inline void Peg(Game& g, Side side, int points, PointSource source) {
  SetScore(g, side, Engine(g).Score(side) + points);
  PegScore(g, {side, points, source, {}});
}

// The play under way: the side's cards not yet played (slots 1..4 of the
// row), or the pile of the current series with its first `count` slots
// laid; the rest of the engine as it stands.
inline void SetUnplayed(Game& g, Side side, const CardRow& cards) {
  DealState state = Engine(g).State();
  for (int slot = 1; slot <= kHandCards; ++slot) state.unplayed[side][slot] = cards[slot];
  state.turnedUp = true;
  state.step = DealStep::kPlay;
  if (state.toPlay == kNoSide) state.toPlay = kPerson;
  Engine(g).Restore(state);
}
inline void SetPile(Game& g, const Pile& pile, int count) {
  DealState state = Engine(g).State();
  state.pile = pile;
  state.pileCount = count;
  state.turnedUp = true;
  state.step = DealStep::kPlay;
  if (state.toPlay == kNoSide) state.toPlay = kPerson;
  Engine(g).Restore(state);
}

inline DealState StateOnTable(const Game& g) {
  const DealState& now = Engine(g).State();
  DealState state;
  state.dealer = now.dealer;
  state.hands[kPerson] = g.CardRows[PlayerHand];
  state.hands[kComputer] = g.CardRows[ComputerHand];
  state.crib = g.CardRows[Crib];
  state.turnUp = now.turnUp;
  state.laidAway = {0, kCribDiscards, kCribDiscards};
  state.scores = now.scores;
  state.stats = now.stats;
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
