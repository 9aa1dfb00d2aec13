#include "runner/match_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <thread>

namespace pegwarren::runner {

namespace {

// The seeds of game `index`: its pair's cards, and each seat's choices.
struct GameSeeds {
  std::uint64_t cards;
  std::array<std::uint64_t, 2> players;
};

GameSeeds SeedsOfGame(std::uint64_t seed, int index) {
  const auto pair = static_cast<std::uint64_t>(index / 2);
  const auto game = static_cast<std::uint64_t>(index);
  return {StreamSeed(seed, pair, 0), {StreamSeed(seed, game, 1), StreamSeed(seed, game, 2)}};
}

// Which of A (0) and B (1) sits in seat 0 of game `index`.
int PlayerInSeatZero(int index) {
  return index % 2;
}

// A's share of the wins and its 95% margin, from the pairs of games: the
// games of a pair are not independent, so the pairs are the samples.
void WinShare(const std::vector<signed char>& aWon, MatchFigures& figures) {
  const int games = static_cast<int>(aWon.size());
  figures.winShare = games > 0 ? static_cast<double>(figures.wins[0]) / games : 0.0;
  const int units = (games + 1) / 2;
  if (units < 2) return;
  double sum = 0;
  for (int u = 0; u < units; ++u) {
    const int first = 2 * u, size = first + 1 < games ? 2 : 1;
    double won = aWon[first];
    if (size == 2) won += aWon[first + 1];
    const double deviation = won - figures.winShare * size;
    sum += deviation * deviation;
  }
  const double meanSize = static_cast<double>(games) / units;
  const double variance = sum / (units - 1) / (units * meanSize * meanSize);
  figures.winMargin95 = 1.96 * std::sqrt(variance);
}

}  // namespace

MatchFigures RunMatch(const MatchOptions& options, const GameObserver& observer) {
  const auto start = std::chrono::steady_clock::now();
  MatchFigures figures;
  figures.players = options.players;
  figures.games = options.games;

  std::vector<GameRecord> records(static_cast<std::size_t>(std::max(options.games, 0)));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int index = next++; index < options.games; index = next++) {
      const GameSeeds seeds = SeedsOfGame(options.seed, index);
      const int a = PlayerInSeatZero(index);
      std::array<PlayerKind, 2> seats{options.players[a], options.players[1 - a]};
      records[index] = PlayGame(seats, seeds.cards, seeds.players);
    }
  };
  int threads =
      options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, std::max(1, options.games));
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();

  // Sums in game order, so the figures do not depend on who played what.
  std::vector<signed char> aWon(records.size());
  for (std::size_t index = 0; index < records.size(); ++index) {
    const GameRecord& record = records[index];
    const int a = PlayerInSeatZero(static_cast<int>(index));
    // A sits in seat 0 when it is the player there, else in seat 1.
    if (observer) observer({static_cast<int>(index), a == 0 ? 0 : 1, record});
    for (int seat = 0; seat < 2; ++seat) {
      const int player = seat == 0 ? a : 1 - a;
      SidePoints& points = figures.points[player];
      points.play += record.points[seat].play;
      points.hand += record.points[seat].hand;
      points.crib += record.points[seat].crib;
      points.heels += record.points[seat].heels;
      if (record.winner == seat) {
        ++figures.wins[player];
      } else if (record.scores[seat] < kSkunkLine) {
        ++figures.lostBelow91[player];
      }
    }
    aWon[index] = static_cast<signed char>(record.winner == (a == 0 ? 0 : 1) ? 1 : 0);
    figures.deals += record.deals;
  }
  WinShare(aWon, figures);
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return figures;
}

void PrintFigures(const MatchFigures& figures, std::ostream& out) {
  const char* nameA = NameOf(figures.players[0]);
  const char* nameB = NameOf(figures.players[1]);
  // Two players of one kind are told apart by their letters.
  const bool sameKind = figures.players[0] == figures.players[1];
  const std::string label[2] = {sameKind ? std::string(nameA) + " (A)" : nameA,
                                sameKind ? std::string(nameB) + " (B)" : nameB};
  char line[160];
  // The interval is left out where it would mean nothing: a player
  // against itself (the classic player wins exactly one game of each pair
  // from itself, "± 0.0%"), too few games for the normal approximation
  // behind it, or pairs that all went alike (a spread of nothing).
  const char* noInterval = nullptr;
  if (sameKind) {
    noInterval = "a player against itself says nothing of its strength";
  } else if (figures.games < kLeastGamesForInterval) {
    noInterval = "fewer than 100 games are too few for one";
  } else if (figures.winMargin95 == 0) {
    noInterval = "every pair of games went alike, which shows no spread";
  }
  if (noInterval != nullptr) {
    std::snprintf(line, sizeof line, "%s wins %.1f%% of %d games (no interval: %s)\n",
                  label[0].c_str(), 100.0 * figures.winShare, figures.games, noInterval);
  } else {
    std::snprintf(line, sizeof line, "%s wins %.1f%% \u00b1 %.1f%% of %d games\n", nameA,
                  100.0 * figures.winShare, 100.0 * figures.winMargin95, figures.games);
  }
  out << line;
  const double deals = figures.deals > 0 ? static_cast<double>(figures.deals) : 1.0;
  for (int side = 0; side < 2; ++side) {
    const SidePoints& p = figures.points[side];
    const std::pair<const char*, long> parts[] = {
        {"play", p.play}, {"hand", p.hand}, {"crib", p.crib}, {"heels", p.heels}};
    for (const auto& [part, points] : parts) {
      std::snprintf(line, sizeof line, "%s %s points per deal: %.3f\n", label[side].c_str(), part,
                    static_cast<double>(points) / deals);
      out << line;
    }
  }
  for (int side = 0; side < 2; ++side)
    out << label[side] << " games lost below 91: " << figures.lostBelow91[side] << "\n";
  std::snprintf(line, sizeof line, "games per second: %.1f\n",
                figures.seconds > 0 ? figures.games / figures.seconds : 0.0);
  out << line;
}

}  // namespace pegwarren::runner
