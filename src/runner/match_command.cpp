// The command line of pegwarren-match.
#include <charconv>
#include <ostream>

#include "runner/match_runner.h"

namespace pegwarren::runner {

namespace {

constexpr const char* kUsage =
    "usage: pegwarren-match A B --games N [--seed S] [--threads T]\n"
    "  A, B     the two players: classic, expert or random\n"
    "  --games  how many games (pairs of games share their cards, seats swapped)\n"
    "  --seed   the seed of the cards and of the players' choices (default 1)\n"
    "  --threads  how many threads (default: one per core)\n";

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

bool ParseOptions(const std::vector<std::string>& args, MatchOptions& options) {
  if (args.size() < 2) return false;
  const auto a = PlayerKindNamed(args[0]);
  const auto b = PlayerKindNamed(args[1]);
  if (!a || !b) return false;
  options.players = {*a, *b};
  bool haveGames = false;
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return false;
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    if (option == "--games") {
      if (!ParseNumber(value, options.games) || options.games < 1) return false;
      haveGames = true;
    } else if (option == "--seed") {
      if (!ParseNumber(value, options.seed)) return false;
    } else if (option == "--threads") {
      if (!ParseNumber(value, options.threads) || options.threads < 1 || options.threads > 1024)
        return false;
    } else {
      return false;
    }
  }
  return haveGames;
}

}  // namespace

int RunMatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  MatchOptions options;
  if (!ParseOptions(args, options)) {
    err << kUsage;
    return 2;
  }
  PrintFigures(RunMatch(options), out);
  return 0;
}

}  // namespace pegwarren::runner
