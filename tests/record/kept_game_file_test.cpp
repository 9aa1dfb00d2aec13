#include "record/kept_game_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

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
  for (int i = 0; i < decisions; ++i)
    game.Decisions.Decisions.push_back(
        {Decision::Kind::kLay, i % 2 ? kComputer : kPerson, *CardFromName("7S"), 0});
  return game;
}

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
        if (::write(progress[1], &version, sizeof version) != sizeof version) ::_exit(1);
      }
    }
    ::close(progress[1]);
    int written = 0;
    ASSERT_EQ(::read(progress[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (int more; ::read(progress[0], &more, sizeof more) == sizeof more;) written = more;
    ::close(progress[0]);

    const KeptGameParse parsed = ParseKeptGame(ReadWholeFile(path));
    ASSERT_TRUE(parsed.Game) << "round " << round << ": " << parsed.Problem;
    // The last write reported, or the one that was under way.
    EXPECT_GE(parsed.Game->Takebacks, written) << "round " << round;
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
    GameKeeper second(where);
    EXPECT_EQ(second.Open().Outcome, GameKeeper::Found::kBusy);
    EXPECT_FALSE(second.Keeping());
    second.Keep(GameVersion(2));
    second.SetAsideAsOld();
    second.GameEnded();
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
  std::filesystem::permissions(dir / "locked/pegwarren",
                               perms::owner_read | perms::owner_exec | perms::group_read |
                                   perms::group_exec | perms::others_read | perms::others_exec);
  std::filesystem::permissions(dir / "locked", std::filesystem::perms::all);
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  struct Case {
    const char* What;
    RecordLocation Where;
    bool Unprivileged;
    const char* Why;
  } cases[] = {
      {"a file in the folder's place", LocateKeptGame((dir / "file").c_str(), nullptr), false,
       "Not a directory"},
      {"no permission", LocateKeptGame((dir / "locked").c_str(), nullptr), true,
       "Permission denied"},
      {"no HOME", LocateKeptGame(nullptr, nullptr), false, "HOME is not set"},
  };
  for (const Case& c : cases) {
    const std::string trouble = InChild(
        [&] {
          GameKeeper keeper(c.Where);
          if (keeper.Open().Outcome != GameKeeper::Found::kNothing) return std::string("found");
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

}  // namespace
}  // namespace pegwarren
