// pegwarren: six-card cribbage against the computer, in a terminal.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "flow/match.h"
#include "program/run_program.h"
#include "state/game.h"
#include "terminal/terminal_console.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: pegwarren [--seed N] [--help] [--version]\n"
               "Six-card cribbage against the computer, in an 80x25 terminal.\n"
               "  --seed N    deal reproducible games (each game's shuffle follows from N)\n"
               "  --help      show this help and exit\n"
               "  --version   show the version and exit\n");
}

bool ParseSeed(const char* text, std::uint32_t& seed) {
  if (text == nullptr || *text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno != 0 || value > 0xFFFFFFFFull || text[0] == '-') return false;
  seed = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  pegwarren::TerminalOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      PrintUsage(stdout);
      return 0;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("pegwarren %s\n", PEGWARREN_VERSION);
      return 0;
    }
    std::uint32_t seed = 0;
    if (std::strcmp(arg, "--seed") == 0 && i + 1 < argc && ParseSeed(argv[i + 1], seed)) {
      options.seed = seed;
      ++i;
      continue;
    }
    if (std::strncmp(arg, "--seed=", 7) == 0 && ParseSeed(arg + 7, seed)) {
      options.seed = seed;
      continue;
    }
    std::fprintf(stderr, "pegwarren: unknown or incomplete argument '%s'\n", arg);
    PrintUsage(stderr);
    return 2;
  }

  pegwarren::TerminalConsole console(options);
  if (auto problem = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", problem->c_str());
    return 1;
  }
  pegwarren::Game game(console);
  int code = 0;
  try {
    code = pegwarren::RunProgram(game);
  } catch (const pegwarren::TerminalGone& gone) {
    // Nobody is left to play or to read the tally: restore what can be
    // restored and end.
    console.Close();
    std::fprintf(stderr, "pegwarren: %s\n", gone.what());
    return 1;
  }
  console.Close();
  // The game's screen goes with the terminal's alternate screen; the match
  // tally is printed where it stays visible.
  if (game.InGame) std::printf("%s\n", pegwarren::TallyLine(game).c_str());
  return code;
}
