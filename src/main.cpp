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
               "usage: pegwarren [--seed N] [-h | --help] [--version]\n"
               "Six-card cribbage against the computer, in an 80x25 terminal.\n"
               "  --seed N    deal reproducible games (each game's shuffle follows from N)\n"
               "  -h, --help  show this help and exit\n"
               "  --version   show the version and exit\n");
}

bool ParseSeed(const char* text, std::uint32_t& seed) {
  // Digits only: strtoull would also take blanks, a sign or a wrapped -1.
  if (text == nullptr || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno != 0 || value > 0xFFFFFFFFull) return false;
  seed = static_cast<std::uint32_t>(value);
  return true;
}

// A refused command line: what is wrong, then the usage.
int Refuse(const std::string& problem) {
  std::fprintf(stderr, "pegwarren: %s\n", problem.c_str());
  PrintUsage(stderr);
  return 2;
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
    const bool seed_apart = std::strcmp(arg, "--seed") == 0;
    if (seed_apart || std::strncmp(arg, "--seed=", 7) == 0) {
      if (seed_apart && i + 1 == argc) return Refuse("--seed needs a number after it");
      const char* value = seed_apart ? argv[++i] : arg + 7;
      std::uint32_t seed = 0;
      if (!ParseSeed(value, seed)) {
        return Refuse(std::string("--seed wants a whole number from 0 to 4294967295, not '") +
                      value + "'");
      }
      options.seed = seed;
      continue;
    }
    return Refuse(std::string("unknown argument '") + arg + "'");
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
