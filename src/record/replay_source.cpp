/*
 * Finds one game by counting through the record's lines in a single pass, then turns a failed
 * search into one line of explanation.
 */
#include "record/replay_source.h"

#include "record/person_opponent.h"
#include "record/record_file.h"

namespace pegwarren {

RecordedGame FindRecordedGame(const std::string& path, int number) {
  RecordedGame found;
  int games = 0;
  const RecordReadResult read = ReadRecordLines(path, [&](std::string_view line, bool whole) {
    // Once the game is found the later lines are still handed over, but passed by.
    if (!whole || found.Entry) return;
    ParsedLine parsed = ParseLine(line);
    // Games against people are not numbered, as --record numbers none.
    if (parsed.Kind != LineKind::kEntry || parsed.Entry.Replay > 0 ||
        PersonOf(parsed.Entry.Opponent))
      return;
    // Counts from 1, so 0 or a negative number matches nothing; a missing record ends as "holds 0
    // games".
    if (++games == number) found.Entry = std::move(parsed.Entry);
  });
  if (!read.Problem.empty()) {
    found.Problem = "cannot read the record of games: " + read.Problem;
  } else if (!found.Entry) {
    found.Problem = "the record holds " + std::to_string(games) +
                    (games == 1 ? " game" : " games") + ", not a game " + std::to_string(number);
  } else if (!found.Entry->Seed) {
    found.Problem = "game " + std::to_string(number) +
                    " was recorded without its seed (by an earlier version) and cannot be played "
                    "again";
    // Emptied so that an entry without a seed is not returned beside its problem.
    found.Entry.reset();
  }
  return found;
}

}  // namespace pegwarren
