// The game of the record that --replay plays again.
#pragma once

#include <optional>
#include <string>

#include "record/entry.h"

namespace pegwarren {

// Game `number` of the record at `path`: its games counted from the first
// (1), as --record counts them, replays, games against people and damaged
// lines left out. The
// entry, or the one line that says why there is none to play again.
struct RecordedGame {
  std::optional<RecordEntry> Entry;
  std::string Problem;
};
RecordedGame FindRecordedGame(const std::string& path, int number);

}  // namespace pegwarren
