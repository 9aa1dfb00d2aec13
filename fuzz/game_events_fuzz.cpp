// Fuzz target: arbitrary event streams fed to the whole game through the
// scripted console. Any broken rule, spin or crash is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/event_storm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;  // long inputs only slow the search down
  const std::uint32_t seed = size > 0 ? data[0] : 1;
  const auto result = pegwarren::testing::RunEventStorm(data, size, seed);
  for (const auto& rule : result.Broken) {
    std::fprintf(stderr, "broken rule: %s\n", rule.c_str());
    std::abort();
  }
  return 0;
}
