// pegwarren: six-card cribbage against the computer, in a terminal.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "flow/match.h"
#include "program/run_program.h"
#include "record/record_file.h"
#include "record/record_keeper.h"
#include "record/summary.h"
#include "state/game.h"
#include "terminal/terminal_console.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(
      to,
      "usage: pegwarren [--seed N] [--brisk] [--no-record] [--record] [--help] [--version]\n"
      "Six-card cribbage against the computer, in an 80x25 terminal.\n"
      "  --seed N    deal reproducible games (each game's shuffle follows from N)\n"
      "  --brisk     brisk play: short pauses, go said for you when nothing fits,\n"
      "              no wait after your own card unless it scored, scores named\n"
      "  --record    print the summary of the record of finished games and exit\n"
      "  --no-record play without reading or writing the record\n"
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

// --record: the summary of every game kept, or why there is none.
int PrintRecord() {
  const pegwarren::RecordLocation where = pegwarren::LocateRecordFromEnvironment();
  if (where.path.empty()) {
    std::fprintf(stderr, "pegwarren: no record of games: %s\n", where.problem.c_str());
    return 1;
  }
  pegwarren::RecordSummary summary;
  const pegwarren::RecordReadResult read = pegwarren::ReadRecordLines(
      where.path, [&](std::string_view line, bool whole) { summary.AddLine(line, whole); });
  if (!read.problem.empty()) {
    std::fprintf(stderr, "pegwarren: cannot read the record of games: %s\n", read.problem.c_str());
    return 1;
  }
  if (read.missing) {
    std::printf("No record of games yet (it will be kept in %s).\n", where.path.c_str());
    return 0;
  }
  std::printf("%s(kept in %s)\n", pegwarren::FormatSummary(summary).c_str(), where.path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  pegwarren::TerminalOptions options;
  pegwarren::GameOptions gameOptions;
  bool printRecord = false, keepRecord = true;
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
    if (std::strcmp(arg, "--brisk") == 0) {
      gameOptions.brisk = true;
      continue;
    }
    if (std::strcmp(arg, "--record") == 0) {
      printRecord = true;
      continue;
    }
    if (std::strcmp(arg, "--no-record") == 0) {
      keepRecord = false;
      continue;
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

  if (printRecord) {
    if (!keepRecord) {
      std::fprintf(stderr, "pegwarren: --record and --no-record exclude each other\n");
      return 2;
    }
    return PrintRecord();
  }

  pegwarren::TerminalConsole console(options);
  if (auto problem = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", problem->c_str());
    return 1;
  }
  pegwarren::Game game(console, gameOptions);
  // Nothing is read from the record before or during the games: whatever
  // it holds, the games are the same.
  std::optional<pegwarren::RecordKeeper> record;
  if (keepRecord) record.emplace(pegwarren::LocateRecordFromEnvironment());
  // After the terminal is restored: one line if a finished game could not
  // be added to the record.
  const auto reportRecordTrouble = [&record] {
    if (record && !record->Trouble().empty())
      std::fprintf(stderr, "pegwarren: %s\n", record->Trouble().c_str());
  };
  int code = 0;
  try {
    code = pegwarren::RunProgram(game, record ? &*record : nullptr);
  } catch (const pegwarren::TerminalGone& gone) {
    // Nobody is left to play or to read the tally: restore what can be
    // restored and end.
    console.Close();
    std::fprintf(stderr, "pegwarren: %s\n", gone.what());
    reportRecordTrouble();
    return 1;
  }
  console.Close();
  // The game's screen goes with the terminal's alternate screen; the match
  // tally is printed where it stays visible, with the lifetime result
  // against this opponent when the record has one.
  if (game.InGame) {
    std::string tally = pegwarren::TallyLine(game);
    const std::string lifetime = record ? record->Lifetime(gameOptions.opponent) : "";
    if (!lifetime.empty()) tally += "; " + lifetime;
    std::printf("%s\n", tally.c_str());
  }
  reportRecordTrouble();
  return code;
}
