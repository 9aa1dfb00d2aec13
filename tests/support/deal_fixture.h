// The deal engine set at one moment of a deal that a test lays out: the
// hands, the crib, the turn-up, the dealer and the scores set on the engine
// as it stands, then the engine moved to the step the test starts at, with
// the game's counting options. Header only: the test build compiles the
// *_test.cpp files alone.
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
inline void SetHand(Game& g, Side side, const CardRow& cards) {
  DealState state = Engine(g).State();
  state.hands[side] = cards;
  Engine(g).Restore(state);
}
inline void SetCrib(Game& g, const CardRow& cards) {
  DealState state = Engine(g).State();
  state.crib = cards;
  Engine(g).Restore(state);
}
inline void SetCribSlot(Game& g, int slot, const Card& card) {
  CardRow crib = Engine(g).State().crib;
  crib[slot] = card;
  SetCrib(g, crib);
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
  for (int slot = 1; slot <= kHandCards; ++slot) state.Play.unplayed[side][slot] = cards[slot];
  state.turnedUp = true;
  state.step = DealStep::kPlay;
  if (state.Play.toPlay == kNoSide) state.Play.toPlay = kPerson;
  Engine(g).Restore(state);
}
inline void SetPile(Game& g, const Pile& pile, int count) {
  DealState state = Engine(g).State();
  state.Play.pile = pile;
  state.Play.pileCount = count;
  state.Play.count = SeriesCount(pile, count);
  state.turnedUp = true;
  state.step = DealStep::kPlay;
  if (state.Play.toPlay == kNoSide) state.Play.toPlay = kPerson;
  Engine(g).Restore(state);
}

inline DealState StateOnTable(const Game& g) {
  const DealState& now = Engine(g).State();
  DealState state;
  state.dealer = now.dealer;
  state.hands = now.hands;
  state.crib = now.crib;
  state.turnUp = now.turnUp;
  state.laidAway = {0, kCribDiscards, kCribDiscards};
  state.scores = now.scores;
  state.stats = now.stats;
  state.personClaims = g.Options.CountsOwnHands();
  state.muggins = state.personClaims && g.Options.muggins;
  return state;
}

// The cards are dealt: the computer lays away next, then the person.
inline void SetEngineForLayAway(Game& g) {
  DealState state = StateOnTable(g);
  state.laidAway = {};
  state.step = DealStep::kLayAway;
  Engine(g).Restore(state);
}

// The crib as the card table shows it: the engine's, with the person's
// discards in progress in slots 3 and 4.
inline CardRow CribOnTable(const Game& g) {
  CardRow crib = Engine(g).State().crib;
  if (g.Discarding.Active) {
    crib[3] = g.Discarding.Crib[1];
    crib[4] = g.Discarding.Crib[2];
  }
  return crib;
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
  state.Play.cardsPlayed = kPileSlots;
  state.Play.stopped = {true, true};
  state.step = DealStep::kPlay;
  Engine(g).Restore(state);
}

}  // namespace pegwarren::testing
