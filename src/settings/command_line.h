// The command line read into what the run is to do, with no output and no
// look at the environment: main prints the help, the refusal or the
// version and acts on the rest.
//
// Arguments are taken left to right. An option given more than once takes
// its last value (`--brisk --no-brisk` plays at the usual pace), so a
// wrapper script's defaults can be overridden after them; --allow alone is
// refused a second time, since it opens the table to an account. `--help` and
// `--version` end the reading where they stand; so does the first argument
// refused. A value follows its option as the next argument or after "=";
// an argument is an option only when it is the whole name (`--seedling` is
// not `--seed`).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace pegwarren {

struct CommandLine {
  enum class Action { kPlay, kPrintRecord, kSaveSettings, kHelp, kVersion, kRefuse };
  Action Act = Action::kPlay;
  // The options that are settings too (--count-yourself and --muggins give
  // the counting).
  Settings Asked;
  std::optional<std::uint32_t> Seed;
  bool KeepRecord = true;
  // --save-settings is among the arguments: a refusal then prints its
  // reason and a pointer to --help rather than the whole usage.
  bool SavingSettings = false;
  bool NewGame = false;  // --new: a kept game is set aside, not offered
  // --daily [DATE]: the deal of the day, "" for today's (the date is
  // checked against the clock by the caller).
  std::optional<std::string> Daily;
  // --replay N: game N of the record played again on the same cards.
  int Replay = 0;
  // A table for two people: --host starts one here, --join sits down at it.
  enum class Table { kNone, kHost, kJoin };
  Table AtTable = Table::kNone;
  // --allow USER, given once: the other account that may join.
  std::vector<std::string> Allow;
  std::string TableOf;  // --table-of USER: the host's account, for a joiner from another
  std::string Name;     // --name NAME: shown to the other person
  std::string Refusal;  // what is wrong, when refused (without the usage)
};

// The arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The usage and the options, as --help prints them (and after a refusal).
std::string UsageText();

// A seed: digits only, from 0 to 4294967295.
std::optional<std::uint32_t> ParseSeed(std::string_view text);

}  // namespace pegwarren
