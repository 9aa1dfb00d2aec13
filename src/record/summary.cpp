/*
 * Turns the record of finished games into running totals and prints them as text. AddLine parses a
 * line and passes a good entry to Add, which sorts it: a game against a person or a replay goes to
 * its own tally and stops there, and the rest feed the figures against the computer. Runs of wins,
 * ratings and the trends depend on order, so entries must be added oldest first. FormatSummary and
 * LifetimeAgainst then only read the totals, and the small helpers above them each build one block
 * of the text, mostly returning "" when they have nothing to show.
 */
#include "record/summary.h"

#include <algorithm>
#include <cstdio>

#include "record/person_opponent.h"

namespace pegwarren {

namespace {

// The width of 5 keeps the columns under "you" and "I" aligned; with no deals the average reads
// 0.0 instead of dividing by zero.
std::string Average(std::int64_t points, std::int64_t deals) {
  char text[32];
  std::snprintf(text, sizeof text, "%5.1f",
                deals > 0 ? static_cast<double>(points) / static_cast<double>(deals) : 0.0);
  return text;
}

// The date of a time of the record: its first ten characters.
std::string DateOf(const std::string& at) {
  // A shorter string comes back whole, since substr stops at the end.
  return at.substr(0, 10);
}

std::string Best(int points, const std::string& at) {
  return std::to_string(points) + (at.empty() ? "" : " (" + DateOf(at) + ")");
}

// The chart of the points given away: a deal's average over the last ten
// games that carry them against the average over all of them, one mark for
// each tenth of a point.
constexpr std::size_t kRecentGames = 10;
// In marks, so a bar is full at 4.0 points a deal; anything longer is cut and ends in "+".
constexpr int kWidestBar = 40;

std::string Bar(double perDeal) {
  // Adding 0.5 before the cast rounds to the nearest mark: 1.27 points give 12.7 + 0.5 = 13.2, so
  // 13 marks.
  const int marks = static_cast<int>(perDeal * 10 + 0.5);
  if (marks > kWidestBar) return std::string(kWidestBar, '#') + "+";
  return std::string(static_cast<std::size_t>(marks), '#');
}

std::string GivenChart(const std::vector<RecordSummary::Given>& given) {
  if (given.empty()) return "";
  const std::size_t recent = std::min(given.size(), kRecentGames);
  // Within this function the name means this pair of averages and hides the Average function
  // above.
  struct Average {
    double Discards = 0, Play = 0;
  };
  // Sums points and deals from game `from` to the end before dividing, so a long game weighs more
  // than a short one.
  const auto averageOf = [&given](std::size_t from) {
    std::int64_t deals = 0, discards = 0, play = 0;
    for (std::size_t i = from; i < given.size(); ++i) {
      deals += given[i].Deals;
      discards += given[i].DiscardsTenths;
      play += given[i].PlayTenths;
    }
    // The sums are in tenths, hence the factor 10: 45 tenths over 30 deals are 45 / 300 = 0.15
    // points a deal. The 1.0 avoids a division by zero.
    const double tenthsPerDeal = deals > 0 ? 10.0 * static_cast<double>(deals) : 1.0;
    return Average{static_cast<double>(discards) / tenthsPerDeal,
                   static_cast<double>(play) / tenthsPerDeal};
  };
  // `recent` is never above the number of games, so the unsigned subtraction cannot wrap. With ten
  // games or fewer both averages cover the same games and the paired rows match.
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
  row("in the discards", lastLabel, last.Discards);
  // The empty name is padded to the same width, so this row reads as a second line of the one
  // above and its bar starts in the same column.
  row("", "all", all.Discards);
  row("in the play", lastLabel, last.Play);
  row("", "all", all.Play);
  return out;
}

// The games counted by the person, oldest first, in at most this many
// groups of equal size (the last may be smaller), so the trend reads at a
// glance however long the record is.
constexpr std::size_t kTrendGroups = 5;

// The ratings against the opponents of known strength.
std::string RatingLines(const std::map<std::string, RecordSummary::Rated>& ratings) {
  if (ratings.empty()) return "";
  char text[160];
  // Both names must have an anchor, because the results are dereferenced without a test.
  std::snprintf(text, sizeof text,
                "Your rating (Glicko; the classic computer stands at %.0f, the expert at %.0f):\n",
                AnchorOf("classic")->Value, AnchorOf("expert")->Value);
  std::string out = text;
  for (const auto& [name, rated] : ratings) {
    std::snprintf(text, sizeof text, "  against %s: %.0f, deviation %.0f, from %d game%s%s\n",
                  name.c_str(), rated.Now.Value, rated.Now.Deviation, rated.Games,
                  rated.Games == 1 ? "" : "s",
                  rated.Now.Deviation > kProvisionalDeviation ? " (provisional)" : "");
    out += text;
  }
  return out;
}

// The last days played, newest last.
constexpr std::size_t kDaysShown = 10;

std::string DayLines(const std::vector<RecordSummary::Day>& days) {
  if (days.empty()) return "";
  std::string out = "Deals of the day you played: " + std::to_string(days.size()) +
                    (days.size() > kDaysShown ? ", the last " + std::to_string(kDaysShown) : "") +
                    "\n";
  // Taking the smaller of the two sizes keeps the unsigned start from wrapping below zero: 13 days
  // start at index 3, 4 days at index 0.
  for (std::size_t i = days.size() - std::min(days.size(), kDaysShown); i < days.size(); ++i) {
    const RecordSummary::Day& day = days[i];
    out += "  " + day.Date + " against " + day.Opponent + " (game " + std::to_string(day.Game) +
           "): you " + (day.Won ? "won " : "lost ") + std::to_string(day.Score[kPerson]) + ":" +
           std::to_string(day.Score[kComputer]);
    // Zero is a real figure and prints as 0.0; only the -1 of a game without figures leaves the
    // phrase out. 37 tenths print as 3.7.
    if (day.GivenTenths >= 0)
      out += ", gave away " + std::to_string(day.GivenTenths / 10) + "." +
             std::to_string(day.GivenTenths % 10) + " points";
    out += "\n";
  }
  return out;
}

// Takes game numbers counted from 1, both ends included. The label is padded to 20 columns, or by
// one space if it is already that long, so the figure after it never touches it.
std::string GamesLabel(std::size_t first, std::size_t last) {
  std::string label = first == last
                          ? "  game " + std::to_string(first)
                          : "  games " + std::to_string(first) + "-" + std::to_string(last);
  label.resize(std::max<std::size_t>(label.size() + 1, 20), ' ');
  return label;
}

std::string MissedTrend(const std::vector<RecordSummary::OwnCountGame>& games) {
  std::string out = "Points you missed a hand or crib you counted, oldest games first:\n";
  // Rounded up, so there are never more than kTrendGroups groups, though there can be fewer: 12
  // games give (12 + 4) / 5 = 3 a group and four groups, 7 games give groups of 2, 2, 2 and 1.
  const std::size_t size = (games.size() + kTrendGroups - 1) / kTrendGroups;
  for (std::size_t first = 0; first < games.size(); first += size) {
    // `last` is one past the group's end as an index, which makes it the number of the group's
    // last game when counting from 1.
    const std::size_t last = std::min(first + size, games.size());
    std::int64_t counts = 0, missed = 0;
    for (std::size_t i = first; i < last; ++i) {
      counts += games[i].Counts;
      missed += games[i].Missed;
    }
    // The average is taken over the hands and cribs counted, not over games.
    out += GamesLabel(first + 1, last) + Average(missed, counts) + "\n";
  }
  return out;
}

// The games against other people, each person's on a line.
std::string PersonLines(const std::map<std::string, WonLost>& byPerson) {
  if (byPerson.empty()) return "";
  int games = 0;
  for (const auto& [name, tally] : byPerson) games += tally.Won + tally.Lost;
  std::string out = "Games against people: " + std::to_string(games) + "\n";
  for (const auto& [name, tally] : byPerson)
    out += "  against " + name + ": you won " + std::to_string(tally.Won) + ", lost " +
           std::to_string(tally.Lost) + "\n";
  return out;
}

}  // namespace

void RecordSummary::Add(const RecordEntry& e) {
  if (const std::optional<std::string> person = PersonOf(e.Opponent)) {
    WonLost& tally = ByPerson[*person];
    ++(e.Winner == kPerson ? tally.Won : tally.Lost);
    return;
  }
  if (e.Replay > 0) {
    ++Replays;
    return;
  }
  ++Games;
  WonLost& tally = ByOpponent[e.Opponent];
  ++(e.Winner == kPerson ? tally.Won : tally.Lost);
  // An entry with any take-back still counts as a win in the tally, just not here.
  if (e.Winner == kPerson && e.Takebacks == 0) ++WonWithoutTakeBack;
  const Side loser = Opponent(e.Winner);
  if (e.Score[loser] < kSkunkLine) ++Skunked[loser];
  // Added once a game and shared by both sides, so it is the divisor for the play, hand and crib
  // points alike.
  Deals += e.Deals;
  for (Side side : {kPerson, kComputer}) {
    Play[side] += e.Play[side];
    Hands[side] += e.Hands[side];
    Cribs[side] += e.Cribs[side];
    // The first game to reach a best keeps it.
    if (BestHandAt[side].empty() || e.BestHand[side] > BestHand[side]) {
      BestHand[side] = e.BestHand[side];
      BestHandAt[side] = e.At;
    }
    if (BestCribAt[side].empty() || e.BestCrib[side] > BestCrib[side]) {
      BestCrib[side] = e.BestCrib[side];
      BestCribAt[side] = e.At;
    }
  }
  // The run must grow before it is compared with the longest, or the game just won would be left
  // out of it.
  ++CurrentRun[e.Winner];
  CurrentRun[loser] = 0;
  LongestRun[e.Winner] = std::max(LongestRun[e.Winner], CurrentRun[e.Winner]);
  if (e.OwnCounts) OwnCountGames.push_back({e.OwnCounts->Counts, e.OwnCounts->Missed()});
  // Games without these figures are left out entirely, not entered as zeros, which would pull the
  // averages down.
  if (e.HasGiven()) GivenByGame.push_back({e.Deals, e.GivenDiscardsTenths, e.GivenPlayTenths});
  if (e.HasGiven() && e.GivenChanceTenths && e.LuckTenths)
    SkillGames.push_back(
        {e.Deals, e.GivenDiscardsTenths + e.GivenPlayTenths, *e.GivenChanceTenths, *e.LuckTenths});
  // Each game is its own Glicko rating period: the old deviation is first aged by
  // kDeviationGrowth, then the single result, 1 for a win and 0 for a loss, is applied against the
  // opponent's fixed rating. A new opponent starts from kFirstRating.
  if (const std::optional<Rating> anchor = AnchorOf(e.Opponent)) {
    Rated& rated = Ratings[e.Opponent];
    const RatedGame game{*anchor, e.Winner == kPerson ? 1.0 : 0.0};
    rated.Now = AfterPeriod(Aged(rated.Now, kDeviationGrowth), {&game, 1});
    ++rated.Games;
  }
  // Games was already raised for this entry, so the first game counted is number 1; replays and
  // games against people take no number.
  if (!e.Daily.empty())
    Days.push_back({e.Daily, e.Opponent, Games, e.Winner == kPerson, e.Score,
                    e.HasGiven() ? e.GivenDiscardsTenths + e.GivenPlayTenths : -1});
}

// A line cut short is counted as damaged without being parsed. A line that is neither an entry nor
// damaged changes nothing.
void RecordSummary::AddLine(std::string_view line, bool whole) {
  if (!whole) {
    ++Damaged;
    return;
  }
  ParsedLine parsed = ParseLine(line);
  if (parsed.Kind == LineKind::kEntry) Add(parsed.Entry);
  if (parsed.Kind == LineKind::kDamaged) ++Damaged;
}

std::string FormatSummary(const RecordSummary& s) {
  std::string out;
  // A record holding only games against people takes neither branch and goes straight to
  // PersonLines.
  if (s.Games == 0 && s.ByPerson.empty()) {
    out += "No finished game in the record yet.\n";
  } else if (s.Games > 0) {
    int won = 0;
    // Add puts each game counted in Games into exactly one ByOpponent tally, so the computer's
    // wins are simply the remainder.
    for (const auto& [name, tally] : s.ByOpponent) won += tally.Won;
    out += "Games in the record: " + std::to_string(s.Games) + " (you won " + std::to_string(won) +
           ", I won " + std::to_string(s.Games - won) + ")\n";
    for (const auto& [name, tally] : s.ByOpponent)
      out += "  against " + name + ": you won " + std::to_string(tally.Won) + ", lost " +
             std::to_string(tally.Lost) + "\n";
    out += "Games you won without a take-back: " + std::to_string(s.WonWithoutTakeBack) + "\n";
    out += "Skunks (games lost below " + std::to_string(kSkunkLine) + "): you " +
           std::to_string(s.Skunked[kPerson]) + ", I " + std::to_string(s.Skunked[kComputer]) +
           "\n";
    out += "Points a deal, on average    you     I\n";
    // Pointers to the totals let one loop print the three rows. The crib row is also divided by
    // all the deals, not just those where the side held the crib.
    const std::pair<const char*, const std::array<std::int64_t, 3>*> sources[] = {
        {"  from the play           ", &s.Play},
        {"  from the hand           ", &s.Hands},
        {"  from the crib           ", &s.Cribs}};
    for (const auto& [label, points] : sources)
      out += label + Average((*points)[kPerson], s.Deals) + " " +
             Average((*points)[kComputer], s.Deals) + "\n";
    out += "Best hand ever: you " + Best(s.BestHand[kPerson], s.BestHandAt[kPerson]) + ", I " +
           Best(s.BestHand[kComputer], s.BestHandAt[kComputer]) + "\n";
    out += "Best crib ever: you " + Best(s.BestCrib[kPerson], s.BestCribAt[kPerson]) + ", I " +
           Best(s.BestCrib[kComputer], s.BestCribAt[kComputer]) + "\n";
    out += "Longest run of wins: you " + std::to_string(s.LongestRun[kPerson]) + ", I " +
           std::to_string(s.LongestRun[kComputer]) + "\n";
    out += RatingLines(s.Ratings);
    out += DayLines(s.Days);
    out += FormatSkill(s.SkillGames);
    // MissedTrend writes its heading even for an empty list, so the test is made here.
    if (!s.OwnCountGames.empty()) out += MissedTrend(s.OwnCountGames);
    out += GivenChart(s.GivenByGame);
  }
  out += PersonLines(s.ByPerson);
  if (s.Replays > 0)
    out += "Replays of earlier games: " + std::to_string(s.Replays) +
           " (kept apart, in none of the figures)\n";
  if (s.Damaged > 0)
    out += std::to_string(s.Damaged) +
           (s.Damaged == 1 ? " damaged or unknown line was" : " damaged or unknown lines were") +
           " skipped.\n";
  return out;
}

// Looks in ByOpponent alone, so a person's name gives "" and replays are not included. The text
// has no line end, unlike the blocks of the summary.
std::string LifetimeAgainst(const RecordSummary& s, const std::string& opponent) {
  const auto found = s.ByOpponent.find(opponent);
  if (found == s.ByOpponent.end()) return "";
  return "you won " + std::to_string(found->second.Won) + ", lost " +
         std::to_string(found->second.Lost) + " against " + opponent + " in all";
}

}  // namespace pegwarren
