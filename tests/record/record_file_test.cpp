/*
 * Puts finished games through the record on real files: a location is worked out from two
 * environment values, an entry is formatted and appended as one line, and the lines are read back
 * and summed up. The lower half goes through the keeper, which does the appending and turns a
 * failure into a text instead of stopping the game. Each test works in a temporary folder of its
 * own. Processes are forked where two writers, a kill, another user or a file-size limit are
 * needed, and what they left on disk is then judged from the parent.
 */
#include "record/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "record/entry.h"
#include "record/record_keeper.h"
#include "record/summary.h"
#include "support/in_child.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::InChild;
using testing::TempDir;

// Differing numbers below 1000 give differing lines, because the middle value of Play is the
// number itself. The remainders bound the other values: the loser stays at 0 to 120 and the deals
// at 1 to 999. Number 499 gives a score of 121 to 15, 500 deals and 499 in the play.
RecordEntry EntryNumbered(const std::string& opponent, int number) {
  RecordEntry e;
  e.At = "2026-12-22T10:45:46+0100";
  e.Opponent = opponent;
  e.Winner = kPerson;
  e.Score = {0, 121, number % 121};
  e.Deals = number % 999 + 1;
  e.Play = {0, number % 1000, 0};
  return e;
}

// Feeds the reader's lines straight into a summary, handing on the flag that says whether a line
// was whole; without it a line cut short could not be counted as damaged. Pass a result to learn
// of a missing file or a problem, which the summary alone does not show.
RecordSummary ReadSummary(const std::string& path, RecordReadResult* result = nullptr) {
  RecordSummary summary;
  const RecordReadResult read = ReadRecordLines(
      path, [&](std::string_view line, bool whole) { summary.AddLine(line, whole); });
  if (result != nullptr) *result = read;
  return summary;
}

// An unset, empty or relative first value falls back to the home folder, and "~/data" counts as
// relative because it does not begin with a slash. The home folder matters only after that
// fallback, and then it must be absolute too. A slash at the end is not doubled, and where there
// is a problem the path stays empty.
TEST(RecordLocation, FollowsTheDataHomeOrTheHomeFolder) {
  struct Case {
    const char* Xdg;
    const char* Home;
    const char* Path;
    const char* Problem;
  } cases[] = {
      {"/data", "/home/p", "/data/pegwarren/record", ""},
      {"/data/", "/home/p", "/data/pegwarren/record", ""},
      {nullptr, "/home/p", "/home/p/.local/share/pegwarren/record", ""},
      {"", "/home/p", "/home/p/.local/share/pegwarren/record", ""},
      {"data", "/home/p/", "/home/p/.local/share/pegwarren/record", ""},  // not absolute: ignored
      {"~/data", "/home/p", "/home/p/.local/share/pegwarren/record", ""},
      {"/", "/home/p", "/pegwarren/record", ""},
      {nullptr, nullptr, "", "HOME is not set"},
      {nullptr, "", "", "HOME is not set"},
      {"data", "home/p", "", "HOME is not an absolute path"},
  };
  for (const Case& c : cases) {
    const RecordLocation where = LocateRecord(c.Xdg, c.Home);
    EXPECT_EQ(where.Path, c.Path) << (c.Xdg ? c.Xdg : "(unset)");
    EXPECT_EQ(where.Problem, c.Problem) << (c.Xdg ? c.Xdg : "(unset)");
  }
}

TEST(RecordFile, LinesAddedReadBackInOrderInFoldersMadeForThem) {
  TempDir dir;
  const std::string path = dir / "data/pegwarren/record";
  // An empty optional means the line was added; a value in it is the failure. Neither folder above
  // the record exists before the first call, so that call has to make both.
  for (int i = 1; i <= 3; ++i)
    ASSERT_EQ(AppendRecordLine(path, FormatEntry(EntryNumbered("classic", i))), std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat((dir / "data/pegwarren").c_str(), &info), 0);
  // The mask drops the file-type bits that st_mode also carries. What is left must give the owner
  // full access and others none.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::vector<std::string> lines;
  const RecordReadResult read = ReadRecordLines(path, [&](std::string_view line, bool whole) {
    EXPECT_TRUE(whole);
    // The text is copied out of the view, so the comparison below does not depend on how long the
    // reader keeps its buffer.
    lines.emplace_back(line);
  });
  EXPECT_FALSE(read.Missing);
  EXPECT_EQ(read.Problem, "");
  // Must stop the test on a mismatch, since the loop below indexes three lines.
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i - 1], FormatEntry(EntryNumbered("classic", i)));
}

TEST(RecordFile, NoRecordYetIsNoProblem) {
  TempDir dir;
  RecordReadResult read;
  // Neither the file nor its folder exists. That is told apart from a failure by Missing being set
  // while Problem stays empty, so a first run has nothing to complain of.
  const RecordSummary summary = ReadSummary(dir / "none/record", &read);
  EXPECT_TRUE(read.Missing);
  EXPECT_EQ(read.Problem, "");
  EXPECT_EQ(summary.Games, 0);
}

TEST(RecordFile, ALineCutShortIsCountedAndTheNextEntryStartsALineOfItsOwn) {
  TempDir dir;
  const std::string path = dir / "record";
  // One whole line, then the first 70 characters of a second entry with no line end, as an
  // interrupted write would leave it.
  const std::string before = FormatEntry(EntryNumbered("classic", 1)) + "\n" +
                             FormatEntry(EntryNumbered("classic", 2)).substr(0, 70);
  testing::WriteWholeFile(path, before);
  ASSERT_EQ(AppendRecordLine(path, FormatEntry(EntryNumbered("classic", 3))), std::nullopt);
  const std::string after = testing::ReadWholeFile(path);
  // The old bytes must still be there as a prefix, stump included: adding may put a line end after
  // them but may not repair or drop them.
  EXPECT_EQ(after.substr(0, before.size()), before) << "the record was rewritten";
  const RecordSummary summary = ReadSummary(path);
  // Entries 1 and 3 count and the stump of entry 2 is the damaged one. Had entry 3 been joined to
  // the stump, just one game would be left.
  EXPECT_EQ(summary.Games, 2);
  EXPECT_EQ(summary.Damaged, 1);
}

TEST(RecordFile, ALastLineWithoutItsLineEndAndAnOverlongLineAreDamaged) {
  TempDir dir;
  const std::string path = dir / "record";
  const std::string entry = FormatEntry(EntryNumbered("classic", 1));
  // The line of x is 196608 bytes, three read blocks long, so the reader has to pass over it in
  // pieces and still find the entry behind it. The last entry is complete but for its line end.
  testing::WriteWholeFile(path,
                          entry + "\n" + std::string(3 * 65536, 'x') + "\n" + entry + "\n" + entry);
  const RecordSummary summary = ReadSummary(path);
  // The two ended entries count although they are identical, as equal lines are not merged. The
  // overlong line and the unended last one make the two damaged.
  EXPECT_EQ(summary.Games, 2);
  EXPECT_EQ(summary.Damaged, 2);
}

TEST(RecordFile, TheLongestLineIsReadWholeAcrossTheReadBlocks) {
  // An entry padded with a field of a later version to the longest line
  // the reader takes, and one byte longer, each placed across the 64 KiB
  // that the file is read in: starting there, ending there, astride it.
  const std::string entry = FormatEntry(EntryNumbered("classic", 1)) + " note=";
  // The length must be at least that of the entry with its note field; a smaller one would wrap
  // the unsigned subtraction round to a huge count.
  const auto lineOf = [&](std::size_t length) {
    return entry + std::string(length - entry.size(), 'x');
  };
  constexpr std::size_t kBlock = 1 << 16;
  // Start is the offset of the line's first byte in the file. A start of kBlock - kMaxRecordLine
  // puts the last byte of the longest line at the end of the first block and its line end at the
  // start of the next; one further on, the last byte crosses over too. Games and Damaged are for
  // this line alone.
  struct Case {
    std::size_t Length, Start;
    int Games, Damaged;
  } cases[] = {
      {kMaxRecordLine, kBlock, 1, 0},
      {kMaxRecordLine, kBlock - kMaxRecordLine, 1, 0},
      {kMaxRecordLine, kBlock - kMaxRecordLine + 1, 1, 0},
      {kMaxRecordLine, kBlock - 500, 1, 0},
      {kMaxRecordLine, kBlock - 1, 1, 0},
      {kMaxRecordLine + 1, kBlock, 0, 1},
      {kMaxRecordLine + 1, kBlock - 500, 0, 1},
      {kMaxRecordLine + 1, kBlock - kMaxRecordLine - 1, 0, 1},
  };
  TempDir dir;
  const std::string path = dir / "record";
  for (const Case& c : cases) {
    // Comment lines of up to 1000 bytes fill the file up to the start.
    std::string before;
    while (before.size() < c.Start) {
      // The length includes the line end and is at least 1 inside the loop, so length - 1 cannot
      // wrap. For a start of 65536 this makes 65 lines of 1000 bytes and one of 536.
      const std::size_t length = std::min<std::size_t>(1000, c.Start - before.size());
      before += std::string(length - 1, '#') + "\n";
    }
    // A second line of the greatest length follows, to show that the reader finds its place again
    // after the tested one, also when that was too long. It accounts for the one added to the
    // expected games.
    testing::WriteWholeFile(path, before + lineOf(c.Length) + "\n" + lineOf(kMaxRecordLine) + "\n");
    const RecordSummary summary = ReadSummary(path);
    EXPECT_EQ(summary.Games, c.Games + 1) << c.Length << " bytes from " << c.Start;
    EXPECT_EQ(summary.Damaged, c.Damaged) << c.Length << " bytes from " << c.Start;
  }
}

TEST(RecordFile, AFolderOrADeviceInTheRecordsPlaceIsNotRead) {
  TempDir dir;
  std::filesystem::create_directories(dir / "record");
  RecordReadResult read;
  ReadSummary(dir / "record", &read);
  EXPECT_NE(read.Problem, "");
  // This device yields zero bytes without end and without a line end, so a reader that opened it
  // like a file would not finish. The link shows that the type is judged by what it points to.
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  ReadSummary(dir / "zero", &read);
  EXPECT_NE(read.Problem.find("not a regular file"), std::string::npos) << read.Problem;
}

TEST(RecordFile, TwoRunsAddingAtOnceLoseNoEntry) {
  TempDir dir;
  const std::string path = dir / "data/pegwarren/record";
  constexpr int kEach = 500;
  pid_t children[2];
  const char* names[2] = {"first", "second"};
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    // The child leaves through _exit, so it neither goes on into the rest of the tests nor flushes
    // output buffers copied from the parent.
    if (children[k] == 0) {
      // The append stands first in the condition below, so it is run for all entries even after
      // one has failed. Both children start without the folders, and so may also meet while making
      // them.
      bool ok = true;
      for (int i = 0; i < kEach; ++i)
        ok = !AppendRecordLine(path, FormatEntry(EntryNumbered(names[k], i))) && ok;
      ::_exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> lines;
  int count = 0;
  ReadRecordLines(path, [&](std::string_view line, bool whole) {
    EXPECT_TRUE(whole);
    lines.emplace(line);
    ++count;
  });
  // The total and the set work together: 1000 lines in all, with each of the 1000 distinct entries
  // found, leaves no room for a lost, doubled or mixed line. The set alone would hide a duplicate.
  EXPECT_EQ(count, 2 * kEach);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(lines.count(FormatEntry(EntryNumbered(names[k], i))), 1u) << names[k] << " " << i;
}

TEST(RecordFile, AKillWhileAddingLeavesEveryEarlierEntryWhole) {
  TempDir dir;
  const std::string path = dir / "record";
  int progress[2];
  ASSERT_EQ(::pipe(progress), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(progress[0]);
    // Far more entries than the 200 waited for, so that the child is normally still adding when
    // the kill comes.
    for (int i = 0; i < 100000; ++i) {
      if (AppendRecordLine(path, FormatEntry(EntryNumbered("classic", i)))) ::_exit(1);
      // The mark is sent after the append has returned, so the marks read by the parent can lag
      // behind the entries in the file but not run ahead of them.
      if (::write(progress[1], "+", 1) != 1) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(progress[1]);
  // The parent has closed its own writing end, so if the child stops early the read returns 0 and
  // the loop ends with fewer than 200, instead of waiting for good.
  int added = 0;
  char byte;
  while (added < 200 && ::read(progress[0], &byte, 1) == 1) ++added;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(progress[0]);
  const RecordSummary summary = ReadSummary(path);
  EXPECT_EQ(added, 200);
  EXPECT_GE(summary.Games, added);  // the one being written may be there or not
  EXPECT_EQ(summary.Damaged, 0);
}

// A game won by the person, for the keeper.
FinishedGame WonGame() {
  FinishedGame game;
  game.Winner = kPerson;
  game.Scores = {0, 121, 80};
  game.Stats.Deals = 7;
  return game;
}

// What the keeper says after one finished game, in a child process.
std::string TroubleAfterOneGame(const RecordLocation& where, bool unprivileged = false,
                                long sizeLimit = -1) {
  // The child keeps the change of user and the size limit away from the test process, which must
  // still read the files afterwards. A limit of -1 is passed where a case wants none.
  return InChild(
      [&]() -> std::string {
        RecordKeeper keeper(where);
        keeper.GameFinished(WonGame());
        const std::string trouble = keeper.Trouble();
        // One game was finished, so the count must be 1 with a trouble and 0 without. The text
        // returned on a mismatch fails the callers' checks, as it is neither empty nor begins as a
        // trouble does.
        if (keeper.GamesNotKept() != (trouble.empty() ? 0 : 1)) return "a miscounted trouble";
        return trouble;
      },
      unprivileged, sizeLimit);
}

TEST(RecordKeeper, EachUnwritablePlaceIsReportedInOneLineAndTheGameGoesOn) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder/pegwarren/record");
  std::filesystem::create_directories(dir / "file");
  testing::WriteWholeFile(dir / "file/pegwarren", "");
  std::filesystem::create_directories(dir / "device/pegwarren");
  // Writes to this device fail for lack of space, but the expected reason is "not a regular file":
  // it has to be turned down by its type, before a write is tried.
  std::filesystem::create_symlink("/dev/full", dir / "device/pegwarren/record");
  std::filesystem::create_directories(dir / "locked");
  // The folder can be listed and entered but nothing can be made in it. The case runs unprivileged
  // because root is not held back by these bits.
  std::filesystem::permissions(
      dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The unprivileged user must reach the locked folder to be refused there.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  // Records that meet a file-size limit: one that fills it already, and one
  // with room for part of the entry only.
  const std::string earlier = FormatEntry(EntryNumbered("classic", 1)) + "\n";
  const long kLimit = 4096;
  std::filesystem::create_directories(dir / "filled/pegwarren");
  testing::WriteWholeFile(dir / "filled/pegwarren/record", std::string(kLimit, '\n'));
  std::filesystem::create_directories(dir / "nearly/pegwarren");
  // Leaves room under the limit for half an entry, so a write can succeed in part. The line ends
  // are empty lines, which the summary passes over.
  testing::WriteWholeFile(dir / "nearly/pegwarren/record",
                          std::string(kLimit - earlier.size() / 2, '\n'));
  // The temporary folder stands in for the data home and is absolute, so the home folder given
  // here is not used.
  const auto at = [&](const std::string& data) { return LocateRecord((dir / data).c_str(), "/"); };
  struct Case {
    const char* What;
    RecordLocation Where;
    bool Unprivileged;
    long SizeLimit;
    const char* Why;
  } cases[] = {
      {"a folder in the record's place", at("folder"), false, -1, "Is a directory"},
      {"a file in the folder's place", at("file"), false, -1, "Not a directory"},
      {"a device in the record's place", at("device"), false, -1, "not a regular file"},
      {"no permission", at("locked"), true, -1, "Permission denied"},
      {"a new record under a limit of 0", at("full"), false, 0, "File too large"},
      {"a record that fills the file-size limit", at("filled"), false, kLimit, "File too large"},
      {"room for part of the entry", at("nearly"), false, kLimit, "File too large"},
      {"no HOME", LocateRecord(nullptr, nullptr), false, -1, "HOME is not set"},
  };
  for (const Case& c : cases) {
    // The size is compared only for limits above 0, the two cases whose record was made
    // beforehand; under the limit of 0 there is no record yet to read.
    const std::size_t before = c.SizeLimit > 0 ? testing::ReadWholeFile(c.Where.Path).size() : 0;
    const std::string trouble = TroubleAfterOneGame(c.Where, c.Unprivileged, c.SizeLimit);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(trouble.rfind("the record of games was not kept (1 game not added): ", 0), 0u)
        << c.What << ": " << trouble;
    EXPECT_NE(trouble.find(c.Why), std::string::npos) << c.What << ": " << trouble;
    EXPECT_EQ(trouble.find('\n'), std::string::npos) << c.What;
    if (c.SizeLimit > 0) {
      EXPECT_EQ(testing::ReadWholeFile(c.Where.Path).size(), before)
          << c.What << ": a part was written";
    }
  }
}

TEST(RecordKeeper, ARecordThatMayOnlyBeWrittenGetsItsEntryOnALineOfItsOwn) {
  TempDir dir;
  // The home folder may be null here, since an absolute data home settles the path.
  const RecordLocation where = LocateRecord(dir.Path().c_str(), nullptr);
  std::filesystem::create_directories(dir / "pegwarren");
  const std::string first = FormatEntry(EntryNumbered("classic", 1));
  // The last line has lost its line end (a run stopped by a full disk).
  testing::WriteWholeFile(where.Path, first);
  // The owner may write but not read, so the last byte cannot be looked at to learn whether a line
  // end is missing.
  std::filesystem::permissions(where.Path, std::filesystem::perms::owner_write);
  // An unprivileged owner, so the mode holds (root would read it anyway).
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(where.Path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((dir / "pegwarren").c_str(), 65534, 65534), 0);
  }
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  EXPECT_EQ(TroubleAfterOneGame(where, true), "");
  // Gives the owner reading back, without which a test run by an ordinary user could not open the
  // file.
  std::filesystem::permissions(where.Path, std::filesystem::perms::owner_all);
  const std::string after = testing::ReadWholeFile(where.Path);
  EXPECT_EQ(after.rfind(first + "\n", 0), 0u) << after;
  const RecordSummary summary = ReadSummary(where.Path);
  EXPECT_EQ(summary.Games, 2) << after;
  // Does not rule out an empty line between the two entries, as empty lines are not counted as
  // damaged.
  EXPECT_EQ(summary.Damaged, 0) << after;
}

TEST(RecordKeeper, AWritableRecordGetsTheEntryAndNoTrouble) {
  TempDir dir;
  const RecordLocation where = LocateRecord(dir.Path().c_str(), nullptr);
  EXPECT_EQ(TroubleAfterOneGame(where), "");
  const RecordSummary summary = ReadSummary(where.Path);
  EXPECT_EQ(summary.Games, 1);
  // A new keeper in this process, while the game was added by one in a child: the result can only
  // come from the file. WonGame names no opponent, and its default counts as classic.
  RecordKeeper keeper(where);
  EXPECT_EQ(keeper.Lifetime(OpponentKind::kClassic), "you won 1, lost 0 against classic in all");
  EXPECT_EQ(keeper.Lifetime(OpponentKind::kExpert), "");
}

TEST(RecordKeeper, AGameWithoutAWinnerIsNotKept) {
  TempDir dir;
  const RecordLocation where = LocateRecord(dir.Path().c_str(), nullptr);
  FinishedGame left = WonGame();
  left.Winner = kNoSide;
  RecordKeeper keeper(where);
  keeper.GameFinished(left);
  // Not even an empty record is made for a game that was left, and leaving it is no trouble to
  // report.
  EXPECT_FALSE(std::filesystem::exists(where.Path));
  EXPECT_EQ(keeper.Trouble(), "");
}

}  // namespace
}  // namespace pegwarren
