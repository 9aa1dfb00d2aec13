// What the record of games adds up to: the summary that --record prints
// and the lifetime result added to the tally at the end of a run.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "record/entry.h"
#include "record/rating.h"
#include "record/skill.h"

namespace pegwarren {

struct WonLost {
  int Won = 0, Lost = 0;  // the person's games
};

// Built one entry at a time, in the order of the record.
struct RecordSummary {
  int Games = 0;
  int Damaged = 0;  // damaged or foreign lines, skipped
  // Replays of earlier games: kept apart, in no other figure (a replay is
  // never a game won or lost).
  int Replays = 0;
  std::map<std::string, WonLost> ByOpponent;
  // Games against other people, by name: kept apart as well, in none of
  // the figures against the computer below.
  std::map<std::string, WonLost> ByPerson;
  int WonWithoutTakeBack = 0;    // the person's wins without a choice taken back
  std::array<int, 3> Skunked{};  // games each side lost below the skunk line
  std::int64_t Deals = 0;
  std::array<std::int64_t, 3> Play{}, Hands{}, Cribs{};
  std::array<int, 3> BestHand{}, BestCrib{};
  std::array<std::string, 3> BestHandAt, BestCribAt;  // when each best was first made
  std::array<int, 3> LongestRun{};                    // wins in a row
  std::array<int, 3> CurrentRun{};
  // The games that carry the points the person gave away, in order.
  struct Given {
    int Deals = 0;
    int DiscardsTenths = 0, PlayTenths = 0;
  };
  std::vector<Given> GivenByGame;
  // Each game in which the person counted his own cards, in order: how
  // many counts he made and the points he missed.
  struct OwnCountGame {
    int Counts = 0, Missed = 0;
  };
  std::vector<OwnCountGame> OwnCountGames;
  // The games that carry the chance given away and the luck, in order.
  std::vector<GameSkill> SkillGames;
  // The person's rating against each opponent of known strength, and the
  // games it was made of.
  struct Rated {
    Rating Now = kFirstRating;
    int Games = 0;
  };
  std::map<std::string, Rated> Ratings;
  // The deals of the day played, in order.
  struct Day {
    std::string Date, Opponent;
    int Game = 0;  // its number in the record, as --replay takes it
    bool Won = false;
    SidePair Score{};
    int GivenTenths = -1;  // -1 without the points given away
  };
  std::vector<Day> Days;

  void Add(const RecordEntry& entry);
  // One line of the record, whatever it holds; `whole` is false for a line
  // cut short.
  void AddLine(std::string_view line, bool whole = true);
};

// The summary for a person to read, several lines each ending in a line
// end; one line saying there is no game yet when there is none.
std::string FormatSummary(const RecordSummary& summary);
// "won 14, lost 9 against classic in all", or "" when no game against that
// opponent is recorded.
std::string LifetimeAgainst(const RecordSummary& summary, const std::string& opponent);

}  // namespace pegwarren
