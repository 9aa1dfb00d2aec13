// How well the person plays, from the games of the record that carry the
// figures: the points given away a deal and the chance to win given away a
// game against the best choices, each over the last games and over all
// with a 95% interval, their course over time, and the luck.
#pragma once

#include <span>
#include <string>

namespace pegwarren {

// One game's figures, as the record keeps them (tenths).
struct GameSkill {
  int Deals = 0;
  int GivenTenths = 0;   // points given away in the discards and the play
  int ChanceTenths = 0;  // chance to win given away, tenths of a percent
  int LuckTenths = 0;    // the game's luck, tenths of a percent, signed
};

// An average with its 95% interval (the normal one, 1.96 standard errors
// each way); without two values to tell the spread, the interval is the
// average alone.
struct Interval {
  double Mean = 0, Low = 0, High = 0;
  int Games = 0;
};

// The average of values[i] / weights[i] taken over all of them as
// sum(values) / sum(weights) (a ratio, so a long game counts for its
// length), with the interval of such a ratio; weights of 1 give the plain
// average. Weights must be above nothing.
Interval RatioInterval(std::span<const double> values, std::span<const double> weights);

// The games a skill figure "over the last games" takes.
inline constexpr std::size_t kSkillRecentGames = 20;

// The lines --record shows of the games' figures, oldest first; "" for
// none.
std::string FormatSkill(std::span<const GameSkill> games);

}  // namespace pegwarren
