// The record of games as one run of the game keeps it: an entry added for
// every finished game, the trouble met if any, and the lifetime result for
// the tally at the end of the run.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "record/game_entry.h"
#include "record/record_file.h"
#include "state/game_options.h"

namespace pegwarren {

class RecordKeeper {
 public:
  using Clock = std::function<std::time_t()>;
  explicit RecordKeeper(RecordLocation location, Clock clock = DefaultClock);

  // Adds the entry of a game just finished (a game left, with no winner,
  // is not kept). Trouble is remembered, never thrown: the game plays on.
  void GameFinished(const FinishedGame& game);

  const RecordLocation& Location() const { return location_; }
  int GamesNotKept() const { return not_kept_; }
  // The one line that says the record was not kept and why ("" when every
  // finished game was kept).
  std::string Trouble() const;
  // "you won 14, lost 9 against classic in all", from the record as it now
  // is; "" when it cannot be read or holds no such game.
  std::string Lifetime(OpponentKind opponent) const;

 private:
  static std::time_t DefaultClock() { return std::time(nullptr); }

  RecordLocation location_;
  Clock clock_;
  int not_kept_ = 0;
  std::string first_problem_;
};

}  // namespace pegwarren
