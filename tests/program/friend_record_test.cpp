// A game against a friend in each person's own record: the host's entry
// from its engine, the guest's only under an account of its own.
#include "program/friend_record.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "engine/game_engine.h"
#include "friend/line_link.h"
#include "friend/peer_account.h"
#include "program/run_program.h"
#include "record/record_file.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;
using testing::TempDir;

std::vector<std::string> LinesIn(const std::string& path) {
  std::vector<std::string> lines;
  ReadRecordLines(path, [&](std::string_view line, bool) { lines.emplace_back(line); });
  return lines;
}

FinishedGame GuestWon() {
  FinishedGame game;
  game.Person = "Bea";
  game.Winner = kPerson;
  game.Scores = {0, 121, 99};
  game.Tallied = false;
  return game;
}

TEST(FriendRecord, TheGuestKeepsTheGameOnlyUnderAnAccountOfItsOwn) {
  const struct {
    uid_t Own;
    std::optional<uid_t> Host;
    bool Kept;
  } cases[] = {
      {1000, 1001, true},
      {1001, 1000, true},
      {1000, 1000, false},          // a forced command on the host's account
      {0, 0, false},                //
      {1000, std::nullopt, false},  // the socket could not tell
  };
  for (const auto& c : cases) {
    TempDir dir;
    RecordKeeper record(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
    EXPECT_EQ(GuestKeepsRecord(c.Own, c.Host), c.Kept) << c.Own;
    EXPECT_EQ(KeepGuestGame(record, GuestWon(), c.Own, c.Host), c.Kept) << c.Own;
    const std::vector<std::string> lines = LinesIn(record.Location().Path);
    EXPECT_EQ(lines.size(), c.Kept ? 1u : 0u) << c.Own;
    if (c.Kept) {
      EXPECT_NE(lines[0].find(" opponent=person:Bea winner=person score=121:99"), std::string::npos)
          << lines[0];
    } else {
      // Not even a file or a folder made.
      EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/pegwarren")) << c.Own;
    }
    EXPECT_EQ(record.Trouble(), "");
  }
}

// Over a real socket both ends are this test's account: the guest adds
// nothing, whatever its record's place.
TEST(FriendRecord, AGuestUnderTheHostsAccountAddsNothing) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  EXPECT_EQ(PeerUid(guest.Fd()), ::geteuid());
  EXPECT_EQ(PeerUid(-1), std::nullopt);
  TempDir dir;
  RecordKeeper record(LocateRecord(dir.Path().c_str(), nullptr));
  EXPECT_FALSE(KeepGuestGame(record, GuestWon(), ::geteuid(), PeerUid(guest.Fd())));
  EXPECT_FALSE(std::filesystem::exists(record.Location().Path));
}

TEST(FriendRecord, AGuestsGameLeftUnfinishedAddsNothing) {
  TempDir dir;
  RecordKeeper record(LocateRecord(dir.Path().c_str(), nullptr));
  FinishedGame left = GuestWon();
  left.Winner = kNoSide;
  EXPECT_FALSE(KeepGuestGame(record, left, 1000, 1001));
  EXPECT_FALSE(std::filesystem::exists(record.Location().Path));
}

// The host's entry is its engine's game with the guest's name, without
// what only a game against the computer has.
TEST(FriendRecord, TheHostsEntryIsItsEnginesGameAgainstTheGuest) {
  Harness h(7, GameOptions{.Brisk = true});
  ScriptedPlayer referee(h, 1);
  ASSERT_EQ(RunProgram(h.State, nullptr), 0);
  const FinishedGame game = HostedGameFinished(h.State, "Ann Lee");
  const RecordEntry e = EntryOfGame(game, 0);
  const std::string line = FormatEntry(e);
  EXPECT_EQ(e.Opponent, "person:Ann%20Lee");
  EXPECT_EQ(e.Score, Engine(h.State).Scores());
  EXPECT_EQ(e.Deals, Engine(h.State).State().Stats.Deals);
  EXPECT_EQ(e.Winner, Engine(h.State).Winner());
  for (const char* field : {" given-", " luck=", " seed=", " takebacks=", " daily=", " replay="})
    EXPECT_EQ(line.find(field), std::string::npos) << line;
  const ParsedLine parsed = ParseLine(line);
  ASSERT_EQ(parsed.Kind, LineKind::kEntry) << line;
  EXPECT_EQ(parsed.Entry, e);
}

}  // namespace
}  // namespace pegwarren
