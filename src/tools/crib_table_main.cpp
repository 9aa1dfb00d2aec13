// pegwarren-crib-table --seed S --deals N [--threads T]
//
// Writes crib_table.inc to standard output: the expected crib for every pair
// of cards laid away, each row the average of N random deals. The rows are
// shared out among T threads; the output is the same for any T.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "rules/crib_table_generator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: pegwarren-crib-table --seed S --deals N [--threads T]\n");
  return 2;
}

bool ParseNumber(const char* text, std::uint64_t& value) {
  if (*text == '\0') return false;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *end == '\0' && text[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0, deals = 0;
  std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
  bool haveSeed = false, haveDeals = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    std::uint64_t value = 0;
    if (!ParseNumber(argv[++i], value)) return Usage();
    if (option == "--seed") {
      seed = value;
      haveSeed = true;
    } else if (option == "--deals" && value > 0 && value < 100000000) {
      deals = value;
      haveDeals = true;
    } else if (option == "--threads" && value > 0 && value <= 256) {
      threads = value;
    } else {
      return Usage();
    }
  }
  if (!haveSeed || !haveDeals) return Usage();

  std::array<double, pegwarren::kCribRows> means{};
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (std::uint64_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int row = next++; row < pegwarren::kCribRows; row = next++)
        means[row] = pegwarren::GenerateCribMean(pegwarren::CribRowKeyAt(row), seed,
                                                 static_cast<int>(deals));
    });
  }
  for (std::thread& worker : workers) worker.join();
  const std::string text = pegwarren::CribTableText(seed, static_cast<int>(deals), means);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
