// What the table-making tools share: their command line (--seed S, counts
// such as --deals N or --games N, [--threads T]) and the work shared out
// among threads, one item at a time, so the table is the same for any T.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pegwarren::tools {

// A count the tool needs, such as --deals N: below its limit.
struct CountOption {
  std::string_view Name;
  std::uint64_t Limit = 0;
};

struct TableArguments {
  std::uint64_t Seed = 0;
  std::vector<std::uint64_t> Counts;  // by the tool's count options, in their order
  std::uint64_t Threads = 1;
};

// Digits only: strtoull would take a sign and wrap it.
inline bool ParseCount(const char* text, std::uint64_t& value) {
  if (*text == '\0' || text[0] == '-') return false;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *end == '\0';
}

// Null when the command line is not one the tool takes: the seed and every
// count are needed.
inline std::optional<TableArguments> ReadTableArguments(int argc, char** argv,
                                                        std::initializer_list<CountOption> counts) {
  TableArguments read;
  read.Threads = std::max(1u, std::thread::hardware_concurrency());
  read.Counts.assign(counts.size(), 0);
  bool haveSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    std::uint64_t value = 0;
    if (!ParseCount(argv[++i], value)) return std::nullopt;
    const auto count = std::find_if(counts.begin(), counts.end(),
                                    [&](const CountOption& c) { return c.Name == option; });
    if (option == "--seed") {
      read.Seed = value;
      haveSeed = true;
    } else if (count != counts.end() && value > 0 && value < count->Limit) {
      read.Counts[static_cast<std::size_t>(count - counts.begin())] = value;
    } else if (option == "--threads" && value > 0 && value <= 256) {
      read.Threads = value;
    } else {
      return std::nullopt;
    }
  }
  const bool haveCounts =
      std::none_of(read.Counts.begin(), read.Counts.end(), [](std::uint64_t c) { return c == 0; });
  if (!haveSeed || !haveCounts) return std::nullopt;
  return read;
}

// Calls work(item) for every item in [0, items) on `threads` threads.
template <typename Work>
void ShareOut(int items, std::uint64_t threads, const Work& work) {
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (std::uint64_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int item = next++; item < items; item = next++) work(item);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace pegwarren::tools
