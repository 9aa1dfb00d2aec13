#include "record/rating.h"

#include "record/plain_maths.h"

namespace pegwarren {

namespace {

constexpr double kQ = kLn10 / 400;

// How much a game against an opponent of this deviation tells.
double Weight(double deviation) {
  return 1 / PlainSqrt(1 + 3 * kQ * kQ * deviation * deviation / (kPi * kPi));
}

double Expected(double rating, const Rating& opponent) {
  return 1 / (1 + PlainExp(-Weight(opponent.Deviation) * (rating - opponent.Value) * kQ));
}

}  // namespace

Rating AfterPeriod(const Rating& before, std::span<const RatedGame> games) {
  if (games.empty()) return before;
  double information = 0, surprise = 0;
  for (const RatedGame& game : games) {
    const double weight = Weight(game.Opponent.Deviation);
    const double expected = Expected(before.Value, game.Opponent);
    information += weight * weight * expected * (1 - expected);
    surprise += weight * (game.Result - expected);
  }
  const double dSquaredInverse = kQ * kQ * information;
  const double precision = 1 / (before.Deviation * before.Deviation) + dSquaredInverse;
  Rating after;
  after.Value = before.Value + kQ / precision * surprise;
  after.Deviation = PlainSqrt(1 / precision);
  return after;
}

Rating Aged(const Rating& rating, double growth, int periods) {
  Rating aged = rating;
  const double squared =
      rating.Deviation * rating.Deviation + growth * growth * static_cast<double>(periods);
  aged.Deviation = squared > kFirstRating.Deviation * kFirstRating.Deviation
                       ? kFirstRating.Deviation
                       : PlainSqrt(squared);
  return aged;
}

// The expert's share of wins against the classic computer over 20,000
// paired games (the command in the header): 66.2% +- 0.5% (95%). Then
// 400 log10(0.662 / 0.338) = 116.8 points above the classic; the interval's
// ends give 112.9 and 120.7, so about 3.9 each way, 2 for one standard
// deviation. The classic computer is the fixed point of the scale.
std::optional<Rating> AnchorOf(std::string_view opponent) {
  if (opponent == "classic") return Rating{1500, 0};
  if (opponent == "expert") return Rating{1500 + 116.8, 2};
  return std::nullopt;
}

}  // namespace pegwarren
