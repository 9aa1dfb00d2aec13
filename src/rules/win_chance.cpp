#include "rules/win_chance.h"

#include <algorithm>
#include <cstdio>

#include "state/rule_numbers.h"

namespace pegwarren {

namespace {

#include "rules/win_chance.inc"

static_assert(sizeof(kDealerWins) / sizeof(kDealerWins[0]) == kWinGridSize,
              "one row for every dealer's score");
static_assert(sizeof(kDealerWins[0]) / sizeof(kDealerWins[0][0]) == kWinGridSize,
              "one column for every other score");

// The grid interval holding `score` and how far along it the score lies.
struct GridPlace {
  int Low = 0;
  double Along = 0;
};

GridPlace PlaceOf(int score) {
  const int clamped = std::clamp(score, kWinGrid.front(), kWinGrid.back());
  int low = 0;
  while (low + 2 < kWinGridSize && kWinGrid[low + 1] <= clamped) ++low;
  const int span = kWinGrid[low + 1] - kWinGrid[low];
  return {low, static_cast<double>(clamped - kWinGrid[low]) / span};
}

double DealerChance(int dealerScore, int poneScore) {
  const WinTable& t = DealerWinTable();
  const GridPlace d = PlaceOf(dealerScore), p = PlaceOf(poneScore);
  const double low = t[d.Low][p.Low] + (t[d.Low][p.Low + 1] - t[d.Low][p.Low]) * p.Along;
  const double high =
      t[d.Low + 1][p.Low] + (t[d.Low + 1][p.Low + 1] - t[d.Low + 1][p.Low]) * p.Along;
  return low + (high - low) * d.Along;
}

}  // namespace

const WinTable& DealerWinTable() {
  static const WinTable table = [] {
    WinTable rows{};
    for (int d = 0; d < kWinGridSize; ++d)
      for (int p = 0; p < kWinGridSize; ++p) rows[d][p] = kDealerWins[d][p];
    return rows;
  }();
  return table;
}

std::uint64_t WinTableSeed() {
  return kSeed;
}

int WinTableGames() {
  return kGames;
}

double ChanceToWin(int ownScore, int otherScore, bool ownDeals) {
  if (ownScore >= kGameHole) return 1;
  if (otherScore >= kGameHole) return 0;
  return ownDeals ? DealerChance(ownScore, otherScore) : 1 - DealerChance(otherScore, ownScore);
}

std::string WinTableText(std::uint64_t seed, int games, const WinTable& table) {
  std::string text;
  char line[320];
  std::snprintf(line, sizeof line,
                "// The chance that the dealer wins the game, by the dealer's score (rows)\n"
                "// and the other side's (columns) at kWinGrid as the deal begins, made by\n"
                "// pegwarren-win-table --seed %llu --games %d; do not edit.\n",
                static_cast<unsigned long long>(seed), games);
  text += line;
  std::snprintf(line, sizeof line,
                "constexpr std::uint64_t kSeed = %llu;\nconstexpr int kGames = %d;\n",
                static_cast<unsigned long long>(seed), games);
  text += line;
  text += "constexpr double kDealerWins[][kWinGridSize] = {\n";
  for (const auto& row : table) {
    text += "    {";
    for (int p = 0; p < kWinGridSize; ++p) {
      std::snprintf(line, sizeof line, "%s%.4f", p == 0 ? "" : ", ", row[p]);
      text += line;
    }
    text += "},\n";
  }
  text += "};\n";
  return text;
}

}  // namespace pegwarren
