#include "support/event_storm.h"

#include <set>
#include <string_view>

#include "engine/game_engine.h"
#include "flow/match.h"
#include "program/run_program.h"
#include "support/harness.h"

namespace pegwarren::testing {

namespace {

constexpr std::string_view kKeys = "23456789atjqkhcdsgoATJQKHCDSGO  \r\nxyYn10 -*";
// The list must keep 16 entries, because BuildScript picks one with b % 16.
constexpr int kFunctionKeys[] = {scan::kF1,   scan::kF2,       scan::kF3,     scan::kF4,
                                 scan::kF5,   scan::kF10,      scan::kF11,    scan::kF12,
                                 scan::kUp,   scan::kDown,     scan::kLeft,   scan::kRight,
                                 scan::kHome, scan::kPageDown, scan::kInsert, 200};

// Gives true when the script asks to quit somewhere (F10).
bool BuildScript(ScriptedConsole& console, const std::uint8_t* data, std::size_t size) {
  int lastColumn = 0, lastRow = 0, held = 0;
  bool quits = false;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b < 160) {
      console.Key(static_cast<unsigned char>(kKeys[b % kKeys.size()]));
    } else if (b < 200) {
      console.Function(kFunctionKeys[b % 16]);
      quits = quits || kFunctionKeys[b % 16] == scan::kF10;
    } else if (b < 240) {
      const int column = i + 1 < size ? data[++i] % 80 + 1 : 40;
      const int row = i + 1 < size ? data[++i] % 25 + 1 : 19;
      console.Mouse(column, row, b % 8);
      lastColumn = column, lastRow = row, held = b % 8;
    } else {
      // A burst typed ahead while the game is busy.
      std::string burst;
      for (int n = b - 238; n > 0 && i + 1 < size; --n) burst += kKeys[data[++i] % kKeys.size()];
      console.TypeAhead(burst);
    }
  }
  // The person lets go of the mouse in the end. While a button is held the
  // game's waits end at once, so a script ending with one down would keep
  // the game asking for ever and never run out.
  if (held != 0) console.Mouse(lastColumn, lastRow, 0);
  return quits;
}

void CheckDeal(const Game& g, StormResult& result) {
  std::set<std::string> seen;
  int cards = 0;
  auto add = [&](const Card& c) {
    // A blank slot has no pips and is not counted.
    if (c.Pips == 0) return;
    ++cards;
    seen.insert(c.Name());
  };
  const DealState& s = Engine(g).State();
  for (const CardRow* row : {&s.Hands[kPerson], &s.Hands[kComputer], &s.Crib})
    for (int slot = 1; slot <= 6; ++slot) add((*row)[slot]);
  add(TurnUp(g));
  // The set drops repeats, so it is smaller than the count when a card appears twice.
  if (static_cast<int>(seen.size()) != cards) result.Broken.push_back("a card is held twice");
  if (cards > 13) result.Broken.push_back("more than 13 cards dealt");
  if (Engine(g).State().Pack.Count == 0) return;  // nothing dealt yet
  std::set<int> live;
  // Count is one past the last live entry, so after a deal it is 40 and 39 numbers are compared.
  for (int k = 1; k < Engine(g).State().Pack.Count; ++k)
    live.insert(Engine(g).State().Pack.Numbers[k]);
  if (static_cast<int>(live.size()) != Engine(g).State().Pack.Count - 1)
    result.Broken.push_back("the deck holds a card twice");
}

}  // namespace

StormResult RunEventStorm(const std::uint8_t* data, std::size_t size, std::uint32_t seed) {
  StormResult result;
  Harness h(seed);
  h.Console.WithMouse(seed % 2 == 0);
  const bool quits = BuildScript(h.Console, data, size);
  std::array<int, 3> last{};
  int lastGamesWon = 0;
  h.Console.BeforeEachStep([&](ScriptedConsole&) {
    const Game& g = h.State;
    const int gamesWon = g.GamesWon[1] + g.GamesWon[2];
    if (gamesWon != lastGamesWon || (Engine(g).Scores()[1] == 0 && Engine(g).Scores()[2] == 0))
      last = {};
    lastGamesWon = gamesWon;
    for (int p = 1; p <= 2; ++p) {
      if (Engine(g).Scores()[p] < last[p]) result.Broken.push_back("a score went down");
      if (Engine(g).Scores()[p] > 121 + 29 + 24)
        result.Broken.push_back("a score ran past the game");
    }
    last = Engine(g).Scores();
    CheckDeal(g, result);
  });
  try {
    RunProgram(h.State);
    result.EndedNormally = h.Console.ExitCode() == 0;
    // A game ends only at 121 or on quit.
    if (h.State.InGame && !Engine(h.State).Over() && !quits)
      result.Broken.push_back("a game ended with nobody at 121 and no quit");
  } catch (const ScriptEnded&) {
    // The storm is over before the game: the usual end.
  } catch (const ScriptStalled& e) {
    result.Broken.push_back(std::string("the game ran on without the script: ") + e.what());
  }
  return result;
}

}  // namespace pegwarren::testing
