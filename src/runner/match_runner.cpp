#include "runner/match_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>

namespace pegwarren::runner {

namespace {

// The seeds of game `index`: its pair's cards, and each side's choices.
// Both games of a pair give each side the same seeds, so that the second
// is the first with the players changed over: a player against itself
// then plays the same game twice, once at each side, and wins exactly half.
struct GameSeeds {
  std::uint64_t Cards;
  BySide<std::uint64_t> Players;
};

GameSeeds SeedsOfGame(std::uint64_t seed, int index) {
  const auto pair = static_cast<std::uint64_t>(index / 2);
  return {StreamSeed(seed, pair, 0), {StreamSeed(seed, pair, 1), StreamSeed(seed, pair, 2)}};
}

// The side A sits at in game `index`: the person's in the first game of a
// pair, the computer's in the second.
Side SideOfAInGame(int index) {
  return index % 2 == 0 ? kPerson : kComputer;
}

// Players are counted A (0) then B (1), at whichever side each sat.
int PlayerAt(Side side, Side sideOfA) {
  return side == sideOfA ? 0 : 1;
}

// What a thread adds up as it plays: the match's figures as running
// totals, kept as whole numbers so that they come out the same however the
// games fall to the threads. No game's result is kept once it is counted,
// so a match takes the same memory whatever its length.
struct Totals {
  std::array<int, 2> Wins{};
  std::array<SidePoints, 2> Points{};
  std::array<int, 2> LostBelow91{};
  long Deals = 0;
  int Failed = 0;
  // A's wins by pair of games (the unit of the margin: the games of a pair
  // are not independent): the sums of won, won times size and size squared.
  long Units = 0;
  long WonSquared = 0, WonTimesSize = 0, SizeSquared = 0;

  void Add(const Totals& other) {
    for (int player = 0; player < 2; ++player) {
      Wins[player] += other.Wins[player];
      LostBelow91[player] += other.LostBelow91[player];
      Points[player].Play += other.Points[player].Play;
      Points[player].Hand += other.Points[player].Hand;
      Points[player].Crib += other.Points[player].Crib;
      Points[player].Heels += other.Points[player].Heels;
    }
    Deals += other.Deals;
    Failed += other.Failed;
    Units += other.Units;
    WonSquared += other.WonSquared;
    WonTimesSize += other.WonTimesSize;
    SizeSquared += other.SizeSquared;
  }

  // Counts game `index`; gives 1 when A won it.
  int Count(int index, const GameRecord& record) {
    const Side sideOfA = SideOfAInGame(index);
    if (record.Refused) ++Failed;
    for (Side side : kBothSides) {
      const int player = PlayerAt(side, sideOfA);
      SidePoints& p = Points[player];
      p.Play += record.Points[side].Play;
      p.Hand += record.Points[side].Hand;
      p.Crib += record.Points[side].Crib;
      p.Heels += record.Points[side].Heels;
      if (record.Winner == side) {
        ++Wins[player];
      } else if (record.Scores[side] < kSkunkLine) {
        ++LostBelow91[player];
      }
    }
    Deals += record.Deals;
    return record.Winner == sideOfA ? 1 : 0;
  }

  void CountUnit(int won, int size) {
    ++Units;
    WonSquared += long{won} * won;
    WonTimesSize += long{won} * size;
    SizeSquared += long{size} * size;
  }
};

// A's share of the wins and its 95% margin, from the pairs of games:
// the sum over pairs of (won - share * size) squared, expanded into the
// sums kept.
void WinShare(const Totals& totals, int games, MatchFigures& figures) {
  figures.WinShare = games > 0 ? static_cast<double>(totals.Wins[0]) / games : 0.0;
  const long units = totals.Units;
  if (units < 2) return;
  const double p = figures.WinShare;
  const double sum = std::max(0.0, static_cast<double>(totals.WonSquared) -
                                       2 * p * static_cast<double>(totals.WonTimesSize) +
                                       p * p * static_cast<double>(totals.SizeSquared));
  const double meanSize = static_cast<double>(games) / static_cast<double>(units);
  const double variance =
      sum / static_cast<double>(units - 1) / (static_cast<double>(units) * meanSize * meanSize);
  figures.WinMargin95 = 1.96 * std::sqrt(variance);
}

}  // namespace

MatchFigures RunMatch(const MatchOptions& options, const GameObserver& observer) {
  const auto start = std::chrono::steady_clock::now();
  MatchFigures figures;
  figures.Players = options.Players;
  figures.Games = options.Games;

  const int games = std::max(options.Games, 0);
  const int units = (games + 1) / 2;
  // Each thread takes a pair of games at a time and adds them to its own
  // totals (each on its own cache lines, so the threads never share one
  // while they play).
  struct alignas(64) ThreadTotals {
    Totals Own;
  };
  int threads =
      options.Threads > 0 ? options.Threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, std::max(1, units));
  std::vector<ThreadTotals> perThread(static_cast<std::size_t>(threads));
  std::atomic<int> next{0};
  std::mutex observing;
  auto work = [&](Totals& totals) {
    for (int unit = next++; unit < units; unit = next++) {
      int won = 0, size = 0;
      for (int index = 2 * unit; index < std::min(2 * unit + 2, games); ++index) {
        const GameSeeds seeds = SeedsOfGame(options.Seed, index);
        const Side sideOfA = SideOfAInGame(index);
        BySide<PlayerKind> players;
        players[sideOfA] = options.Players[0];
        players[Opponent(sideOfA)] = options.Players[1];
        const GameRecord record = PlayGame(players, seeds.Cards, seeds.Players);
        if (observer) {
          const std::lock_guard<std::mutex> oneAtATime(observing);
          observer({index, sideOfA, record});
        }
        won += totals.Count(index, record);
        ++size;
      }
      totals.CountUnit(won, size);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t)
    workers.emplace_back(work, std::ref(perThread[static_cast<std::size_t>(t)].Own));
  work(perThread[0].Own);
  for (std::thread& worker : workers) worker.join();

  Totals totals;
  for (const ThreadTotals& each : perThread) totals.Add(each.Own);
  figures.Wins = totals.Wins;
  figures.Points = totals.Points;
  figures.LostBelow91 = totals.LostBelow91;
  figures.Deals = totals.Deals;
  figures.Failed = totals.Failed;
  WinShare(totals, games, figures);
  figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return figures;
}

void PrintFigures(const MatchFigures& figures, std::ostream& out) {
  const char* nameA = NameOf(figures.Players[0]);
  const char* nameB = NameOf(figures.Players[1]);
  // Two players of one kind are told apart by their letters.
  const bool sameKind = figures.Players[0] == figures.Players[1];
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
  } else if (figures.Games < kLeastGamesForInterval) {
    noInterval = "fewer than 100 games are too few for one";
  } else if (figures.WinMargin95 == 0) {
    noInterval = "every pair of games went alike, which shows no spread";
  }
  if (noInterval != nullptr) {
    std::snprintf(line, sizeof line, "%s wins %.1f%% of %d games (no interval: %s)\n",
                  label[0].c_str(), 100.0 * figures.WinShare, figures.Games, noInterval);
  } else {
    std::snprintf(line, sizeof line, "%s wins %.1f%% \u00b1 %.1f%% of %d games\n", nameA,
                  100.0 * figures.WinShare, 100.0 * figures.WinMargin95, figures.Games);
  }
  out << line;
  const double deals = figures.Deals > 0 ? static_cast<double>(figures.Deals) : 1.0;
  for (int player = 0; player < 2; ++player) {
    const SidePoints& p = figures.Points[player];
    const std::pair<const char*, long> parts[] = {
        {"play", p.Play}, {"hand", p.Hand}, {"crib", p.Crib}, {"heels", p.Heels}};
    for (const auto& [part, points] : parts) {
      std::snprintf(line, sizeof line, "%s %s points per deal: %.3f\n", label[player].c_str(), part,
                    static_cast<double>(points) / deals);
      out << line;
    }
  }
  for (int player = 0; player < 2; ++player)
    out << label[player] << " games lost below 91: " << figures.LostBelow91[player] << "\n";
  if (figures.Failed > 0)
    out << "games failed (a move the rules refused): " << figures.Failed << "\n";
  std::snprintf(line, sizeof line, "games per second: %.1f\n",
                figures.Seconds > 0 ? figures.Games / figures.Seconds : 0.0);
  out << line;
}

}  // namespace pegwarren::runner
