/*
 * Adds one formatted line to the record file for each game that has a winner, and counts failures
 * instead of passing them on. Trouble reports from that count, while Lifetime reads the whole file
 * again, so its result takes in earlier runs too.
 */
#include "record/record_keeper.h"

#include "record/game_entry.h"
#include "record/summary.h"

namespace pegwarren {

RecordKeeper::RecordKeeper(RecordLocation location, Clock clock)
    : location_(std::move(location)), clock_(std::move(clock)) {}

void RecordKeeper::GameFinished(const FinishedGame& game) {
  if (game.Winner == kNoSide) return;
  std::optional<std::string> problem;
  if (location_.Path.empty()) {
    problem = location_.Problem;
  } else {
    problem = AppendRecordLine(location_.Path, FormatEntry(EntryOfGame(game, clock_())));
  }
  if (!problem) return;
  // The count is tested before it grows, so only the first reason is kept: three failures give "3
  // games not added" with the cause of the first.
  if (not_kept_++ == 0) first_problem_ = *problem;
}

std::string RecordKeeper::Trouble() const {
  if (not_kept_ == 0) return "";
  return "the record of games was not kept (" + std::to_string(not_kept_) +
         (not_kept_ == 1 ? " game" : " games") + " not added): " + first_problem_;
}

std::string RecordKeeper::Lifetime(OpponentKind opponent) const {
  if (location_.Path.empty()) return "";
  RecordSummary summary;
  const RecordReadResult read = ReadRecordLines(
      location_.Path, [&](std::string_view line, bool whole) { summary.AddLine(line, whole); });
  if (read.Missing || !read.Problem.empty()) return "";
  return LifetimeAgainst(summary, OpponentName(opponent));
}

}  // namespace pegwarren
