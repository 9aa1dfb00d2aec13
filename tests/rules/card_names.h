// Rows of cards from their names, for the rules tests: "5H 5D JS" fills
// slots 1, 2 and 3; "--" leaves a slot blank.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace pegwarren::testing {

template <std::size_t N>
std::array<Card, N> Cards(const std::string& names, int* count = nullptr) {
  std::array<Card, N> slots{};
  std::istringstream in(names);
  std::string name;
  int n = 0;
  while (n + 1 < static_cast<int>(N) && in >> name)
    slots[++n] = name == "--" ? BlankCard : Harness::C(name);
  if (count != nullptr) *count = n;
  return slots;
}

}  // namespace pegwarren::testing
