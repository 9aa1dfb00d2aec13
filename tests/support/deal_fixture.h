// The deal engine set at one moment of a deal that a test lays out: the
// hands, the crib, the turn-up, the dealer and the scores set on the engine
// as it stands, then the engine moved to the step the test starts at, with
// the game's counting options. Header only: the test build compiles the
// *_test.cpp files alone.
#pragma once

#include <array>

#include "engine/game_engine.h"
#include "flow/scoring.h"
#include "screen/peg_board.h"
#include "state/game.h"

namespace pegwarren::testing {

// The dealer, the scores and the turn-up, set on the engine as it stands.
inline void SetComputerDeals(Game& g, bool computerDeals) {
  DealState state = Engine(g).State();
  state.Dealer = computerDeals ? kComputer : kPerson;
  Engine(g).Restore(state);
}
inline void SetTurnUp(Game& g, const Card& card) {
  DealState state = Engine(g).State();
  state.TurnUp = card;
  Engine(g).Restore(state);
}
// The turn-up shown face up (or gathered up again).
inline void SetTurnedUp(Game& g, bool shown) {
  DealState state = Engine(g).State();
  state.TurnedUp = shown;
  Engine(g).Restore(state);
}
// The game's first deal has begun (or the cut is still to come): the
// status line names the dealer from then on.
inline void SetDealerKnown(Game& g, bool known) {
  DealState state = Engine(g).State();
  if (known) {
    if (state.Step == DealStep::kCut) state.Step = DealStep::kStartDeal;
    if (state.Stats.Deals == 0) state.Stats.Deals = 1;
  } else {
    state.Step = DealStep::kCut;
    state.Stats.Deals = 0;
  }
  Engine(g).Restore(state);
}
inline void SetHand(Game& g, Side side, const CardRow& cards) {
  DealState state = Engine(g).State();
  state.Hands[side] = cards;
  Engine(g).Restore(state);
}
inline void SetCrib(Game& g, const CardRow& cards) {
  DealState state = Engine(g).State();
  state.Crib = cards;
  Engine(g).Restore(state);
}
inline void SetCribSlot(Game& g, int slot, const Card& card) {
  CardRow crib = Engine(g).State().Crib;
  crib[slot] = card;
  SetCrib(g, crib);
}
// The scores as set, each side's back peg beside its front one.
inline void SetScores(Game& g, const std::array<int, 3>& scores) {
  DealState state = Engine(g).State();
  state.Scores = scores;
  state.BackPegs = scores;
  Engine(g).Restore(state);
}
inline void SetScore(Game& g, int side, int score) {
  std::array<int, 3> scores = Engine(g).Scores();
  scores[side] = score;
  SetScores(g, scores);
}

// Points scored as the engine scores them, then pegged on the board.
inline void Peg(Game& g, Side side, int points, PointSource source) {
  DealState state = Engine(g).State();
  if (points > 0) {
    state.BackPegs[side] = state.Scores[side];
    state.Scores[side] += points;
  }
  Engine(g).Restore(state);
  PegScore(g, {side, points, source, {}, true});
}
// Where the engine has a side's pegs on the board.
inline PegPosition FrontPegOf(const Game& g, Side side) {
  return HoleForScore(side, Engine(g).Score(side));
}
inline PegPosition BackPegOf(const Game& g, Side side) {
  return HoleForScore(side, Engine(g).State().BackPegs[side]);
}

// The play under way: the side's cards not yet played (slots 1..4 of the
// row), or the pile of the current series with its first `count` slots
// laid; the rest of the engine as it stands.
inline void SetUnplayed(Game& g, Side side, const CardRow& cards) {
  DealState state = Engine(g).State();
  for (int slot = 1; slot <= kHandCards; ++slot) state.Play.Held[side][slot] = cards[slot];
  state.TurnedUp = true;
  state.Step = DealStep::kPlay;
  if (state.Play.ToPlay == kNoSide) state.Play.ToPlay = kPerson;
  Engine(g).Restore(state);
}
inline void SetPile(Game& g, const Pile& pile, int count) {
  DealState state = Engine(g).State();
  state.Play.OnPile = pile;
  state.Play.PileCount = count;
  state.Play.Count = SeriesCount(pile, count);
  state.TurnedUp = true;
  state.Step = DealStep::kPlay;
  if (state.Play.ToPlay == kNoSide) state.Play.ToPlay = kPerson;
  Engine(g).Restore(state);
}

inline DealState StateOnTable(const Game& g) {
  const DealState& now = Engine(g).State();
  DealState state;
  state.Dealer = now.Dealer;
  state.Hands = now.Hands;
  state.Crib = now.Crib;
  state.TurnUp = now.TurnUp;
  state.LaidAway = {0, kCribDiscards, kCribDiscards};
  state.Scores = now.Scores;
  state.Stats = now.Stats;
  state.Claims[kPerson] = g.Options.CountsOwnHands();
  state.Muggins[kPerson] = state.Claims[kPerson] && g.Options.Muggins;
  return state;
}

// The cards are dealt: the computer lays away next, then the person.
inline void SetEngineForLayAway(Game& g) {
  DealState state = StateOnTable(g);
  state.LaidAway = {};
  state.Step = DealStep::kLayAway;
  Engine(g).Restore(state);
}

// The crib as the card table shows it: the engine's, with the person's
// discards in progress in slots 3 and 4.
inline CardRow CribOnTable(const Game& g) {
  CardRow crib = Engine(g).State().Crib;
  if (g.Discarding.Active) {
    crib[3] = g.Discarding.Crib[1];
    crib[4] = g.Discarding.Crib[2];
  }
  return crib;
}

// Both sides have laid away: the turn-up is next.
inline void SetEngineForTurnUp(Game& g) {
  DealState state = StateOnTable(g);
  state.Step = DealStep::kTurnUp;
  Engine(g).Restore(state);
}

// The play is over: the count of the non-dealer's hand is next.
inline void SetEngineForCount(Game& g) {
  DealState state = StateOnTable(g);
  state.TurnedUp = true;
  state.Play.CardsPlayed = kPileSlots;
  state.Play.Stopped = {true, true};
  state.Step = DealStep::kPlay;
  Engine(g).Restore(state);
}

}  // namespace pegwarren::testing
