/*
 * Writes a small record to a temporary directory and looks games up in it by number: a lookup
 * yields either an entry with its seed or a problem text saying why there is none.
 */
#include "record/replay_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::TempDir;

// Ends before any seed and line break, so each use below adds its own tail.
constexpr const char* kGame =
    "game at=2026-12-22T10:45:46+0100 opponent=classic winner=person score=121:97 deals=9 "
    "play=31:28 hands=62:50 cribs=26:15 heels=2:4 best-hand=16:14 best-crib=12:8";

// Games count from the first kept; notes, damaged lines, replays and
// games against people are not games of their own.
TEST(FindRecordedGame, CountsTheGamesAsTheSummaryDoes) {
  TempDir dir;
  const std::string path = dir.Path() + "/record";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the lookups read it.
  std::ofstream(path) << "# a note\n"
                      << kGame << " seed=11\n"
                      << "damaged\n"
                      << kGame << " seed=22 replay=1\n"
                      << "game at=2026-12-22T11:45:46+0100 opponent=person:Ann winner=person "
                         "score=121:97 deals=9 play=31:28 hands=62:50 cribs=26:15 heels=2:4 "
                         "best-hand=16:14 best-crib=12:8 seed=44\n"
                      << kGame << "\n"  // an earlier version's, without a seed
                      << kGame << " seed=33\n";
  EXPECT_EQ(FindRecordedGame(path, 1).Entry->Seed, 11u);
  // Game 3 stands on the seventh line: seeds 22 and 44 take no number, but the seedless game still
  // counts as game 2.
  EXPECT_EQ(FindRecordedGame(path, 3).Entry->Seed, 33u);
  const RecordedGame old = FindRecordedGame(path, 2);
  EXPECT_FALSE(old.Entry);
  EXPECT_EQ(old.Problem,
            "game 2 was recorded without its seed (by an earlier version) and cannot be played "
            "again");
  EXPECT_EQ(FindRecordedGame(path, 4).Problem, "the record holds 3 games, not a game 4");
  // A file that does not exist reads as a record of 0 games, with no message of its own.
  EXPECT_EQ(FindRecordedGame(dir.Path() + "/none", 1).Problem,
            "the record holds 0 games, not a game 1");
}

}  // namespace
}  // namespace pegwarren
