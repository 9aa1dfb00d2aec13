#include "runner/match_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace pegwarren::runner {
namespace {

MatchOptions Options(PlayerKind a, PlayerKind b, int games, std::uint64_t seed, int threads) {
  MatchOptions options;
  options.players = {a, b};
  options.games = games;
  options.seed = seed;
  options.threads = threads;
  return options;
}

// Everything but the time.
void ExpectSameFigures(const MatchFigures& a, const MatchFigures& b) {
  EXPECT_EQ(a.wins, b.wins);
  EXPECT_EQ(a.winShare, b.winShare);
  EXPECT_EQ(a.winMargin95, b.winMargin95);
  EXPECT_EQ(a.deals, b.deals);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(a.points[side].play, b.points[side].play);
    EXPECT_EQ(a.points[side].hand, b.points[side].hand);
    EXPECT_EQ(a.points[side].crib, b.points[side].crib);
    EXPECT_EQ(a.points[side].heels, b.points[side].heels);
  }
  EXPECT_EQ(a.lostBelow91, b.lostBelow91);
}

// The classic player has no chance in it: with the seats swapped over the
// same cards, each pair of games is one game played from both sides.
TEST(RunMatch, ClassicAgainstClassicWinsExactlyHalfOnPairedDeals) {
  const MatchFigures figures =
      RunMatch(Options(PlayerKind::Classic, PlayerKind::Classic, 300, 5, 3));
  EXPECT_EQ(figures.wins[0], 150);
  EXPECT_EQ(figures.wins[1], 150);
  EXPECT_EQ(figures.winShare, 0.5);
  EXPECT_EQ(figures.winMargin95, 0.0);
  EXPECT_EQ(figures.points[0].Total(), figures.points[1].Total());
}

TEST(RunMatch, ASeededMatchRepeatsItsFiguresOnAnyThreads) {
  const MatchFigures one = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 1));
  const MatchFigures four = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 4));
  const MatchFigures again = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 3));
  ExpectSameFigures(one, four);
  ExpectSameFigures(one, again);
  EXPECT_EQ(one.wins[0] + one.wins[1], 16);
}

TEST(RunMatch, TheSeedChoosesTheCards) {
  const MatchFigures a = RunMatch(Options(PlayerKind::Random, PlayerKind::Classic, 40, 1, 2));
  const MatchFigures b = RunMatch(Options(PlayerKind::Random, PlayerKind::Classic, 40, 2, 2));
  EXPECT_NE(a.points[1].hand, b.points[1].hand);
}

// Over many games: one side reaches 121 and the game stops there, every
// point is accounted for by where it came from.
TEST(PlayGame, EndsAtTheFirstToReach121WithEveryPointAccounted) {
  for (std::uint64_t game = 0; game < 400; ++game) {
    const std::array<PlayerKind, 2> seats{PlayerKind::Random, PlayerKind::Classic};
    const GameRecord record = PlayGame(seats, StreamSeed(3, game), {game, game + 1});
    ASSERT_TRUE(record.winner == 0 || record.winner == 1) << game;
    const int loser = 1 - record.winner;
    EXPECT_GE(record.scores[record.winner], kGameHole) << game;
    EXPECT_LT(record.scores[loser], kGameHole) << game;
    // No single score in cribbage reaches 30, so the winner stops short of it.
    EXPECT_LT(record.scores[record.winner], kGameHole + 29) << game;
    for (int seat = 0; seat < 2; ++seat)
      EXPECT_EQ(record.points[seat].Total(), record.scores[seat]) << game;
    EXPECT_GE(record.deals, 1);
  }
}

// Paired games need the cards to come from the card seed alone: whoever
// sits where and however they play, seat 0 and seat 1 get the same hands.
TEST(PlayGame, TheCardsDependOnTheCardSeedAlone) {
  for (std::uint64_t game = 0; game < 20; ++game) {
    const std::uint64_t cards = StreamSeed(8, game);
    // The hands of the expert seats, deal by deal; seat 1 lays away first.
    ExpertDecisions both, first, second;
    PlayGame({PlayerKind::Expert, PlayerKind::Expert}, cards, {1, 2}, &both);
    PlayGame({PlayerKind::Expert, PlayerKind::Random}, cards, {3, 4}, &first);
    PlayGame({PlayerKind::Classic, PlayerKind::Expert}, cards, {5, 6}, &second);
    ASSERT_GE(both.discards.size(), 2u);
    EXPECT_EQ(first.discards[0].first, both.discards[1].first) << game;    // seat 0, first deal
    EXPECT_EQ(second.discards[0].first, both.discards[0].first) << game;   // seat 1, first deal
    EXPECT_EQ(first.discards[0].second, both.discards[1].second) << game;  // the same dealer
  }
}

struct BadArguments {
  std::vector<std::string> args;
};

class MatchCommandRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(MatchCommandRefuses, WithTheUsageAndExitCode2) {
  std::ostringstream out, err;
  EXPECT_EQ(RunMatchCommand(GetParam().args, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().rfind("usage: pegwarren-match A B --games N", 0), 0u) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, MatchCommandRefuses,
    ::testing::Values(BadArguments{{}}, BadArguments{{"expert"}},
                      BadArguments{{"expert", "classic"}},                   // no --games
                      BadArguments{{"expert", "nobody", "--games", "10"}},   // no such player
                      BadArguments{{"Expert", "classic", "--games", "10"}},  // names are exact
                      BadArguments{{"expert", "classic", "--games"}},        // no number
                      BadArguments{{"expert", "classic", "--games", "0"}},
                      BadArguments{{"expert", "classic", "--games", "-4"}},
                      BadArguments{{"expert", "classic", "--games", "12x"}},
                      BadArguments{{"expert", "classic", "--games", "10", "--seed", "x"}},
                      BadArguments{{"expert", "classic", "--games", "10", "--threads", "0"}},
                      BadArguments{{"expert", "classic", "--games", "10", "--fast", "1"}},
                      BadArguments{{"expert", "classic", "random", "--games", "10"}}));

// A line "label: number", the number whole to the end of the line.
bool IsFigure(const std::string& line) {
  const auto colon = line.find(": ");
  if (colon == std::string::npos) return false;
  const std::string label = line.substr(0, colon), number = line.substr(colon + 2);
  char* end = nullptr;
  std::strtod(number.c_str(), &end);
  const bool whole = !number.empty() && *end == '\0';
  const bool named = label.rfind("classic ", 0) == 0 || label.rfind("random ", 0) == 0 ||
                     label == "games per second";
  return whole && named;
}

TEST(MatchCommand, PrintsOneFigureALine) {
  std::ostringstream out, err;
  ASSERT_EQ(RunMatchCommand({"classic", "random", "--games", "6", "--seed", "3", "--threads", "2"},
                            out, err),
            0);
  EXPECT_EQ(err.str(), "");
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  double share = 0, margin = 0;
  int games = 0, used = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "classic wins %lf%% \u00b1 %lf%% of %d games%n", &share,
                        &margin, &games, &used),
            3)
      << line;
  EXPECT_EQ(used, static_cast<int>(line.size())) << line;
  EXPECT_EQ(games, 6);
  int count = 1;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_TRUE(IsFigure(line)) << line;
  }
  EXPECT_EQ(count,
            1 + 2 * 4 + 2 + 1);  // the wins, 4 kinds of points and the losses each, the speed
}

}  // namespace
}  // namespace pegwarren::runner
