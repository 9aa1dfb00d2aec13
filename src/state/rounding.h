// A share or a number of points rounded to a whole number, for the screen
// and the record: halves away from nothing, as the maths library's lround.
// Written out here because that one call was all the game took from the
// maths library, and loading it cost every run about 300 kB of memory.
#pragma once

namespace pegwarren {

inline long RoundToWhole(double value) {
  if (value < 0) return -RoundToWhole(-value);
  const auto whole = static_cast<long>(value);
  // Exact: whole is within one below value, so the difference is a double.
  return value - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

}  // namespace pegwarren
