// What the table-making tools share: their command line (--seed S, a count
// such as --deals N or --games N, [--threads T]) and the work shared out
// among threads, one item at a time, so the table is the same for any T.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pegwarren::tools {

struct TableArguments {
  std::uint64_t Seed = 0;
  std::uint64_t Count = 0;  // below countLimit
  std::uint64_t Threads = 1;
};

// Digits only: strtoull would take a sign and wrap it.
inline bool ParseCount(const char* text, std::uint64_t& value) {
  if (*text == '\0' || text[0] == '-') return false;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *end == '\0';
}

// Null when the command line is not one the tool takes.
inline std::optional<TableArguments> ReadTableArguments(int argc, char** argv,
                                                        std::string_view countOption,
                                                        std::uint64_t countLimit) {
  TableArguments read;
  read.Threads = std::max(1u, std::thread::hardware_concurrency());
  bool haveSeed = false, haveCount = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    std::uint64_t value = 0;
    if (!ParseCount(argv[++i], value)) return std::nullopt;
    if (option == "--seed") {
      read.Seed = value;
      haveSeed = true;
    } else if (option == countOption && value > 0 && value < countLimit) {
      read.Count = value;
      haveCount = true;
    } else if (option == "--threads" && value > 0 && value <= 256) {
      read.Threads = value;
    } else {
      return std::nullopt;
    }
  }
  if (!haveSeed || !haveCount) return std::nullopt;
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
