/*
 * Checks the match runner from single games up to the command line. PlayGame tests hold the rules
 * one game must keep, such as its ending, its scores and its cards coming from the card seed.
 * RunMatch tests then rely on those for whole matches, in pairs of games that share their cards
 * with the seats swapped. The command tests pass an argument list and two string streams to
 * RunMatchCommand and read back the exit code, the figures and the error text. Seeds are fixed
 * wherever figures are compared, so a failure repeats.
 */
#include "runner/match_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace pegwarren::runner {
namespace {

MatchOptions Options(PlayerKind a, PlayerKind b, int games, std::uint64_t seed, int threads) {
  MatchOptions options;
  options.Players = {a, b};
  options.Games = games;
  options.Seed = seed;
  options.Threads = threads;
  return options;
}

// Everything but the time.
void ExpectSameFigures(const MatchFigures& a, const MatchFigures& b) {
  // The shares and margins are compared exactly, not nearly: runs that differ only in their
  // threads must add up to the very same doubles, so no sum may depend on which thread finishes
  // first.
  EXPECT_EQ(a.Wins, b.Wins);
  EXPECT_EQ(a.WinShare, b.WinShare);
  EXPECT_EQ(a.WinMargin95, b.WinMargin95);
  EXPECT_EQ(a.Deals, b.Deals);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(a.Points[side].Play, b.Points[side].Play);
    EXPECT_EQ(a.Points[side].Hand, b.Points[side].Hand);
    EXPECT_EQ(a.Points[side].Crib, b.Points[side].Crib);
    EXPECT_EQ(a.Points[side].Heels, b.Points[side].Heels);
  }
  EXPECT_EQ(a.LostBelow91, b.LostBelow91);
}

// The classic player has no chance in it: with the seats swapped over the
// same cards, each pair of games is one game played from both sides.
TEST(RunMatch, ClassicAgainstClassicWinsExactlyHalfOnPairedDeals) {
  // 300 games make 150 pairs. The seat that wins the first game of a pair loses the second, so
  // each side takes one win from every pair: 150 each.
  const MatchFigures figures =
      RunMatch(Options(PlayerKind::Classic, PlayerKind::Classic, 300, 5, 3));
  EXPECT_EQ(figures.Wins[0], 150);
  EXPECT_EQ(figures.Wins[1], 150);
  EXPECT_EQ(figures.WinShare, 0.5);
  // Each pair gives side 0 the same share, one win of two, so there is no spread between pairs and
  // the margin is exactly zero, not just small.
  EXPECT_EQ(figures.WinMargin95, 0.0);
  // What one side pegs in the first game of a pair the other pegs in the second, so the totals
  // agree as well as the wins.
  EXPECT_EQ(figures.Points[0].Total(), figures.Points[1].Total());
}

TEST(RunMatch, ASeededMatchRepeatsItsFiguresOnAnyThreads) {
  // 16 games are 8 pairs, which three threads can't share out evenly; one and four can. The
  // figures must come out alike in both situations.
  const MatchFigures one = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 1));
  const MatchFigures four = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 4));
  const MatchFigures again = RunMatch(Options(PlayerKind::Expert, PlayerKind::Classic, 16, 9, 3));
  ExpectSameFigures(one, four);
  ExpectSameFigures(one, again);
  // There are no draws, so the wins of both sides make up all the games.
  EXPECT_EQ(one.Wins[0] + one.Wins[1], 16);
}

TEST(RunMatch, TheSeedChoosesTheCards) {
  const MatchFigures a = RunMatch(Options(PlayerKind::Random, PlayerKind::Classic, 40, 1, 2));
  const MatchFigures b = RunMatch(Options(PlayerKind::Random, PlayerKind::Classic, 40, 2, 2));
  // Side 1 is the classic player, which has no chance of its own, so its hand points don't change
  // through random choices it made. The random player's could differ even over the same cards.
  EXPECT_NE(a.Points[1].Hand, b.Points[1].Hand);
}

// Over many games: one side reaches 121 and the game stops there, every
// point is accounted for by where it came from.
TEST(PlayGame, EndsAtTheFirstToReach121WithEveryPointAccounted) {
  for (std::uint64_t game = 0; game < 400; ++game) {
    const BySide<PlayerKind> players{PlayerKind::Random, PlayerKind::Classic};
    // The card seed is drawn from a stream for each game, while the pair in braces seeds the two
    // players' own choices.
    const GameRecord record = PlayGame(players, StreamSeed(3, game), {game, game + 1});
    // This stops the test rather than carrying on, because the winner is used below to find the
    // loser and to index the scores.
    ASSERT_TRUE(record.Winner == kPerson || record.Winner == kComputer) << game;
    const Side loser = Opponent(record.Winner);
    // Before its last score the winner stood at 120 at most, and one score brings at most 29, so
    // it must end between 121 and 149. The upper check below allows anything under 150.
    EXPECT_GE(record.Scores[record.Winner], kGameHole) << game;
    EXPECT_LT(record.Scores[loser], kGameHole) << game;
    // No single score in cribbage reaches 30, so the winner stops short of it.
    EXPECT_LT(record.Scores[record.Winner], kGameHole + 29) << game;
    // A point pegged without being put down to its kind, or put down twice, makes the total differ
    // from the score. That includes the last score, which may carry the winner past 121.
    for (Side side : kBothSides)
      EXPECT_EQ(record.Points[side].Total(), record.Scores[side]) << game;
    EXPECT_GE(record.Deals, 1);
  }
}

// Paired games need the cards to come from the card seed alone: whoever
// sits where and however they play, each side gets the same hands.
TEST(PlayGame, TheCardsDependOnTheCardSeedAlone) {
  for (std::uint64_t game = 0; game < 20; ++game) {
    const std::uint64_t cards = StreamSeed(8, game);
    // The hands of the expert sides, deal by deal; the computer's side lays
    // away first.
    ExpertDecisions both, first, second;
    // The three games share only the card seed; the players' seeds differ each time, so a hand
    // that depended on them would show. The game records are dropped, as only the noted decisions
    // matter here.
    PlayGame({PlayerKind::Expert, PlayerKind::Expert}, cards, {1, 2}, &both);
    PlayGame({PlayerKind::Expert, PlayerKind::Random}, cards, {3, 4}, &first);
    PlayGame({PlayerKind::Classic, PlayerKind::Expert}, cards, {5, 6}, &second);
    // Both entries of the first deal are read below, so a shorter list must end the test here.
    ASSERT_GE(both.Discards.size(), 2u);
    // With two experts, entry 0 is the computer's and entry 1 the person's. Here only the person
    // is an expert, so its first decision is entry 0 and is matched with entry 1 of the other
    // list.
    EXPECT_EQ(first.Discards[0].first, both.Discards[1].first) << game;  // the person's, first deal
    EXPECT_EQ(second.Discards[0].first, both.Discards[0].first)
        << game;  // the computer's, first deal
    // Equal hands alone would not make the games comparable: the deal must fall to the same side
    // too.
    EXPECT_EQ(first.Discards[0].second, both.Discards[1].second) << game;  // the same dealer
  }
}

struct BadArguments {
  std::vector<std::string> Args;
  std::string Problem;  // the first line, after "pegwarren-match: "
};

class MatchCommandRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(MatchCommandRefuses, NamingTheFaultThenTheUsageWithExitCode2) {
  std::ostringstream out, err;
  EXPECT_EQ(RunMatchCommand(GetParam().Args, out, err), 2);
  // A refused command leaves the output stream empty, so a script that reads the figures gets
  // none.
  EXPECT_EQ(out.str(), "");
  const std::string text = err.str();
  // The usage must begin right after the first line break, hence end + 1. With no line break at
  // all, end is npos and end + 1 wraps to 0, while the search finds nothing and returns npos, so
  // the check still fails.
  const auto end = text.find('\n');
  EXPECT_EQ(text.substr(0, end), "pegwarren-match: " + GetParam().Problem);
  EXPECT_EQ(text.find("usage: pegwarren-match A B --games N", end), end + 1) << text;
}

const std::string kUnknownNobody =
    "unknown player 'nobody' (the players are classic, expert, expert-2026 and random)";
// Follows the quoted value in the message, so it begins with its own colon.
const std::string kOdd = ": games come in pairs over the same cards, the seats swapped";

// The cases also fix which fault is named first. Missing players come before any option, and too
// few games before an odd number: 1 is odd but is refused as below 2. A count too large for the
// program, 99999999999, is reported as no whole number. A third player is taken for an unknown
// argument.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MatchCommandRefuses,
    ::testing::Values(
        BadArguments{{}, "two players are needed first"},
        BadArguments{{"--games", "10"}, "two players are needed first"},
        BadArguments{{"expert"}, "a second player is needed"},
        BadArguments{{"expert", "--games", "10"}, "a second player is needed"},
        BadArguments{{"expert", "classic"}, "--games N is needed"},
        BadArguments{{"expert", "nobody", "--games", "10"}, kUnknownNobody},
        BadArguments{{"nobody", "expert", "--games", "10"}, kUnknownNobody},
        BadArguments{{"Expert", "classic", "--games", "10"},  // names are exact
                     "unknown player 'Expert' (the players are classic, expert, expert-2026 and "
                     "random)"},
        BadArguments{{"expert-2025", "classic", "--games", "10"},
                     "unknown player 'expert-2025' (the players are classic, expert, expert-2026 "
                     "and random)"},
        BadArguments{{"expert", "classic", "--games"}, "--games needs a number after it"},
        BadArguments{{"expert", "classic", "--games", "0"}, "--games wants 2 or more, not '0'"},
        BadArguments{{"expert", "classic", "--games", "-4"}, "--games wants 2 or more, not '-4'"},
        BadArguments{{"expert", "classic", "--games", "1"}, "--games wants 2 or more, not '1'"},
        BadArguments{{"expert", "classic", "--games", "7"},
                     "--games wants an even number, not '7'" + kOdd},
        BadArguments{{"expert", "classic", "--games", "20001"},
                     "--games wants an even number, not '20001'" + kOdd},
        BadArguments{{"expert", "classic", "--games", "12x"},
                     "--games wants a whole number, not '12x'"},
        BadArguments{{"expert", "classic", "--games", ""}, "--games wants a whole number, not ''"},
        BadArguments{{"expert", "classic", "--games", "99999999999"},
                     "--games wants a whole number, not '99999999999'"},
        BadArguments{{"expert", "classic", "--games", "10", "--seed", "x"},
                     "--seed wants a whole number from 0 to 18446744073709551615, not 'x'"},
        BadArguments{{"expert", "classic", "--games", "10", "--seed"},
                     "--seed needs a number after it"},
        BadArguments{{"expert", "classic", "--games", "10", "--threads", "0"},
                     "--threads wants a number from 1 to 1024, not '0'"},
        BadArguments{{"expert", "classic", "--games", "10", "--threads", "1025"},
                     "--threads wants a number from 1 to 1024, not '1025'"},
        BadArguments{{"expert", "classic", "--games", "10", "--fast", "1"},
                     "unknown argument '--fast'"},
        BadArguments{{"expert", "classic", "random", "--games", "10"},
                     "unknown argument 'random'"}));

// 1024 threads for a single pair of games leaves nearly all of them without work, and the match
// must still end properly. One game fewer or one thread more is refused in the cases above.
TEST(MatchCommand, TakesTheSmallestEvenCountAndTheLargestThreads) {
  std::ostringstream out, err;
  EXPECT_EQ(RunMatchCommand({"classic", "random", "--games", "2", "--threads", "1024"}, out, err),
            0);
  EXPECT_EQ(err.str(), "");
}

// The help names every player the command takes, each with a line of what
// it is, and every name it gives is one the command takes.
TEST(MatchCommand, HelpSaysWhatEachPlayerIs) {
  std::ostringstream out, err;
  ASSERT_EQ(RunMatchCommand({"--help"}, out, err), 0);
  EXPECT_EQ(err.str(), "");
  const std::string help = out.str();
  for (PlayerKind kind :
       {PlayerKind::Classic, PlayerKind::Expert, PlayerKind::Expert2026, PlayerKind::Random}) {
    const std::string name = NameOf(kind);
    // Names are padded to 13 columns: "classic" gets six blanks and "expert-2026" two. A name
    // longer than 13 would make the unsigned subtraction wrap, so a new one may need a wider
    // column here and in the help.
    const std::string entry = "           " + name + std::string(13 - name.size(), ' ');
    // The line break in front ties the entry to the start of a line, and the padding keeps
    // "expert" from matching the line of "expert-2026".
    const auto at = help.find("\n" + entry);
    ASSERT_NE(at, std::string::npos) << name << " has no line in\n" << help;
    const std::size_t from = at + 1 + entry.size();
    EXPECT_GT(help.find('\n', from) - from, 20u) << name << ": too little said";
    EXPECT_EQ(PlayerKindNamed(name), kind) << name;
  }
}

// The first line of the figures of a match.
std::string FirstLine(const MatchFigures& figures) {
  std::ostringstream out;
  PrintFigures(figures, out);
  return out.str().substr(0, out.str().find('\n'));
}

TEST(MatchFigures, TheIntervalIsShownOnlyWhereItMeansSomething) {
  // The figures are filled in by hand, so no match is played. The one object is used throughout:
  // whatever a step doesn't set stays as the step before left it.
  MatchFigures figures;
  figures.Players = {PlayerKind::Expert, PlayerKind::Classic};
  figures.WinShare = 0.66;
  figures.WinMargin95 = 0.013;
  figures.Games = kLeastGamesForInterval;
  EXPECT_EQ(FirstLine(figures), "expert wins 66.0% \u00b1 1.3% of 100 games");
  // Games come in pairs, so 98 is the largest count below the limit of 100.
  figures.Games = kLeastGamesForInterval - 2;
  EXPECT_EQ(
      FirstLine(figures),
      "expert wins 66.0% of 98 games (no interval: fewer than 100 games are too few for one)");
  figures.Games = 20000;
  figures.WinShare = 1.0;
  figures.WinMargin95 = 0;
  EXPECT_EQ(FirstLine(figures),
            "expert wins 100.0% of 20000 games (no interval: every pair of games went alike, "
            "which shows no spread)");
  // The margin is still 0 from the step before, yet the reason given is now that a player meets
  // itself: that goes before the lack of spread. The name also gains "(A)" to tell the two sides
  // apart.
  figures.Players = {PlayerKind::Classic, PlayerKind::Classic};
  figures.WinShare = 0.5;
  EXPECT_EQ(FirstLine(figures),
            "classic (A) wins 50.0% of 20000 games (no interval: a player against itself says "
            "nothing of its strength)");
  figures.Players = {PlayerKind::Random, PlayerKind::Random};
  // With a margin above zero the same reason must still be given, so it depends on the players and
  // not on the spread.
  figures.WinMargin95 = 0.04;
  EXPECT_EQ(FirstLine(figures),
            "random (A) wins 50.0% of 20000 games (no interval: a player against itself says "
            "nothing of its strength)");
}

// A line "label: number", the number whole to the end of the line.
bool IsFigure(const std::string& line) {
  const auto colon = line.find(": ");
  if (colon == std::string::npos) return false;
  const std::string label = line.substr(0, colon), number = line.substr(colon + 2);
  char* end = nullptr;
  std::strtod(number.c_str(), &end);
  // strtod stops at the first character it can't use, so only an end at the terminator means that
  // the whole text was a number. Empty text would pass that test too and is ruled out separately.
  const bool whole = !number.empty() && *end == '\0';
  // rfind with position 0 can match only at the start, so this asks whether the label begins with
  // a player's name.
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
  double share = 0;
  int games = 0, used = 0;
  // %n stores how many characters were read so far but isn't counted in the result, so two values
  // are expected. It stays 0 if the text before it doesn't match.
  ASSERT_EQ(std::sscanf(line.c_str(), "classic wins %lf%% of %d games%n", &share, &games, &used), 2)
      << line;
  EXPECT_EQ(line.substr(static_cast<std::size_t>(used)),
            " (no interval: fewer than 100 games are too few for one)");
  EXPECT_EQ(games, 6);
  // Starts at 1 because the line of the wins has already been taken from the stream.
  int count = 1;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_TRUE(IsFigure(line)) << line;
  }
  // That makes 12 lines: 1 + 8 + 2 + 1.
  EXPECT_EQ(count,
            1 + 2 * 4 + 2 + 1);  // the wins, 4 kinds of points and the losses each, the speed
}

}  // namespace
}  // namespace pegwarren::runner
