// What the host of a table finds kept as it starts: a game to resume with
// its guest, or one line for a game set aside, and a fresh table always.
#include "program/kept_table_game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::ReadWholeFile;
using testing::TempDir;

// A small game with a guest, in the form it is kept: options as pairs of text, and two cards laid
// away as its decisions. The tests change a copy of it, or format it to get the exact text
// expected in the file.
KeptGame TableGame() {
  KeptGame game;
  game.Seed = 3;
  game.Options = {{"opponent", "classic"}, {"brisk", "on"}};
  // The second name is the one the line for a game set aside gives as the opponent; the third
  // value is the guest's way of counting.
  game.Table = KeptTable{"Bea", "Ann", "rules"};
  game.Decisions.Decisions = {{Decision::Kind::kLayAway, kComputer, *CardFromName("5H"), 0},
                              {Decision::Kind::kLayAway, kComputer, *CardFromName("KD"), 0}};
  return game;
}

TEST(KeptTableGameAtStart, AKeptGameIsResumedWithItsPeopleAndOptions) {
  TempDir dir;
  const RecordLocation where = LocateKeptFriendGame(dir.Path().c_str(), nullptr);
  // The file has to be in place before the table is opened, since opening is what reads it;
  // nullopt means the write succeeded.
  ASSERT_EQ(ReplaceFileWhole(where.Path, FormatKeptGame(TableGame()), true), std::nullopt);
  GameKeeper keeper(where, true);
  const KeptTableOpening found = OpenKeptTableGame(keeper, /*freshGame=*/false);
  ASSERT_TRUE(found.Start);
  EXPECT_EQ(found.Start->Seed, 3U);
  // The kept pair brisk=on has become a real option by now, not just text carried along.
  EXPECT_TRUE(found.Start->Options.Brisk);
  EXPECT_EQ(found.Start->Decisions, TableGame().Decisions);
  ASSERT_TRUE(found.People);
  EXPECT_EQ(*found.People, (KeptTable{"Bea", "Ann", "rules"}));
  EXPECT_EQ(found.Line, "");
  EXPECT_TRUE(found.Keeping);
  EXPECT_TRUE(std::filesystem::exists(where.Path)) << "kept until the game ends";
}

// An empty folder is no trouble: there is no line to show, and the new game will still be kept.
TEST(KeptTableGameAtStart, NothingKeptIsAFreshTableWithoutALine) {
  TempDir dir;
  GameKeeper keeper(LocateKeptFriendGame(dir.Path().c_str(), nullptr), true);
  const KeptTableOpening found = OpenKeptTableGame(keeper, false);
  EXPECT_FALSE(found.Start);
  EXPECT_FALSE(found.People);
  EXPECT_EQ(found.Line, "");
  EXPECT_TRUE(found.Keeping);
}

// Each is set aside under its name and told in one line; the table then
// waits for anyone, and its game is kept as usual.
TEST(KeptTableGameAtStart, AGameSetAsideIsToldInOneLineAndTheTableIsFresh) {
  // Each variant spoils one thing in an otherwise good game, so the line expected can only come
  // from that one thing.
  KeptGame unknownCounting = TableGame();
  unknownCounting.Table->GuestCounting = "fingers";
  KeptGame unknownOption = TableGame();
  unknownOption.Options.emplace_back("speed", "warp");
  KeptGame againstComputer = TableGame();
  // Without its table part the game still formats well, but it is taken for one against the
  // computer and refused here.
  againstComputer.Table.reset();
  const std::string good = FormatKeptGame(TableGame());
  // A file that cannot be used is told as damaged even when a new game was asked for: "garbage"
  // with Fresh true ends in .damaged, while a good game with Fresh true ends in .old.
  struct Case {
    const char* Name;
    std::string Text;
    bool Fresh;  // --new
    std::string Line;
    const char* Aside;
  } cases[] = {
      {"--new", good, true,
       "The game against Ann is set aside as friend-game.old; a new game begins", ".old"},
      {"cut short", good.substr(0, good.size() / 2), false,
       "The kept game cannot be resumed: the file is cut short; it is kept as "
       "friend-game.damaged",
       ".damaged"},
      {"a computer game in its place", FormatKeptGame(againstComputer), false,
       "The kept game cannot be resumed: it is a game against the computer; it is kept as "
       "friend-game.damaged",
       ".damaged"},
      {"a counting unknown", FormatKeptGame(unknownCounting), false,
       "The kept game cannot be resumed: the guest counts in a way this Pegwarren does not know "
       "(fingers); it is kept as friend-game.damaged",
       ".damaged"},
      {"an option unknown", FormatKeptGame(unknownOption), false,
       "The kept game cannot be resumed: it is played with an option this Pegwarren does not "
       "know (speed=warp); it is kept as friend-game.damaged",
       ".damaged"},
      {"a damaged file with --new", "garbage", true,
       "The kept game cannot be resumed: it is not a game kept by Pegwarren; it is kept as "
       "friend-game.damaged",
       ".damaged"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so a file set aside by an earlier case cannot satisfy the checks
    // of a later one.
    TempDir dir;
    const RecordLocation where = LocateKeptFriendGame(dir.Path().c_str(), nullptr);
    ASSERT_EQ(ReplaceFileWhole(where.Path, c.Text, true), std::nullopt) << c.Name;
    GameKeeper keeper(where, true);
    const KeptTableOpening found = OpenKeptTableGame(keeper, c.Fresh);
    EXPECT_FALSE(found.Start) << c.Name;
    EXPECT_FALSE(found.People) << c.Name;
    EXPECT_EQ(found.Line, c.Line) << c.Name;
    EXPECT_TRUE(found.Keeping) << c.Name;
    EXPECT_FALSE(std::filesystem::exists(where.Path)) << c.Name;
    // The file set aside holds the same bytes as before, even when they were cut short or
    // unreadable, so nothing of the old game is lost.
    EXPECT_EQ(ReadWholeFile(where.Path + c.Aside), c.Text) << c.Name;
    // The same keeper must still work after setting a file aside: it writes to the path just
    // freed, and the text equals that of the good game, byte for byte.
    keeper.Keep(TableGame());
    EXPECT_EQ(ReadWholeFile(where.Path), good) << c.Name;
  }
}

TEST(KeptTableGameAtStart, ASecondHostKeepsNothing) {
  TempDir dir;
  const RecordLocation where = LocateKeptFriendGame(dir.Path().c_str(), nullptr);
  GameKeeper first(where, true);
  // The first keeper has to open the table before the second tries, and it stays alive to the end
  // of the test, so the place is still held when the second one asks.
  ASSERT_TRUE(OpenKeptTableGame(first, false).Keeping);
  GameKeeper second(where, true);
  const KeptTableOpening found = OpenKeptTableGame(second, false);
  // Being second is no failure to open: the host gets a line to show and Keeping is false, which
  // tells the caller that this game will not be saved.
  EXPECT_FALSE(found.Keeping);
  EXPECT_EQ(found.Line,
            "Another pegwarren --host keeps the game at this table: this game is not kept");
}

}  // namespace
}  // namespace pegwarren
