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
  std::vector<DealState> atDecisions;  // the engine right after each decision
  DecisionLog log;
  std::uint32_t seed = 0;
  std::array<int, 3> scores{};
  GameStats stats;
  Side winner = kNoSide;  // the game's, as it ended the game
  Side engineWinner = kNoSide;
};

LiveGame PlayOne(std::uint32_t seed, GameOptions options) {
  Harness h(seed, options);
  LiveGame live;
  Engine(h.game).OnDecision(
      [&live](const DealEngine& engine) { live.atDecisions.push_back(engine.State()); });
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.game), 0);
  for (const auto& fault : player.Report().faults) ADD_FAILURE() << fault;
  EXPECT_EQ(h.console.GameSeeds().size(), 1u);
  live.seed = h.console.GameSeeds().front();
  live.log = Log(h.game);
  const DealEngine& engine = Engine(h.game);
  live.scores = engine.Scores();
  live.stats = engine.State().stats;
  live.winner = h.game.Winner;
  live.engineWinner = engine.Winner();
  return live;
}

struct Kind {
  const char* name;
  GameOptions options;
};
const Kind kKinds[] = {
    {"classic", {OpponentKind::kClassic, false}},
    {"expert", {OpponentKind::kExpert, false}},
    {"classic brisk", {OpponentKind::kClassic, true}},
    {"expert brisk", {OpponentKind::kExpert, true}},
    {"count yourself", {.countYourself = true}},
    {"muggins brisk", {.brisk = true, .countYourself = true, .muggins = true}},
};

TEST(GameLog, ReplayingItRebuildsTheEngineAtEveryDecisionOfSeededGames) {
  for (const Kind& kind : kKinds) {
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.options);
      // The game ended where the engine's scores say it is won.
      EXPECT_NE(live.winner, kNoSide);
      EXPECT_EQ(live.engineWinner, live.winner);
      ASSERT_EQ(live.atDecisions.size(), live.log.decisions.size());

      ConsoleStream stream(live.seed);
      DealEngine fresh(stream);
      fresh.SetPersonClaims(kind.options.CountsOwnHands(), kind.options.muggins);
      std::vector<DealState> replayed;
      fresh.OnDecision([&replayed](const DealEngine& e) { replayed.push_back(e.State()); });
      ASSERT_TRUE(ReplayDecisions(fresh, live.log));
      ASSERT_EQ(replayed.size(), live.atDecisions.size());
      for (std::size_t i = 0; i < replayed.size(); ++i)
        ASSERT_TRUE(replayed[i] == live.atDecisions[i])
            << "decision " << i << ": " << DecisionText(live.log.decisions[i]);
      // The counts after the last decision end the game as it ended.
      AdvanceToChoice(fresh);
      EXPECT_EQ(fresh.Scores(), live.scores);
      EXPECT_EQ(fresh.State().stats, live.stats);
      // The text form carries the whole log.
      EXPECT_EQ(LogFromText(LogText(live.log)), live.log);
    }
  }
}

// Each new game of a match starts its log afresh on its own seed: the log
// left at the end is the last game's alone and replays it.
TEST(GameLog, EachGameOfAMatchKeepsALogOfItsOwn) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Harness h(77, kind.options);
    ScriptedPlayer player(h, 3);
    EXPECT_EQ(RunProgram(h.game), 0);
    for (const auto& fault : player.Report().faults) ADD_FAILURE() << fault;
    ASSERT_EQ(h.console.GameSeeds().size(), 3u);
    const DecisionLog& log = Log(h.game);
    ConsoleStream stream(h.console.GameSeeds().back());
    DealEngine fresh(stream);
    fresh.SetPersonClaims(kind.options.CountsOwnHands(), kind.options.muggins);
    ASSERT_TRUE(ReplayDecisions(fresh, log));
    AdvanceToChoice(fresh);  // the counts after the last decision
    EXPECT_EQ(fresh.Scores(), Engine(h.game).Scores());
    EXPECT_EQ(fresh.State().stats, Engine(h.game).State().stats);
    EXPECT_EQ(fresh.Winner(), h.game.Winner);
  }
}

// A game taken back to any decision: the engine stands as it stood right
// after it, and the game's random source where it stood then, so the
// next deal is the same one.
TEST(GameLog, ReplayGameTakesTheGameBackToAnyDecision) {
  for (const Kind& kind : kKinds) {
    for (std::uint32_t seed = 51; seed <= 55; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.options);
      const std::size_t n = live.log.decisions.size();
      for (std::size_t count : {std::size_t{1}, n / 3, n / 2, n - 1, n}) {
        Harness again(seed, kind.options);
        ConsoleStream stream(live.seed);
        again.console.SetRandom([&stream](int below) { return stream.Below(below); });
        ASSERT_TRUE(ReplayGame(again.game, live.log, count)) << count;
        EXPECT_TRUE(Engine(again.game).State() == live.atDecisions[count - 1]) << count;
      }
      // A log that does not fit leaves the engine as it was.
      Harness other(seed, kind.options);
      ConsoleStream wrong(live.seed + 1);
      other.console.SetRandom([&wrong](int below) { return wrong.Below(below); });
      const DealState before = Engine(other.game).State();
      EXPECT_FALSE(ReplayGame(other.game, live.log, n));
      EXPECT_TRUE(Engine(other.game).State() == before);
      EXPECT_FALSE(ReplayGame(other.game, live.log, n + 1));
    }
  }
}

TEST(GameLog, TheEngineAloneWithTheSameChoicesPlaysTheSameGame) {
  for (const Kind& kind : kKinds) {
    // A chooser claims every count right; the scripted person does not.
    if (kind.options.CountsOwnHands()) continue;
    for (std::uint32_t seed = 101; seed <= 125; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + " seed " + std::to_string(seed));
      const LiveGame live = PlayOne(seed, kind.options);
      ConsoleStream stream(live.seed);
      DealEngine alone(stream);
      std::vector<std::array<int, 3>> scoresAtDecisions;
      alone.OnDecision(
          [&scoresAtDecisions](const DealEngine& e) { scoresAtDecisions.push_back(e.Scores()); });
      FirstCards person;
      ComputerChooser computer(kind.options.opponent);
      PlayToEnd(alone, person, computer);
      EXPECT_EQ(alone.State().log, live.log);
      ASSERT_EQ(scoresAtDecisions.size(), live.atDecisions.size());
      for (std::size_t i = 0; i < scoresAtDecisions.size(); ++i)
        ASSERT_EQ(scoresAtDecisions[i], live.atDecisions[i].scores) << "decision " << i;
      EXPECT_EQ(alone.Scores(), live.scores);
      EXPECT_EQ(alone.State().stats, live.stats);
      EXPECT_EQ(alone.Winner(), live.winner);
    }
  }
}

}  // namespace
}  // namespace pegwarren
