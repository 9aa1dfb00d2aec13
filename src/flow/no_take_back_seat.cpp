/*
 * Wraps another seat and forwards its three questions, repeating a question until the answer is a
 * choice or a stop other than a take-back.
 */
#include "flow/no_take_back_seat.h"

#include "screen/status_line.h"

namespace pegwarren {

namespace {

// Asks again, with the bell, while the answer is a take-back.
template <typename F>
auto AskWithoutTakeBack(Game& g, F ask) {
  for (;;) {
    auto answer = ask();
    // A quit is not a choice either, but it has to get through; only a take-back goes round again.
    if (answer.Chosen || answer.Why != Reaction::kTakeBack) return answer;
    ErrorCue(g);
  }
}

}  // namespace

SeatAnswer<std::pair<int, int>> NoTakeBackSeat::LayAway(DealEngine& engine, Side side) {
  return AskWithoutTakeBack(g_, [&] { return seat_.LayAway(engine, side); });
}

SeatAnswer<PlayChoice> NoTakeBackSeat::Play(DealEngine& engine, Side side) {
  return AskWithoutTakeBack(g_, [&] { return seat_.Play(engine, side); });
}

SeatAnswer<int> NoTakeBackSeat::Claim(DealEngine& engine, Side side) {
  return AskWithoutTakeBack(g_, [&] { return seat_.Claim(engine, side); });
}

}  // namespace pegwarren
