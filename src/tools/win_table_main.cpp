// pegwarren-win-table --seed S --games N [--threads T]
//
// Writes win_chance.inc to standard output: for every pair of grid scores,
// the share of N games of the expert against itself that the dealer wins.
// The entries are shared out among T threads; the output is the same for
// any T.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "rules/win_chance.h"
#include "runner/win_table_generator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: pegwarren-win-table --seed S --games N [--threads T]\n");
  return 2;
}

bool ParseNumber(const char* text, std::uint64_t& value) {
  if (*text == '\0' || text[0] == '-') return false;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0, games = 0;
  std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
  bool haveSeed = false, haveGames = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    std::uint64_t value = 0;
    if (!ParseNumber(argv[++i], value)) return Usage();
    if (option == "--seed") {
      seed = value;
      haveSeed = true;
    } else if (option == "--games" && value > 0 && value < 10000000) {
      games = value;
      haveGames = true;
    } else if (option == "--threads" && value > 0 && value <= 256) {
      threads = value;
    } else {
      return Usage();
    }
  }
  if (!haveSeed || !haveGames) return Usage();

  constexpr int kEntries = pegwarren::kWinGridSize * pegwarren::kWinGridSize;
  pegwarren::WinTable table{};
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (std::uint64_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int entry = next++; entry < kEntries; entry = next++) {
        const int dealer = entry / pegwarren::kWinGridSize, pone = entry % pegwarren::kWinGridSize;
        table[dealer][pone] =
            pegwarren::runner::GenerateDealerChance(dealer, pone, seed, static_cast<int>(games));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  const std::string text = pegwarren::WinTableText(seed, static_cast<int>(games), table);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
