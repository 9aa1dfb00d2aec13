// One whole game kept choice by choice and counted in the record, in a
// folder of its own. On its own it checks the files it leaves; run under
// strace by file_order_check.sh it shows the order of the file operations:
// each new file synced before it is renamed over the kept one, and the
// kept game removed (and its folder synced) before the record's entry is
// written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "program/run_program.h"
#include "record/kept_game_file.h"
#include "record/record_keeper.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;
using testing::TempDir;

TEST(FileOrder, AWholeGameIsKeptThenCountedInTheRecord) {
  TempDir own;
  // The checking script names the folder, to find its files in the trace.
  const char* named = std::getenv("PEGWARREN_FILE_ORDER_DIR");
  const std::string folder = named != nullptr && *named != '\0' ? named : own.Path();
  RecordKeeper record(LocateRecord(folder.c_str(), nullptr));
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  ASSERT_EQ(opening.Outcome, GameKeeper::Found::kNothing);
  Harness h(7, GameOptions{.Brisk = true});
  ScriptedPlayer player(h, 1);
  ASSERT_EQ(RunProgram(h.State, &record, &keeper, opening), 0);
  EXPECT_EQ(keeper.Trouble(), "");
  EXPECT_EQ(record.Trouble(), "");
  EXPECT_FALSE(std::filesystem::exists(folder + "/pegwarren/game"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/pegwarren/game.new"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/pegwarren/record"));
}

}  // namespace
}  // namespace pegwarren
