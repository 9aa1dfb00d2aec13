// The figures pegwarren-match prints, recounted from the games it played.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "runner/match_runner.h"

namespace pegwarren::runner {
namespace {

struct Match {
  const char* A;
  const char* B;
  PlayerKind KindA, KindB;
  int Games;
  std::uint64_t Seed;
  bool LossAt90;  // whether one of its games is also lost at exactly 90
};

// Every game of the match, by its index, as the runner reports them.
std::vector<FinishedGame> GamesOf(const Match& match, int threads, MatchFigures& figures) {
  MatchOptions options;
  options.Players = {match.KindA, match.KindB};
  options.Games = match.Games;
  options.Seed = match.Seed;
  options.Threads = threads;
  std::vector<FinishedGame> games(static_cast<std::size_t>(match.Games));
  std::vector<int> told(games.size());
  figures = RunMatch(options, [&](const FinishedGame& game) {
    games.at(static_cast<std::size_t>(game.Index)) = game;
    ++told.at(static_cast<std::size_t>(game.Index));
  });
  for (int index = 0; index < match.Games; ++index) EXPECT_EQ(told[index], 1) << index;
  return games;
}

// The figures worked out again from the games, A first.
struct Recount {
  std::array<int, 2> Wins{};
  double Share = 0;
  double Margin = 0;
  std::array<SidePoints, 2> Points{};
  std::array<int, 2> Skunked{};
  long Deals = 0;
  std::array<bool, 2> LossAt{};  // [0]: a loss at exactly 91, [1]: at exactly 90
};

Recount RecountOf(const std::vector<FinishedGame>& games) {
  Recount count;
  for (const FinishedGame& game : games) {
    const GameRecord& record = game.Record;
    for (Side side : kBothSides) {
      const int player = side == game.SideOfA ? 0 : 1;
      count.Points[player].Play += record.Points[side].Play;
      count.Points[player].Hand += record.Points[side].Hand;
      count.Points[player].Crib += record.Points[side].Crib;
      count.Points[player].Heels += record.Points[side].Heels;
      if (record.Winner == side) {
        ++count.Wins[player];
      } else {
        // Lost double below 91: at 90 it is a skunk, at 91 it is not.
        if (record.Scores[side] <= 90) ++count.Skunked[player];
        if (record.Scores[side] == 91) count.LossAt[0] = true;
        if (record.Scores[side] == 90) count.LossAt[1] = true;
      }
    }
    count.Deals += record.Deals;
  }
  // A pair of games is one sample: A's share of its two wins. The margin is
  // 1.96 standard errors of the mean of those shares.
  const int n = static_cast<int>(games.size()) / 2;
  count.Share = static_cast<double>(count.Wins[0]) / static_cast<double>(games.size());
  double squares = 0;
  for (int pair = 0; pair < n; ++pair) {
    const double won = (games[2 * pair].Record.Winner == games[2 * pair].SideOfA ? 1 : 0) +
                       (games[2 * pair + 1].Record.Winner == games[2 * pair + 1].SideOfA ? 1 : 0);
    squares += (won / 2 - count.Share) * (won / 2 - count.Share);
  }
  count.Margin = 1.96 * std::sqrt(squares / (n - 1) / n);
  return count;
}

// What pegwarren-match prints for the recount, all but the speed.
std::string PrintedFigures(const Match& match, const Recount& count) {
  const bool same = match.KindA == match.KindB;
  const std::string labels[2] = {same ? std::string(match.A) + " (A)" : match.A,
                                 same ? std::string(match.B) + " (B)" : match.B};
  std::string text;
  char line[200];
  // A match this short, or of a player against itself, shows no interval
  // but says why; a longer one between two kinds shows the recounted one.
  if (same || match.Games < 100) {
    std::snprintf(line, sizeof line, "%s wins %.1f%% of %d games (no interval: %s)\n",
                  labels[0].c_str(), 100 * count.Share, match.Games,
                  same ? "a player against itself says nothing of its strength"
                       : "fewer than 100 games are too few for one");
  } else {
    std::snprintf(line, sizeof line, "%s wins %.1f%% \u00b1 %.1f%% of %d games\n", match.A,
                  100 * count.Share, 100 * count.Margin, match.Games);
  }
  text += line;
  for (int side = 0; side < 2; ++side) {
    const SidePoints& p = count.Points[side];
    const std::pair<const char*, long> parts[] = {
        {"play", p.Play}, {"hand", p.Hand}, {"crib", p.Crib}, {"heels", p.Heels}};
    for (const auto& [part, points] : parts) {
      std::snprintf(line, sizeof line, "%s %s points per deal: %.3f\n", labels[side].c_str(), part,
                    static_cast<double>(points) / static_cast<double>(count.Deals));
      text += line;
    }
  }
  for (int side = 0; side < 2; ++side)
    text += labels[side] + " games lost below 91: " + std::to_string(count.Skunked[side]) + "\n";
  return text;
}

class MatchFiguresRecounted : public ::testing::TestWithParam<Match> {};

TEST_P(MatchFiguresRecounted, FromTheGamesPlayed) {
  const Match& match = GetParam();
  MatchFigures figures;
  const std::vector<FinishedGame> games = GamesOf(match, 3, figures);
  const Recount count = RecountOf(games);
  // The boundary of a skunk is in the match.
  ASSERT_TRUE(count.LossAt[0]) << "no game lost at exactly 91";
  EXPECT_EQ(count.LossAt[1], match.LossAt90);

  for (std::size_t index = 0; index < games.size(); ++index) {
    const GameRecord& record = games[index].Record;
    ASSERT_TRUE(record.Winner == kPerson || record.Winner == kComputer) << index;
    EXPECT_GE(record.Scores[record.Winner], kGameHole) << index;
    // A and B change sides within each pair.
    if (index % 2 == 1) {
      EXPECT_NE(games[index].SideOfA, games[index - 1].SideOfA) << index;
    }
  }

  EXPECT_EQ(figures.Wins, count.Wins);
  EXPECT_EQ(figures.Wins[0] + figures.Wins[1], match.Games);
  EXPECT_DOUBLE_EQ(figures.WinShare, count.Share);
  // A player against itself plays each pair's game twice, once at each
  // side: every pair is one win each.
  if (match.KindA == match.KindB) {
    EXPECT_EQ(count.Margin, 0);
  } else {
    EXPECT_GT(count.Margin, 0);
  }
  EXPECT_NEAR(figures.WinMargin95, count.Margin, 1e-12);
  EXPECT_EQ(figures.LostBelow91, count.Skunked);
  EXPECT_EQ(figures.Deals, count.Deals);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(figures.Points[side].Play, count.Points[side].Play) << side;
    EXPECT_EQ(figures.Points[side].Hand, count.Points[side].Hand) << side;
    EXPECT_EQ(figures.Points[side].Crib, count.Points[side].Crib) << side;
    EXPECT_EQ(figures.Points[side].Heels, count.Points[side].Heels) << side;
  }

  // The command prints the same figures for the same match.
  std::ostringstream out, err;
  ASSERT_EQ(RunMatchCommand({match.A, match.B, "--games", std::to_string(match.Games), "--seed",
                             std::to_string(match.Seed), "--threads", "2"},
                            out, err),
            0);
  EXPECT_EQ(err.str(), "");
  const std::string printed = out.str();
  const std::string figuresText = PrintedFigures(match, count);
  EXPECT_EQ(printed.substr(0, figuresText.size()), figuresText);
  EXPECT_EQ(printed.substr(figuresText.size()).rfind("games per second: ", 0), 0u) << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchFiguresRecounted,
    ::testing::Values(
        // The expert far the stronger: most of the wins and points are A's.
        // In these two the pairs' games differ in length, and so do the two
        // sides' points for a jack turned up. (The expert of 2026, whose
        // seeded games these seeds were picked from, each side keeping its
        // seeds through a pair.)
        Match{"expert-2026", "random", PlayerKind::Expert2026, PlayerKind::Random, 12, 214, false},
        // The stronger player as B.
        Match{"classic", "expert-2026", PlayerKind::Classic, PlayerKind::Expert2026, 12, 8, false},
        // Losses at exactly 91 and 90.
        Match{"classic", "expert-2026", PlayerKind::Classic, PlayerKind::Expert2026, 12, 55, true},
        // One kind on both sides, told apart by their letters.
        Match{"random", "random", PlayerKind::Random, PlayerKind::Random, 12, 92, true}));

// The stronger player wins most games whichever letter it has: the sides
// the games report are the sides the players sat at.
TEST(MatchFigures, TheStrongerSideWinsAsAOrB) {
  MatchFigures asA, asB;
  GamesOf({"expert", "random", PlayerKind::Expert, PlayerKind::Random, 12, 60, false}, 2, asA);
  GamesOf({"random", "expert", PlayerKind::Random, PlayerKind::Expert, 12, 60, false}, 2, asB);
  EXPECT_GE(asA.Wins[0], 9);
  EXPECT_GE(asB.Wins[1], 9);
  EXPECT_GT(asA.Points[0].Play, asA.Points[1].Play);
  EXPECT_GT(asB.Points[1].Play, asB.Points[0].Play);
}

}  // namespace
}  // namespace pegwarren::runner
