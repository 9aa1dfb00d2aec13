// Whole games with the record of games: each finished game adds one entry
// as soon as it is won, a game left with F10 adds none, and a record that
// cannot be written never stops a game.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/game_engine.h"
#include "program/daily.h"
#include "program/run_program.h"
#include "record/record_keeper.h"
#include "record/replay_source.h"
#include "record/summary.h"
#include "settings/daily.h"
#include "state/rounding.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;
using testing::TempDir;

std::vector<RecordEntry> EntriesIn(const std::string& path) {
  std::vector<RecordEntry> entries;
  ReadRecordLines(path, [&](std::string_view line, bool whole) {
    const ParsedLine parsed = ParseLine(line);
    EXPECT_TRUE(whole && parsed.Kind == LineKind::kEntry) << line;
    entries.push_back(parsed.Entry);
  });
  return entries;
}

TEST(RecordedGames, EachFinishedGameAddsOneEntryThatAddsUp) {
  TempDir dir;
  RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
  Harness h(7, GameOptions{.Brisk = true});
  ScriptedPlayer referee(h, 2);
  // At each game's end, the entry is there when the person answers the
  // another-game question.
  std::vector<std::size_t> entriesAtQuestion;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    if (c.Text(2, 22, 77).find("If you would like another game") != std::string::npos)
      entriesAtQuestion.push_back(EntriesIn(keeper.Location().Path).size());
  });
  ASSERT_EQ(RunProgram(h.State, &keeper), 0);
  for (const auto& fault : referee.Report().Faults) ADD_FAILURE() << fault;
  EXPECT_EQ(entriesAtQuestion, (std::vector<std::size_t>{1, 2}));
  const auto entries = EntriesIn(keeper.Location().Path);
  ASSERT_EQ(entries.size(), 2u);
  int deals = 0;
  for (const RecordEntry& e : entries) {
    EXPECT_EQ(e.Opponent, "classic");
    EXPECT_NE(e.Winner, kNoSide);
    EXPECT_GE(e.Score[e.Winner], 121);
    EXPECT_LT(e.Score[Opponent(e.Winner)], 121);
    for (Side side : {kPerson, kComputer}) {
      // Every point pegged came from the play, a hand, a crib or his heels.
      EXPECT_EQ(e.Play[side] + e.Hands[side] + e.Cribs[side] + e.Heels[side], e.Score[side]);
      EXPECT_LE(e.BestHand[side], e.Hands[side]);
      EXPECT_LE(e.BestCrib[side], e.Cribs[side]);
    }
    deals += e.Deals;
  }
  EXPECT_EQ(deals, referee.Report().Deals);
  EXPECT_EQ(entries.back().Score, Engine(h.State).Scores());
  EXPECT_EQ(keeper.Trouble(), "");
  const int personWins = (entries[0].Winner == kPerson) + (entries[1].Winner == kPerson);
  EXPECT_EQ(personWins, referee.Report().Won[1]);
}

// A game counted by the person keeps his claims and the points there were;
// with muggins the computer's score holds what he missed besides its own.
TEST(RecordedGames, AGameCountedByThePersonKeepsItsClaims) {
  for (const bool muggins : {false, true}) {
    TempDir dir;
    RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
    Harness h(5, GameOptions{.Brisk = true, .CountYourself = true, .Muggins = muggins});
    ScriptedPlayer referee(h, 1);
    ASSERT_EQ(RunProgram(h.State, &keeper), 0);
    for (const auto& fault : referee.Report().Faults) ADD_FAILURE() << fault;
    const auto entries = EntriesIn(keeper.Location().Path);
    ASSERT_EQ(entries.size(), 1u);
    const RecordEntry& e = entries.front();
    ASSERT_TRUE(e.OwnCounts.has_value());
    const OwnCountTally& t = *e.OwnCounts;
    EXPECT_EQ(t.Muggins, muggins);
    EXPECT_EQ(t.Counts, referee.Report().Claims - referee.Report().ClaimsRefused);
    EXPECT_EQ(t.Claimed, e.Hands[kPerson] + e.Cribs[kPerson]);
    EXPECT_GT(t.Missed(), 0) << "the player claims low now and then";
    const int taken = muggins ? t.Missed() : 0;
    EXPECT_EQ(
        e.Play[kComputer] + e.Hands[kComputer] + e.Cribs[kComputer] + e.Heels[kComputer] + taken,
        e.Score[kComputer]);
    RecordSummary summary;
    summary.Add(e);
    EXPECT_NE(FormatSummary(summary).find("Points you missed a hand"), std::string::npos);
  }
}

// The chance given away and the luck of a whole game: the person's
// decisions and the computer's both valued, the luck what is left of the
// result once the start and the decisions are taken off.
TEST(RecordedGames, AGameKeepsTheChanceGivenAwayAndItsLuck) {
  TempDir dir;
  RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
  Harness h(11, GameOptions{.Brisk = true});
  ScriptedPlayer referee(h, 1);
  ASSERT_EQ(RunProgram(h.State, &keeper), 0);
  for (const auto& fault : referee.Report().Faults) ADD_FAILURE() << fault;
  const auto entries = EntriesIn(keeper.Location().Path);
  ASSERT_EQ(entries.size(), 1u);
  const RecordEntry& e = entries.front();
  const GivenAway& given = h.State.Given;
  EXPECT_GT(given.StartChance, 0.3);
  EXPECT_LT(given.StartChance, 0.7);
  // The classic computer gives points away against the coach's best, and
  // the scripted person does too.
  EXPECT_GT(given.ComputerPoints, 0);
  EXPECT_GT(given.ComputerChance, 0);
  EXPECT_GT(given.Chance, 0);
  ASSERT_TRUE(e.GivenChanceTenths && e.LuckTenths);
  EXPECT_EQ(*e.GivenChanceTenths, static_cast<int>(RoundToWhole(given.Chance * 1000)));
  const bool won = e.Winner == kPerson;
  EXPECT_EQ(*e.LuckTenths, static_cast<int>(RoundToWhole(given.Luck(won) * 1000)));
  EXPECT_NEAR(given.Luck(won) + given.Skill() + given.StartChance, won ? 1 : 0, 1e-12);
}

// The deal of the day is one game, marked with its date in the record,
// and the same date deals the same cards.
TEST(RecordedGames, TheDealOfTheDayIsOneGameMarkedWithItsDate) {
  std::vector<CardRow> firstHands;
  for (int run = 0; run < 2; ++run) {
    TempDir dir;
    RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
    Harness h(DailySeed("2027-01-04"), GameOptions{.Brisk = true, .Daily = "2027-01-04"});
    ScriptedPlayer referee(h, 2);  // would play two, were another offered
    h.Console.BeforeEachStep([&](ScriptedConsole&) {
      if (firstHands.size() == static_cast<std::size_t>(run) &&
          Engine(h.State).State().Step == DealStep::kLayAway)
        firstHands.push_back(Engine(h.State).Hand(kPerson));
    });
    ASSERT_EQ(RunProgram(h.State, &keeper), 0);
    const auto entries = EntriesIn(keeper.Location().Path);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().Daily, "2027-01-04");
    EXPECT_EQ(h.State.GamesWon[kPerson] + h.State.GamesWon[kComputer], 1);
    const std::string line = DailyEndLine(h.State);
    EXPECT_EQ(line.rfind("Deal of the day 2027-01-04 against classic: you ", 0), 0u) << line;
  }
  ASSERT_EQ(firstHands.size(), 2u);
  EXPECT_EQ(firstHands[0], firstHands[1]);
}

// A replay deals the cards of the game it plays again, from the seed its
// entry keeps; its own entry is marked and kept apart from every figure.
TEST(RecordedGames, AReplayDealsTheSameCardsAndIsKeptApart) {
  TempDir dir;
  RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr), [] { return std::time_t{0}; });
  std::vector<CardRow> firstHands;
  const auto play = [&](GameOptions options, std::uint32_t seed) {
    Harness h(seed, options);
    ScriptedPlayer referee(h, 1);
    const std::size_t before = firstHands.size();
    h.Console.BeforeEachStep([&](ScriptedConsole&) {
      if (firstHands.size() == before && Engine(h.State).State().Step == DealStep::kLayAway)
        firstHands.push_back(Engine(h.State).Hand(kPerson));
    });
    ASSERT_EQ(RunProgram(h.State, &keeper), 0);
    for (const auto& fault : referee.Report().Faults) ADD_FAILURE() << fault;
  };
  play(GameOptions{.Brisk = true}, 21);
  const RecordedGame original = FindRecordedGame(keeper.Location().Path, 1);
  ASSERT_TRUE(original.Entry) << original.Problem;
  ASSERT_TRUE(original.Entry->Seed);
  // Another game between, then game 1 again under another run's seed.
  play(GameOptions{.Brisk = true}, 22);
  play(GameOptions{.Brisk = true, .Replay = 1, .ReplaySeed = *original.Entry->Seed}, 23);
  ASSERT_EQ(firstHands.size(), 3u);
  EXPECT_EQ(firstHands[2], firstHands[0]);
  EXPECT_NE(firstHands[1], firstHands[0]);
  const auto entries = EntriesIn(keeper.Location().Path);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].Replay, 1);
  EXPECT_EQ(entries[2].Seed, entries[0].Seed);
  // The classic computer's choices draw nothing: the whole game is the same.
  EXPECT_EQ(entries[2].Score, entries[0].Score);
  RecordSummary summary;
  for (const RecordEntry& e : entries) summary.Add(e);
  EXPECT_EQ(summary.Games, 2);
  EXPECT_EQ(summary.Replays, 1);
  const WonLost& tally = summary.ByOpponent.at("classic");
  EXPECT_EQ(tally.Won + tally.Lost, 2) << "a replay is never a game won or lost";
  // Game 2 is still the second game played, not the replay.
  EXPECT_EQ(FindRecordedGame(keeper.Location().Path, 2).Entry->Seed, entries[1].Seed);
  EXPECT_EQ(FindRecordedGame(keeper.Location().Path, 3).Problem,
            "the record holds 2 games, not a game 3");
}

TEST(RecordedGames, AGameLeftWithF10AddsNone) {
  TempDir dir;
  RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr));
  Harness h;
  h.Console.Type("cx   ").Function(scan::kF10).Function(scan::kF10).Type("n");
  ASSERT_EQ(RunProgram(h.State, &keeper), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_FALSE(std::filesystem::exists(keeper.Location().Path));
  EXPECT_EQ(keeper.Trouble(), "");
  EXPECT_EQ(keeper.Lifetime(OpponentKind::kClassic), "");
}

TEST(RecordedGames, ARecordThatCannotBeWrittenLetsTheGamePlayOn) {
  TempDir dir;
  std::filesystem::create_directories(dir / "pegwarren/record");  // a folder in the way
  RecordKeeper keeper(LocateRecord(dir.Path().c_str(), nullptr));
  Harness h(3, GameOptions{.Brisk = true});
  ScriptedPlayer player(h, 1);
  ASSERT_EQ(RunProgram(h.State, &keeper), 0);
  EXPECT_EQ(player.Report().Games, 1);
  for (const auto& fault : player.Report().Faults) ADD_FAILURE() << fault;
  EXPECT_EQ(keeper.GamesNotKept(), 1);
  EXPECT_NE(keeper.Trouble().find("Is a directory"), std::string::npos) << keeper.Trouble();
}

TEST(RecordedGames, WhatTheRecordHoldsChangesNoGame) {
  // A record full of damage and of other opponents' games: the games
  // played beside it are the ones played without a record at all.
  TempDir dir;
  const RecordLocation where = LocateRecord(dir.Path().c_str(), nullptr);
  std::filesystem::create_directories(dir / "pegwarren");
  testing::WriteWholeFile(where.Path, "\x1b[2J garbage\ngame opponent=../../etc winner=me\n\n");
  const auto play = [](RecordKeeper* keeper) {
    Harness h(11);
    ScriptedPlayer player(h, 1);
    EXPECT_EQ(RunProgram(h.State, keeper), 0);
    return h.Console.TextDump() + std::to_string(h.Console.Now());
  };
  RecordKeeper keeper(where);
  EXPECT_EQ(play(&keeper), play(nullptr));
  EXPECT_EQ(keeper.Lifetime(OpponentKind::kClassic).rfind("you won ", 0), 0u);
}

}  // namespace
}  // namespace pegwarren
