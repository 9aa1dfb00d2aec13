// pegwarren: six-card cribbage against the computer, in a terminal.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "flow/match.h"
#include "friend/guest_tally.h"
#include "friend/peer_account.h"
#include "friend/table_host.h"
#include "program/daily.h"
#include "program/friend_record.h"
#include "program/friend_table.h"
#include "program/kept_table_game.h"
#include "program/printable.h"
#include "program/run_program.h"
#include "program/word_wrap.h"
#include "record/kept_game_file.h"
#include "record/player_files.h"
#include "record/record_file.h"
#include "record/record_keeper.h"
#include "record/replay_source.h"
#include "record/summary.h"
#include "settings/command_line.h"
#include "settings/daily.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "state/game.h"
#include "terminal/plain_terminal.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_guard.h"

namespace {

// The columns of the terminal a stream writes to; 0 when it is no
// terminal (a file or a pipe gets each line whole).
int TerminalColumns(std::FILE* stream) {
  struct winsize size {};
  if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

// One line for the person, before or after the game's screen: broken
// between words at the terminal's width, so no word is cut at its edge.
void Say(std::FILE* stream, const std::string& line) {
  std::fprintf(stream, "%s\n", pegwarren::WrappedText(line, TerminalColumns(stream)).c_str());
}

// A refused command line: what is wrong (it may quote an argument, shown
// escaped), then the usage; for --save-settings, whose reason would scroll
// away above the usage, one line pointing to --help instead.
int Refuse(const std::string& problem, bool brief) {
  std::fprintf(stderr, "pegwarren: %s\n%s", pegwarren::Printable(problem).c_str(),
               brief ? "pegwarren: --help lists the options and the settings\n"
                     : pegwarren::UsageText().c_str());
  return 2;
}

// The settings file's problems name its path and quote its lines: escaped.
void PrintProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems)
    Say(stderr, "pegwarren: " + pegwarren::Printable(problem));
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
  std::vector<std::string> problems;
  const auto notSaved = pegwarren::SaveSettingsFile(where.Path, given, problems);
  PrintProblems(problems);
  if (notSaved) {
    std::fprintf(stderr, "pegwarren: the settings are not saved: %s\n", notSaved->c_str());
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
  const pegwarren::Settings settings =
      pegwarren::SettingsForRun(line.Asked, file.Read, std::getenv("NO_COLOR"));
  pegwarren::GameOptions options = pegwarren::GameOptionsFrom(settings);
  const bool colour =
      !pegwarren::DrawnWithoutColour(line.Asked, file.Read, std::getenv("NO_COLOR"));
  std::optional<std::uint32_t> seed = line.Seed;
  if (line.Daily) {
    // The day's seed from its date in UTC; a day malformed or still to
    // come is refused in one line.
    const pegwarren::DailyDay day = pegwarren::ResolveDaily(*line.Daily, std::time(nullptr));
    if (!day.Refusal.empty()) {
      std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(day.Refusal).c_str());
      return 2;
    }
    options.Daily = day.Date;
    seed = pegwarren::DailySeed(day.Date);
  }
  if (line.Replay > 0) {
    // The game's own cards, opponent and way of counting.
    const pegwarren::RecordLocation where = pegwarren::LocateRecordFromEnvironment();
    const pegwarren::RecordedGame found =
        where.Path.empty()
            ? pegwarren::RecordedGame{std::nullopt, "no record of games: " + where.Problem}
            : pegwarren::FindRecordedGame(where.Path, line.Replay);
    std::string problem = found.Problem;
    if (found.Entry && found.Entry->Opponent != "classic" && found.Entry->Opponent != "expert")
      problem = "game " + std::to_string(line.Replay) + " was played against " +
                found.Entry->Opponent + ", an opponent this version does not know";
    if (!problem.empty()) {
      PrintProblems(file.Problems);
      std::fprintf(stderr, "pegwarren: --replay %d: %s\n", line.Replay,
                   pegwarren::Printable(problem).c_str());
      return 2;
    }
    const pegwarren::RecordEntry& e = *found.Entry;
    options.Opponent = e.Opponent == "expert" ? pegwarren::OpponentKind::kExpert
                                              : pegwarren::OpponentKind::kClassic;
    options.CountYourself = e.OwnCounts.has_value();
    options.Muggins = e.OwnCounts && e.OwnCounts->Muggins;
    options.Replay = line.Replay;
    options.ReplaySeed = *e.Seed;
  }
  // The full screen, or in plain mode lines for a screen reader.
  pegwarren::TerminalConsole fullScreen(
      pegwarren::TerminalOptions{seed, colour, settings.CursorAtPrompt.value_or(false)});
  pegwarren::PlainTerminal plain(pegwarren::TerminalOptions{seed});
  pegwarren::Console& console =
      options.Plain ? static_cast<pegwarren::Console&>(plain) : fullScreen;
  const auto openTerminal = [&] { return options.Plain ? plain.Open() : fullScreen.Open(); };
  const auto closeTerminal = [&] { options.Plain ? plain.Close() : fullScreen.Close(); };
  if (auto problem = openTerminal()) {
    const pegwarren::FileSizeSignalIgnored limitTold;  // see main
    PrintProblems(file.Problems);
    // It may name the terminal type, which comes from the environment.
    Say(stderr, "pegwarren: " + pegwarren::Printable(*problem));
    return 1;
  }
  pegwarren::Game game(console, options);
  if (options.Plain) game.PlainOut = &plain;
  // The game in progress is kept with the record; --new sets a game left
  // in an earlier run aside whole, never deleting it.
  std::optional<pegwarren::GameKeeper> keeper;
  pegwarren::GameKeeper::Opening opening;
  // The deal of the day and a replay are played whole or not at all: they
  // are not kept between runs, and a game kept from before waits for the
  // next run.
  if (line.KeepRecord && !line.Daily && line.Replay == 0) {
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
      Say(stderr, "pegwarren: " + pegwarren::Printable(record->Trouble()));
    if (keeper && !keeper->Trouble().empty())
      Say(stderr, "pegwarren: " + pegwarren::Printable(keeper->Trouble()));
    // Where a set-aside file went when its usual name was taken.
    if (keeper) {
      for (const std::string& name : keeper->NumberedAsides())
        Say(stdout, "The game set aside is kept as " + pegwarren::Printable(name));
    }
  };
  int code = 0;
  try {
    code = pegwarren::RunProgram(game, record ? &*record : nullptr, keeper ? &*keeper : nullptr,
                                 opening);
  } catch (const pegwarren::TerminalGone& gone) {
    // Nobody is left to play or to read the tally: restore what can be
    // restored and end.
    closeTerminal();
    const pegwarren::FileSizeSignalIgnored limitTold;  // see main
    Say(stderr, std::string("pegwarren: ") + gone.what());
    reportRecordTrouble();
    return 1;
  }
  closeTerminal();
  const pegwarren::FileSizeSignalIgnored limitTold;  // see main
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
    Say(stdout, tally);
    if (const std::string day = pegwarren::DailyEndLine(game); !day.empty()) Say(stdout, day);
  }
  reportRecordTrouble();
  return code;
}

// The guest's link as the signal handlers see it: a descriptor of its own,
// so that one closed and its number taken by a file is never written to.
class FarewellLink {
 public:
  explicit FarewellLink(std::string line) : line_(std::move(line)) {}
  FarewellLink(const FarewellLink&) = delete;
  FarewellLink& operator=(const FarewellLink&) = delete;
  ~FarewellLink() { Watch(-1); }
  void Watch(int fd) {
    pegwarren::SetFarewell(-1, "");
    if (copy_ >= 0) ::close(copy_);
    copy_ = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (copy_ >= 0) pegwarren::SetFarewell(copy_, line_ + "\n");
  }

 private:
  std::string line_;
  int copy_ = -1;
};

// The table's game kept by its host: kept beside the computer game, and
// only when the record is.
struct KeptTableGame {
  std::optional<pegwarren::GameKeeper> Keeper;
  pegwarren::TableKeeping Keeping;
  std::optional<pegwarren::KeptTable> People;  // of the game resumed
};

void OpenKeptTableGame(const pegwarren::CommandLine& line, KeptTableGame& found) {
  if (!line.KeepRecord) return;
  pegwarren::GameKeeper& keeper =
      found.Keeper.emplace(pegwarren::LocateKeptFriendGameFromEnvironment(), /*atTable=*/true);
  pegwarren::KeptTableOpening opening = pegwarren::OpenKeptTableGame(keeper, line.NewGame);
  if (!opening.Line.empty()) Say(stdout, pegwarren::Printable(opening.Line));
  found.Keeping = {opening.Keeping ? &keeper : nullptr, std::move(opening.Start),
                   opening.GuestCounting};
  found.People = std::move(opening.People);
}

// --host: the table opened, a second person waited for, and one game on
// this terminal against them. Joiners sent away are told on standard
// error while the host waits. A game kept at this table is resumed: the
// table waits for its guest alone.
int HostGame(const pegwarren::CommandLine& line) {
  const pegwarren::SettingsRead file = ReadSettings(pegwarren::LocateSettingsFromEnvironment());
  pegwarren::GameOptions options = pegwarren::GameOptionsFrom(
      pegwarren::SettingsForRun(line.Asked, file.Read, std::getenv("NO_COLOR")));
  options.AgainstPerson = true;
  PrintProblems(file.Problems);
  std::string problem;
  const std::vector<uid_t> allowed = pegwarren::AllowedUids(line.Allow, problem);
  if (!problem.empty()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
    return 2;
  }
  pegwarren::TableHost host;
  if (problem = host.Open(pegwarren::LocateTableFromEnvironment(), allowed); !problem.empty()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
    return 1;
  }
  // Only the host of the table keeps its game, so it is looked for once
  // the table is this run's.
  KeptTableGame kept;
  OpenKeptTableGame(line, kept);
  std::string name = pegwarren::PersonName(line.Name);
  std::string only;
  if (kept.People) {
    name = kept.People->Host;
    only = kept.People->Guest;
    const std::string guest = pegwarren::Printable(only);
    std::printf(
        "Resuming the game against %s: waiting for %s to sit down with pegwarren --join "
        "(Ctrl-C to stop)\n",
        guest.c_str(), guest.c_str());
  } else {
    std::printf("Waiting for a second person: pegwarren --join sits down here (Ctrl-C to stop)\n");
  }
  if (!line.Allow.empty())
    std::printf("From %s: pegwarren --join --table-of %s\n",
                pegwarren::Printable(line.Allow.front()).c_str(),
                pegwarren::Printable(pegwarren::LoginName()).c_str());
  std::fflush(stdout);
  std::optional<pegwarren::SeatedGuest> guest = host.WaitForGuest(
      name, 10000,
      [](const std::string& why) {
        std::fprintf(stderr, "pegwarren: a joiner was sent away: %s\n",
                     pegwarren::Printable(why).c_str());
      },
      {}, 200, only);
  if (!guest) return 1;
  pegwarren::TurnAwayAllBut(host, *guest);
  options.OtherName = guest->Name;
  pegwarren::TerminalConsole console(pegwarren::TerminalOptions{line.Seed});
  if (auto failed = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(*failed).c_str());
    (void)guest->Link.Send("bye the host's terminal cannot show the game");
    return 1;
  }
  pegwarren::Game game(console, options);
  std::optional<pegwarren::RecordKeeper> record;
  if (line.KeepRecord) record.emplace(pegwarren::LocateRecordFromEnvironment());
  std::string why;
  pegwarren::Side winner = pegwarren::kNoSide;
  // A host ended by a signal or a closed terminal leaves the game kept as
  // at its last choice; the guest is told to sit down again once the host
  // is back, rather than waiting on a table that may not come back.
  const bool keeping = kept.Keeping.Keeper != nullptr;
  const std::string comeBack =
      " and the game is kept: run pegwarren --join again once " + name + " is back";
  FarewellLink farewell(keeping ? "bye the host's game was stopped" + comeBack : "");
  const auto reportKeeping = [&kept] {
    if (kept.Keeper && !kept.Keeper->Trouble().empty())
      Say(stderr, "pegwarren: " + pegwarren::Printable(kept.Keeper->Trouble()));
  };
  try {
    winner = pegwarren::PlayHostedGame(game, host, name, *guest, why, std::move(kept.Keeping),
                                       [&](int fd) {
                                         if (keeping) farewell.Watch(fd);
                                       });
  } catch (const pegwarren::TerminalGone& gone) {
    farewell.Watch(-1);
    console.Close();
    (void)guest->Link.Send("bye the host's terminal closed" + (keeping ? comeBack : ""));
    std::fprintf(stderr, "pegwarren: %s\n", gone.what());
    reportKeeping();
    return 1;
  }
  farewell.Watch(-1);
  console.Close();
  if (record && winner != pegwarren::kNoSide)
    record->GameFinished(pegwarren::HostedGameFinished(game, guest->Name));
  if (winner == pegwarren::kPerson) {
    std::printf("You beat %s\n", guest->Name.c_str());
  } else if (winner == pegwarren::kComputer) {
    std::printf("%s won\n", guest->Name.c_str());
  } else {
    std::printf("The game against %s was left%s%s\n", guest->Name.c_str(), why.empty() ? "" : ": ",
                pegwarren::Printable(why).c_str());
  }
  if (record && !record->Trouble().empty())
    Say(stderr, "pegwarren: " + pegwarren::Printable(record->Trouble()));
  reportKeeping();
  return 0;
}

// --join: a seat at the table on this host, on the full screen (the
// game's own colours and settings), or with --plain as lines.
int JoinGame(const pegwarren::CommandLine& line) {
  const pegwarren::SettingsRead file = ReadSettings(pegwarren::LocateSettingsFromEnvironment());
  const pegwarren::Settings settings =
      pegwarren::SettingsForRun(line.Asked, file.Read, std::getenv("NO_COLOR"));
  pegwarren::GameOptions options = pegwarren::GameOptionsFrom(settings);
  PrintProblems(file.Problems);
  // From another account, through the door of the account named.
  const pegwarren::TablePlace place = line.TableOf.empty() ? pegwarren::LocateTableFromEnvironment()
                                                           : pegwarren::LocateTableOf(line.TableOf);
  if (!line.TableOf.empty() && !place.Owner) {
    std::fprintf(stderr, "pegwarren: --table-of: %s\n",
                 pegwarren::Printable(place.Problem).c_str());
    return 2;
  }
  // The guest counts its own cards as its own settings and options say.
  const pegwarren::TableCounting counting{options.CountsOwnHands(),
                                          options.CountsOwnHands() && options.Muggins};
  std::string problem;
  std::optional<pegwarren::SeatedGuest> seat =
      pegwarren::JoinTable(place, pegwarren::PersonName(line.Name), problem, 10000, counting);
  if (!seat) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(problem).c_str());
    return 1;
  }
  // Asked while the host is surely there: the socket may be closed by the end.
  const std::optional<uid_t> hostUid = pegwarren::PeerUid(seat->Link.Fd());
  pegwarren::GuestTally tally;
  seat->Link.OnReceived([&tally](const std::string& heard) { tally.Heard(heard); });
  // The guest's own record keeps the game, from the plain lines the host
  // sends either terminal.
  const auto keepRecord = [&] {
    if (!line.KeepRecord) return;
    pegwarren::RecordKeeper record(pegwarren::LocateRecordFromEnvironment());
    if (pegwarren::KeepGuestGame(record, tally.Finished(seat->Name), ::geteuid(), hostUid) &&
        !record.Trouble().empty())
      Say(stderr, "pegwarren: " + pegwarren::Printable(record.Trouble()));
  };
  if (options.Plain) {
    const std::string last = pegwarren::PlayAtTable(*seat, std::cin, std::cout);
    if (!last.empty()) std::cout << pegwarren::Printable(last) << std::endl;
    keepRecord();
    return 0;
  }
  options.AgainstPerson = true;
  options.OtherName = seat->Name;
  const bool colour =
      !pegwarren::DrawnWithoutColour(line.Asked, file.Read, std::getenv("NO_COLOR"));
  pegwarren::TerminalConsole console(
      pegwarren::TerminalOptions{std::nullopt, colour, settings.CursorAtPrompt.value_or(false)});
  if (auto failed = console.Open()) {
    std::fprintf(stderr, "pegwarren: %s\n", pegwarren::Printable(*failed).c_str());
    (void)seat->Link.Send("quit");
    return 1;
  }
  pegwarren::Game game(console, options);
  std::string why;
  pegwarren::Side winner = pegwarren::kNoSide;
  try {
    winner = pegwarren::PlayGuestOnScreen(game, *seat, why);
  } catch (const pegwarren::TerminalGone& gone) {
    // The host waits for this person to sit down again.
    console.Close();
    std::fprintf(stderr, "pegwarren: %s\n", gone.what());
    keepRecord();
    return 1;
  }
  console.Close();
  keepRecord();
  const std::string host = pegwarren::Printable(seat->Name);
  if (winner == pegwarren::kPerson) {
    std::printf("You beat %s\n", host.c_str());
  } else if (winner == pegwarren::kComputer) {
    std::printf("%s won\n", host.c_str());
  } else {
    std::printf("The game at %s's table was left%s%s\n", host.c_str(), why.empty() ? "" : ": ",
                pegwarren::Printable(why).c_str());
  }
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
  if (line.Act == Action::kPlay) {
    if (line.AtTable == pegwarren::CommandLine::Table::kHost) return AfterOutput(HostGame(line));
    if (line.AtTable == pegwarren::CommandLine::Table::kJoin) return AfterOutput(JoinGame(line));
    return AfterOutput(PlayGames(line));
  }
  // A file-size limit would end the program with SIGXFSZ as it writes a
  // line to a file in standard output's or standard error's place: the
  // write fails instead, and the status says so. (While the game plays the
  // terminal's guard has the signal, so only the lines after it do this.)
  const pegwarren::FileSizeSignalIgnored limitTold;
  // What these print on standard output (the usage, the record's summary)
  // is held whole until the end, so that a write that fails does so in
  // AfterOutput, which tells the reason (the usage alone is longer than
  // stdio's own buffer). A game's lines go out as they come.
  static char outputBuffer[1 << 16];
  if (line.Act != Action::kPlay) std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  switch (line.Act) {
    case Action::kHelp:
      std::fputs(pegwarren::UsageText().c_str(), stdout);
      return AfterOutput(0);
    case Action::kVersion:
      std::printf("pegwarren %s\n", PEGWARREN_VERSION);
      return AfterOutput(0);
    case Action::kRefuse:
      return Refuse(line.Refusal, line.SavingSettings);
    case Action::kPrintRecord:
      return AfterOutput(PrintRecord());
    case Action::kSaveSettings:
      return AfterOutput(SaveSettings(line.Asked));
    case Action::kPlay:
      break;
  }
  return 0;
}
