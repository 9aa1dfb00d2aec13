// pegwarren: six-card cribbage against the computer, in a terminal.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/match.h"
#include "friend/table_host.h"
#include "program/friend_table.h"
#include "program/printable.h"
#include "program/run_program.h"
#include "record/kept_game_file.h"
#include "record/record_file.h"
#include "record/record_keeper.h"
#include "record/summary.h"
#include "settings/command_line.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "state/game.h"
#include "terminal/terminal_console.h"

namespace {

// A refused command line: what is wrong (it may quote an argument, shown
// escaped), then the usage.
int Refuse(const std::string& problem) {
  std::fprintf(stderr, "pegwarren: %s\n%s", pegwarren::Printable(problem).c_str(),
               pegwarren::UsageText().c_str());
  return 2;
}

// The settings file's problems name its path and quote its lines: escaped.
void PrintProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems)
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
}

// The settings file's settings, with a line for each problem in it. A
// missing file, or no place for one, gives none.
pegwarren::SettingsRead ReadSettings(const pegwarren::SettingsLocation& where) {
  if (where.Path.empty()) return {};
  return pegwarren::ReadSettingsFile(where.Path);
}

// --save-settings: the settings given, written over those of the file.
int SaveSettings(const pegwarren::Settings& given) {
  const pegwarren::SettingsLocation where = pegwarren::LocateSettingsFromEnvironment();
  if (where.Path.empty()) {
    std::fprintf(stderr, "pegwarren: nowhere to keep the settings: %s\n", where.Problem.c_str());
    return 1;
  }
  const pegwarren::SettingsText old = pegwarren::LoadSettingsText(where.Path);
  if (!old.Missing && !old.Problem.empty()) {
    // Rewriting a file that could not be read whole would lose the rest.
    std::fprintf(stderr, "pegwarren: the settings are not saved: %s\n", old.Problem.c_str());
    return 1;
  }
  PrintProblems(pegwarren::ReadSettingsText(old.Text, where.Path).Problems);
  if (auto problem =
          pegwarren::WriteSettingsFile(where.Path, pegwarren::SettingsTextWith(old.Text, given))) {
    std::fprintf(stderr, "pegwarren: the settings are not saved: %s\n", problem->c_str());
    return 1;
  }
  std::printf("Settings saved in %s\n", where.Path.c_str());
  return 0;
}

// --record: the summary of every game kept, or why there is none.
int PrintRecord() {
  const pegwarren::RecordLocation where = pegwarren::LocateRecordFromEnvironment();
  if (where.Path.empty()) {
    std::fprintf(stderr, "pegwarren: no record of games: %s\n",
                 pegwarren::Printable(where.Problem).c_str());
    return 1;
  }
  pegwarren::RecordSummary summary;
  const pegwarren::RecordReadResult read = pegwarren::ReadRecordLines(
      where.Path, [&](std::string_view line, bool whole) { summary.AddLine(line, whole); });
  if (!read.Problem.empty()) {
    std::fprintf(stderr, "pegwarren: cannot read the record of games: %s\n",
                 pegwarren::Printable(read.Problem).c_str());
    return 1;
  }
  // The path comes from the environment: shown, never obeyed by the terminal.
  const std::string shownPath = pegwarren::Printable(where.Path);
  if (read.Missing) {
    std::printf("No record of games yet (it will be kept in %s).\n", shownPath.c_str());
    return 0;
  }
  std::printf("%s(kept in %s)\n", pegwarren::FormatSummary(summary).c_str(), shownPath.c_str());
  return 0;
}

// The games on the terminal, then the tally where it stays visible: with
// the lifetime result against this opponent when the record has one (it
// names the opponent), else naming the expert when it played.
int PlayGames(const pegwarren::CommandLine& line) {
  // The file's problems are told with the terminal as it was, after the
  // games (or at once when the terminal cannot be had).
  const pegwarren::SettingsRead file = ReadSettings(pegwarren::LocateSettingsFromEnvironment());
  pegwarren::GameOptions options = pegwarren::GameOptionsFrom(
      pegwarren::SettingsForRun(line.Asked, file.Read, std::getenv("NO_COLOR")));
  options.CountYourself = line.CountYourself;
  options.Muggins = line.Muggins;
  pegwarren::TerminalConsole console(pegwarren::TerminalOptions{line.Seed});
  if (auto problem = console.Open()) {
    PrintProblems(file.Problems);
    // It may name the terminal type, which comes from the environment.
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(*problem).c_str());
    return 1;
  }
  pegwarren::Game game(console, options);
  // The game in progress is kept with the record; --new sets a game left
  // in an earlier run aside whole, never deleting it.
  std::optional<pegwarren::GameKeeper> keeper;
  pegwarren::GameKeeper::Opening opening;
  if (line.KeepRecord) {
    keeper.emplace(pegwarren::LocateKeptGameFromEnvironment());
    opening = keeper->Open();
    if (line.NewGame && opening.Outcome == pegwarren::GameKeeper::Found::kGame) {
      keeper->SetAsideAsOld();
      opening = {};
    }
  }
  // Nothing is read from the record before or during the games: whatever
  // it holds, the games are the same.
  std::optional<pegwarren::RecordKeeper> record;
  if (line.KeepRecord) record.emplace(pegwarren::LocateRecordFromEnvironment());
  // After the terminal is restored: one line if a finished game could not
  // be added to the record.
  const auto reportRecordTrouble = [&record, &keeper, &file] {
    PrintProblems(file.Problems);
    if (record && !record->Trouble().empty())
      std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(record->Trouble()).c_str());
    if (keeper && !keeper->Trouble().empty())
      std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(keeper->Trouble()).c_str());
  };
  int code = 0;
  try {
    code = pegwarren::RunProgram(game, record ? &*record : nullptr, keeper ? &*keeper : nullptr,
                                 opening);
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
    // A resumed game plays with its own options.
    const pegwarren::OpponentKind opponent = game.Options.Opponent;
    const std::string lifetime = record ? record->Lifetime(opponent) : "";
    if (!lifetime.empty()) {
      tally += "; " + lifetime;
    } else if (opponent == pegwarren::OpponentKind::kExpert) {
      tally += " against the expert";
    }
    std::printf("%s\n", tally.c_str());
  }
  reportRecordTrouble();
  return code;
}

// --host: the table opened, a second person waited for, and one game on
// this terminal against them. Joiners sent away are told on standard
// error while the host waits.
int HostGame(const pegwarren::CommandLine& line) {
  const pegwarren::SettingsRead file = ReadSettings(pegwarren::LocateSettingsFromEnvironment());
  pegwarren::GameOptions options = pegwarren::GameOptionsFrom(
      pegwarren::SettingsForRun(line.Asked, file.Read, std::getenv("NO_COLOR")));
  options.CountYourself = line.CountYourself;
  options.Muggins = line.Muggins;
  options.AgainstPerson = true;
  PrintProblems(file.Problems);
  std::string problem;
  const std::vector<uid_t> allowed = pegwarren::AllowedUids(line.Allow, problem);
  if (!problem.empty()) return Refuse(problem);
  pegwarren::TableHost host;
  if (problem = host.Open(pegwarren::LocateTableFromEnvironment(), allowed); !problem.empty()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
    return 1;
  }
  const std::string name = pegwarren::PersonName(line.Name);
  std::printf("Waiting for a second person: pegwarren --join sits down here (Ctrl-C to stop)\n");
  std::fflush(stdout);
  std::optional<pegwarren::SeatedGuest> guest =
      host.WaitForGuest(name, 10000, [](const std::string& why) {
        std::fprintf(stderr, "pegwarren: a joiner was sent away: %s\n",
                     pegwarren::Printable(why).c_str());
      });
  if (!guest) return 1;
  host.TurnAwayEveryone(guest->Name + " is already playing at this table");
  pegwarren::TerminalConsole console(pegwarren::TerminalOptions{line.Seed});
  if (auto failed = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(*failed).c_str());
    (void)guest->Link.Send("bye the host's terminal cannot show the game");
    return 1;
  }
  pegwarren::Game game(console, options);
  std::string why;
  pegwarren::Side winner = pegwarren::kNoSide;
  try {
    winner = pegwarren::PlayHostedGame(game, host, name, *guest, why);
  } catch (const pegwarren::TerminalGone& gone) {
    console.Close();
    (void)guest->Link.Send("bye the host's terminal closed");
    std::fprintf(stderr, "pegwarren: %s\n", gone.what());
    return 1;
  }
  console.Close();
  if (winner == pegwarren::kPerson) {
    std::printf("You beat %s\n", guest->Name.c_str());
  } else if (winner == pegwarren::kComputer) {
    std::printf("%s won\n", guest->Name.c_str());
  } else {
    std::printf("The game against %s was left%s%s\n", guest->Name.c_str(), why.empty() ? "" : ": ",
                pegwarren::Printable(why).c_str());
  }
  return 0;
}

// --join: a seat at the table on this host, on a plain terminal.
int JoinGame(const pegwarren::CommandLine& line) {
  std::string problem;
  std::optional<pegwarren::SeatedGuest> seat = pegwarren::JoinTable(
      pegwarren::LocateTableFromEnvironment(), pegwarren::PersonName(line.Name), problem);
  if (!seat) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
    return 1;
  }
  const std::string last = pegwarren::PlayAtTable(*seat, std::cin, std::cout);
  if (!last.empty()) std::cout << pegwarren::Printable(last) << std::endl;
  return 0;
}

// What was printed on standard output must have reached it: a write that
// failed (a full disk, a closed pipe) ends with status 1 and says so.
int AfterOutput(int code) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && std::ferror(stdout) == 0) return code;
  std::fprintf(stderr, "pegwarren: cannot write to standard output%s%s\n", error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const pegwarren::CommandLine line = pegwarren::ParseCommandLine(arguments);
  using Action = pegwarren::CommandLine::Action;
  switch (line.Act) {
    case Action::kHelp:
      std::fputs(pegwarren::UsageText().c_str(), stdout);
      return AfterOutput(0);
    case Action::kVersion:
      std::printf("pegwarren %s\n", PEGWARREN_VERSION);
      return AfterOutput(0);
    case Action::kRefuse:
      return Refuse(line.Refusal);
    case Action::kPrintRecord:
      return AfterOutput(PrintRecord());
    case Action::kSaveSettings:
      return AfterOutput(SaveSettings(line.Asked));
    case Action::kPlay:
      break;
  }
  if (line.AtTable == pegwarren::CommandLine::Table::kHost) return AfterOutput(HostGame(line));
  if (line.AtTable == pegwarren::CommandLine::Table::kJoin) return AfterOutput(JoinGame(line));
  return AfterOutput(PlayGames(line));
}
