// pegwarren-crib-table --seed S --deals N [--threads T]
//
// Writes crib_table.inc to standard output: the expected crib for every pair
// of cards laid away, each row the average of N random deals. The rows are
// shared out among T threads; the output is the same for any T.
#include <array>
#include <cstdio>
#include <string>

#include "rules/crib_table_generator.h"
#include "tools/table_arguments.h"

int main(int argc, char** argv) {
  const auto read = pegwarren::tools::ReadTableArguments(argc, argv, {{"--deals", 100000000}});
  if (!read) {
    std::fprintf(stderr, "usage: pegwarren-crib-table --seed S --deals N [--threads T]\n");
    return 2;
  }
  const int deals = static_cast<int>(read->Counts[0]);
  std::array<double, pegwarren::kCribRows> means{};
  pegwarren::tools::ShareOut(pegwarren::kCribRows, read->Threads, [&](int row) {
    means[row] = pegwarren::GenerateCribMean(pegwarren::CribRowKeyAt(row), read->Seed, deals);
  });
  const std::string text = pegwarren::CribTableText(read->Seed, deals, means);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
