// How long a kept game takes to come back at its last deal: from reading
// the kept file to the screen of the person's next choice, the whole game
// before it replayed quietly. Counters give the kept file's size at that
// point and after the whole game.
//
//   ./build/bench/pegwarren_bench --benchmark_filter=Resume
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/game_engine.h"
#include "program/game_keeping.h"
#include "program/run_program.h"
#include "record/kept_game_file.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

struct WholeGame {
  KeptGame AtLastDeal;  // as kept at the last deal's discard
  KeptGame Whole;       // every choice of the game
};

WholeGame PlayOne(std::uint32_t seed, const GameOptions& options) {
  testing::Harness h(seed, options);
  testing::ScriptedPlayer player(h, 1);
  WholeGame game;
  int deals = 0;
  h.Console.BeforeEachStep([&](ScriptedConsole& c) {
    if (c.Text(2, 9, 18) == "which is the first" && Engine(h.State).State().Stats.Deals > deals) {
      deals = Engine(h.State).State().Stats.Deals;
      game.AtLastDeal =
          KeptGameOf(h.State, h.Console.GameSeed(), Log(h.State), h.State.LastDeal.GivenBefore);
    }
  });
  RunProgram(h.State);
  game.Whole =
      KeptGameOf(h.State, h.Console.GameSeed(), Log(h.State), h.State.LastDeal.GivenBefore);
  return game;
}

void ResumeAtTheLastDeal(benchmark::State& state) {
  const GameOptions options{state.range(0) == 1 ? OpponentKind::kExpert : OpponentKind::kClassic,
                            false};
  const WholeGame game = PlayOne(41, options);
  testing::TempDir dir;
  const RecordLocation where = LocateKeptGame(dir.Path().c_str(), nullptr);
  const std::string text = FormatKeptGame(game.AtLastDeal);
  for (auto _ : state) {
    state.PauseTiming();
    ReplaceFileWhole(where.Path, text, false);
    state.ResumeTiming();
    GameKeeper keeper(where);
    const GameKeeper::Opening opening = keeper.Open();
    testing::Harness h(1);
    h.Console.Type("y");
    try {
      RunProgram(h.State, nullptr, &keeper, opening);  // ends at the choice, with the script
    } catch (const ScriptEnded&) {
    }
  }
  state.counters["choices_replayed"] =
      static_cast<double>(game.AtLastDeal.Decisions.Decisions.size());
  state.counters["bytes_at_last_deal"] = static_cast<double>(text.size());
  state.counters["bytes_whole_game"] = static_cast<double>(FormatKeptGame(game.Whole).size());
}
BENCHMARK(ResumeAtTheLastDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pegwarren
