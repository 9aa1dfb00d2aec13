// pegwarren-win-table --seed S --games N [--threads T]
//
// Writes win_chance.inc to standard output: for every pair of grid scores,
// the share of N games of the expert against itself that the dealer wins.
// The entries are shared out among T threads; the output is the same for
// any T.
#include <cstdio>
#include <string>

#include "rules/win_chance.h"
#include "runner/win_table_generator.h"
#include "tools/table_arguments.h"

int main(int argc, char** argv) {
  const auto read = pegwarren::tools::ReadTableArguments(argc, argv, "--games", 10000000);
  if (!read) {
    std::fprintf(stderr, "usage: pegwarren-win-table --seed S --games N [--threads T]\n");
    return 2;
  }
  const int games = static_cast<int>(read->Count);
  constexpr int kEntries = pegwarren::kWinGridSize * pegwarren::kWinGridSize;
  pegwarren::WinTable table{};
  pegwarren::tools::ShareOut(kEntries, read->Threads, [&](int entry) {
    const int dealer = entry / pegwarren::kWinGridSize, pone = entry % pegwarren::kWinGridSize;
    table[dealer][pone] = pegwarren::runner::GenerateDealerChance(dealer, pone, read->Seed, games);
  });
  const std::string text = pegwarren::WinTableText(read->Seed, games, table);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
