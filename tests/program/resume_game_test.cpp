// Whole games kept between runs: a game killed at any moment resumes at the
// person's next choice exactly as the game played through stood there; a
// game left with F10 resumes; a finished game is no longer kept and counts
// once; a choice taken back leaves the game as it stood before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "program/run_program.h"
#include "record/kept_game_file.h"
#include "record/record_keeper.h"
#include "record/summary.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;
using testing::TempDir;

// Everything a person's choice is made on: the whole screen in its
// colours, and the cards and scores behind it.
struct ChoiceState {
  std::string screen, colours;
  std::array<int, 3> scores{};
  std::array<CardRow, 5> rows{};
  std::array<Card, 5> personUnplayed{}, computerUnplayed{};
  std::array<Card, 9> pile{};
  bool operator==(const ChoiceState&) const = default;
};

// The colours a person sees: a blank cell shows its background alone (the
// foreground it was cleared with, which depends on what was drawn before
// the game, never shows).
std::string SeenColours(const ScriptedConsole& console) {
  std::string seen;
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell& cell = console.CellAt(x, y);
      const bool blank = cell.code == ' ' && !cell.Blinks();
      seen += static_cast<char>(blank ? cell.attribute & 0x70 : cell.attribute);
    }
  }
  return seen;
}

ChoiceState StateOf(const Harness& h) {
  const Game& g = h.game;
  return {h.console.TextDump(), SeenColours(h.console), g.Scores,  g.CardRows,
          g.PlayerUnplayed,     g.ComputerUnplayed,     g.PlayPile};
}

// The person is asked for a choice: a discard or a card of the play.
bool AtChoice(const ScriptedConsole& console) {
  const std::string first = console.Text(2, 9, 18);
  return first == "which is the first" || first.rfind("which card do you", 0) == 0;
}

// The state at each of the person's choices in one whole game, with the
// number of choices of both sides made before it.
struct Reference {
  std::vector<std::pair<std::size_t, ChoiceState>> choices;
  std::size_t totalChoices = 0;
  double seconds = 0;
};

Reference PlayThrough(std::uint32_t seed, const GameOptions& options) {
  Reference reference;
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  h.console.BeforeEachStep([&](ScriptedConsole& c) {
    const std::size_t made = h.game.Choices.made.size();
    if (!AtChoice(c)) return;
    if (!reference.choices.empty() && reference.choices.back().first == made) return;
    reference.choices.emplace_back(made, StateOf(h));
  });
  const auto start = std::chrono::steady_clock::now();
  RunProgram(h.game);
  reference.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  reference.totalChoices = h.game.Choices.made.size();
  for (const auto& fault : player.Report().faults) ADD_FAILURE() << fault;
  return reference;
}

// The whole game played with its keeper in `folder`, in this process.
void PlayKept(std::uint32_t seed, const GameOptions& options, const std::string& folder) {
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  RunProgram(h.game, nullptr, &keeper, opening);
}

// Starts the program on the kept game in `folder`, says yes to going on
// with it, and gives the state at the first choice the person is asked for.
std::optional<ChoiceState> Resume(const std::string& folder, std::size_t* keptChoices = nullptr) {
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  EXPECT_EQ(opening.found, GameKeeper::Found::kGame) << opening.reason;
  if (opening.found != GameKeeper::Found::kGame) return std::nullopt;
  if (keptChoices != nullptr) *keptChoices = opening.game.decisions.size();
  Harness h(999);  // the console's own seed plays no part
  std::optional<ChoiceState> seen;
  h.console.Type("y");
  h.console.OnWait([&](ScriptedConsole& c) {
    if (!seen && AtChoice(c)) seen = StateOf(h);
  });
  try {
    RunProgram(h.game, nullptr, &keeper, opening);
  } catch (const ScriptEnded&) {
    // The script ends at the choice, as a person who looks at it.
  }
  return seen;
}

// The reference state for a kept game of `kept` choices: at the person's
// first choice asked for after them.
const ChoiceState* Expected(const Reference& reference, std::size_t kept) {
  for (const auto& [made, state] : reference.choices)
    if (made >= kept) return &state;
  return nullptr;
}

class KilledGames : public ::testing::TestWithParam<GameOptions> {};

TEST_P(KilledGames, ResumeExactlyWhereThePersonChoosesNext) {
  const std::uint32_t seed = 41;
  const Reference reference = PlayThrough(seed, GetParam());
  ASSERT_GT(reference.choices.size(), 20u);
  std::mt19937 random(seed);
  // Kills fall anywhere in the time a kept game takes, writes included.
  const auto keptStart = std::chrono::steady_clock::now();
  {
    TempDir dir;
    PlayKept(seed, GetParam(), dir.Path());
    EXPECT_FALSE(std::filesystem::exists(dir / "pegwarren/game")) << "a finished game stays kept";
  }
  const auto longest = static_cast<useconds_t>(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - keptStart).count() * 1e6);
  int resumed = 0, finished = 0;
  for (int kill = 0; kill < 100; ++kill) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
      PlayKept(seed, GetParam(), dir.Path());
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, longest)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string kept = LocateKeptGame(dir.Path().c_str(), nullptr).path;
    if (!std::filesystem::exists(kept)) {
      ++finished;  // before the first choice, or after the end
      continue;
    }
    std::size_t keptChoices = 0;
    const std::optional<ChoiceState> state = Resume(dir.Path(), &keptChoices);
    const ChoiceState* expected = Expected(reference, keptChoices);
    ASSERT_TRUE(state) << "kill " << kill << ": no choice asked after " << keptChoices;
    ASSERT_NE(expected, nullptr) << "kill " << kill;
    EXPECT_EQ(state->screen, expected->screen) << "kill " << kill << " after " << keptChoices;
    EXPECT_TRUE(*state == *expected) << "kill " << kill << " after " << keptChoices;
    ++resumed;
  }
  // Most kills land in the middle of the game.
  EXPECT_GT(resumed, 50) << finished << " games were not kept when killed";
  std::printf("%d kills resumed exactly, %d left nothing kept (%.0f ms a game, %.0f ms kept)\n",
              resumed, finished, reference.seconds * 1000, longest / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Options, KilledGames,
                         ::testing::Values(GameOptions{}, GameOptions{OpponentKind::kExpert, true}),
                         [](const auto& p) {
                           return std::string(p.param.opponent == OpponentKind::kExpert
                                                  ? "ExpertBrisk"
                                                  : "Classic");
                         });

}  // namespace
}  // namespace pegwarren
