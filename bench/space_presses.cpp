// Presses of space a deal over seeded whole games, with and without brisk
// play: the scripted person of the tests plays each game on the scripted
// console (virtual time, so a game takes milliseconds) and the referee
// checks every deal as it goes.
//
//   space_presses [GAMES]   (seeds 1 to GAMES, 20 by default)
#include <cstdio>
#include <cstdlib>

#include "program/run_program.h"
#include "support/scripted_player.h"

namespace {

struct Tally {
  long Spaces = 0, Deals = 0, Faults = 0;
};

Tally Play(int games, bool brisk) {
  Tally tally;
  for (int seed = 1; seed <= games; ++seed) {
    pegwarren::testing::Harness h(static_cast<std::uint32_t>(seed),
                                  pegwarren::GameOptions{.Brisk = brisk});
    pegwarren::testing::ScriptedPlayer player(h, 1);
    pegwarren::RunProgram(h.State);
    const auto& report = player.Report();
    tally.Spaces += report.Spaces;
    tally.Deals += report.Deals;
    tally.Faults += static_cast<long>(report.Faults.size());
    for (const auto& fault : report.Faults)
      std::fprintf(stderr, "seed %d: %s\n", seed, fault.c_str());
  }
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  if (games < 1) {
    std::fprintf(stderr, "usage: space_presses [GAMES]\n");
    return 2;
  }
  long faults = 0;
  for (const bool brisk : {false, true}) {
    const Tally t = Play(games, brisk);
    std::printf("%s: %ld presses of space over %ld deals of %d games: %.2f a deal\n",
                brisk ? "brisk" : "usual", t.Spaces, t.Deals, games,
                t.Deals > 0 ? static_cast<double>(t.Spaces) / static_cast<double>(t.Deals) : 0.0);
    faults += t.Faults;
  }
  return faults == 0 ? 0 : 1;
}
