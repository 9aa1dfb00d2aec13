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
