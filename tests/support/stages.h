// One stage of a deal, for the tests of that stage: the game is played on
// through the game loop from where its engine stands (the fixtures set it
// at the stage's start) up to the stage's end. A game won in the stage is
// looked at in its game-over wait, as the whole game does. Header only.
#pragma once

#include "engine/game_engine.h"
#include "flow/match.h"
#include "flow/table_view.h"
#include "rules/play_step.h"
#include "state/game.h"

namespace pegwarren {

inline GameEnd PlayStage(Game& g, const StopAt& until) {
  const GameEnd end = PlayOn(g, nullptr, nullptr, until);
  const bool over = end == GameEnd::kOver || (end == GameEnd::kStopped && Engine(g).Over());
  if (over && GameOverWait(g) == Reaction::kQuit) return GameEnd::kQuit;
  return over ? GameEnd::kOver : end;
}

// The cut for the first deal.
inline GameEnd CutForDealer(Game& g) {
  return PlayStage(g, [](const DealEngine& e) { return e.Next() != DealStep::kCut; });
}
// The turn-up, with his heels.
inline GameEnd TurnUpAndHeels(Game& g) {
  return PlayStage(g, [](const DealEngine& e) { return e.Next() != DealStep::kTurnUp; });
}
// The play, to its last card.
inline GameEnd PlayPhase(Game& g) {
  return PlayStage(g, [](const DealEngine& e) {
    const DealStep step = e.Next();
    return step != DealStep::kPlay && step != DealStep::kEndSeries &&
           step != DealStep::kClearSeries;
  });
}
// The count-up, to the crib's wait.
inline GameEnd CountUp(Game& g) {
  return PlayStage(g, [](const DealEngine& e) { return e.Next() == DealStep::kStartDeal; });
}
// The test for 121: the game-over wait when a side is there.
inline Side CheckGameOver(Game& g) {
  if (Engine(g).Over()) (void)GameOverWait(g);
  return Engine(g).Winner();
}

inline bool PlayerHoldsNone(const Game& g) {
  return HoldsNoCards(PlayerUnplayed(g));
}
inline bool ComputerHoldsNone(const Game& g) {
  return HoldsNoCards(ComputerUnplayed(g));
}

}  // namespace pegwarren
