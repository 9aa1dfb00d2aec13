// Every real game keeps the log of its decisions in its deal engine. Played
// by the scripted person through the whole program, a seeded game's log
// rebuilds the engine exactly at every decision, and the engine alone with
// the same choices plays the same game to the same scores.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "program/run_program.h"
#include "rules/computer_chooser.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;

// The scripted console's numbers after it seeded a game, as a source of
// the engine's own.
class ConsoleStream final : public RandomSource {
 public:
  explicit ConsoleStream(std::uint32_t seed) : rng_(seed) {}
  int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  std::mt19937 rng_;
};

// The scripted person's choices: the first two cards of the hand, the
// first card the count allows.
class FirstCards final : public Chooser {
 public:
  std::pair<int, int> LayAway(DealEngine&, Side) override { return {1, 2}; }
  int Lay(DealEngine& engine, Side side) override {
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (Playable(engine.UnplayedOf(side)[slot], engine.PipCount())) return slot;
    return 0;
  }
};

struct LiveGame {
  std::vector<DealState> AtDecisions;  // the engine right after each decision
  DecisionLog Log;
  std::uint32_t Seed = 0;
  std::array<int, 3> Scores{};
  GameStats Stats;
  Side Winner = kNoSide;  // the game's, as it ended the game
  Side EngineWinner = kNoSide;
};

LiveGame PlayOne(std::uint32_t seed, GameOptions options) {
  Harness h(seed, options);
  LiveGame live;
  Engine(h.State).OnDecision(
      [&live](const DealEngine& engine) { live.AtDecisions.push_back(engine.State()); });
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State), 0);
  for (const auto& fault : player.Report().Faults) ADD_FAILURE() << fault;
  EXPECT_EQ(h.Console.GameSeeds().size(), 1u);
  live.Seed = h.Console.GameSeeds().front();
  live.Log = Log(h.State);
  const DealEngine& engine = Engine(h.State);
  live.Scores = engine.Scores();
  live.Stats = engine.State().Stats;
  live.Winner = Engine(h.State).Winner();
  live.EngineWinner = engine.Winner();
  return live;
}

struct Kind {
  const char* Name;
  GameOptions Options;
};
const Kind kKinds[] = {
    {"classic", {OpponentKind::kClassic, false}},
    {"expert", {OpponentKind::kExpert, false}},
    {"classic brisk", {OpponentKind::kClassic, true}},
    {"expert brisk", {OpponentKind::kExpert, true}},
    {"count yourself", {.CountYourself = true}},
    {"muggins brisk", {.Brisk = true, .CountYourself = true, .Muggins = true}},
};

TEST(GameLog, ReplayingItRebuildsTheEngineAtEveryDecisionOfSeededGames) {
  for (const Kind& kind : kKinds) {
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(std::string(kind.Name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.Options);
      // The game ended where the engine's scores say it is won.
      EXPECT_NE(live.Winner, kNoSide);
      EXPECT_EQ(live.EngineWinner, live.Winner);
      ASSERT_EQ(live.AtDecisions.size(), live.Log.Decisions.size());

      ConsoleStream stream(live.Seed);
      DealEngine fresh(stream);
      fresh.SetPersonClaims(kind.Options.CountsOwnHands(), kind.Options.Muggins);
      std::vector<DealState> replayed;
      fresh.OnDecision([&replayed](const DealEngine& e) { replayed.push_back(e.State()); });
      ASSERT_TRUE(ReplayDecisions(fresh, live.Log));
      ASSERT_EQ(replayed.size(), live.AtDecisions.size());
      for (std::size_t i = 0; i < replayed.size(); ++i)
        ASSERT_TRUE(replayed[i] == live.AtDecisions[i])
            << "decision " << i << ": " << DecisionText(live.Log.Decisions[i]);
      // The counts after the last decision end the game as it ended.
      AdvanceToChoice(fresh);
      EXPECT_EQ(fresh.Scores(), live.Scores);
      EXPECT_EQ(fresh.State().Stats, live.Stats);
      // The text form carries the whole log.
      EXPECT_EQ(LogFromText(LogText(live.Log)), live.Log);
    }
  }
}

// Each new game of a match starts its log afresh on its own seed: the log
// left at the end is the last game's alone and replays it.
TEST(GameLog, EachGameOfAMatchKeepsALogOfItsOwn) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.Name);
    Harness h(77, kind.Options);
    ScriptedPlayer player(h, 3);
    EXPECT_EQ(RunProgram(h.State), 0);
    for (const auto& fault : player.Report().Faults) ADD_FAILURE() << fault;
    ASSERT_EQ(h.Console.GameSeeds().size(), 3u);
    const DecisionLog& log = Log(h.State);
    ConsoleStream stream(h.Console.GameSeeds().back());
    DealEngine fresh(stream);
    fresh.SetPersonClaims(kind.Options.CountsOwnHands(), kind.Options.Muggins);
    ASSERT_TRUE(ReplayDecisions(fresh, log));
    AdvanceToChoice(fresh);  // the counts after the last decision
    EXPECT_EQ(fresh.Scores(), Engine(h.State).Scores());
    EXPECT_EQ(fresh.State().Stats, Engine(h.State).State().Stats);
    EXPECT_EQ(fresh.Winner(), Engine(h.State).Winner());
  }
}

// A game taken back to any decision: the engine stands as it stood right
// after it, and the game's random source where it stood then, so the
// next deal is the same one.
TEST(GameLog, ReplayGameTakesTheGameBackToAnyDecision) {
  for (const Kind& kind : kKinds) {
    for (std::uint32_t seed = 51; seed <= 55; ++seed) {
      SCOPED_TRACE(std::string(kind.Name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.Options);
      const std::size_t n = live.Log.Decisions.size();
      for (std::size_t count : {std::size_t{1}, n / 3, n / 2, n - 1, n}) {
        Harness again(seed, kind.Options);
        ConsoleStream stream(live.Seed);
        again.Console.SetRandom([&stream](int below) { return stream.Below(below); });
        ASSERT_TRUE(ReplayGame(again.State, live.Log, count)) << count;
        EXPECT_TRUE(Engine(again.State).State() == live.AtDecisions[count - 1]) << count;
      }
      // A log that does not fit leaves the engine as it was.
      Harness other(seed, kind.Options);
      ConsoleStream wrong(live.Seed + 1);
      other.Console.SetRandom([&wrong](int below) { return wrong.Below(below); });
      const DealState before = Engine(other.State).State();
      EXPECT_FALSE(ReplayGame(other.State, live.Log, n));
      EXPECT_TRUE(Engine(other.State).State() == before);
      EXPECT_FALSE(ReplayGame(other.State, live.Log, n + 1));
    }
  }
}

TEST(GameLog, TheEngineAloneWithTheSameChoicesPlaysTheSameGame) {
  for (const Kind& kind : kKinds) {
    // A chooser claims every count right; the scripted person does not.
    if (kind.Options.CountsOwnHands()) continue;
    for (std::uint32_t seed = 101; seed <= 125; ++seed) {
      SCOPED_TRACE(std::string(kind.Name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.Options);
      ConsoleStream stream(live.Seed);
      DealEngine alone(stream);
      std::vector<std::array<int, 3>> scoresAtDecisions;
      alone.OnDecision(
          [&scoresAtDecisions](const DealEngine& e) { scoresAtDecisions.push_back(e.Scores()); });
      FirstCards person;
      ComputerChooser computer(kind.Options.Opponent);
      PlayToEnd(alone, person, computer);
      EXPECT_EQ(alone.State().Log, live.Log);
      ASSERT_EQ(scoresAtDecisions.size(), live.AtDecisions.size());
      for (std::size_t i = 0; i < scoresAtDecisions.size(); ++i)
        ASSERT_EQ(scoresAtDecisions[i], live.AtDecisions[i].Scores) << "decision " << i;
      EXPECT_EQ(alone.Scores(), live.Scores);
      EXPECT_EQ(alone.State().Stats, live.Stats);
      EXPECT_EQ(alone.Winner(), live.Winner);
    }
  }
}

}  // namespace
}  // namespace pegwarren
