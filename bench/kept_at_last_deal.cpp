// Prints the kept game of a seeded game as it stands at the first choice of
// its last deal: the file a resume at the last deal starts from.
//
//     kept_at_last_deal [SEED] [classic|expert]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/game_engine.h"
#include "program/game_keeping.h"
#include "program/run_program.h"
#include "record/kept_game.h"
#include "support/harness.h"
#include "support/scripted_player.h"

int main(int argc, char** argv) {
  using namespace pegwarren;
  const std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 41;
  GameOptions options;
  if (argc > 2 && std::string(argv[2]) == "expert") options.Opponent = OpponentKind::kExpert;
  testing::Harness h(seed, options);
  testing::ScriptedPlayer player(h, 1);
  KeptGame atLastDeal;
  int deals = 0;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    if (c.Text(2, 9, 18) == "which is the first" && Engine(h.State).State().Stats.Deals > deals) {
      deals = Engine(h.State).State().Stats.Deals;
      atLastDeal = KeptGameOf(h.State, c.GameSeed(), Log(h.State), h.State.LastDeal.GivenBefore);
    }
  });
  RunProgram(h.State);
  std::fputs(FormatKeptGame(atLastDeal).c_str(), stdout);
  return 0;
}
