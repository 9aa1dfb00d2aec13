/*
 * Turns the argument list into one CommandLine in two stages. A left-to-right loop first records
 * what each argument asks for, drawing values through a reader that remembers its position; an
 * argument the loop does not know itself is looked up in the settings table. After the loop a run
 * of checks refuses options that do not go together, and only then is the action chosen. Trouble
 * at either stage comes back as a line marked refused with one message, so Act has to be looked at
 * before the other members.
 */
#include "settings/command_line.h"

#include <algorithm>
#include <charconv>

namespace pegwarren {

namespace {

constexpr std::string_view kOptionStart = "--";
constexpr std::string_view kNoPrefix = "--no-";

// One argument and the ones after it, for an option that takes a value.
class ArgumentReader {
 public:
  // Views the caller's arguments and copies no text, so the views handed out are good only while
  // the caller's strings are; ParseCommandLine copies what it keeps.
  explicit ArgumentReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  bool AtEnd() const { return next_ == arguments_.size(); }
  // No bounds check: AtEnd() must have been false just before, as each caller here makes sure.
  std::string_view Take() { return arguments_[next_++]; }
  // The next argument when there is one that is no option.
  std::optional<std::string_view> TakeIfValue() {
    // The end is tested first, since the index is valid only when an argument is left. One that
    // starts with a dash stays in place for the main loop: after `--daily --brisk` there is no
    // date, and --brisk still takes effect.
    if (AtEnd() || arguments_[next_].starts_with("-")) return std::nullopt;
    return Take();
  }
  // The value of an option `name` given as `argument`: after "=", else the
  // next argument. Null when nothing follows.
  std::optional<std::string_view> ValueOf(std::string_view argument, std::string_view name) {
    // Expects Names(argument, name) to have held, so a longer argument has "=" right after the
    // name: in "--seed=7" the name is 6 long and substr(7) is "7". "--seed=" gives an empty value,
    // not null.
    if (argument.size() > name.size()) return argument.substr(name.size() + 1);
    if (AtEnd()) return std::nullopt;
    // Taken whatever it starts with, unlike in TakeIfValue: `--seed --brisk` hands over "--brisk"
    // as the value, and judging it is left to the caller.
    return Take();
  }

 private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
};

// `argument` is `name` alone or `name=value`.
bool Names(std::string_view argument, std::string_view name) {
  // The size test comes before the index, so the character after the name is read only when there
  // is one. For "--seedling" against "--seed" it is 'l', neither the end nor "=", so the answer is
  // no.
  return argument.starts_with(name) &&
         (argument.size() == name.size() || argument[name.size()] == '=');
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Takes the line by value and leaves the members read so far in place, SavingSettings among them.
CommandLine Refused(CommandLine line, std::string problem) {
  line.Act = CommandLine::Action::kRefuse;
  line.Refusal = std::move(problem);
  return line;
}

// A setting named on the command line: "--name value" or "--name=value";
// for one that is on or off, "--name" and "--no-name". Returns the problem,
// or empty when it was taken (or is no setting: `found` stays false).
std::string TakeSetting(std::string_view argument, ArgumentReader& reader, Settings& settings,
                        bool& found) {
  // An argument that fits no row reaches the last return with `found` false and no problem, which
  // is how the caller knows it for an unknown one.
  for (const SettingKind& kind : SettingKinds()) {
    const std::string option = std::string(kOptionStart) + std::string(kind.Name);
    if (kind.OnOrOff) {
      const std::string negative = std::string(kNoPrefix) + std::string(kind.Name);
      if (argument != option && argument != negative) {
        // The argument is neither exact spelling here, so a match means an "=" form such as
        // "--brisk=on". `found` is still false at this return, so the caller must look at the
        // problem before it looks at `found`.
        if (Names(argument, option) || Names(argument, negative))
          return Quoted(argument.substr(0, argument.find('='))) + " takes no value";
        continue;
      }
      found = true;
      // The result needs no test: the on/off rows of the table share a reader that takes both
      // words.
      kind.Read(argument == option ? "on" : "off", settings);
      return "";
    }
    if (!Names(argument, option)) continue;
    found = true;
    const std::optional<std::string_view> value = reader.ValueOf(argument, option);
    if (!value) return option + " needs " + std::string(kind.Values) + " after it";
    // Read changes nothing when it refuses a value, and the row supplies the wording: `--opponent
    // fast` gives "--opponent is classic or expert, not 'fast'".
    if (!kind.Read(*value, settings))
      return option + " is " + std::string(kind.Values) + ", not " + Quoted(*value);
    return "";
  }
  return "";
}

// Compares with settings that are all unset, so one asked for at its default value counts:
// --no-brisk stores false, which is not unset, and can be saved.
bool HasAnySetting(const Settings& settings) {
  return settings != Settings{};
}

}  // namespace

// Reads the number for --replay as well as --seed, so narrower limits are the caller's to check.
// Leading zeros pass: "007" is 7.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  // Digits only: no sign, no blanks, no wrapped -1.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Digits alone can still overflow: "4294967295" fits, while "4294967296" is out of range and
  // gives null rather than a wrapped number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  // These two stay apart from Act until the whole line is read, so that a clash between them can
  // be told instead of the later one winning.
  bool printRecord = false;
  bool saveSettings = false;
  // A refused --save-settings is told in a line or two, not with the
  // whole usage, wherever on the line it stands.
  line.SavingSettings =
      std::find(arguments.begin(), arguments.end(), "--save-settings") != arguments.end();
  ArgumentReader reader(arguments);
  while (!reader.AtEnd()) {
    const std::string_view argument = reader.Take();
    // Returns before the checks that follow the loop, so `--record --no-record --help` still gives
    // the help. An argument refused earlier comes first: `--bogus --help` is a refusal.
    if (argument == "--help" || argument == "-h") {
      line.Act = CommandLine::Action::kHelp;
      return line;
    }
    if (argument == "--version") {
      line.Act = CommandLine::Action::kVersion;
      return line;
    }
    if (argument == "--record") {
      printRecord = true;
    } else if (argument == "--no-record") {
      line.KeepRecord = false;
    } else if (argument == "--count-yourself") {
      // Muggins is counting oneself too: --muggins --count-yourself stays muggins.
      if (line.Asked.Counting != CountingKind::kMuggins)
        line.Asked.Counting = CountingKind::kYourself;
    } else if (argument == "--muggins") {
      // Set without a test, so it wins over --count-yourself in either order. --counting goes
      // through the table and overwrites too: `--muggins --counting yourself` ends as yourself.
      line.Asked.Counting = CountingKind::kMuggins;
    } else if (argument == "--new") {
      line.NewGame = true;
    } else if (argument == "--cursor-at-prompt") {
      line.Asked.CursorAtPrompt = true;  // the same as --cursor prompt
    } else if (argument == "--host") {
      line.AtTable = CommandLine::Table::kHost;
    } else if (argument == "--join") {
      line.AtTable = CommandLine::Table::kJoin;
    } else if (Names(argument, "--allow")) {
      // One other account, named once: a second --allow is a mistake to
      // tell, not a value to override.
      const std::optional<std::string_view> user = reader.ValueOf(argument, "--allow");
      // ValueOf may have handed over the next option, so a leading dash is refused: `--allow
      // --name` does not name an account "--name". The empty test catches `--allow=`.
      if (!user || user->empty() || user->starts_with("-"))
        return Refused(line, "--allow needs the login name of another account after it");
      if (!line.Allow.empty())
        return Refused(line, "--allow is given once: one other account may sit down at a table");
      line.Allow.emplace_back(*user);
    } else if (Names(argument, "--table-of")) {
      const std::optional<std::string_view> user = reader.ValueOf(argument, "--table-of");
      if (!user || user->empty() || user->starts_with("-"))
        return Refused(line, "--table-of needs the login name of the host's account after it");
      line.TableOf = std::string(*user);
    } else if (Names(argument, "--name")) {
      const std::optional<std::string_view> value = reader.ValueOf(argument, "--name");
      // Only a missing value is refused; `--name=` leaves the name empty, as if the option had not
      // been given.
      if (!value) return Refused(line, "--name needs a name after it");
      line.Name = std::string(*value);
    } else if (argument == "--save-settings") {
      saveSettings = true;
    } else if (Names(argument, "--daily")) {
      // The date may be left out: today's deal.
      const std::optional<std::string_view> date =
          argument.size() > 7 ? argument.substr(8) : reader.TakeIfValue();
      // A bare --daily stores "", which ResolveDaily takes for today, while an unset Daily means
      // the option was not given. Whether the text is a date is not looked at here.
      line.Daily = std::string(date.value_or(""));
      // An argument longer than the 7 characters of "--daily" has an "=". With nothing after it
      // the empty text would pass for today, so it is refused instead.
      if (argument.size() > 7 && line.Daily->empty())
        return Refused(line, "--daily= needs a date after it");
    } else if (Names(argument, "--replay")) {
      const std::optional<std::string_view> value = reader.ValueOf(argument, "--replay");
      if (!value) return Refused(line, "--replay needs the number of a game after it");
      const std::optional<std::uint32_t> number = ParseSeed(*value);
      // The range is checked on the unsigned number before the cast to int. With 0 refused, a
      // Replay of 0 can go on meaning that none was asked for, which the checks after the loop
      // rely on.
      if (!number || *number < 1 || *number > 9999)
        return Refused(line,
                       "--replay wants a game's number from 1 to 9999, not " + Quoted(*value));
      line.Replay = static_cast<int>(*number);
    } else if (Names(argument, "--seed")) {
      const std::optional<std::string_view> value = reader.ValueOf(argument, "--seed");
      if (!value) return Refused(line, "--seed needs a number after it");
      line.Seed = ParseSeed(*value);
      if (!line.Seed) {
        return Refused(line,
                       "--seed wants a whole number from 0 to 4294967295, not " + Quoted(*value));
      }
    } else {
      bool found = false;
      // The problem is tested before `found`: "--sound=on" comes back with a problem and `found`
      // false, and would otherwise be told as an unknown argument.
      if (std::string problem = TakeSetting(argument, reader, line.Asked, found);
          !problem.empty()) {
        return Refused(line, problem);
      }
      if (!found) return Refused(line, "unknown argument " + Quoted(argument));
    }
  }
  // These checks wait until every argument is read, so `--record --host` and `--host --record` are
  // refused alike. The first that fails gives the message.
  if (line.AtTable != CommandLine::Table::kNone && (printRecord || saveSettings))
    return Refused(line,
                   std::string(line.AtTable == CommandLine::Table::kHost ? "--host" : "--join") +
                       " plays a game: not with --record or --save-settings");
  if (!line.Allow.empty() && line.AtTable != CommandLine::Table::kHost)
    return Refused(line, "--allow goes with --host");
  if (!line.TableOf.empty() && line.AtTable != CommandLine::Table::kJoin)
    return Refused(line, "--table-of goes with --join");
  if (printRecord && !line.KeepRecord)
    return Refused(line, "--record and --no-record exclude each other");
  // A replay takes its cards from the record, so options that pick other cards are refused, and so
  // is one that turns the record off.
  if (line.Replay > 0) {
    if (line.Daily) return Refused(line, "--replay and --daily exclude each other");
    if (printRecord) return Refused(line, "--replay and --record exclude each other");
    if (line.Seed) return Refused(line, "--replay and --seed exclude each other");
    if (!line.KeepRecord) return Refused(line, "--replay needs the record: not with --no-record");
    if (saveSettings) return Refused(line, "--replay is for one run and is not saved");
  }
  // Tests that the option was given, not its text: a bare --daily holds "" and still counts.
  if (line.Daily) {
    if (printRecord) return Refused(line, "--daily and --record exclude each other");
    if (line.Seed) return Refused(line, "--daily and --seed exclude each other");
    if (saveSettings) return Refused(line, "--daily is for one run and is not saved");
  }
  // A replay, a daily deal or a table together with --save-settings was refused above, so none of
  // them is tested again here.
  if (saveSettings) {
    if (printRecord) return Refused(line, "--save-settings and --record exclude each other");
    if (line.Seed) return Refused(line, "--seed is for one run and is not saved");
    if (!line.KeepRecord) return Refused(line, "--no-record is for one run and is not saved");
    if (line.NewGame) return Refused(line, "--new is for one run and is not saved");
    // Asked holds only what this command line named, so settings already in the file cannot
    // satisfy this.
    if (!HasAnySetting(line.Asked)) {
      return Refused(line, "--save-settings needs the settings to save (" + SettingNamesText() +
                               "), e.g. --save-settings --brisk");
    }
    line.Act = CommandLine::Action::kSaveSettings;
  } else if (printRecord) {
    line.Act = CommandLine::Action::kPrintRecord;
  }
  return line;
}

// Written by hand, not built from SettingKinds(): a new setting or a changed value has to be
// carried into the option list and into the settings file paragraph too. The literals are joined
// as they stand, so each line needs its own "\n".
std::string UsageText() {
  return "usage: pegwarren [--seed N] [--opponent classic|expert] [--brisk | --no-brisk]\n"
         "                 [--display colour|black-and-white] [--sound | --no-sound]\n"
         "                 [--count-yourself | --muggins | --counting computer]\n"
         "                 [--save-settings] [--record] [--no-record] [--new]\n"
         "                 [--daily [DATE]] [--replay N] [--plain | --no-plain]\n"
         "                 [--cursor prompt|hidden | --cursor-at-prompt] [-h | --help]\n"
         "                 [--version]\n"
         "       pegwarren --host [--name NAME] | --join [--name NAME]\n"
         "       pegwarren --host --allow USER [--name NAME]\n"
         "       pegwarren --join --table-of USER [--name NAME]\n"
         "Six-card cribbage against the computer, in an 80x25 terminal.\n"
         "  --seed N      deal reproducible games (each game's shuffle follows from N)\n"
         "  --opponent classic|expert\n"
         "                who plays you: the classic computer (the default), or the\n"
         "                expert, who weighs every turn-up and looks ahead in the play\n"
         "  --brisk       brisk play: short pauses, go said for you when nothing fits,\n"
         "                no wait after your own card unless it scored, scores named;\n"
         "                from the last card to the next deal, space only after the\n"
         "                two hands and after the crib, each count shown for a read\n"
         "                (space ends the read at once); typing forgives: Backspace,\n"
         "                10 for a ten, a stray key told\n"
         "  --no-brisk    the usual pace (the default)\n"
         "  --count-yourself\n"
         "                count your own hand and crib: type the points and Enter;\n"
         "                too few are pegged as claimed, too many are refused\n"
         "  --muggins     count yourself, and the computer takes the points you miss\n"
         "  --counting computer|yourself|muggins\n"
         "                who counts your hand and crib: computer is the default\n"
         "  --display colour|black-and-white\n"
         "                the display, so the welcome screen does not ask (F4 still\n"
         "                switches); NO_COLOR set and not empty means no colour\n"
         "  --sound, --no-sound\n"
         "                the sound on (the default) or off as the game starts\n"
         "  --plain, --no-plain\n"
         "                plain lines for a screen reader: one sentence a line, no\n"
         "                colour, no cursor movement, the cursor left after the question\n"
         "  --cursor prompt|hidden, --cursor-at-prompt\n"
         "                on the full screen, the terminal's cursor shown at the prompt,\n"
         "                where the answer is typed (for a screen magnifier), or hidden\n"
         "                (the default)\n"
         "  --save-settings\n"
         "                keep the settings given with it in the settings file and\n"
         "                exit; later runs start with them, and a setting given on\n"
         "                the command line wins for that run\n"
         "  --record      print the summary of the record of finished games and exit\n"
         "  --no-record   play without reading or writing the record or a kept game\n"
         "  --new         start afresh: a kept game is set aside as game.old\n"
         "  --daily [DATE]\n"
         "                the deal of the day (UTC), the same cards for everyone that\n"
         "                day; DATE as 2027-01-04 plays a past day again. No take-back,\n"
         "                no reveal and no advice before a deal is done; not kept\n"
         "  --replay N    play game N of the record (1 is the first kept) again, on\n"
         "                the same cards, with its opponent and way of counting; kept\n"
         "                apart in the record, never counted as a game won\n"
         "  --host        play a friend: open a table here and wait for a second\n"
         "                person to sit down with pegwarren --join (through ssh -t\n"
         "                from another host)\n"
         "  --join        sit down at the table opened with --host\n"
         "  --allow USER  with --host: the account USER may sit down too, with\n"
         "                pegwarren --join --table-of followed by the host's login name\n"
         "  --table-of USER\n"
         "                with --join: sit down at the table account USER opened with\n"
         "                --allow, once it is sure the table is USER's\n"
         "  --name NAME   the name the other person sees (the login name by default)\n"
         "  -h, --help    show this help and exit\n"
         "  --version     show the version and exit\n"
         "An option given twice takes its last value.\n"
         "Settings file: $XDG_CONFIG_HOME/pegwarren/settings (~/.config/pegwarren/settings\n"
         "when unset), one \"name = value\" a line: opponent (classic or expert),\n"
         "brisk (on or off), display (colour or black-and-white), sound (on or off),\n"
         "counting (computer, yourself or muggins), plain (on or off), cursor (prompt or\n"
         "hidden).\n"
         "Keys: a card by value then suit (td), go, space to go on; F1 help, F2 reveal,\n"
         "F3 sound, F4 colour, F10 quit. Escape then 1 to 9 or 0 is F1 to F10; ? is F1.\n"
         "u takes back your last choice of the deal. The game in progress is kept after\n"
         "every choice ($XDG_STATE_HOME/pegwarren/game) and offered at the next start.\n"
         "F5 the coach: at a discard or in the play, the numbers behind each choice;\n"
         "   from the count-up until the next deal, the last deal again.\n"
         "With --plain, at any question: h your hand, p the pile and its count, s the\n"
         "scores, r the last line again, c the coach's numbers, ? these keys and the\n"
         "help, u take back, F10 or Escape then 0 leave; a card as above, go, and Enter\n"
         "after the points.\n";
}

}  // namespace pegwarren
