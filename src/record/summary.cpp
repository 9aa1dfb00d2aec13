#include "record/summary.h"

#include <algorithm>
#include <cstdio>

namespace pegwarren {

namespace {

std::string Average(std::int64_t points, std::int64_t deals) {
  char text[32];
  std::snprintf(text, sizeof text, "%5.1f",
                deals > 0 ? static_cast<double>(points) / static_cast<double>(deals) : 0.0);
  return text;
}

// The date of a time of the record: its first ten characters.
std::string DateOf(const std::string& at) {
  return at.substr(0, 10);
}

std::string Best(int points, const std::string& at) {
  return std::to_string(points) + (at.empty() ? "" : " (" + DateOf(at) + ")");
}

// The chart of the points given away: a deal's average over the last ten
// games that carry them against the average over all of them, one mark for
// each tenth of a point.
constexpr std::size_t kRecentGames = 10;
constexpr int kWidestBar = 40;

std::string Bar(double perDeal) {
  const int marks = static_cast<int>(perDeal * 10 + 0.5);
  if (marks > kWidestBar) return std::string(kWidestBar, '#') + "+";
  return std::string(static_cast<std::size_t>(marks), '#');
}

std::string GivenChart(const std::vector<RecordSummary::Given>& given) {
  if (given.empty()) return "";
  const std::size_t recent = std::min(given.size(), kRecentGames);
  struct Average {
    double discards = 0, play = 0;
  };
  const auto averageOf = [&given](std::size_t from) {
    std::int64_t deals = 0, discards = 0, play = 0;
    for (std::size_t i = from; i < given.size(); ++i) {
      deals += given[i].deals;
      discards += given[i].discardsTenths;
      play += given[i].playTenths;
    }
    const double tenthsPerDeal = deals > 0 ? 10.0 * static_cast<double>(deals) : 1.0;
    return Average{static_cast<double>(discards) / tenthsPerDeal,
                   static_cast<double>(play) / tenthsPerDeal};
  };
  const Average last = averageOf(given.size() - recent), all = averageOf(0);
  char lastLabel[16];
  std::snprintf(lastLabel, sizeof lastLabel, "last %-3zu", recent);
  std::string out = "Points you gave away a deal, against the best choice (# = 0.1):\n";
  const auto row = [&out](const char* what, const char* label, double perDeal) {
    char text[64];
    std::snprintf(text, sizeof text, "  %-16s%-9s%4.1f", what, label, perDeal);
    const std::string bar = Bar(perDeal);
    out += text + (bar.empty() ? "" : " " + bar) + "\n";
  };
  row("in the discards", lastLabel, last.discards);
  row("", "all", all.discards);
  row("in the play", lastLabel, last.play);
  row("", "all", all.play);
  return out;
}

// The games counted by the person, oldest first, in at most this many
// groups of equal size (the last may be smaller), so the trend reads at a
// glance however long the record is.
constexpr std::size_t kTrendGroups = 5;

std::string GamesLabel(std::size_t first, std::size_t last) {
  std::string label = first == last
                          ? "  game " + std::to_string(first)
                          : "  games " + std::to_string(first) + "-" + std::to_string(last);
  label.resize(std::max<std::size_t>(label.size() + 1, 20), ' ');
  return label;
}

std::string MissedTrend(const std::vector<RecordSummary::OwnCountGame>& games) {
  std::string out = "Points you missed a hand or crib you counted, oldest games first:\n";
  const std::size_t size = (games.size() + kTrendGroups - 1) / kTrendGroups;
  for (std::size_t first = 0; first < games.size(); first += size) {
    const std::size_t last = std::min(first + size, games.size());
    std::int64_t counts = 0, missed = 0;
    for (std::size_t i = first; i < last; ++i) {
      counts += games[i].counts;
      missed += games[i].missed;
    }
    out += GamesLabel(first + 1, last) + Average(missed, counts) + "\n";
  }
  return out;
}

}  // namespace

void RecordSummary::Add(const RecordEntry& e) {
  ++games;
  WonLost& tally = byOpponent[e.opponent];
  ++(e.winner == kPerson ? tally.won : tally.lost);
  if (e.winner == kPerson && e.takebacks == 0) ++wonWithoutTakeBack;
  const Side loser = Opponent(e.winner);
  if (e.score[loser] < kSkunkLine) ++skunked[loser];
  deals += e.deals;
  for (Side side : {kPerson, kComputer}) {
    play[side] += e.play[side];
    hands[side] += e.hands[side];
    cribs[side] += e.cribs[side];
    // The first game to reach a best keeps it.
    if (bestHandAt[side].empty() || e.bestHand[side] > bestHand[side]) {
      bestHand[side] = e.bestHand[side];
      bestHandAt[side] = e.at;
    }
    if (bestCribAt[side].empty() || e.bestCrib[side] > bestCrib[side]) {
      bestCrib[side] = e.bestCrib[side];
      bestCribAt[side] = e.at;
    }
  }
  ++currentRun[e.winner];
  currentRun[loser] = 0;
  longestRun[e.winner] = std::max(longestRun[e.winner], currentRun[e.winner]);
  if (e.ownCounts) ownCountGames.push_back({e.ownCounts->counts, e.ownCounts->Missed()});
  if (e.HasGiven()) given.push_back({e.deals, e.givenDiscardsTenths, e.givenPlayTenths});
}

void RecordSummary::AddLine(std::string_view line, bool whole) {
  if (!whole) {
    ++damaged;
    return;
  }
  ParsedLine parsed = ParseLine(line);
  if (parsed.kind == LineKind::kEntry) Add(parsed.entry);
  if (parsed.kind == LineKind::kDamaged) ++damaged;
}

std::string FormatSummary(const RecordSummary& s) {
  std::string out;
  if (s.games == 0) {
    out += "No finished game in the record yet.\n";
  } else {
    int won = 0;
    for (const auto& [name, tally] : s.byOpponent) won += tally.won;
    out += "Games in the record: " + std::to_string(s.games) + " (you won " + std::to_string(won) +
           ", I won " + std::to_string(s.games - won) + ")\n";
    for (const auto& [name, tally] : s.byOpponent)
      out += "  against " + name + ": you won " + std::to_string(tally.won) + ", lost " +
             std::to_string(tally.lost) + "\n";
    out += "Games you won without a take-back: " + std::to_string(s.wonWithoutTakeBack) + "\n";
    out += "Skunks (games lost below " + std::to_string(kSkunkLine) + "): you " +
           std::to_string(s.skunked[kPerson]) + ", I " + std::to_string(s.skunked[kComputer]) +
           "\n";
    out += "Points a deal, on average    you     I\n";
    const std::pair<const char*, const std::array<std::int64_t, 3>*> sources[] = {
        {"  from the play           ", &s.play},
        {"  from the hand           ", &s.hands},
        {"  from the crib           ", &s.cribs}};
    for (const auto& [label, points] : sources)
      out += label + Average((*points)[kPerson], s.deals) + " " +
             Average((*points)[kComputer], s.deals) + "\n";
    out += "Best hand ever: you " + Best(s.bestHand[kPerson], s.bestHandAt[kPerson]) + ", I " +
           Best(s.bestHand[kComputer], s.bestHandAt[kComputer]) + "\n";
    out += "Best crib ever: you " + Best(s.bestCrib[kPerson], s.bestCribAt[kPerson]) + ", I " +
           Best(s.bestCrib[kComputer], s.bestCribAt[kComputer]) + "\n";
    out += "Longest run of wins: you " + std::to_string(s.longestRun[kPerson]) + ", I " +
           std::to_string(s.longestRun[kComputer]) + "\n";
    if (!s.ownCountGames.empty()) out += MissedTrend(s.ownCountGames);
    out += GivenChart(s.given);
  }
  if (s.damaged > 0)
    out += std::to_string(s.damaged) +
           (s.damaged == 1 ? " damaged or unknown line was" : " damaged or unknown lines were") +
           " skipped.\n";
  return out;
}

std::string LifetimeAgainst(const RecordSummary& s, const std::string& opponent) {
  const auto found = s.byOpponent.find(opponent);
  if (found == s.byOpponent.end()) return "";
  return "you won " + std::to_string(found->second.won) + ", lost " +
         std::to_string(found->second.lost) + " against " + opponent + " in all";
}

}  // namespace pegwarren
