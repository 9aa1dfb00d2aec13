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

#include "engine/game_engine.h"
#include "program/game_keeping.h"
#include "program/run_program.h"
#include "record/entry.h"
#include "record/kept_game_file.h"
#include "record/record_keeper.h"
#include "record/summary.h"
#include "rules/deal_engine.h"
#include "support/in_child.h"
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
  std::string Screen, Colours;
  std::array<int, 3> Scores{};
  std::array<CardRow, 3> Hands{};
  CardRow Crib{}, DiscardingHand{};
  std::array<Card, 3> DiscardingCrib{};
  std::array<Card, 5> PersonUnplayed{}, ComputerUnplayed{};
  std::array<Card, 9> Pile{};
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
      const bool blank = cell.Code == ' ' && !cell.Blinks();
      seen += static_cast<char>(blank ? cell.Attribute & 0x70 : cell.Attribute);
    }
  }
  return seen;
}

ChoiceState StateOf(const Harness& h) {
  const Game& g = h.State;
  const DealState& s = Engine(g).State();
  return {h.Console.TextDump(),
          SeenColours(h.Console),
          Engine(g).Scores(),
          s.Hands,
          s.Crib,
          g.Discarding.Hand,
          g.Discarding.Crib,
          PlayerUnplayed(g),
          ComputerUnplayed(g),
          PlayPile(g)};
}

// The person is asked for a choice: a discard, a card of the play, or the
// points of his own count.
bool AtChoice(const ScriptedConsole& console) {
  const std::string first = console.Text(2, 9, 18);
  return first == "which is the first" || first.rfind("which card do you", 0) == 0 ||
         console.Text(2, 13, 19) == "type them and Enter";
}

// The state at each of the person's choices in one whole game, with the
// number of choices of both sides made before it.
struct Reference {
  std::vector<std::pair<std::size_t, ChoiceState>> Choices;
  std::size_t TotalChoices = 0;
  double Seconds = 0;
};

Reference PlayThrough(std::uint32_t seed, const GameOptions& options) {
  Reference reference;
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    const std::size_t made = Log(h.State).Decisions.size();
    if (!AtChoice(c)) return;
    if (!reference.Choices.empty() && reference.Choices.back().first == made) return;
    reference.Choices.emplace_back(made, StateOf(h));
  });
  const auto start = std::chrono::steady_clock::now();
  RunProgram(h.State);
  reference.Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  reference.TotalChoices = Log(h.State).Decisions.size();
  for (const auto& fault : player.Report().Faults) ADD_FAILURE() << fault;
  return reference;
}

// The whole game played with its keeper in `folder`, in this process.
void PlayKept(std::uint32_t seed, const GameOptions& options, const std::string& folder) {
  Harness h(seed, options);
  ScriptedPlayer player(h, 1);
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  RunProgram(h.State, nullptr, &keeper, opening);
}

// Starts the program on the kept game in `folder`, says yes to going on
// with it, and gives the state at the first choice the person is asked for.
std::optional<ChoiceState> Resume(const std::string& folder, std::size_t* keptChoices = nullptr,
                                  bool* ended = nullptr) {
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  EXPECT_EQ(opening.Outcome, GameKeeper::Found::kGame) << opening.Reason;
  if (opening.Outcome != GameKeeper::Found::kGame) return std::nullopt;
  if (keptChoices != nullptr) *keptChoices = opening.Game.Decisions.Decisions.size();
  Harness h(999);  // the console's own seed plays no part
  std::optional<ChoiceState> seen;
  h.Console.Type("y");
  h.Console.OnWait([&](ScriptedConsole& c) {
    if (!seen && AtChoice(c)) seen = StateOf(h);
  });
  try {
    RunProgram(h.State, nullptr, &keeper, opening);
  } catch (const ScriptEnded&) {
    // The script ends at the choice, as a person who looks at it.
  }
  // A game kept after its last choice plays on to its end: it is then no
  // longer kept.
  if (ended != nullptr)
    *ended = Engine(h.State).Over() &&
             !std::filesystem::exists(LocateKeptGame(folder.c_str(), nullptr).Path);
  return seen;
}

// The reference state for a kept game of `kept` choices: at the person's
// first choice asked for after them.
const ChoiceState* Expected(const Reference& reference, std::size_t kept) {
  for (const auto& [made, state] : reference.Choices)
    if (made >= kept) return &state;
  return nullptr;
}

class KilledGames : public ::testing::TestWithParam<GameOptions> {};

TEST_P(KilledGames, ResumeExactlyWhereThePersonChoosesNext) {
  const std::uint32_t seed = 41;
  const Reference reference = PlayThrough(seed, GetParam());
  ASSERT_GT(reference.Choices.size(), 20u);
  std::mt19937 random(seed);
  // The kept file grows with the game; each kill waits for a size reached
  // at some choice of the game, so it falls anywhere in the game whatever
  // the machine's load (writes to the disk vary a hundredfold), then a
  // moment more, often in the middle of the next write.
  KeptGame whole;
  whole.Seed = 4294967295u;
  whole.Options = {{"opponent", "expert"}, {"brisk", "off"}};
  whole.Decisions.Decisions.assign(reference.TotalChoices,
                                   {Decision::Kind::kLayAway, kComputer, Harness::C("TD"), 0});
  const auto largest = static_cast<std::uintmax_t>(FormatKeptGame(whole).size());
  int resumed = 0, ended = 0, finished = 0;
  for (int kill = 0; kill < 100; ++kill) {
    TempDir dir;
    const std::string kept = LocateKeptGame(dir.Path().c_str(), nullptr).Path;
    const std::uintmax_t size =
        std::uniform_int_distribution<std::uintmax_t>(1, largest * 9 / 10)(random);
    const pid_t child = ::fork();
    if (child == 0) {
      PlayKept(seed, GetParam(), dir.Path());
      ::_exit(0);
    }
    std::error_code error;
    for (int wait = 0; wait < 100'000; ++wait) {
      const std::uintmax_t now = std::filesystem::file_size(kept, error);
      if (!error && now >= size) break;
      if (::waitpid(child, nullptr, WNOHANG) == child) break;
      ::usleep(100);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (!std::filesystem::exists(kept)) {
      ++finished;  // after the end
      continue;
    }
    std::size_t keptChoices = 0;
    bool endedThen = false;
    const std::optional<ChoiceState> state = Resume(dir.Path(), &keptChoices, &endedThen);
    const ChoiceState* expected = Expected(reference, keptChoices);
    if (expected == nullptr) {
      EXPECT_FALSE(state) << "kill " << kill;
      EXPECT_TRUE(endedThen) << "kill " << kill << ": kept after the last choice, never ended";
      ++ended;
      continue;
    }
    ASSERT_TRUE(state) << "kill " << kill << ": no choice asked after " << keptChoices;
    EXPECT_EQ(state->Screen, expected->Screen) << "kill " << kill << " after " << keptChoices;
    EXPECT_TRUE(*state == *expected) << "kill " << kill << " after " << keptChoices;
    ++resumed;
  }
  EXPECT_GT(resumed, 80) << finished << " games were over when killed";
  std::printf(
      "%d kills resumed exactly at the next choice, %d after the last choice went on to "
      "the end, %d were over (%.0f ms a game)\n",
      resumed, ended, finished, reference.Seconds * 1000);
}

INSTANTIATE_TEST_SUITE_P(Options, KilledGames,
                         ::testing::Values(GameOptions{}, GameOptions{OpponentKind::kExpert, true},
                                           GameOptions{.CountYourself = true, .Muggins = true}),
                         [](const auto& p) {
                           if (p.param.Muggins) return std::string("Muggins");
                           return std::string(p.param.Opponent == OpponentKind::kExpert
                                                  ? "ExpertBrisk"
                                                  : "Classic");
                         });

// At every choice of the person's in many seeded games, the game kept then
// and resumed shows exactly the screen, cards and scores of the game
// played through: the deals before the last rebuilt by the engine alone,
// the board drawn as they left it, the last deal played again quietly.
class EveryChoice : public ::testing::TestWithParam<GameOptions> {};

TEST_P(EveryChoice, ResumesAsThePlayedGameStoodThere) {
  int compared = 0;
  for (std::uint32_t seed = 101; seed < 126; ++seed) {
    std::vector<std::pair<KeptGame, ChoiceState>> choices;
    {
      Harness h(seed, GetParam());
      ScriptedPlayer player(h, 1);
      std::size_t lastMade = SIZE_MAX;
      h.Console.BeforeEachStep([&](ScriptedConsole& c) {
        if (!AtChoice(c) || Log(h.State).Decisions.size() == lastMade) return;
        lastMade = Log(h.State).Decisions.size();
        choices.emplace_back(
            KeptGameOf(h.State, c.GameSeed(), Log(h.State), h.State.LastDeal.GivenBefore),
            StateOf(h));
      });
      RunProgram(h.State);
      for (const auto& fault : player.Report().Faults) ADD_FAILURE() << fault;
    }
    TempDir dir;
    const std::string path = LocateKeptGame(dir.Path().c_str(), nullptr).Path;
    for (const auto& [kept, expected] : choices) {
      ASSERT_EQ(ReplaceFileWhole(path, FormatKeptGame(kept), false), std::nullopt);
      const std::optional<ChoiceState> resumed = Resume(dir.Path());
      ASSERT_TRUE(resumed) << "seed " << seed << " after " << kept.Decisions.Decisions.size();
      EXPECT_EQ(resumed->Screen, expected.Screen)
          << "seed " << seed << " after " << kept.Decisions.Decisions.size();
      ASSERT_TRUE(*resumed == expected)
          << "seed " << seed << " after " << kept.Decisions.Decisions.size();
      ++compared;
    }
  }
  EXPECT_GT(compared, 25 * 20);
}

INSTANTIATE_TEST_SUITE_P(
    Options, EveryChoice,
    ::testing::Values(GameOptions{}, GameOptions{OpponentKind::kExpert},
                      GameOptions{OpponentKind::kClassic, true},
                      GameOptions{OpponentKind::kExpert, true},
                      GameOptions{.CountYourself = true, .Muggins = true},
                      GameOptions{.Opponent = OpponentKind::kExpert, .Muggins = true}),
    [](const auto& p) {
      return std::string(p.param.Opponent == OpponentKind::kExpert ? "Expert" : "Classic") +
             (p.param.Brisk ? "Brisk" : "") + (p.param.Muggins ? "Muggins" : "");
    });

// The reference state at the choice the person made as choice number
// `position` (counting both sides' from 0).
const ChoiceState* AtPosition(const Reference& reference, std::size_t position) {
  for (const auto& [made, state] : reference.Choices)
    if (made == position) return &state;
  return nullptr;
}

bool LastPersonChoiceIs(const DecisionLog& log, Decision::Kind kind) {
  for (auto it = log.Decisions.rbegin(); it != log.Decisions.rend(); ++it)
    if (it->By == kPerson) return it->Act == kind;
  return false;
}

std::vector<RecordEntry> EntriesIn(const std::string& path) {
  std::vector<RecordEntry> entries;
  ReadRecordLines(path,
                  [&](std::string_view line, bool) { entries.push_back(ParseLine(line).Entry); });
  return entries;
}

TEST(TakeBack, OfADiscardACardOrAGoGoesBackToThatChoiceAsItStood) {
  const std::uint32_t seed = 41;
  const Reference reference = PlayThrough(seed, {});
  for (const Decision::Kind kind :
       {Decision::Kind::kLayAway, Decision::Kind::kLay, Decision::Kind::kGo}) {
    SCOPED_TRACE(kind == Decision::Kind::kLayAway ? "a discard"
                 : kind == Decision::Kind::kLay   ? "a card"
                                                  : "a go");
    TempDir dir;
    RecordKeeper record(LocateRecord((dir / "data").c_str(), nullptr));
    GameKeeper keeper(LocateKeptGame((dir / "state").c_str(), nullptr));
    const GameKeeper::Opening opening = keeper.Open();
    Harness h(seed);
    ScriptedPlayer player(h, 1);
    std::optional<std::size_t> position;
    std::optional<ChoiceState> after;
    std::optional<KeptGame> keptAfter;
    player.StopWhen([&](const ScriptedConsole& c) {
      if (!AtChoice(c)) return false;
      if (position) {
        if (!after) {
          after = StateOf(h);
          keptAfter = ParseKeptGame(testing::ReadWholeFile(dir / "state/pegwarren/game")).Game;
        }
        return false;
      }
      const DecisionLog& made = Log(h.State);
      // In the play, once the deal's first card is on the table.
      if (c.Text(2, 9, 17) != "which card do you" || !LastPersonChoiceIs(made, kind)) return false;
      if (kind == Decision::Kind::kLayAway && Engine(h.State).State().Stats.Deals < 2) return false;
      position = WithoutPersonsLastChoice(made).Decisions.size();
      h.Console.Type("u");
      return true;
    });
    ASSERT_EQ(RunProgram(h.State, &record, &keeper, opening), 0);
    ASSERT_TRUE(position) << "no such choice to take back in the game";
    const ChoiceState* expected = AtPosition(reference, *position);
    ASSERT_NE(expected, nullptr);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Screen, expected->Screen);
    EXPECT_TRUE(*after == *expected);
    // The choice is gone from the kept game at once.
    ASSERT_TRUE(keptAfter);
    EXPECT_EQ(keptAfter->Decisions.Decisions.size(), *position);
    EXPECT_EQ(keptAfter->Takebacks, 1);
    // The game then went on to its end, as often as it was finished: once.
    const std::vector<RecordEntry> entries = EntriesIn(record.Location().Path);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Takebacks, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "state/pegwarren/game"));
  }
}

// u at the "Press space " that follows the person's own card, go or claim
// takes that choice back: the game stands at the choice again as it stood
// (with muggins, without the points the computer took for a low claim).
TEST(TakeBack, AtTheWaitAfterACardAGoOrAClaimGoesBackToThatChoice) {
  const GameOptions counting{.CountYourself = true};
  const GameOptions muggins{.CountYourself = true, .Muggins = true};
  const struct {
    const char* Name;
    GameOptions Options;
    Decision::Kind Kind;
    bool MugginsTaken;  // the computer took points for the claim
  } cases[] = {
      {"a card", {}, Decision::Kind::kLay, false},
      {"a go", {}, Decision::Kind::kGo, false},
      {"a claim", counting, Decision::Kind::kClaim, false},
      {"a claim and its muggins", muggins, Decision::Kind::kClaim, true},
  };
  const std::uint32_t seed = 41;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Reference reference = PlayThrough(seed, c.Options);
    Harness h(seed, c.Options);
    ScriptedPlayer player(h, 1);
    std::optional<std::size_t> position;
    std::optional<ChoiceState> after;
    player.StopWhen([&](const ScriptedConsole& console) {
      if (position) {
        if (!after && AtChoice(console)) after = StateOf(h);
        return false;
      }
      if (console.Text(2, 19, 11) != "Press space") return false;
      const DecisionLog& made = Log(h.State);
      if (!LastPersonChoiceIs(made, c.Kind)) return false;
      // Right after the card or the claim; a go, once the computer went on.
      if (c.Kind != Decision::Kind::kGo && made.Decisions.back().By != kPerson) return false;
      if (c.Kind == Decision::Kind::kGo && made.Decisions.back().By != kComputer) return false;
      const bool mugginsShown = console.Text(2, 13, 9) == "Muggins! ";
      if (c.Kind == Decision::Kind::kClaim && mugginsShown != c.MugginsTaken) return false;
      position = WithoutPersonsLastChoice(made).Decisions.size();
      h.Console.Type("u");
      return true;
    });
    ASSERT_EQ(RunProgram(h.State), 0);
    ASSERT_TRUE(position) << "no such wait in the game";
    const ChoiceState* expected = AtPosition(reference, *position);
    ASSERT_NE(expected, nullptr);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Screen, expected->Screen);
    EXPECT_TRUE(*after == *expected);
    EXPECT_EQ(h.State.TakeBacks, 1);
  }
}

// Once the next count has begun the claim stays: u at the wait after the
// computer's hand, which followed the person's claim, does nothing.
TEST(TakeBack, AClaimStaysOnceTheNextCountHasBegun) {
  Harness h(41, GameOptions{.CountYourself = true});
  ScriptedPlayer player(h, 1);
  bool pressed = false;
  player.StopWhen([&](const ScriptedConsole& console) {
    if (pressed || console.Text(2, 19, 11) != "Press space") return false;
    if (console.Text(2, 9, 13) != "My hand count") return false;
    const DecisionLog& made = Log(h.State);
    if (made.Decisions.empty() || made.Decisions.back().Act != Decision::Kind::kClaim) return false;
    pressed = true;
    h.Console.Type("u");
    return true;
  });
  ASSERT_EQ(RunProgram(h.State), 0);
  ASSERT_TRUE(pressed) << "no such wait in the game";
  EXPECT_EQ(h.State.TakeBacks, 0);
  EXPECT_NE(Engine(h.State).Winner(), kNoSide);
}

TEST(TakeBack, AtADealsStartRingsTheBellAndChangesNothing) {
  Harness h(41);
  ScriptedPlayer player(h, 1);
  std::optional<ChoiceState> before, after;
  std::size_t tonesBefore = 0;
  player.StopWhen([&](const ScriptedConsole& c) {
    if (c.Text(2, 9, 18) != "which is the first" || Engine(h.State).State().Stats.Deals != 2)
      return false;
    if (!before) {
      before = StateOf(h);
      tonesBefore = c.Tones().size();
      h.Console.Type("u");
      return true;
    }
    if (!after) after = StateOf(h);
    return false;
  });
  ASSERT_EQ(RunProgram(h.State), 0);
  ASSERT_TRUE(before && after);
  EXPECT_TRUE(*after == *before);
  ASSERT_GT(h.Console.Tones().size(), tonesBefore);
  EXPECT_EQ(h.Console.Tones()[tonesBefore].Hz, 110);  // the bell of a refusal
  EXPECT_EQ(h.State.TakeBacks, 0);
}

TEST(LeftGames, AGameLeftWithF10ResumesAtThatChoice) {
  for (const int playPrompt : {1, 7, 20}) {
    SCOPED_TRACE("left at play prompt " + std::to_string(playPrompt));
    TempDir dir;
    std::optional<ChoiceState> left;
    {
      GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
      const GameKeeper::Opening opening = keeper.Open();
      Harness h(41);
      ScriptedPlayer player(h, 1);
      int prompts = 0;
      player.StopWhen([&](const ScriptedConsole& c) {
        if (left) {
          // F10 until the game is wound up, then no other game.
          if (c.Text(2, 22, 77).find("If you would like another game") != std::string::npos) {
            h.Console.Type("n");
          } else {
            h.Console.Function(scan::kF10);
          }
          return true;
        }
        if (c.Text(2, 9, 17) != "which card do you" || ++prompts < playPrompt) return false;
        left = StateOf(h);
        h.Console.Function(scan::kF10);
        return true;
      });
      ASSERT_EQ(RunProgram(h.State, nullptr, &keeper, opening), 0);
    }
    ASSERT_TRUE(left);
    const std::optional<ChoiceState> resumed = Resume(dir.Path());
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->Screen, left->Screen);
    EXPECT_TRUE(*resumed == *left);
  }
}

// What the program does before the welcome screen, by what it finds kept,
// then a whole game: answered by `key`, then played by the scripted person.
struct Opened {
  std::string Offer;               // rows 8 to 12 of the first screen
  std::string Kept, Old, Damaged;  // the files afterwards ("" when there is none)
};

Opened OpenWith(const std::string& folder, GameKeeper& keeper, const std::string& key) {
  const GameKeeper::Opening opening = keeper.Open();
  Harness h(41);
  h.Console.Type(key);
  std::string offer;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    if (!offer.empty()) return;
    for (int row = 8; row <= 12; ++row) {
      std::string text = c.Row(row);
      text.erase(text.find_last_not_of(' ') + 1);
      offer += text + "\n";
    }
  });
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State, nullptr, &keeper, opening), 0);
  const std::string path = LocateKeptGame(folder.c_str(), nullptr).Path;
  const auto read = [](const std::string& file) {
    return std::filesystem::exists(file) ? testing::ReadWholeFile(file) : "";
  };
  return {offer, read(path), read(path + ".old"), read(path + ".damaged")};
}

// A game kept after its first deal's discards.
std::string KeptAfterADiscard(const std::string& folder) {
  Harness h(41);
  ScriptedPlayer player(h, 1);
  GameKeeper keeper(LocateKeptGame(folder.c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  player.StopWhen(
      [&](const ScriptedConsole& c) { return c.Text(2, 9, 17) == "which card do you"; });
  try {
    RunProgram(h.State, nullptr, &keeper, opening);
  } catch (const ScriptEnded&) {
  }
  return testing::ReadWholeFile(LocateKeptGame(folder.c_str(), nullptr).Path);
}

TEST(KeptGameAtStart, DeclinedItIsSetAsideAsOldAndAFreshGameIsPlayed) {
  TempDir dir;
  const std::string kept = KeptAfterADiscard(dir.Path());
  GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
  const Opened opened = OpenWith(dir.Path(), keeper, "n");
  EXPECT_NE(opened.Offer.find("To go on with the game you left press \"Y\""), std::string::npos)
      << opened.Offer;
  EXPECT_EQ(opened.Old, kept);
  EXPECT_EQ(opened.Kept, "");  // the fresh game was finished
  EXPECT_EQ(keeper.Trouble(), "");
}

TEST(KeptGameAtStart, ASecondRunOffersAGameThatIsNotKept) {
  TempDir dir;
  const std::string kept = KeptAfterADiscard(dir.Path());
  GameKeeper first(LocateKeptGame(dir.Path().c_str(), nullptr));
  ASSERT_EQ(first.Open().Outcome, GameKeeper::Found::kGame);
  GameKeeper second(LocateKeptGame(dir.Path().c_str(), nullptr));
  const Opened opened = OpenWith(dir.Path(), second, "y");
  EXPECT_NE(opened.Offer.find("The game you left is being played in another window."),
            std::string::npos)
      << opened.Offer;
  // A whole game was played, and none of it was kept.
  EXPECT_EQ(opened.Kept, kept);
  EXPECT_EQ(opened.Old, "");
}

// Without the lock, a second run could play the same kept game: the game
// kept stays as it is, neither offered nor set aside, and the game played
// is not kept.
TEST(KeptGameAtStart, WithoutTheLockTheRunOffersAGameThatIsNotKept) {
  TempDir dir;
  const std::string kept = KeptAfterADiscard(dir.Path());
  const std::string lock = LocateKeptGame(dir.Path().c_str(), nullptr).Path + ".lock";
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  for (const char* key : {"y", "n"}) {
    GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
    const Opened opened = OpenWith(dir.Path(), keeper, key);
    EXPECT_NE(opened.Offer.find(" The game cannot be kept: its lock cannot be had ("),
              std::string::npos)
        << opened.Offer;
    EXPECT_NE(opened.Offer.find(" For a new game that is not kept press \"Y\""), std::string::npos)
        << opened.Offer;
    EXPECT_EQ(opened.Kept, kept) << key;
    EXPECT_EQ(opened.Old, "") << key;
    EXPECT_NE(keeper.Trouble().find("Is a directory"), std::string::npos) << keeper.Trouble();
  }
}

// A write of the kept game that fails is told on the screen at once, in
// the status line, and only the first time.
TEST(KeptGameAtStart, TroubleKeepingTheGameIsShownOnceAsItBegins) {
  TempDir dir;
  const std::string told = testing::InChild(
      [&] {
        Harness h(41);
        ScriptedPlayer player(h, 1);
        GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
        const GameKeeper::Opening opening = keeper.Open();
        int shown = 0;
        bool showing = false;
        std::size_t choicesWhenShown = 0;
        h.Console.BeforeEachStep([&](ScriptedConsole& c) {
          const bool now =
              c.Row(7).find("The game in progress could not be kept: ") != std::string::npos;
          if (now && !showing) {
            ++shown;
            choicesWhenShown = Log(h.State).Decisions.size();
          }
          showing = now;
        });
        RunProgram(h.State, nullptr, &keeper, opening);
        // The computer's two cards for the crib are the first choices kept.
        return std::to_string(shown) + " " + std::to_string(choicesWhenShown <= 2) + " " +
               keeper.Trouble();
      },
      false, 64);  // a file-size limit far below any kept game
  EXPECT_EQ(told.rfind("1 1 the game in progress could not be kept: ", 0), 0u) << told;
  EXPECT_NE(told.find("File too large"), std::string::npos) << told;
}

TEST(KeptGameAtStart, ADamagedGameIsNamedSetAsideAndAFreshGameIsPlayed) {
  TempDir dir;
  std::string kept = KeptAfterADiscard(dir.Path());
  kept[kept.size() / 2] ^= 1;
  testing::WriteWholeFile(LocateKeptGame(dir.Path().c_str(), nullptr).Path, kept);
  GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
  const Opened opened = OpenWith(dir.Path(), keeper, " ");
  // The reason is broken between words before the screen's edge.
  EXPECT_NE(opened.Offer.find(" The kept game cannot be resumed: the file is damaged (its check "
                              "does not\n match); it is kept as game.damaged."),
            std::string::npos)
      << opened.Offer;
  EXPECT_EQ(opened.Damaged, kept);
  EXPECT_EQ(opened.Kept, "");
}

TEST(KeptGameAtStart, AGameThatDoesNotReplayIsSetAsideAsDamaged) {
  TempDir dir;
  std::string kept = KeptAfterADiscard(dir.Path());
  // Another seed: the cards kept are not the cards dealt.
  KeptGame game = *ParseKeptGame(kept).Game;
  *game.Seed += 1;
  kept = FormatKeptGame(game);
  testing::WriteWholeFile(LocateKeptGame(dir.Path().c_str(), nullptr).Path, kept);
  GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  ASSERT_EQ(opening.Outcome, GameKeeper::Found::kGame);
  Harness h(41);
  h.Console.Type("y").Type(" ");  // yes, then the key after the reason
  std::string said;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    if (said.empty() && h.Console.StepsLeft() == 1) said = c.Row(8);
  });
  ScriptedPlayer player(h, 1);
  EXPECT_EQ(RunProgram(h.State, nullptr, &keeper, opening), 0);
  EXPECT_EQ(said.rfind(" The kept game cannot be resumed: it does not replay (", 0), 0u) << said;
  EXPECT_EQ(testing::ReadWholeFile(LocateKeptGame(dir.Path().c_str(), nullptr).Path + ".damaged"),
            kept);
}

// Killed after its last choice and before its end: the game resumed plays
// on to its end, is no longer kept, and counts once.
TEST(LeftGames, AGameKeptAfterItsLastChoiceEndsAndCountsOnce) {
  Harness played(41);
  ScriptedPlayer player(played, 1);
  RunProgram(played.State);
  ASSERT_TRUE(Engine(played.State).Over());
  KeptGame kept = KeptGameOf(played.State, played.Console.GameSeed(), Log(played.State),
                             played.State.LastDeal.GivenBefore);
  kept.Tally = {0, 0, 0};  // as before the game was won
  TempDir dir;
  const std::string path = LocateKeptGame(dir.Path().c_str(), nullptr).Path;
  ASSERT_EQ(ReplaceFileWhole(path, FormatKeptGame(kept), true), std::nullopt);

  RecordKeeper record(LocateRecord(dir.Path().c_str(), nullptr));
  GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
  const GameKeeper::Opening opening = keeper.Open();
  ASSERT_EQ(opening.Outcome, GameKeeper::Found::kGame);
  Harness h(999);
  h.Console.Type("y").Type(" ").Type("n");  // go on, see the winner, no other game
  ASSERT_EQ(RunProgram(h.State, &record, &keeper, opening), 0);
  EXPECT_EQ(Engine(h.State).Winner(), Engine(played.State).Winner());
  EXPECT_EQ(Engine(h.State).Scores(), Engine(played.State).Scores());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(EntriesIn(record.Location().Path).size(), 1u);
}

// The record of a game left in its last deal and resumed to its end is the
// record of the game played through: the points given away in the deals
// before come from the kept game, the last deal's are weighed again.
TEST(LeftGames, AGameResumedInItsLastDealRecordsWhatThePlayedGameDoes) {
  for (const GameOptions& options : {GameOptions{}, GameOptions{OpponentKind::kExpert, true}}) {
    SCOPED_TRACE(options.Opponent == OpponentKind::kExpert ? "expert" : "classic");
    TempDir through;
    {
      RecordKeeper record(LocateRecord(through.Path().c_str(), nullptr));
      Harness h(41, options);
      ScriptedPlayer player(h, 1);
      ASSERT_EQ(RunProgram(h.State, &record), 0);
    }
    const std::vector<RecordEntry> played =
        EntriesIn(LocateRecord(through.Path().c_str(), nullptr).Path);
    ASSERT_EQ(played.size(), 1u);
    const int lastDeal = played[0].Deals;
    ASSERT_GT(lastDeal, 2);

    TempDir dir;
    {
      GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
      const GameKeeper::Opening opening = keeper.Open();
      Harness h(41, options);
      ScriptedPlayer player(h, 1);
      player.StopWhen([&](const ScriptedConsole& c) {
        return c.Text(2, 9, 17) == "which card do you" &&
               Engine(h.State).State().Stats.Deals == lastDeal;
      });
      try {
        RunProgram(h.State, nullptr, &keeper, opening);
      } catch (const ScriptEnded&) {
      }
    }
    RecordKeeper record(LocateRecord(dir.Path().c_str(), nullptr));
    GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
    const GameKeeper::Opening opening = keeper.Open();
    ASSERT_EQ(opening.Outcome, GameKeeper::Found::kGame);
    Harness h(999);
    h.Console.Type("y");
    ScriptedPlayer player(h, 1);
    ASSERT_EQ(RunProgram(h.State, &record, &keeper, opening), 0);
    const std::vector<RecordEntry> resumed = EntriesIn(record.Location().Path);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_TRUE(played[0].HasGiven());
    EXPECT_EQ(resumed[0].GivenDiscardsTenths, played[0].GivenDiscardsTenths);
    EXPECT_EQ(resumed[0].GivenPlayTenths, played[0].GivenPlayTenths);
    RecordEntry same = resumed[0];
    same.At = played[0].At;
    EXPECT_EQ(same, played[0]) << "the whole entry, but for the time it was made";
  }
}

// A game kept by this version resumes from its log; a game kept by the
// first version, whose lines named the side and kind as words and which
// logged no seeds, resumes from its choices the same.
TEST(KeptChoices, AFileOfTheFirstVersionResumesAsItStood) {
  for (const GameOptions& options : {GameOptions{}, GameOptions{OpponentKind::kExpert, true}}) {
    SCOPED_TRACE(options.Opponent == OpponentKind::kExpert ? "expert" : "classic");
    TempDir dir;
    std::optional<ChoiceState> left;
    std::string text;
    {
      GameKeeper keeper(LocateKeptGame(dir.Path().c_str(), nullptr));
      const GameKeeper::Opening opening = keeper.Open();
      Harness h(41, options);
      ScriptedPlayer player(h, 1);
      int prompts = 0;
      player.StopWhen([&](const ScriptedConsole& c) {
        if (c.Text(2, 9, 17) != "which card do you" || ++prompts < 12) return false;
        left = StateOf(h);
        return true;
      });
      try {
        RunProgram(h.State, nullptr, &keeper, opening);
      } catch (const ScriptEnded&) {
      }
      text = testing::ReadWholeFile(LocateKeptGame(dir.Path().c_str(), nullptr).Path);
    }
    ASSERT_TRUE(left);
    // The same game as the first version wrote it.
    KeptGame game = *ParseKeptGame(text).Game;
    std::string decisions;
    std::size_t count = 0;
    for (const Decision& d : game.Decisions.Decisions) {
      if (d.Act == Decision::Kind::kSeed) continue;
      std::string line = DecisionText(d);
      line = (line[0] == 'P' ? "person" : "computer") + line.substr(1);
      decisions += line + "\n";
      ++count;
    }
    std::string old = FormatKeptGame(game);
    old.replace(0, old.find('\n'), "pegwarren kept game 1");
    // The first version had no line of points given away.
    const std::size_t given = old.find("given ");
    old.erase(given, old.find('\n', given) + 1 - given);
    const std::size_t from = old.find("decisions ");
    const std::size_t to = old.find("check ");
    old = old.substr(0, from) + "decisions " + std::to_string(count) + "\n" + decisions;
    std::uint32_t hash = 2166136261u;  // the file's own check, as it writes it
    for (const char byte : old) {
      hash ^= static_cast<unsigned char>(byte);
      hash *= 16777619u;
    }
    char check[9];
    std::snprintf(check, sizeof check, "%08x", hash);
    old += std::string("check ") + check + "\n";
    ASSERT_NE(to, std::string::npos);
    const KeptGameParse read = ParseKeptGame(old);
    ASSERT_TRUE(read.Game) << read.Problem;
    EXPECT_FALSE(read.Game->SeedsLogged);
    testing::WriteWholeFile(LocateKeptGame(dir.Path().c_str(), nullptr).Path, old);
    const std::optional<ChoiceState> resumed = Resume(dir.Path());
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->Screen, left->Screen);
    EXPECT_TRUE(*resumed == *left);
  }
}

}  // namespace
}  // namespace pegwarren
