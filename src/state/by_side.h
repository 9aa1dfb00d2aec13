// One value for each side of the table, read and written by Side. The game
// keeps its long-lived arrays in the three-slot shape of its rows (index 0
// unused); the play's look-ahead copies its tables at every step, so this
// holds the two values alone. Only a Side indexes it: a stray 0 or 1 left
// from counting sides another way does not compile.
#pragma once

#include <array>

#include "state/rule_numbers.h"

namespace pegwarren {

template <typename T>
class BySide {
 public:
  constexpr BySide() = default;
  constexpr BySide(const T& person, const T& computer) : values_{person, computer} {}

  constexpr T& operator[](Side side) { return values_[side - kPerson]; }
  constexpr const T& operator[](Side side) const { return values_[side - kPerson]; }

  bool operator==(const BySide&) const = default;

 private:
  std::array<T, 2> values_{};
};

// Both sides, person first: the order the game deals and counts them in.
inline constexpr std::array<Side, 2> kBothSides{kPerson, kComputer};

}  // namespace pegwarren
