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
  const char* a;
  const char* b;
  PlayerKind kindA, kindB;
  int games;
  std::uint64_t seed;
  bool lossAt90;  // whether one of its games is also lost at exactly 90
};

// Every game of the match, by its index, as the runner reports them.
std::vector<FinishedGame> GamesOf(const Match& match, int threads, MatchFigures& figures) {
  MatchOptions options;
  options.players = {match.kindA, match.kindB};
  options.games = match.games;
  options.seed = match.seed;
  options.threads = threads;
  std::vector<FinishedGame> games(static_cast<std::size_t>(match.games));
  std::vector<int> told(games.size());
  figures = RunMatch(options, [&](const FinishedGame& game) {
    games.at(static_cast<std::size_t>(game.index)) = game;
    ++told.at(static_cast<std::size_t>(game.index));
  });
  for (int index = 0; index < match.games; ++index) EXPECT_EQ(told[index], 1) << index;
  return games;
}

// The figures worked out again from the games, A first.
struct Recount {
  std::array<int, 2> wins{};
  double share = 0;
  double margin = 0;
  std::array<SidePoints, 2> points{};
  std::array<int, 2> skunked{};
  long deals = 0;
  std::array<bool, 2> lossAt{};  // [0]: a loss at exactly 91, [1]: at exactly 90
};

Recount RecountOf(const std::vector<FinishedGame>& games) {
  Recount count;
  for (const FinishedGame& game : games) {
    const GameRecord& record = game.record;
    for (Side side : kBothSides) {
      const int player = side == game.SideOfA ? 0 : 1;
      count.points[player].play += record.points[side].play;
      count.points[player].hand += record.points[side].hand;
      count.points[player].crib += record.points[side].crib;
      count.points[player].heels += record.points[side].heels;
      if (record.winner == side) {
        ++count.wins[player];
      } else {
        // Lost double below 91: at 90 it is a skunk, at 91 it is not.
        if (record.scores[side] <= 90) ++count.skunked[player];
        if (record.scores[side] == 91) count.lossAt[0] = true;
        if (record.scores[side] == 90) count.lossAt[1] = true;
      }
    }
    count.deals += record.deals;
  }
  // A pair of games is one sample: A's share of its two wins. The margin is
  // 1.96 standard errors of the mean of those shares.
  const int n = static_cast<int>(games.size()) / 2;
  count.share = static_cast<double>(count.wins[0]) / static_cast<double>(games.size());
  double squares = 0;
  for (int pair = 0; pair < n; ++pair) {
    const double won = (games[2 * pair].record.winner == games[2 * pair].SideOfA ? 1 : 0) +
                       (games[2 * pair + 1].record.winner == games[2 * pair + 1].SideOfA ? 1 : 0);
    squares += (won / 2 - count.share) * (won / 2 - count.share);
  }
  count.margin = 1.96 * std::sqrt(squares / (n - 1) / n);
  return count;
}

// What pegwarren-match prints for the recount, all but the speed.
std::string PrintedFigures(const Match& match, const Recount& count) {
  const bool same = match.kindA == match.kindB;
  const std::string labels[2] = {same ? std::string(match.a) + " (A)" : match.a,
                                 same ? std::string(match.b) + " (B)" : match.b};
  std::string text;
  char line[200];
  // A match this short, or of a player against itself, shows no interval
  // but says why; a longer one between two kinds shows the recounted one.
  if (same || match.games < 100) {
    std::snprintf(line, sizeof line, "%s wins %.1f%% of %d games (no interval: %s)\n",
                  labels[0].c_str(), 100 * count.share, match.games,
                  same ? "a player against itself says nothing of its strength"
                       : "fewer than 100 games are too few for one");
  } else {
    std::snprintf(line, sizeof line, "%s wins %.1f%% \u00b1 %.1f%% of %d games\n", match.a,
                  100 * count.share, 100 * count.margin, match.games);
  }
  text += line;
  for (int side = 0; side < 2; ++side) {
    const SidePoints& p = count.points[side];
    const std::pair<const char*, long> parts[] = {
        {"play", p.play}, {"hand", p.hand}, {"crib", p.crib}, {"heels", p.heels}};
    for (const auto& [part, points] : parts) {
      std::snprintf(line, sizeof line, "%s %s points per deal: %.3f\n", labels[side].c_str(), part,
                    static_cast<double>(points) / static_cast<double>(count.deals));
      text += line;
    }
  }
  for (int side = 0; side < 2; ++side)
    text += labels[side] + " games lost below 91: " + std::to_string(count.skunked[side]) + "\n";
  return text;
}

class MatchFiguresRecounted : public ::testing::TestWithParam<Match> {};

TEST_P(MatchFiguresRecounted, FromTheGamesPlayed) {
  const Match& match = GetParam();
  MatchFigures figures;
  const std::vector<FinishedGame> games = GamesOf(match, 3, figures);
  const Recount count = RecountOf(games);
  // The boundary of a skunk is in the match.
  ASSERT_TRUE(count.lossAt[0]) << "no game lost at exactly 91";
  EXPECT_EQ(count.lossAt[1], match.lossAt90);

  for (std::size_t index = 0; index < games.size(); ++index) {
    const GameRecord& record = games[index].record;
    ASSERT_TRUE(record.winner == kPerson || record.winner == kComputer) << index;
    EXPECT_GE(record.scores[record.winner], kGameHole) << index;
    // A and B change sides within each pair.
    if (index % 2 == 1) {
      EXPECT_NE(games[index].SideOfA, games[index - 1].SideOfA) << index;
    }
  }

  EXPECT_EQ(figures.wins, count.wins);
  EXPECT_EQ(figures.wins[0] + figures.wins[1], match.games);
  EXPECT_DOUBLE_EQ(figures.winShare, count.share);
  EXPECT_GT(count.margin, 0);
  EXPECT_NEAR(figures.winMargin95, count.margin, 1e-12);
  EXPECT_EQ(figures.lostBelow91, count.skunked);
  EXPECT_EQ(figures.deals, count.deals);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(figures.points[side].play, count.points[side].play) << side;
    EXPECT_EQ(figures.points[side].hand, count.points[side].hand) << side;
    EXPECT_EQ(figures.points[side].crib, count.points[side].crib) << side;
    EXPECT_EQ(figures.points[side].heels, count.points[side].heels) << side;
  }

  // The command prints the same figures for the same match.
  std::ostringstream out, err;
  ASSERT_EQ(RunMatchCommand({match.a, match.b, "--games", std::to_string(match.games), "--seed",
                             std::to_string(match.seed), "--threads", "2"},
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
        // sides' points for a jack turned up.
        Match{"expert", "random", PlayerKind::Expert, PlayerKind::Random, 12, 159, false},
        // The stronger player as B.
        Match{"classic", "expert", PlayerKind::Classic, PlayerKind::Expert, 12, 13, false},
        // Losses at exactly 91 and 90.
        Match{"classic", "expert", PlayerKind::Classic, PlayerKind::Expert, 12, 22, true},
        // One kind on both sides, told apart by their letters.
        Match{"random", "random", PlayerKind::Random, PlayerKind::Random, 12, 60, true}));

// The stronger player wins most games whichever letter it has: the sides
// the games report are the sides the players sat at.
TEST(MatchFigures, TheStrongerSideWinsAsAOrB) {
  MatchFigures asA, asB;
  GamesOf({"expert", "random", PlayerKind::Expert, PlayerKind::Random, 12, 60, false}, 2, asA);
  GamesOf({"random", "expert", PlayerKind::Random, PlayerKind::Expert, 12, 60, false}, 2, asB);
  EXPECT_GE(asA.wins[0], 9);
  EXPECT_GE(asB.wins[1], 9);
  EXPECT_GT(asA.points[0].play, asA.points[1].play);
  EXPECT_GT(asB.points[1].play, asB.points[0].play);
}

}  // namespace
}  // namespace pegwarren::runner
