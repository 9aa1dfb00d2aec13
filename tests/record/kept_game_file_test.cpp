/*
 * Runs the code that keeps a game in progress on disk against real files in a temporary folder.
 * ReplaceFileWhole writes a whole text by way of a neighbour ending in .new, and SetFileAside
 * moves a file to a free name. A GameKeeper is used in a fixed order: Open comes first, takes a
 * lock and tells what it found, and that outcome decides whether Keep, SetAsideAsOld and GameEnded
 * touch the disk. Failures are brought about in child processes, so that spent descriptors, a size
 * limit or dropped rights stay out of the test runner.
 */
#include "record/kept_game_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

#include "support/in_child.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::InChild;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// A game of `decisions` choices whose take-backs number `version`, so each
// write of a test can be told from the others.
KeptGame GameVersion(int version, int decisions = 4) {
  KeptGame game;
  game.Seed = 77;
  game.Options = {{"opponent", "classic"}};
  game.Takebacks = version;
  // Even turns go to the person and odd ones to the computer, all laying the same card. No real
  // game runs so, but ParseKeptGame accepts it, since it checks the form of a decision and not the
  // play. Each decision becomes a line of nine bytes, "P lay 7S" and its line end, so 3000 of them
  // make about 27 kB.
  for (int i = 0; i < decisions; ++i)
    game.Decisions.Decisions.push_back(
        {Decision::Kind::kLay, i % 2 ? kComputer : kPerson, *CardFromName("7S"), 0});
  return game;
}

// A state home counts only when it is an absolute path; unset, empty or relative, it gives way to
// HOME with .local/state added, and HOME must then be absolute itself. In each row either Path or
// Problem is filled, not both. Slashes at the end are dropped, so "/state//" and "/state" lead to
// the same file.
TEST(KeptGameLocation, FollowsTheStateHomeOrTheHomeFolder) {
  struct Case {
    const char* Xdg;
    const char* Home;
    const char* Path;
    const char* Problem;
  } cases[] = {
      {"/state", "/home/p", "/state/pegwarren/game", ""},
      {"/state//", "/home/p", "/state/pegwarren/game", ""},
      {nullptr, "/home/p", "/home/p/.local/state/pegwarren/game", ""},
      {"", "/home/p", "/home/p/.local/state/pegwarren/game", ""},
      {"state", "/home/p/", "/home/p/.local/state/pegwarren/game", ""},  // not absolute: ignored
      {nullptr, nullptr, "", "HOME is not set"},
      {"state", "home/p", "", "HOME is not an absolute path"},
  };
  for (const Case& c : cases) {
    const RecordLocation where = LocateKeptGame(c.Xdg, c.Home);
    EXPECT_EQ(where.Path, c.Path) << (c.Xdg ? c.Xdg : "(unset)");
    EXPECT_EQ(where.Problem, c.Problem) << (c.Xdg ? c.Xdg : "(unset)");
  }
}

TEST(KeptGameFile, AWriteReplacesTheWholeFileInFoldersMadeForIt) {
  TempDir dir;
  const std::string path = dir / "state/pegwarren/game";
  // The first text has 500 decisions and the second 4, so writing over the old file without
  // cutting it would leave a tail behind. An empty optional means success; otherwise it holds the
  // reason. Only the first call asks for the folders to be made.
  ASSERT_EQ(ReplaceFileWhole(path, FormatKeptGame(GameVersion(1, 500)), true), std::nullopt);
  ASSERT_EQ(ReplaceFileWhole(path, FormatKeptGame(GameVersion(2)), false), std::nullopt);
  EXPECT_EQ(ReadWholeFile(path), FormatKeptGame(GameVersion(2)));  // nothing of the longer one
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  EXPECT_EQ(
      std::filesystem::status(dir / "state/pegwarren").permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_all);
}

TEST(KeptGameFile, AFailedWriteLeavesTheKeptFileAsItWas) {
  TempDir dir;
  const std::string path = dir / "game";
  const std::string kept = FormatKeptGame(GameVersion(1));
  ASSERT_EQ(ReplaceFileWhole(path, kept, true), std::nullopt);
  // The disk fills up in the middle of the new file.
  const std::string said = InChild(
      [&] {
        // At nine bytes a decision, 2000 of them need some 18,000 bytes, well past the 4096 that
        // InChild is given as a limit here, so the write breaks off partway. If the limit did not
        // bite, "written" would come back and fail the search below.
        auto problem = ReplaceFileWhole(path, FormatKeptGame(GameVersion(2, 2000)), false);
        return problem ? *problem : "written";
      },
      false, 4096);
  EXPECT_NE(said.find("File too large"), std::string::npos) << said;
  EXPECT_EQ(ReadWholeFile(path), kept);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  // A folder in the new file's place: nothing can be written.
  std::filesystem::create_directories(path + ".new/inside");
  const auto problem = ReplaceFileWhole(path, FormatKeptGame(GameVersion(3)), false);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("game.new"), std::string::npos) << *problem;
  EXPECT_EQ(ReadWholeFile(path), kept);
}

// The child writes versions 1, 2, 3 and so on without pause and reports each through a pipe. The
// parent kills it at a random moment, reads the reports to the end and compares the last with what
// the file holds. The rounds share one path, so a .new file left by a kill is also something the
// next round's first write has to get past.
TEST(KeptGameFile, AKillAtAnyMomentLeavesTheLastGameOrTheOneBefore) {
  TempDir dir;
  const std::string path = dir / "game";
  std::mt19937 random(20);
  for (int round = 0; round < 30; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(progress[0]);
      // Long files, so a kill often lands in the middle of one.
      for (int version = 1;; ++version) {
        if (ReplaceFileWhole(path, FormatKeptGame(GameVersion(version, 3000)), version == 1))
          ::_exit(1);
        // The number goes out only after the file is in place; that order makes the last report a
        // lower bound for what the file must hold. A write this small to a pipe is not split, so a
        // kill leaves no half number.
        if (::write(progress[1], &version, sizeof version) != sizeof version) ::_exit(1);
      }
    }
    ::close(progress[1]);
    int written = 0;
    // Waiting for the first number makes sure that this child's version 1 has replaced whatever
    // the round before left. If the child gave up before reporting, the read returns 0 and the
    // test stops here.
    ASSERT_EQ(::read(progress[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reports still in the pipe outlive the child and are read until the pipe ends. It ends only
    // because the parent closed its own copy of the writing side after the fork; with that open,
    // the last read would wait for ever.
    for (int more; ::read(progress[0], &more, sizeof more) == sizeof more;) written = more;
    ::close(progress[0]);

    const KeptGameParse parsed = ParseKeptGame(ReadWholeFile(path));
    ASSERT_TRUE(parsed.Game) << "round " << round << ": " << parsed.Problem;
    // The last write reported, or the one that was under way.
    EXPECT_GE(parsed.Game->Takebacks, written) << "round " << round;
    // If 7 was the last number reported, the file holds 7, or 8 when the kill fell between the new
    // file taking its place and its report. A 6 would be a lost write, and 9 cannot be, as it is
    // begun only after 8 was reported.
    EXPECT_LE(parsed.Game->Takebacks, written + 1) << "round " << round;
    EXPECT_EQ(*parsed.Game, GameVersion(parsed.Game->Takebacks, 3000)) << "round " << round;
  }
}

TEST(GameKeeper, KeepsEachChoiceAndRemovesTheGameAtItsEnd) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  {
    GameKeeper keeper(where);
    EXPECT_EQ(keeper.Open().Outcome, GameKeeper::Found::kNothing);
    keeper.Keep(GameVersion(1));
    keeper.Keep(GameVersion(2));
    EXPECT_EQ(keeper.Trouble(), "");
  }
  // The block above has ended the first keeper and with it the lock; while that one lived, this
  // Open would have found the game busy.
  GameKeeper again(where);
  const GameKeeper::Opening opening = again.Open();
  ASSERT_EQ(opening.Outcome, GameKeeper::Found::kGame);
  EXPECT_EQ(opening.Game, GameVersion(2));
  again.GameEnded();
  EXPECT_FALSE(std::filesystem::exists(where.Path));
  EXPECT_EQ(again.Trouble(), "");
}

TEST(GameKeeper, BadFilesAreSetAsideWithTheirReason) {
  const std::string good = FormatKeptGame(GameVersion(1));
  struct Case {
    const char* Name;
    std::string Text;
    const char* Why;
  } cases[] = {
      {"damaged", good.substr(0, 40) + "X" + good.substr(41), "its check does not match"},
      {"truncated", good.substr(0, good.size() / 2), "the file is cut short"},
      {"foreign", "#!/bin/sh\necho hello\n", "it is not a game kept by Pegwarren"},
      {"newer", "pegwarren kept game 9\nsomething else\n", "it was kept by a newer Pegwarren"},
      {"empty", "", "the file is empty"},
      {"too large", std::string(kLargestKeptFile + 1, '\n'), "too large"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
    std::filesystem::create_directories(dir / "pegwarren");
    WriteWholeFile(where.Path, c.Text);
    GameKeeper keeper(where);
    const GameKeeper::Opening opening = keeper.Open();
    EXPECT_EQ(opening.Outcome, GameKeeper::Found::kDamaged) << c.Name;
    // rfind from position 0 can match only at the very start, so this asks whether the reason
    // begins with the sentence.
    EXPECT_EQ(opening.Reason.rfind("The kept game cannot be resumed: ", 0), 0u) << c.Name;
    EXPECT_NE(opening.Reason.find(c.Why), std::string::npos) << c.Name << ": " << opening.Reason;
    EXPECT_NE(opening.Reason.find("it is kept as game.damaged"), std::string::npos) << c.Name;
    EXPECT_EQ(opening.Reason.find('\n'), std::string::npos) << c.Name;
    EXPECT_FALSE(std::filesystem::exists(where.Path)) << c.Name;
    EXPECT_EQ(ReadWholeFile(where.Path + ".damaged"), c.Text) << c.Name;
    // The fresh game is kept as usual.
    keeper.Keep(GameVersion(5));
    EXPECT_EQ(ReadWholeFile(where.Path), FormatKeptGame(GameVersion(5))) << c.Name;
  }
}

// The game at a table is kept in a file of its own, and each keeper takes
// only its own kind: one found in the other's place is set aside, never
// offered, and never written over.
TEST(GameKeeper, AGameAtATableAndAGameAgainstTheComputerNeverMeet) {
  KeptGame atTable = GameVersion(1);
  atTable.Table = KeptTable{"Bea", "Ann", "rules"};
  TempDir dir;
  const RecordLocation computer = LocateKeptGame(dir.Path().c_str(), nullptr);
  const RecordLocation friends = LocateKeptFriendGame(dir.Path().c_str(), nullptr);
  EXPECT_EQ(friends.Path, dir.Path() + "/pegwarren/friend-game");
  {
    GameKeeper againstComputer(computer);
    GameKeeper atTheTable(friends, /*atTable=*/true);
    ASSERT_EQ(againstComputer.Open().Outcome, GameKeeper::Found::kNothing);
    ASSERT_EQ(atTheTable.Open().Outcome, GameKeeper::Found::kNothing);  // each its own lock
    againstComputer.Keep(GameVersion(2));
    atTheTable.Keep(atTable);
  }
  {
    GameKeeper againstComputer(computer);
    GameKeeper atTheTable(friends, true);
    EXPECT_EQ(againstComputer.Open().Game, GameVersion(2));
    EXPECT_EQ(atTheTable.Open().Game, atTable);
    atTheTable.GameEnded();
    EXPECT_TRUE(std::filesystem::exists(computer.Path)) << "the other game stays";
  }
  // The first turn puts a table game at the computer game's path, the second does the reverse. The
  // keeper is of the kind that belongs to the path, hence the negated flag: tableFirst describes
  // the misplaced file. That file is well formed and its check is right, so kDamaged covers whole
  // games of the wrong kind too, and only the reason tells them apart.
  for (const bool tableFirst : {true, false}) {
    TempDir other;
    const RecordLocation where =
        (tableFirst ? LocateKeptGame : LocateKeptFriendGame)(other.Path().c_str(), nullptr);
    const std::string wrong = FormatKeptGame(tableFirst ? atTable : GameVersion(3));
    ASSERT_EQ(ReplaceFileWhole(where.Path, wrong, true), std::nullopt);
    GameKeeper keeper(where, !tableFirst);
    const GameKeeper::Opening opening = keeper.Open();
    EXPECT_EQ(opening.Outcome, GameKeeper::Found::kDamaged);
    EXPECT_NE(opening.Reason.find(tableFirst ? "it is a game against a person at another terminal"
                                             : "it is a game against the computer"),
              std::string::npos)
        << opening.Reason;
    EXPECT_EQ(ReadWholeFile(where.Path + ".damaged"), wrong);
  }
}

TEST(GameKeeper, AFolderInTheGamesPlaceIsSetAsideToo) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  std::filesystem::create_directories(where.Path);
  GameKeeper keeper(where);
  const GameKeeper::Opening opening = keeper.Open();
  EXPECT_EQ(opening.Outcome, GameKeeper::Found::kDamaged);
  EXPECT_NE(opening.Reason.find("not a regular file"), std::string::npos) << opening.Reason;
  EXPECT_TRUE(std::filesystem::is_directory(where.Path + ".damaged"));
}

TEST(GameKeeper, ANewGameSetsTheKeptOneAsideAsOld) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  ASSERT_EQ(ReplaceFileWhole(where.Path, FormatKeptGame(GameVersion(1)), true), std::nullopt);
  GameKeeper keeper(where);
  ASSERT_EQ(keeper.Open().Outcome, GameKeeper::Found::kGame);
  keeper.SetAsideAsOld();
  EXPECT_FALSE(std::filesystem::exists(where.Path));
  EXPECT_EQ(ReadWholeFile(where.Path + ".old"), FormatKeptGame(GameVersion(1)));
  keeper.SetAsideAsOld();  // nothing left to set aside: the old one stays
  EXPECT_EQ(ReadWholeFile(where.Path + ".old"), FormatKeptGame(GameVersion(1)));
  EXPECT_EQ(keeper.Trouble(), "");
}

TEST(GameKeeper, ASecondRunIsToldTheGameIsBusyAndKeepsNothing) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  GameKeeper first(where);
  ASSERT_EQ(first.Open().Outcome, GameKeeper::Found::kNothing);
  first.Keep(GameVersion(1));
  {
    // Both keepers live in one process, so the lock has to tell one keeper from another and not
    // just one process from another. A POSIX record lock, which belongs to the process, would let
    // the second one in.
    GameKeeper second(where);
    EXPECT_EQ(second.Open().Outcome, GameKeeper::Found::kBusy);
    EXPECT_FALSE(second.Keeping());
    second.Keep(GameVersion(2));
    second.SetAsideAsOld();
    second.GameEnded();
    // Being second is no failure to keep, so the calls above do nothing and record no trouble,
    // unlike those of a keeper whose lock could not be had at all.
    EXPECT_EQ(second.Trouble(), "");
  }
  EXPECT_EQ(ReadWholeFile(where.Path), FormatKeptGame(GameVersion(1)));
  EXPECT_FALSE(std::filesystem::exists(where.Path + ".old"));
  // The first still keeps its game.
  first.Keep(GameVersion(3));
  EXPECT_EQ(first.Trouble(), "");
}

TEST(GameKeeper, TheLockGoesWithTheRunThatHeldIt) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  {
    GameKeeper first(where);
    ASSERT_EQ(first.Open().Outcome, GameKeeper::Found::kNothing);
    first.Keep(GameVersion(1));
  }
  GameKeeper third(where);
  EXPECT_EQ(third.Open().Outcome, GameKeeper::Found::kGame);
}

TEST(GameKeeper, AnUnwritablePlaceIsReportedInOneLine) {
  TempDir dir;
  WriteWholeFile(dir / "file", "");
  std::filesystem::create_directories(dir / "locked/pegwarren");
  // A folder anyone may read and nobody may write.
  using std::filesystem::perms;
  // Mode 0555 lets others enter the folder but not add to it. The folders above it are opened to
  // everyone, so the child without privileges gets as far as this one and fails here. Root would
  // pass over the mode, which is why that row needs such a child.
  std::filesystem::permissions(dir / "locked/pegwarren",
                               perms::owner_read | perms::owner_exec | perms::group_read |
                                   perms::group_exec | perms::others_read | perms::others_exec);
  std::filesystem::permissions(dir / "locked", std::filesystem::perms::all);
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  // In the first and last rows Open finds no kept game and says so with kNothing; the failure
  // comes out through Trouble once Keep has been tried. Where the folder exists but refuses the
  // lock, Open itself already answers kUnkept.
  struct Case {
    const char* What;
    RecordLocation Where;
    bool Unprivileged;
    const char* Why;
    GameKeeper::Found Outcome;
  } cases[] = {
      {"a file in the folder's place", LocateKeptGame((dir / "file").c_str(), nullptr), false,
       "Not a directory", GameKeeper::Found::kNothing},
      // No lock can be made there either: the run knows at once.
      {"no permission", LocateKeptGame((dir / "locked").c_str(), nullptr), true,
       "Permission denied", GameKeeper::Found::kUnkept},
      {"no HOME", LocateKeptGame(nullptr, nullptr), false, "HOME is not set",
       GameKeeper::Found::kNothing},
  };
  for (const Case& c : cases) {
    const std::string trouble = InChild(
        [&] {
          GameKeeper keeper(c.Where);
          // A wrong outcome goes back as a text that cannot begin with the sentence looked for
          // below. An assertion failing in here would be recorded in the child's copy of the
          // results and not in the parent's.
          if (keeper.Open().Outcome != c.Outcome) return std::string("found another outcome");
          keeper.Keep(GameVersion(1));
          keeper.Keep(GameVersion(2));
          return keeper.Trouble();
        },
        c.Unprivileged);
    EXPECT_EQ(trouble.rfind("the game in progress could not be kept: ", 0), 0u)
        << c.What << ": " << trouble;
    EXPECT_NE(trouble.find(c.Why), std::string::npos) << c.What << ": " << trouble;
    EXPECT_EQ(trouble.find('\n'), std::string::npos) << c.What;
  }
}

// Takes every free descriptor but `spare`, for a child that is to run out.
void UseUpDescriptors(int spare) {
  std::vector<int> taken;
  // Opens until the process limit makes open return -1. The vector holds plain numbers and closes
  // nothing, so the descriptors stay taken after the return and go when the process ends.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
  for (int i = 0; i < spare && !taken.empty(); ++i) {
    ::close(taken.back());
    taken.pop_back();
  }
}

// A whole kept game that this run cannot open: it stays where it is, whole,
// and is never taken for a damaged one; the run keeps nothing over it.
TEST(GameKeeper, AKeptGameThatCannotBeOpenedNowStaysWhereItIs) {
  // SpareDescriptors below zero means that none are taken. With 1 left, the lock can still be
  // opened and the game file is the open that fails; with 0 the lock itself would fail, and Open
  // would give another reason.
  struct Case {
    const char* What;
    bool Unprivileged;
    int SpareDescriptors;
    const char* Why;
  } cases[] = {
      {"no descriptor left", false, 1, "Too many open files"},
      {"another user's file", true, -1, "Permission denied"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
    ASSERT_EQ(ReplaceFileWhole(where.Path, FormatKeptGame(GameVersion(1)), true), std::nullopt);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    // With the folder open to everyone, even the unprivileged child could rename or delete the
    // file, as that needs rights on the folder and not on the file. That it is still there
    // afterwards is the keeper's own restraint.
    std::filesystem::permissions(dir / "pegwarren", std::filesystem::perms::all);
    if (c.Unprivileged) std::filesystem::permissions(where.Path, std::filesystem::perms::none);
    const std::string said = InChild(
        [&] {
          if (c.SpareDescriptors >= 0) UseUpDescriptors(c.SpareDescriptors);
          GameKeeper keeper(where);
          const GameKeeper::Opening opening = keeper.Open();
          keeper.Keep(GameVersion(2));
          keeper.SetAsideAsOld();
          keeper.GameEnded();
          // Only one text comes back from the child, so outcome, reason and trouble are joined by
          // bars. A search for "not kept|" thus also shows that the reason ends there.
          return std::string(opening.Outcome == GameKeeper::Found::kUnkept ? "unkept" : "other") +
                 "|" + opening.Reason + "|" + keeper.Trouble();
        },
        c.Unprivileged);
    EXPECT_EQ(said.rfind("unkept|The kept game cannot be opened now (", 0), 0u)
        << c.What << ": " << said;
    EXPECT_NE(said.find("it is left as it is, and this game is not kept|"), std::string::npos)
        << c.What << ": " << said;
    EXPECT_NE(said.find(c.Why), std::string::npos) << c.What << ": " << said;
    EXPECT_EQ(ReadWholeFile(where.Path), FormatKeptGame(GameVersion(1))) << c.What;
    EXPECT_FALSE(std::filesystem::exists(where.Path + ".damaged")) << c.What;
    EXPECT_FALSE(std::filesystem::exists(where.Path + ".old")) << c.What;
  }
}

// The folder's sync after a file was set aside can fail on its own (no
// descriptor for the folder): the file was set aside all the same.
TEST(KeptGameFile, ASetAsideFileIsToldAsSetAsideWhenOnlyTheSyncFailed) {
  TempDir dir;
  const std::string path = dir / "game";
  WriteWholeFile(path, "kept");
  const std::string said = InChild([&] {
    // A rename needs no descriptor, but syncing the folder means opening it. With none left the
    // move succeeds and the sync fails, so Name and Problem are both filled: a Problem beside a
    // Name does not mean that the file stayed.
    UseUpDescriptors(0);
    const FileSetAside aside = SetFileAside(path, ".damaged");
    return aside.Name + "|" + aside.Problem;
  });
  EXPECT_EQ(said.rfind("game.damaged|", 0), 0u) << said;
  EXPECT_NE(said.find("Too many open files"), std::string::npos) << said;
  EXPECT_EQ(ReadWholeFile(path + ".damaged"), "kept");
}

// Without its lock a run could keep the game another run keeps: it neither
// offers the kept game nor writes, sets aside or removes anything.
TEST(GameKeeper, WithoutTheLockNothingIsOfferedOrKept) {
  struct Case {
    const char* What;
    // Puts something other than a plain file at the lock's path before Open runs. A folder cannot
    // be opened for writing, and a link is refused rather than followed, so the target it names
    // must not come into being.
    void (*Spoil)(const std::string& lock);
    const char* Why;
  } cases[] = {
      {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); },
       "Is a directory"},
      {"a link",
       [](const std::string& lock) { std::filesystem::create_symlink(lock + ".target", lock); },
       "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
    const std::string kept = FormatKeptGame(GameVersion(1));
    ASSERT_EQ(ReplaceFileWhole(where.Path, kept, true), std::nullopt);
    c.Spoil(where.Path + ".lock");
    GameKeeper keeper(where);
    const GameKeeper::Opening opening = keeper.Open();
    EXPECT_EQ(opening.Outcome, GameKeeper::Found::kUnkept) << c.What;
    EXPECT_EQ(opening.Reason.rfind("The game cannot be kept: its lock cannot be had (", 0), 0u)
        << c.What << ": " << opening.Reason;
    EXPECT_NE(opening.Reason.find(c.Why), std::string::npos) << c.What << ": " << opening.Reason;
    EXPECT_FALSE(keeper.Keeping()) << c.What;
    keeper.SetAsideAsOld();
    keeper.Keep(GameVersion(2));
    keeper.GameEnded();
    EXPECT_EQ(ReadWholeFile(where.Path), kept) << c.What;
    EXPECT_FALSE(std::filesystem::exists(where.Path + ".old")) << c.What;
    EXPECT_NE(keeper.Trouble().find(c.Why), std::string::npos) << c.What;
    // The opening said it: the screen does not say it again.
    EXPECT_EQ(keeper.TroubleToTell(), "") << c.What;
    EXPECT_FALSE(std::filesystem::exists(where.Path + ".lock.target")) << c.What;
  }
}

// Every file set aside stays: a later one takes the next free number, and
// its name is told.
TEST(GameKeeper, EachFileSetAsideKeepsItsOwnName) {
  TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  std::filesystem::create_directories(dir / "pegwarren");
  const std::string newer = "pegwarren kept game 9\na whole game of a newer version\n";
  // Each keeper ends with its round, so the lock is free for the next. The first file takes the
  // plain ending and numbers start at 2. The game of a newer version comes first because it is
  // whole and must not be lost to the files after it.
  for (const std::string& text : {newer, std::string("damaged"), std::string("again")}) {
    WriteWholeFile(where.Path, text);
    GameKeeper keeper(where);
    EXPECT_EQ(keeper.Open().Outcome, GameKeeper::Found::kDamaged) << text;
  }
  EXPECT_EQ(ReadWholeFile(where.Path + ".damaged"), newer);
  EXPECT_EQ(ReadWholeFile(where.Path + ".damaged.2"), "damaged");
  EXPECT_EQ(ReadWholeFile(where.Path + ".damaged.3"), "again");
  WriteWholeFile(where.Path, "one more");
  {
    GameKeeper keeper(where);
    const GameKeeper::Opening opening = keeper.Open();
    EXPECT_NE(opening.Reason.find("; it is kept as game.damaged.4"), std::string::npos)
        << opening.Reason;
    // Lists only names that got a number, and only those of this keeper: the three files set aside
    // before are not in it.
    EXPECT_EQ(keeper.NumberedAsides(), std::vector<std::string>{"game.damaged.4"});
  }

  for (int version = 1; version <= 3; ++version) {
    ASSERT_EQ(ReplaceFileWhole(where.Path, FormatKeptGame(GameVersion(version)), true),
              std::nullopt);
    GameKeeper keeper(where);
    ASSERT_EQ(keeper.Open().Outcome, GameKeeper::Found::kGame);
    const std::string name = keeper.SetAsideAsOld();
    EXPECT_EQ(name, version == 1 ? "game.old" : "game.old." + std::to_string(version));
    EXPECT_EQ(keeper.NumberedAsides().size(), version == 1 ? 0u : 1u);
  }
  EXPECT_EQ(ReadWholeFile(where.Path + ".old"), FormatKeptGame(GameVersion(1)));
  EXPECT_EQ(ReadWholeFile(where.Path + ".old.2"), FormatKeptGame(GameVersion(2)));
  EXPECT_EQ(ReadWholeFile(where.Path + ".old.3"), FormatKeptGame(GameVersion(3)));
}

// A write cut short leaves its new file behind, and anything may stand in
// its place: the next write still goes through, whole, and a link is
// never written through.
TEST(KeptGameFile, AStaleNewFileOfAnyKindGivesWayToTheNextWrite) {
  struct Case {
    const char* What;
    // Plants the leftover at the .new path; `elsewhere` is a file that the link row points at. A
    // pipe could hang a writer, as a plain open for writing waits for a reader.
    void (*Leave)(const std::string& fresh, const std::string& elsewhere);
  } cases[] = {
      {"a longer file cut short",
       [](const std::string& fresh, const std::string&) {
         WriteWholeFile(fresh, FormatKeptGame(GameVersion(9, 3000)));
         // Open to the writer, so that it is cut to nothing, not replaced.
         std::filesystem::permissions(fresh, std::filesystem::perms::all);
       }},
      {"a pipe",
       [](const std::string& fresh, const std::string&) { ::mkfifo(fresh.c_str(), 0600); }},
      {"a link",
       [](const std::string& fresh, const std::string& elsewhere) {
         std::filesystem::create_symlink(elsewhere, fresh);
       }},
      {"a dangling link",
       [](const std::string& fresh, const std::string& elsewhere) {
         std::filesystem::create_symlink(elsewhere + ".none", fresh);
       }},
      {"a folder", [](const std::string& fresh,
                      const std::string&) { std::filesystem::create_directory(fresh); }},
      {"a file nobody may write",
       [](const std::string& fresh, const std::string&) {
         // Nobody may write this file, yet an unprivileged writer can still remove it, because
         // removal asks for rights on the folder, which is opened to everyone below.
         WriteWholeFile(fresh, "x");
         std::filesystem::permissions(fresh, std::filesystem::perms::none);
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir / "game";
    const std::string elsewhere = dir / "elsewhere";
    WriteWholeFile(elsewhere, "not the game's");
    c.Leave(path + ".new", elsewhere);
    for (int version = 1; version <= 2; ++version) {
      // Unprivileged, so that a file nobody may write is not written anyway.
      std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
      const std::string said = InChild(
          [&] {
            auto problem = ReplaceFileWhole(path, FormatKeptGame(GameVersion(version)), true);
            return problem ? *problem : "written";
          },
          true);
      EXPECT_EQ(said, "written") << c.What << ", write " << version;
      EXPECT_EQ(ReadWholeFile(path), FormatKeptGame(GameVersion(version))) << c.What;
    }
    // symlink_status looks at the link itself. A plain exists follows links, so it would call a
    // dangling link absent and miss one left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new"))) << c.What;
    EXPECT_EQ(ReadWholeFile(elsewhere), "not the game's") << c.What;
  }
}

// A folder with files in it in the new file's place is not emptied: the
// write fails, saying why, and the kept file stays as it was.
TEST(KeptGameFile, AStaleNewFolderThatIsNotEmptyFailsTheWriteWithItsReason) {
  TempDir dir;
  const std::string path = dir / "game";
  ASSERT_EQ(ReplaceFileWhole(path, FormatKeptGame(GameVersion(1)), true), std::nullopt);
  std::filesystem::create_directories(path + ".new/inside");
  const auto problem = ReplaceFileWhole(path, FormatKeptGame(GameVersion(2)), true);
  ASSERT_TRUE(problem);
  // This is the reason of the failed open, not the "Directory not empty" of a failed removal.
  EXPECT_EQ(*problem, path + ".new: Is a directory");
  EXPECT_EQ(ReadWholeFile(path), FormatKeptGame(GameVersion(1)));
  EXPECT_TRUE(std::filesystem::exists(path + ".new/inside"));
}

}  // namespace
}  // namespace pegwarren
