// pegwarren-win-table --seed S --deals N --end-deals E --check-games G
//                     [--threads T]
//
// Writes win_chance.inc to standard output: the dealer's chance at every
// pair of scores, worked out from N deals of the expert against itself (the
// first E of them played again at every pair of scores near the end), and
// G whole games from each of the pairs drawn at random to check it. The
// deals and games are shared out among T threads; the output is the same
// for any T. Standard error shows each check beside the table.
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/win_chance.h"
#include "runner/win_table_generator.h"
#include "tools/table_arguments.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  namespace runner = pegwarren::runner;
  const auto read = pegwarren::tools::ReadTableArguments(
      argc, argv, {{"--deals", 100000000}, {"--end-deals", 1000000}, {"--check-games", 10000000}});
  if (!read || read->Counts[1] > read->Counts[0]) {
    std::fprintf(stderr,
                 "usage: pegwarren-win-table --seed S --deals N --end-deals E (at most N) "
                 "--check-games G [--threads T]\n");
    return 2;
  }
  const int deals = static_cast<int>(read->Counts[0]);
  const int endDeals = static_cast<int>(read->Counts[1]);
  const int checkGames = static_cast<int>(read->Counts[2]);
  const auto start = std::chrono::steady_clock::now();

  std::vector<std::vector<runner::Pegged>> played(deals);
  pegwarren::tools::ShareOut(deals, read->Threads,
                             [&](int deal) { played[deal] = runner::TableDeal(read->Seed, deal); });
  constexpr int kEndPairs = runner::kEndSpan * runner::kEndSpan;
  runner::EndDeals ends(kEndPairs, std::vector<std::vector<runner::Pegged>>(endDeals));
  pegwarren::tools::ShareOut(kEndPairs * endDeals, read->Threads, [&](int item) {
    const int at = item / endDeals, deal = item % endDeals;
    ends[at][deal] = runner::TableDeal(read->Seed, deal, runner::kEndScores + at / runner::kEndSpan,
                                       runner::kEndScores + at % runner::kEndSpan);
  });
  const std::unique_ptr<pegwarren::WinTable> table = runner::ChancesFromDeals(played, ends);
  std::fprintf(stderr, "%d deals, %d at each end pair, and the table in %.0f s\n", deals, endDeals,
               SecondsSince(start));

  std::vector<pegwarren::WinCheck> checks = runner::CheckedPairs(read->Seed);
  std::array<std::atomic<int>, runner::kWinChecks> wins{};
  pegwarren::tools::ShareOut(runner::kWinChecks * checkGames, read->Threads, [&](int item) {
    const int check = item / checkGames;
    if (runner::CheckGameWon(checks[check], check, read->Seed, item % checkGames)) ++wins[check];
  });
  double largest = 0;
  for (int i = 0; i < runner::kWinChecks; ++i) {
    pegwarren::WinCheck& check = checks[i];
    check.Wins = wins[i];
    const double fromGames = static_cast<double>(check.Wins) / checkGames;
    const double shown = static_cast<double>((*table)[check.DealerScore][check.PoneScore]) /
                         pegwarren::kWinTableUnit;
    largest = std::max(largest, std::fabs(shown - fromGames));
    std::fprintf(stderr, "dealer %3d:%3d  table %5.1f%%  games %5.1f%%  (standard error %.1f)\n",
                 check.DealerScore, check.PoneScore, 100 * shown, 100 * fromGames,
                 100 * std::sqrt(std::max(fromGames * (1 - fromGames), 1e-4) / checkGames));
  }
  std::fprintf(stderr, "largest difference %.2f points; all in %.0f s\n", 100 * largest,
               SecondsSince(start));

  const std::string text =
      pegwarren::WinTableText(read->Seed, deals, endDeals, *table, checkGames, checks);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
