#include "rules/win_chance.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace pegwarren {

namespace {

#include "rules/win_chance.inc"

constexpr int kCells = kWinScores * kWinScores;
static_assert(std::size(kDealerWins) == kCells, "a chance for every pair of scores");

// Read through a span, so that a build with the library's checks catches a
// read past the table.
constexpr std::span<const std::uint16_t, kCells> kTable{kDealerWins};

// Each line of the .inc holds this many chances, a dealer's score taking
// eleven lines.
constexpr int kPerLine = 11;
static_assert(kWinScores % kPerLine == 0);

double DealerChance(int dealerScore, int poneScore) {
  const int dealer = std::clamp(dealerScore, 0, kWinScores - 1);
  const int pone = std::clamp(poneScore, 0, kWinScores - 1);
  return static_cast<double>(kTable[dealer * kWinScores + pone]) / kWinTableUnit;
}

}  // namespace

std::uint64_t WinTableSeed() {
  return kSeed;
}

int WinTableDeals() {
  return kDeals;
}

int WinTableEndDeals() {
  return kEndDeals;
}

std::span<const WinCheck> WinTableChecks() {
  return kChecks;
}

int WinCheckGames() {
  return kCheckGames;
}

double ChanceToWin(int ownScore, int otherScore, bool ownDeals) {
  if (ownScore >= kGameHole) return 1;
  if (otherScore >= kGameHole) return 0;
  return ownDeals ? DealerChance(ownScore, otherScore) : 1 - DealerChance(otherScore, ownScore);
}

std::string WinTableText(std::uint64_t seed, int deals, int endDeals, const WinTable& table,
                         int checkGames, std::span<const WinCheck> checks) {
  std::string text;
  char line[400];
  std::snprintf(line, sizeof line,
                "// The chance that the dealer wins the game as the deal begins, in\n"
                "// ten-thousandths, at every pair of scores, made by\n"
                "// pegwarren-win-table --seed %llu --deals %d --end-deals %d --check-games %d;\n"
                "// do not edit.\n",
                static_cast<unsigned long long>(seed), deals, endDeals, checkGames);
  text += line;
  std::snprintf(line, sizeof line,
                "constexpr std::uint64_t kSeed = %llu;\nconstexpr int kDeals = %d;\n"
                "constexpr int kEndDeals = %d;\nconstexpr int kCheckGames = %d;\n",
                static_cast<unsigned long long>(seed), deals, endDeals, checkGames);
  text += line;
  text += "// {dealer's score, other score, dealer's wins}\nconstexpr WinCheck kChecks[] = {\n";
  for (const WinCheck& check : checks) {
    std::snprintf(line, sizeof line, "    {%d, %d, %d},\n", check.DealerScore, check.PoneScore,
                  check.Wins);
    text += line;
  }
  text +=
      "};\n// [dealer's score * 121 + other score]\nconstexpr std::uint16_t kDealerWins[] = {\n";
  for (int dealer = 0; dealer < kWinScores; ++dealer) {
    std::snprintf(line, sizeof line, "    // dealer %d\n", dealer);
    text += line;
    for (int pone = 0; pone < kWinScores; ++pone) {
      std::snprintf(line, sizeof line, "%s%u,%s", pone % kPerLine == 0 ? "    " : " ",
                    static_cast<unsigned>(table[dealer][pone]),
                    pone % kPerLine == kPerLine - 1 ? "\n" : "");
      text += line;
    }
  }
  text += "};\n";
  return text;
}

}  // namespace pegwarren
