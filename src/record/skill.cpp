/*
 * Turns the measured games into the text that tells how well and how luckily the person played.
 * FormatSkill splits the games into parallel columns, and the averages come from RatioInterval as
 * one column's sum over another's. Dividing by the deals gives a figure per deal, dividing by the
 * column of ones a figure per game. The games must come oldest first, since the recent figures
 * take the columns' ends and the groups over time run from their start.
 */
#include "record/skill.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "record/plain_maths.h"

namespace pegwarren {

// A ratio of sums, not a mean of ratios, so long games count for more: 3 points in 10 deals and 1
// in 2 give 4 / 12 = 0.33, not 0.4. One game alone gets an interval of no width, as nothing shows
// its spread.
Interval RatioInterval(std::span<const double> values, std::span<const double> weights) {
  Interval interval;
  const std::size_t n = std::min(values.size(), weights.size());
  interval.Games = static_cast<int>(n);
  if (n == 0) return interval;
  double total = 0, weight = 0;
  for (std::size_t i = 0; i < n; ++i) {
    total += values[i];
    weight += weights[i];
  }
  if (!(weight > 0)) return interval;
  const double mean = total / weight;
  interval.Mean = interval.Low = interval.High = mean;
  if (n < 2) return interval;
  // The ratio's variance by its first-order expansion:
  // sum((v - mean w)^2) / (n (n - 1) wbar^2).
  double spread = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double residual = values[i] - mean * weights[i];
    spread += residual * residual;
  }
  const double count = static_cast<double>(n);
  const double meanWeight = weight / count;
  // With weights of 1 this is the usual standard error: values 1 and 3 have mean 2, spread 2 and
  // error 1, so the interval runs from 0.04 to 3.96.
  const double error = PlainSqrt(spread / (count * (count - 1))) / meanWeight;
  interval.Low = mean - 1.96 * error;
  interval.High = mean + 1.96 * error;
  return interval;
}

namespace {

// Index i is the same game in each column.
struct Columns {
  std::vector<double> Given, Deals, Chance, Luck, Ones;
};

Columns ColumnsOf(std::span<const GameSkill> games) {
  Columns c;
  for (const GameSkill& game : games) {
    c.Given.push_back(game.GivenTenths / 10.0);
    // At least 1, so the weights' sum stays above zero and a mean can be formed.
    c.Deals.push_back(std::max(1, game.Deals));
    c.Chance.push_back(game.ChanceTenths / 10.0);
    c.Luck.push_back(game.LuckTenths / 10.0);
    c.Ones.push_back(1);
  }
  return c;
}

// A view into the column, which must outlive it; the count is cut to the column's size so the
// offset cannot wrap below zero.
std::span<const double> Last(const std::vector<double>& column, std::size_t count) {
  return std::span<const double>(column).subspan(column.size() - std::min(count, column.size()));
}

// "  1.4 (1.1 to 1.7)", or "  4.2% (3.1 to 5.3)" with the percent sign.
std::string Shown(const Interval& i, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.1f%s (%.1f to %.1f)", i.Mean, unit, i.Low, i.High);
  return text;
}

std::string FigureRow(const char* what, std::span<const double> values,
                      std::span<const double> weights, std::size_t recent, const char* unit) {
  // The vectors made here live until the end of this full expression, long enough for the call; a
  // span kept from Last in a variable would dangle.
  const Interval last = RatioInterval(Last({values.begin(), values.end()}, recent),
                                      Last({weights.begin(), weights.end()}, recent));
  const Interval all = RatioInterval(values, weights);
  char text[160];
  std::snprintf(text, sizeof text, "  %-16slast %-4zu%-24sall %-6d%s\n", what, recent,
                Shown(last, unit).c_str(), all.Games, Shown(all, unit).c_str());
  return text;
}

// The course over time: the games oldest first in at most this many groups
// of equal size (the last may be smaller), a mark for each percent of a
// game given away.
constexpr std::size_t kTimeGroups = 5;
constexpr int kWidestBar = 40;

// Rounds to the nearest mark: 2.5 gives three, 0.4 none. Past the widest bar a "+" shows that it
// was cut.
std::string Bar(double percent) {
  const int marks = static_cast<int>(percent + 0.5);
  if (marks > kWidestBar) return std::string(kWidestBar, '#') + "+";
  return std::string(static_cast<std::size_t>(std::max(0, marks)), '#');
}

std::string OverTime(const Columns& c) {
  std::string out = "  over time, oldest first  points a deal   chance a game (# = 1%)\n";
  const std::size_t n = c.Given.size();
  // Rounded up, so there may be fewer groups than the most allowed: 6 games give size 2 and three
  // groups.
  const std::size_t size = (n + kTimeGroups - 1) / kTimeGroups;
  for (std::size_t first = 0; first < n; first += size) {
    const std::size_t count = std::min(size, n - first);
    const auto part = [&](const std::vector<double>& column) {
      return std::span<const double>(column).subspan(first, count);
    };
    const double points = RatioInterval(part(c.Given), part(c.Deals)).Mean;
    const double chance = RatioInterval(part(c.Chance), part(c.Ones)).Mean;
    const std::string label =
        count == 1 ? "game " + std::to_string(first + 1)
                   : "games " + std::to_string(first + 1) + "-" + std::to_string(first + count);
    char text[128];
    std::snprintf(text, sizeof text, "    %-22s%6.1f %14.1f%% %s", label.c_str(), points, chance,
                  Bar(chance).c_str());
    // An empty bar leaves the format's blank at the row's end.
    std::string row = text;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += row + "\n";
  }
  return out;
}

}  // namespace

std::string FormatSkill(std::span<const GameSkill> games) {
  if (games.empty()) return "";
  const Columns c = ColumnsOf(games);
  // Cut to the games there are, so the label "last" names the number really averaged.
  const std::size_t recent = std::min(games.size(), kSkillRecentGames);
  std::string out = "How you play, against the best choices (average and 95% interval):\n" +
                    FigureRow("points a deal", c.Given, c.Deals, recent, "") +
                    FigureRow("chance a game", c.Chance, c.Ones, recent, "%") + OverTime(c);
  const Interval luck = RatioInterval(c.Luck, c.Ones);
  // The sum is in percent of a game, so 250 is shown as +2.5 games.
  double total = 0;
  for (double game : c.Luck) total += game;
  char text[200];
  std::snprintf(text, sizeof text,
                "Your luck: the cards brought you %+.1f%% of a game a game (%.1f to %.1f),\n"
                "  %+.1f games over the %d (what your play earned is left out)\n",
                luck.Mean, luck.Low, luck.High, total / 100, luck.Games);
  out += text;
  return out;
}

}  // namespace pegwarren
