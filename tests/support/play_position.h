// A position in the play for the coach's tests: the person deals, holds
// 3H 4C 9S TD and laid 7D AD into the crib; the computer holds KS 8C 2H 2D
// and laid 2C 9D; KD turned up. The computer led KS, the person played 3H,
// the computer 8C: count 21, the person to play, the ten making 31.
// Header only: the test build compiles the *_test.cpp files alone.
#pragma once

#include <string>

#include "engine/game_engine.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren::testing {

inline void LayNamed(DealEngine& engine, Side side, const std::string& name) {
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (engine.UnplayedOf(side)[slot].Name() == name) (void)engine.Lay(side, slot);
}

inline void SetPlayPosition(Game& g) {
  testing::SetComputerDeals(g, false);
  testing::SetHand(g, kPerson, MakeRow("3H 4C 9S TD"));
  testing::SetHand(g, kComputer, MakeRow("2H 2D 8C KS"));
  testing::SetCrib(g, MakeRow("2C 9D 7D AD"));
  testing::SetTurnUp(g, Harness::C("KD"));
  DealEngine& engine = Engine(g);
  DealState state;
  state.Dealer = kPerson;
  state.Hands[kPerson] = Engine(g).Hand(kPerson);
  state.Hands[kComputer] = Engine(g).Hand(kComputer);
  state.Crib = Engine(g).State().Crib;
  state.TurnUp = TurnUp(g);
  state.LaidAway = {0, kCribDiscards, kCribDiscards};
  state.Step = DealStep::kTurnUp;
  engine.Restore(state);
  (void)engine.TurnUp();
  LayNamed(engine, kComputer, "KS");
  LayNamed(engine, kPerson, "3H");
  LayNamed(engine, kComputer, "8C");
}

}  // namespace pegwarren::testing
