// The person's seat in plain mode: each question is the last line, the
// cursor after it, and the answer is typed there. At an empty answer a key
// says again what stands on the table (the hand, the pile and its count,
// the scores, the last line), `c` the coach's numbers (which count as
// help), `?` lists those keys with the help of the
// step, `u` takes the last choice of the deal back and F10 leaves.
#pragma once

#include <string>

#include "engine/kept_replay.h"
#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

class PlainSeat final : public Seat {
 public:
  PlainSeat(Game& g, const KeptReplay* replay) : g_(g), replay_(replay) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override;

  // What a question's answer came to.
  struct Answer {
    enum class Kind { kTyped, kQuit, kTakeBack } Is = Kind::kTyped;
    std::string Typed;  // lower case: two characters, or digits with digits
  };

 private:
  bool Replaying(const DealEngine& engine);
  // Asks until an answer: two characters typed (a card or go), or with
  // `digits` the digits before Enter; a quit or a take-back.
  Answer Ask(const DealEngine& engine, const std::string& question, bool digits, int helpPage);
  Game& g_;
  const KeptReplay* replay_;
};

// The keys of plain mode, as `?` lists them.
std::string PlainKeysLine();

}  // namespace pegwarren
