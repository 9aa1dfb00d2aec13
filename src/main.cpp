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
  std::fprintf(to,
               "usage: pegwarren [--seed N] [--opponent classic|expert] [--brisk]\n"
               "                 [--count-yourself | --muggins] [--no-record] [--record]\n"
               "                 [-h | --help] [--version]\n"
               "Six-card cribbage against the computer, in an 80x25 terminal.\n"
               "  --seed N      deal reproducible games (each game's shuffle follows from N)\n"
               "  --opponent classic|expert\n"
               "                who plays you: the classic computer (the default), or the\n"
               "                expert, who weighs every turn-up and looks ahead in the play\n"
               "  --brisk       brisk play: short pauses, go said for you when nothing fits,\n"
               "                no wait after your own card unless it scored, scores named\n"
               "  --count-yourself\n"
               "                count your own hand and crib: type the points and Enter;\n"
               "                too few are pegged as claimed, too many are refused\n"
               "  --muggins     count yourself, and the computer takes the points you miss\n"
               "  --record      print the summary of the record of finished games and exit\n"
               "  --no-record   play without reading or writing the record\n"
               "  -h, --help    show this help and exit\n"
               "  --version     show the version and exit\n");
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

bool ParseOpponent(std::string_view text, pegwarren::OpponentKind& opponent) {
  if (text == "classic") {
    opponent = pegwarren::OpponentKind::kClassic;
  } else if (text == "expert") {
    opponent = pegwarren::OpponentKind::kExpert;
  } else {
    return false;
  }
  return true;
}

// A refused command line: what is wrong, then the usage.
int Refuse(const std::string& problem) {
  std::fprintf(stderr, "pegwarren: %s\n", problem.c_str());
  PrintUsage(stderr);
  return 2;
}

// An option with a value, given as "--name VALUE" or "--name=VALUE": the
// value, or null when arg is another option. Sets missing when the value
// should follow and nothing does.
const char* OptionValue(const char* name, int argc, char** argv, int& i, bool& missing) {
  const char* arg = argv[i];
  const std::size_t length = std::strlen(name);
  if (std::strncmp(arg, name, length) != 0) return nullptr;
  if (arg[length] == '=') return arg + length + 1;
  if (arg[length] != '\0') return nullptr;
  if (i + 1 == argc) {
    missing = true;
    return nullptr;
  }
  return argv[++i];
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

// What the command line asks for. `exitCode` is set when the program is
// to end at once (help, version, or a refused command line).
struct CommandLine {
  pegwarren::TerminalOptions terminal;
  pegwarren::GameOptions game;
  bool printRecord = false;
  bool keepRecord = true;
  std::optional<int> exitCode;
};

// One argument at argv[i] (i moves past a value it takes); an exit code
// when the program is to end at once.
std::optional<int> TakeArgument(int argc, char** argv, int& i, CommandLine& line) {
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
    line.game.brisk = true;
    return std::nullopt;
  }
  if (std::strcmp(arg, "--count-yourself") == 0) {
    line.game.countYourself = true;
    return std::nullopt;
  }
  if (std::strcmp(arg, "--muggins") == 0) {
    line.game.countYourself = line.game.muggins = true;
    return std::nullopt;
  }
  if (std::strcmp(arg, "--record") == 0) {
    line.printRecord = true;
    return std::nullopt;
  }
  if (std::strcmp(arg, "--no-record") == 0) {
    line.keepRecord = false;
    return std::nullopt;
  }
  bool missing = false;
  if (const char* value = OptionValue("--seed", argc, argv, i, missing)) {
    std::uint32_t seed = 0;
    if (!ParseSeed(value, seed)) {
      return Refuse(std::string("--seed wants a whole number from 0 to 4294967295, not '") + value +
                    "'");
    }
    line.terminal.seed = seed;
    return std::nullopt;
  }
  if (missing) return Refuse("--seed needs a number after it");
  if (const char* value = OptionValue("--opponent", argc, argv, i, missing)) {
    if (!ParseOpponent(value, line.game.opponent))
      return Refuse(std::string("--opponent is classic or expert, not '") + value + "'");
    return std::nullopt;
  }
  if (missing) return Refuse("--opponent needs classic or expert after it");
  return Refuse(std::string("unknown argument '") + arg + "'");
}

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && !line.exitCode; ++i)
    line.exitCode = TakeArgument(argc, argv, i, line);
  if (!line.exitCode && line.printRecord && !line.keepRecord)
    line.exitCode = Refuse("--record and --no-record exclude each other");
  return line;
}

// The games on the terminal, then the tally where it stays visible: with
// the lifetime result against this opponent when the record has one (it
// names the opponent), else naming the expert when it played.
int PlayGames(const CommandLine& line) {
  pegwarren::TerminalConsole console(line.terminal);
  if (auto problem = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", problem->c_str());
    return 1;
  }
  pegwarren::Game game(console, line.game);
  // Nothing is read from the record before or during the games: whatever
  // it holds, the games are the same.
  std::optional<pegwarren::RecordKeeper> record;
  if (line.keepRecord) record.emplace(pegwarren::LocateRecordFromEnvironment());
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
  // The game's screen went with the terminal's alternate screen.
  if (game.InGame) {
    std::string tally = pegwarren::TallyLine(game);
    const std::string lifetime = record ? record->Lifetime(line.game.opponent) : "";
    if (!lifetime.empty()) {
      tally += "; " + lifetime;
    } else if (line.game.opponent == pegwarren::OpponentKind::kExpert) {
      tally += " against the expert";
    }
    std::printf("%s\n", tally.c_str());
  }
  reportRecordTrouble();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.exitCode) return *line.exitCode;
  if (line.printRecord) return PrintRecord();
  return PlayGames(line);
}
