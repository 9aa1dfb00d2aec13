// What the guest's process learns of the game from the host's lines, for
// the guest's own record: the winner and the score, and when it heard the
// game from its cut, the deals and where each side's points came from.
// Each change of the score is put down to the event told just before it
// (a card laid or the last card, a hand or crib counted, the turn-up).
#pragma once

#include <string>
#include <string_view>

#include "record/game_entry.h"

namespace pegwarren {

class GuestTally {
 public:
  // One line of the host's, as it came (lines this does not know are
  // passed over: they change no score).
  void Heard(std::string_view line);

  // The game as the guest's record keeps it, against `host`; its winner
  // is none until the host said the game is over.
  FinishedGame Finished(const std::string& host) const;

 private:
  enum class Source { kNone, kPlay, kHand, kCrib, kHeels };
  Source last_ = Source::kNone;
  bool from_cut_ = false, sat_down_again_ = false;
  Side winner_ = kNoSide;
  std::array<int, 3> scores_{};
  GameStats stats_;
};

}  // namespace pegwarren
