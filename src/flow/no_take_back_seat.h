// This terminal's person in a game against another person: the seat's
// answers without take-backs, as the other person has seen the choice
// already. A `u` is refused with the bell and the same question asked.
#pragma once

#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

class NoTakeBackSeat final : public Seat {
 public:
  NoTakeBackSeat(Game& g, Seat& seat) : g_(g), seat_(seat) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override;

 private:
  Game& g_;
  Seat& seat_;
};

}  // namespace pegwarren
