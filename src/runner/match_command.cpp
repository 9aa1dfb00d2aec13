// The command line of pegwarren-match.
#include <charconv>
#include <ostream>
#include <string>

#include "runner/match_runner.h"

namespace pegwarren::runner {

namespace {

constexpr const char* kUsage =
    "usage: pegwarren-match A B --games N [--seed S] [--threads T]\n"
    "  A, B     the two players:\n"
    "           classic      the game's classic computer: it keeps the four cards that\n"
    "                        score most and plays by simple rules\n"
    "           expert       the game's expert opponent: it lays away for the best\n"
    "                        average with the crib, and in the play searches to the\n"
    "                        end of the play over the hands you may hold, weighed by\n"
    "                        how likely you were to keep them, for its chance to win\n"
    "           expert-2026  the expert as it was before: the same discards, a play\n"
    "                        searched for the points pegged over hands weighed by\n"
    "                        what they score\n"
    "           random       lays away and plays at random\n"
    "  --games  how many games, an even number (each pair of games shares its cards,\n"
    "           the seats swapped)\n"
    "  --seed   the seed of the cards and of the players' choices (default 1)\n"
    "  --threads  how many threads (default: one per core)\n";

constexpr const char* kPlayers = "classic, expert, expert-2026 and random";

// The whole text has to be the number. from_chars stops at the first character it can't use, so
// "12x" yields 12 but leaves ptr short of end and is refused. Leading spaces and a plus sign are
// refused too, and so is a minus for an unsigned Number, which makes "--seed -1" an error.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// Reads the arguments into the options; returns what is wrong with them,
// or empty when nothing is.
std::string ParseOptions(const std::vector<std::string>& args, MatchOptions& options) {
  if (args.empty() || args[0].starts_with("--")) return "two players are needed first";
  if (args.size() < 2 || args[1].starts_with("--")) return "a second player is needed";
  // Options are filled in as the arguments are read, so after an error they may be half set; the
  // caller drops them then.
  for (std::size_t i = 0; i < 2; ++i) {
    const auto kind = PlayerKindNamed(args[i]);
    if (!kind) return "unknown player " + Quoted(args[i]) + " (the players are " + kPlayers + ")";
    options.Players[i] = *kind;
  }
  bool haveGames = false;
  // After the players, arguments go in twos, a name and its value. A repeated option overwrites
  // the earlier one: "--games 10 --games 20" plays 20.
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (option != "--games" && option != "--seed" && option != "--threads")
      return "unknown argument " + Quoted(option);
    // Checked after the name, so a stray last word is reported as unknown and not as lacking a
    // number.
    if (i + 1 >= args.size()) return option + " needs a number after it";
    const std::string& value = args[i + 1];
    if (option == "--games") {
      if (!ParseNumber(value, options.Games))
        return "--games wants a whole number, not " + Quoted(value);
      // Games is signed, so 0 and -4 parse and have to be caught here; both are even and would
      // pass the next test.
      if (options.Games < 2) return "--games wants 2 or more, not " + Quoted(value);
      if (options.Games % 2 != 0) {
        return "--games wants an even number, not " + Quoted(value) +
               ": games come in pairs over the same cards, the seats swapped";
      }
      haveGames = true;
    } else if (option == "--seed") {
      if (!ParseNumber(value, options.Seed))
        return "--seed wants a whole number from 0 to 18446744073709551615, not " + Quoted(value);
    } else if (!ParseNumber(value, options.Threads) || options.Threads < 1 ||
               options.Threads > 1024) {
      // A typed 0 is refused, though Threads stays 0 when the option is left out, which RunMatch
      // takes as one thread per core.
      return "--threads wants a number from 1 to 1024, not " + Quoted(value);
    }
  }
  if (!haveGames) return "--games N is needed";
  return "";
}

}  // namespace

// Gives 0 for help or a match without failed games, 1 when a game failed and 2 for bad arguments,
// before any game is played.
int RunMatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help counts only as the sole argument; beside others, "--help" goes to ParseOptions and ends
  // as an error.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  MatchOptions options;
  if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
    err << "pegwarren-match: " << problem << "\n" << kUsage;
    return 2;
  }
  // Returns once every thread has been joined, so the figures are printed whole and from this
  // thread alone.
  const MatchFigures figures = RunMatch(options);
  PrintFigures(figures, out);
  // A failed game is a fault of a player's: the match says so in its status.
  return figures.Failed > 0 ? 1 : 0;
}

}  // namespace pegwarren::runner
