// The few functions of real numbers the record's figures need, written out
// so the game never loads the maths library for them (it costs every run
// memory for what is a handful of operations on a summary).
#pragma once

namespace pegwarren {

// The square root, by Newton's steps from a start at the right power of
// two: exact to the last bit or so. 0 for anything not above nothing.
inline double PlainSqrt(double x) {
  if (!(x > 0)) return 0;
  double guess = 1;
  while (guess * guess < x) guess *= 2;
  while (guess * guess > 4 * x) guess /= 2;
  for (int i = 0; i < 60; ++i) {
    const double next = 0.5 * (guess + x / guess);
    if (next == guess) break;
    guess = next;
  }
  return guess;
}

// e to the x, for |x| up to a few hundred: halved until small, the series
// there, then squared back.
inline double PlainExp(double x) {
  if (x > 700) x = 700;
  if (x < -700) return 0;
  int halvings = 0;
  while (x > 0.125 || x < -0.125) {
    x /= 2;
    ++halvings;
  }
  double sum = 1, term = 1;
  for (int n = 1; n < 20; ++n) {
    term *= x / n;
    sum += term;
  }
  for (int i = 0; i < halvings; ++i) sum *= sum;
  return sum;
}

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kLn10 = 2.30258509299404568402;

}  // namespace pegwarren
