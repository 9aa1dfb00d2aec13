// A rating of the person's play against a computer opponent of fixed
// strength, by Glickman's Glicko system: a rating and its deviation (the
// uncertainty, about a standard deviation), moved by each game's result
// against what the two ratings expected.
//
// Each game is one rating period. Before it the deviation grows by
// kDeviationGrowth (in quadrature, never past the first deviation), so the
// rating follows a person who gets better rather than freezing on his
// first hundred games: over a long record the deviation settles near 60.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pegwarren {

struct Rating {
  double Value = 1500;
  double Deviation = 350;
};

inline constexpr Rating kFirstRating{};
inline constexpr double kDeviationGrowth = 10;
// A rating whose deviation is above this is marked provisional.
inline constexpr double kProvisionalDeviation = 100;

// One game of a rating period: the opponent's rating and the result (1 a
// win, 0 a loss, 0.5 a draw).
struct RatedGame {
  Rating Opponent;
  double Result = 0;
};

// The rating after a period of games, by the Glicko formulas.
Rating AfterPeriod(const Rating& before, std::span<const RatedGame> games);

// The deviation grown for `periods` periods without a game.
Rating Aged(const Rating& rating, double growth, int periods = 1);

// The computer opponents' fixed ratings. The classic computer is 1500 by
// choice; the expert stands above it by the rating difference that gives
// its measured share of wins against the classic, 400 log10(p / (1 - p)),
// p from
//   pegwarren-match expert classic --games 20000 --seed 1 --threads 6
// (see the .cpp for the figures). Their deviations are the uncertainty of
// that measure. Unknown names have none.
std::optional<Rating> AnchorOf(std::string_view opponent);

}  // namespace pegwarren
