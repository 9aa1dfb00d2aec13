// A number from 0 to n - 1, each as likely, from a Mersenne twister: the
// shuffle's draw. The standard library's uniform distribution leaves its
// method to each library, so the same seed could deal other cards on
// another system; this one is written out, and a seed deals the same cards
// wherever the game is built (the deal of the day relies on it). It is
// the multiply-and-shift method with rejection of Lemire's "Fast Random
// Integer Generation in an Interval" (2019), which is also what this
// project's own toolchain's library does: seeded games stayed as they were.
#pragma once

#include <cstdint>
#include <random>

namespace pegwarren {

inline int DrawBelow(std::mt19937& generator, int n) {
  // Even a draw from one value takes a number from the generator, so the
  // draws after it follow as they always have.
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  // The high half of a 32-bit draw times n lies in [0, n); the low half
  // tells the few draws to throw away so that every value is equally
  // likely.
  std::uint64_t product = std::uint64_t{generator()} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;  // 2^32 mod n
    while (low < threshold) {
      product = std::uint64_t{generator()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace pegwarren
