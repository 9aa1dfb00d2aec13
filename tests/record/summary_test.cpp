#include "record/summary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pegwarren {
namespace {

// A record as a person might find it after a while: two opponents and a
// third from a later version, a skunk each way, a note, an empty line, and
// lines that are damaged or were written by something else.
constexpr const char* kRecord =
    "# kept by pegwarren\n"
    "game at=2026-10-01T20:00:00+0200 opponent=classic winner=person score=121:85 deals=8 "
    "play=30:25 hands=64:44 cribs=25:16 heels=2:0 best-hand=20:12 best-crib=12:6 takebacks=1\n"
    "game at=2026-10-02T20:00:00+0200 opponent=classic winner=person score=123:110 deals=10 "
    "play=35:38 hands=60:52 cribs=28:20 heels=0:0 best-hand=14:16 best-crib=9:12\n"
    "\n"
    "game at=2026-10-03T20:00:00+0200 opponent=expert winner=computer score=88:121 deals=8 "
    "play=20:35 hands=50:66 cribs=18:20 heels=0:0 best-hand=12:24 best-crib=6:8\n"
    "this line is not the game's\n"
    "game at=2026-10-04T20:00:00+0200 opponent=classic winner=computer score=119:122 deals=11 "
    "play=40:39 hands=60:60 cribs=19:23 heels=0:0 best-hand=20:12 best-crib=16:9\n"
    "game at=2026-10-05T20:00:00+0200 opponent=classic winner=person score=121:80 dea\n"
    "game at=2026-10-06T20:00:00+0200 opponent=master winner=person score=121:100 deals=9 "
    "play=30:30 hands=70:50 cribs=21:20 heels=0:0 best-hand=16:12 best-crib=8:8 muggins=2:0\n"
    "game at=2026-10-07T20:00:00+0200 opponent=classic winner=person score=121:90 deals=9 "
    "play=29:26 hands=70:44 cribs=22:20 heels=0:0 best-hand=18:10 best-crib=10:10\n";

RecordSummary SummaryOf(const std::string& record) {
  RecordSummary summary;
  std::istringstream in(record);
  std::string line;
  while (std::getline(in, line)) summary.AddLine(line);
  return summary;
}

TEST(RecordSummary, OfAHandWrittenRecord) {
  const RecordSummary s = SummaryOf(kRecord);
  EXPECT_EQ(s.Games, 6);
  EXPECT_EQ(s.Damaged, 2);
  EXPECT_EQ(FormatSummary(s),
            "Games in the record: 6 (you won 4, I won 2)\n"
            "  against classic: you won 3, lost 1\n"
            "  against expert: you won 0, lost 1\n"
            "  against master: you won 1, lost 0\n"
            "Games you won without a take-back: 3\n"  // lines without the field have none
            "Skunks (games lost below 91): you 1, I 2\n"
            "Points a deal, on average    you     I\n"
            "  from the play             3.3   3.5\n"  // 184 and 193 points in 55 deals
            "  from the hand             6.8   5.7\n"
            "  from the crib             2.4   2.2\n"
            "Best hand ever: you 20 (2026-10-01), I 24 (2026-10-03)\n"
            "Best crib ever: you 16 (2026-10-04), I 12 (2026-10-02)\n"
            "Longest run of wins: you 2, I 2\n"
            // No rating against an opponent of unknown strength.
            "Your rating (Glicko; the classic computer stands at 1500, the expert at 1617):\n"
            "  against classic: 1641, deviation 167, from 4 games (provisional)\n"
            "  against expert: 1375, deviation 253, from 1 game (provisional)\n"
            "2 damaged or unknown lines were skipped.\n");
}

// Twelve games with the points given away and one without: the chart sets
// the last ten against all twelve, a mark for each tenth of a point.
TEST(RecordSummary, ThePointsGivenAwayTheLastTenAgainstAll) {
  const std::string head =
      "game at=2026-11-01T20:00:00+0100 opponent=expert winner=person score=121:100 deals=10 "
      "play=30:30 hands=60:50 cribs=20:20 heels=0:0 best-hand=12:12 best-crib=8:8";
  std::string record = head + "\n";  // no points given away: not in the chart
  // The first two games gave away 4 points a deal in the discards and 3 in
  // the play; the ten after them 1 and 0.5.
  for (int game = 0; game < 12; ++game)
    record += head + (game < 2 ? " given-discards=40.0 given-play=30.0\n"
                               : " given-discards=10.0 given-play=5.0\n");
  const std::string summary = FormatSummary(SummaryOf(record));
  const std::string chart =
      "Points you gave away a deal, against the best choice (# = 0.1):\n"
      "  in the discards last 10   1.0 ##########\n"
      "                  all       1.5 ###############\n"  // 180 points in 120 deals
      "  in the play     last 10   0.5 #####\n"
      "                  all       0.9 #########\n";  // 110 in 120
  ASSERT_NE(summary.find(chart), std::string::npos) << summary;
  EXPECT_EQ(summary.substr(summary.size() - chart.size()), chart);
}

// Fewer than ten games: the chart says how many; a deal's worth beyond 4
// points ends the bar in a plus.
TEST(RecordSummary, TheChartOfAFewGames) {
  const std::string record =
      "game at=2026-11-01T20:00:00+0100 opponent=expert winner=person score=121:100 deals=2 "
      "play=30:30 hands=60:50 cribs=20:20 heels=0:0 best-hand=12:12 best-crib=8:8 "
      "given-discards=9.0 given-play=0.0\n";
  const std::string summary = FormatSummary(SummaryOf(record));
  EXPECT_NE(summary.find("  in the discards last 1    4.5 " + std::string(40, '#') + "+\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  in the play     last 1    0.0\n"), std::string::npos) << summary;
}

// The days played are listed with their games' numbers; a replay is in no
// figure but its own count; the skill figures come from the games that
// carry them.
TEST(RecordSummary, DaysPlayedReplaysKeptApartAndTheSkillFigures) {
  const std::string head =
      "game at=2027-01-02T20:00:00+0100 opponent=classic winner=person score=121:100 deals=10 "
      "play=30:30 hands=60:50 cribs=20:20 heels=0:0 best-hand=12:12 best-crib=8:8 "
      "given-discards=10.0 given-play=5.0 given-chance=4.0 luck=12.5 seed=5";
  const std::string record =
      head + "\n" + head + " daily=2027-01-04\n" + head + " replay=2\n" + head + " replay=1\n";
  const RecordSummary s = SummaryOf(record);
  EXPECT_EQ(s.Games, 2);
  EXPECT_EQ(s.Replays, 2);
  EXPECT_EQ(s.ByOpponent.at("classic").Won, 2);
  EXPECT_EQ(s.SkillGames.size(), 2u);
  const std::string summary = FormatSummary(s);
  EXPECT_NE(summary.find("Games in the record: 2 (you won 2, I won 0)\n"), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Deals of the day you played: 1\n"
                         "  2027-01-04 against classic (game 2): you won 121:100, gave away 15.0 "
                         "points\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  points a deal   last 2     1.5 (1.5 to 1.5)      all 2       1.5"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Your luck: the cards brought you +12.5% of a game a game"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Replays of earlier games: 2 (kept apart, in none of the figures)\n"),
            std::string::npos)
      << summary;
}

TEST(RecordSummary, ASkunkIsALossBelowNinetyOneEachWay) {
  struct Case {
    const char* Score;  // person:computer
    int PersonSkunked, ComputerSkunked;
  } cases[] = {
      {"121:90", 0, 1}, {"121:91", 0, 0}, {"90:121", 1, 0},
      {"91:121", 0, 0}, {"121:0", 0, 1},  {"120:121", 0, 0},
  };
  for (const Case& c : cases) {
    const bool personWon = std::string(c.Score).rfind("121:", 0) == 0;
    const RecordSummary s =
        SummaryOf(std::string("game at=2026-10-01T20:00:00+0200 opponent=classic winner=") +
                  (personWon ? "person" : "computer") + " score=" + c.Score +
                  " deals=8 play=0:0 hands=0:0 cribs=0:0 heels=0:0 best-hand=0:0 best-crib=0:0\n");
    ASSERT_EQ(s.Games, 1) << c.Score;
    EXPECT_EQ(s.Skunked[kPerson], c.PersonSkunked) << c.Score;
    EXPECT_EQ(s.Skunked[kComputer], c.ComputerSkunked) << c.Score;
  }
}

TEST(RecordSummary, TheLifetimeResultAgainstOneOpponent) {
  const RecordSummary s = SummaryOf(kRecord);
  EXPECT_EQ(LifetimeAgainst(s, "classic"), "you won 3, lost 1 against classic in all");
  EXPECT_EQ(LifetimeAgainst(s, "expert"), "you won 0, lost 1 against expert in all");
  EXPECT_EQ(LifetimeAgainst(s, "novice"), "");
}

TEST(RecordSummary, WithoutAGameItSaysSo) {
  EXPECT_EQ(FormatSummary(SummaryOf("")), "No finished game in the record yet.\n");
  EXPECT_EQ(FormatSummary(SummaryOf("# nothing yet\nnonsense\n")),
            "No finished game in the record yet.\n"
            "1 damaged or unknown line was skipped.\n");
}

TEST(RecordSummary, ALineCutShortCountsAsDamagedWhateverItHolds) {
  RecordSummary s;
  s.AddLine(
      "game at=2026-10-07T20:00:00+0200 opponent=classic winner=person score=121:90 deals=9 "
      "play=29:26 hands=70:44 cribs=22:20 heels=0:0 best-hand=18:10 best-crib=10:10",
      /*whole=*/false);
  EXPECT_EQ(s.Games, 0);
  EXPECT_EQ(s.Damaged, 1);
}

// Eight games counted by the person and one counted for him: the trend
// groups the eight two by two, oldest first, and weighs each group by its
// counts.
TEST(RecordSummary, ThePointsMissedAHandAsATrendOverTheGames) {
  std::string record;
  const char* const counts[] = {
      "counting=yourself counts=10 claimed=60 counted=80",   // 20 missed in 10
      "counting=yourself counts=14 claimed=88 counted=100",  // 12 in 14: 32 in 24, 1.3
      "counting=muggins counts=12 claimed=70 counted=76",
      "counting=muggins counts=12 claimed=80 counted=82",  // 8 in 24, 0.3
      "",                                                  // counted for him: not in the trend
      "counting=muggins counts=13 claimed=90 counted=90",
      "counting=muggins counts=11 claimed=70 counted=71",  // 1 in 24, 0.0
      "counting=muggins counts=0 claimed=0 counted=0",     // no count made
      "counting=muggins counts=12 claimed=94 counted=98",  // 4 in 12: 4 in 12, 0.3
  };
  for (const char* own : counts)
    record += std::string(
                  "game at=2026-11-01T20:00:00+0100 opponent=classic winner=person "
                  "score=121:90 deals=9 play=29:26 hands=70:44 cribs=22:20 heels=0:0 "
                  "best-hand=18:10 best-crib=10:10") +
              (*own != '\0' ? " " : "") + own + "\n";
  const std::string summary = FormatSummary(SummaryOf(record));
  const std::string trend = summary.substr(summary.find("Points you missed"));
  EXPECT_EQ(trend,
            "Points you missed a hand or crib you counted, oldest games first:\n"
            "  games 1-2           1.3\n"
            "  games 3-4           0.3\n"
            "  games 5-6           0.0\n"
            "  games 7-8           0.3\n");
}

TEST(RecordSummary, TheTrendHasAtMostFiveGroupsAndNoneWithoutOwnCounts) {
  std::string record;
  for (int game = 1; game <= 23; ++game)
    record +=
        "game at=2026-11-01T20:00:00+0100 opponent=classic winner=person score=121:90 "
        "deals=9 play=29:26 hands=70:44 cribs=22:20 heels=0:0 best-hand=18:10 "
        "best-crib=10:10 counting=yourself counts=10 claimed=" +
        std::to_string(100 - game) + " counted=100\n";
  const std::string summary = FormatSummary(SummaryOf(record));
  const std::string trend = summary.substr(summary.find("Points you missed"));
  EXPECT_EQ(trend,
            "Points you missed a hand or crib you counted, oldest games first:\n"
            "  games 1-5           0.3\n"  // 15 missed in 50 counts
            "  games 6-10          0.8\n"  // 40 in 50
            "  games 11-15         1.3\n"
            "  games 16-20         1.8\n"
            "  games 21-23         2.2\n");  // 66 in 30
  EXPECT_EQ(FormatSummary(SummaryOf(kRecord)).find("missed"), std::string::npos);
  const std::string one = FormatSummary(SummaryOf(record.substr(0, record.find('\n') + 1)));
  EXPECT_NE(one.find("oldest games first:\n  game 1              0.1\n"), std::string::npos) << one;
}

// Games against people among the computer's: every figure against the
// computer is what it is without them (the people's games win and lose,
// skunk, make best hands and cribs, break runs, give points away and come
// between a deal of the day and its number), and each person gets a line.
TEST(RecordSummary, GamesAgainstPeopleAreKeptApartFromEveryFigureAgainstTheComputer) {
  const std::string computer =
      "game at=2027-01-02T20:00:00+0100 opponent=classic winner=person score=121:100 deals=10 "
      "play=30:30 hands=60:50 cribs=20:20 heels=0:0 best-hand=12:12 best-crib=8:8 "
      "given-discards=10.0 given-play=5.0 given-chance=4.0 luck=12.5 seed=5 takebacks=0";
  const std::string expertLoss =
      "game at=2027-01-03T20:00:00+0100 opponent=expert winner=computer score=100:121 deals=9 "
      "play=20:30 hands=60:60 cribs=20:31 heels=0:0 best-hand=14:16 best-crib=10:9 "
      "given-discards=20.0 given-play=5.0 given-chance=8.0 luck=-2.5 seed=6 takebacks=1 "
      "counting=yourself counts=18 claimed=58 counted=60";
  const std::string ann =
      "game at=2027-01-04T10:00:00+0100 opponent=person:Ann%20Lee winner=person score=121:60 "
      "deals=8 play=40:10 hands=61:40 cribs=18:10 heels=2:0 best-hand=29:24 best-crib=28:20 "
      "counting=muggins counts=16 claimed=10 counted=61";
  const std::string annWon =
      "game at=2027-01-04T11:00:00+0100 opponent=person:Ann%20Lee winner=opponent score=50:121";
  const std::string bo =
      "game at=2027-01-05T10:00:00+0100 opponent=person:Bo winner=person score=121:80 deals=9 "
      "play=30:20 hands=70:40 cribs=21:20 heels=0:0 best-hand=20:12 best-crib=8:8 "
      "given-discards=90.0 given-play=90.0 given-chance=50.0 luck=50.0 seed=9";
  const std::string alone = computer + "\n" + expertLoss + "\n" + computer + " daily=2027-01-06\n" +
                            computer + "\n" + computer + " replay=1\n";
  const std::string mixed = ann + "\n" + computer + "\n" + annWon + "\n" + expertLoss + "\n" + bo +
                            "\n" + ann + "\n" + computer + " daily=2027-01-06\n" + annWon + "\n" +
                            computer + "\n" + computer + " replay=1\n";
  const RecordSummary withoutPeople = SummaryOf(alone), withPeople = SummaryOf(mixed);
  EXPECT_EQ(withPeople.Damaged, 0);
  EXPECT_EQ(withPeople.Games, 4);
  const std::string figures = FormatSummary(withoutPeople);
  const std::string replays = "Replays of earlier games: 1";
  ASSERT_NE(figures.find(replays), std::string::npos) << figures;
  std::string expected = figures;
  expected.insert(figures.find(replays),
                  "Games against people: 5\n"
                  "  against Ann Lee: you won 2, lost 2\n"
                  "  against Bo: you won 1, lost 0\n");
  EXPECT_EQ(FormatSummary(withPeople), expected);
  // The day keeps the number --replay takes it by.
  EXPECT_NE(figures.find("  2027-01-06 against classic (game 3)"), std::string::npos) << figures;
}

TEST(RecordSummary, ARecordOfGamesAgainstPeopleAloneListsThem) {
  const RecordSummary s = SummaryOf(
      "game at=2027-01-04T11:00:00+0100 opponent=person:Ann winner=opponent score=50:121\n");
  EXPECT_EQ(FormatSummary(s),
            "Games against people: 1\n"
            "  against Ann: you won 0, lost 1\n");
  EXPECT_EQ(LifetimeAgainst(s, "classic"), "");
}

}  // namespace
}  // namespace pegwarren
