/*
 * Hands argument lists to ParseCommandLine and compares the CommandLine that comes back: the
 * action to take, the exact words of a refusal and the values read. A large table covers the seed,
 * the settings, the record and help; smaller ones follow for counting, the deal of the day,
 * replays and a table for two. Where the seed, the opponent or --table-of is repeated the last one
 * counts, while a second --allow is refused. UsageText is tested beside the parser, so an option
 * that drops out of the usage fails here as well.
 */
#include "settings/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace pegwarren {
namespace {

using Action = CommandLine::Action;

// Lets a test write its arguments as a braced list, without a program name in front. The vector is
// gone when the call returns, but its views point at string literals, which last for the whole
// run.
CommandLine Parse(std::vector<std::string_view> arguments) {
  return ParseCommandLine(arguments);
}

// The defaults describe a plain game: no refusal, no seed, no setting asked for, the record kept.
// A row therefore names only what differs, and a refused row stops at its Refusal.
struct Case {
  const char* Name;
  std::vector<std::string_view> Arguments;
  Action Act;
  std::string Refusal = "";
  std::optional<std::uint32_t> Seed = std::nullopt;
  Settings Asked = {};
  bool KeepRecord = true;
};

TEST(CommandLine, ReadsEveryOptionAndRefusesWhatItCannotTake) {
  // 4294967295 is the largest value of 32 bits, so 4294967296 is the first number refused. The
  // 23-digit seed overflows 64 bits as well and must get the same refusal, not a wrapped number.
  const std::string notASeed = "--seed wants a whole number from 0 to 4294967295, not ";
  // --seed takes the next argument whatever it looks like, so "--seed --brisk" is refused for its
  // value and not read as two options. Digits alone make a seed: a sign or a blank on either side
  // is refused, while leading zeros are allowed and "007" gives 7. Arguments are read from left to
  // right: --help hides the nonsense after it, but nonsense before it is refused first.
  const Case cases[] = {
      {"nothing", {}, Action::kPlay},
      {"smallest seed", {"--seed", "0"}, Action::kPlay, "", 0u},
      {"largest seed", {"--seed", "4294967295"}, Action::kPlay, "", 4294967295u},
      {"largest seed after =", {"--seed=4294967295"}, Action::kPlay, "", 4294967295u},
      {"leading zeros", {"--seed", "007"}, Action::kPlay, "", 7u},
      {"seed past the largest",
       {"--seed", "4294967296"},
       Action::kRefuse,
       notASeed + "'4294967296'"},
      {"seed far past",
       {"--seed", "99999999999999999999999"},
       Action::kRefuse,
       notASeed + "'99999999999999999999999'"},
      {"seed with a plus", {"--seed", "+5"}, Action::kRefuse, notASeed + "'+5'"},
      {"seed with a minus", {"--seed", "-1"}, Action::kRefuse, notASeed + "'-1'"},
      {"seed with a blank before", {"--seed", " 5"}, Action::kRefuse, notASeed + "' 5'"},
      {"seed with a blank after", {"--seed", "5 "}, Action::kRefuse, notASeed + "'5 '"},
      {"seed of letters", {"--seed=abc"}, Action::kRefuse, notASeed + "'abc'"},
      {"seed empty after =", {"--seed="}, Action::kRefuse, notASeed + "''"},
      {"seed missing", {"--seed"}, Action::kRefuse, "--seed needs a number after it"},
      {"an option where the seed goes",
       {"--seed", "--brisk"},
       Action::kRefuse,
       notASeed + "'--brisk'"},
      {"a word that begins like --seed",
       {"--seedling", "5"},
       Action::kRefuse,
       "unknown argument '--seedling'"},
      {"a word that begins like --brisk",
       {"--briskly"},
       Action::kRefuse,
       "unknown argument '--briskly'"},
      {"a short form that is not one", {"-s", "5"}, Action::kRefuse, "unknown argument '-s'"},
      {"seed twice: the last wins", {"--seed", "1", "--seed=2"}, Action::kPlay, "", 2u},
      {"expert",
       {"--opponent", "expert"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Opponent = OpponentKind::kExpert}},
      {"classic after =",
       {"--opponent=classic"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Opponent = OpponentKind::kClassic}},
      {"opponent twice: the last wins",
       {"--opponent=expert", "--opponent", "classic"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Opponent = OpponentKind::kClassic}},
      {"unknown opponent",
       {"--opponent", "nobody"},
       Action::kRefuse,
       "--opponent is classic or expert, not 'nobody'"},
      {"opponent missing",
       {"--opponent"},
       Action::kRefuse,
       "--opponent needs classic or expert after it"},
      {"opponent in capitals",
       {"--opponent", "Expert"},
       Action::kRefuse,
       "--opponent is classic or expert, not 'Expert'"},
      {"brisk", {"--brisk"}, Action::kPlay, "", std::nullopt, {.Brisk = true}},
      {"brisk then not: the last wins",
       {"--brisk", "--no-brisk"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Brisk = false}},
      {"not brisk then brisk",
       {"--no-brisk", "--brisk"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Brisk = true}},
      {"brisk with a value", {"--brisk=on"}, Action::kRefuse, "'--brisk' takes no value"},
      {"display",
       {"--display", "black-and-white"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Colour = false}},
      {"display after =", {"--display=colour"}, Action::kPlay, "", std::nullopt, {.Colour = true}},
      {"unknown display",
       {"--display", "green"},
       Action::kRefuse,
       "--display is colour or black-and-white, not 'green'"},
      {"no sound", {"--no-sound"}, Action::kPlay, "", std::nullopt, {.Sound = false}},
      {"plain", {"--plain"}, Action::kPlay, "", std::nullopt, {.Plain = true}},
      {"plain, then not",
       {"--plain", "--no-plain"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Plain = false}},
      {"cursor at the prompt",
       {"--cursor-at-prompt"},
       Action::kPlay,
       "",
       std::nullopt,
       {.CursorAtPrompt = true}},
      {"cursor hidden",
       {"--cursor", "hidden"},
       Action::kPlay,
       "",
       std::nullopt,
       {.CursorAtPrompt = false}},
      {"cursor refused",
       {"--cursor", "blink"},
       Action::kRefuse,
       "--cursor is prompt or hidden, not 'blink'"},
      {"plain takes no value", {"--plain=on"}, Action::kRefuse, "'--plain' takes no value"},
      {"every setting",
       {"--opponent", "expert", "--brisk", "--display", "colour", "--sound"},
       Action::kPlay,
       "",
       std::nullopt,
       {.Opponent = OpponentKind::kExpert, .Brisk = true, .Colour = true, .Sound = true}},
      {"no record", {"--no-record"}, Action::kPlay, "", std::nullopt, {}, false},
      {"record", {"--record"}, Action::kPrintRecord},
      {"record and no record",
       {"--record", "--no-record"},
       Action::kRefuse,
       "--record and --no-record exclude each other"},
      {"help", {"--help"}, Action::kHelp},
      {"-h", {"-h"}, Action::kHelp},
      {"help ends the reading", {"--help", "--nonsense"}, Action::kHelp},
      {"a refusal before help",
       {"--nonsense", "--help"},
       Action::kRefuse,
       "unknown argument '--nonsense'"},
      {"version", {"--version"}, Action::kVersion},
      {"a bare word", {"expert"}, Action::kRefuse, "unknown argument 'expert'"},
      {"an empty argument", {""}, Action::kRefuse, "unknown argument ''"},
      {"save settings",
       {"--save-settings", "--brisk", "--opponent=expert"},
       Action::kSaveSettings,
       "",
       std::nullopt,
       {.Opponent = OpponentKind::kExpert, .Brisk = true}},
      {"save settings after them",
       {"--no-sound", "--save-settings"},
       Action::kSaveSettings,
       "",
       std::nullopt,
       {.Sound = false}},
      {"save nothing",
       {"--save-settings"},
       Action::kRefuse,
       "--save-settings needs the settings to save (opponent, brisk, display, sound, counting, "
       "plain and "
       "cursor), e.g. "
       "--save-settings --brisk"},
      {"save a seed",
       {"--save-settings", "--brisk", "--seed", "3"},
       Action::kRefuse,
       "--seed is for one run and is not saved"},
      {"save no record",
       {"--save-settings", "--brisk", "--no-record"},
       Action::kRefuse,
       "--no-record is for one run and is not saved"},
      {"save and record",
       {"--save-settings", "--brisk", "--record"},
       Action::kRefuse,
       "--save-settings and --record exclude each other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const CommandLine line = Parse(c.Arguments);
    EXPECT_EQ(line.Act, c.Act);
    // Compared for accepted lines too, where the text must be empty.
    EXPECT_EQ(line.Refusal, c.Refusal);
    // A refused line promises only its reason; what was read before the refusal is left untested.
    if (c.Act == Action::kRefuse) continue;
    EXPECT_EQ(line.Seed, c.Seed);
    // The whole of Settings is compared, so an option that also changes a setting it was not asked
    // about fails its row.
    EXPECT_TRUE(line.Asked == c.Asked);
    EXPECT_EQ(line.KeepRecord, c.KeepRecord);
  }
}

// The three ways of counting are values of one setting, not separate switches, and an empty
// Counting means that the command line did not mention it.
TEST(CommandLine, CountingOnesOwnHandIsASettingAndMugginsImpliesIt) {
  struct CountCase {
    std::vector<std::string_view> Arguments;
    std::optional<CountingKind> Counting;
  };
  // --count-yourself does not take back --muggins, in either order, since muggins already includes
  // counting one's own hand. --counting names the value outright, so "--muggins --counting
  // computer" ends at kComputer.
  const CountCase cases[] = {{{}, std::nullopt},
                             {{"--count-yourself"}, CountingKind::kYourself},
                             {{"--muggins"}, CountingKind::kMuggins},
                             {{"--muggins", "--count-yourself"}, CountingKind::kMuggins},
                             {{"--count-yourself", "--muggins"}, CountingKind::kMuggins},
                             {{"--brisk", "--muggins", "--seed", "3"}, CountingKind::kMuggins},
                             {{"--muggins", "--counting", "computer"}, CountingKind::kComputer},
                             {{"--counting=yourself"}, CountingKind::kYourself}};
  for (const CountCase& c : cases) {
    const CommandLine line = Parse(c.Arguments);
    EXPECT_EQ(line.Act, Action::kPlay);
    EXPECT_EQ(line.Asked.Counting, c.Counting);
  }
  // --save-settings accepts the short forms as settings: --count-yourself alone is enough to save,
  // where --save-settings with nothing beside it is refused.
  const CommandLine saveMuggins = Parse({"--save-settings", "--brisk", "--muggins"});
  EXPECT_EQ(saveMuggins.Act, Action::kSaveSettings);
  EXPECT_EQ(saveMuggins.Asked.Counting, CountingKind::kMuggins);
  EXPECT_EQ(Parse({"--save-settings", "--count-yourself"}).Asked.Counting, CountingKind::kYourself);
  EXPECT_EQ(Parse({"--counting", "me"}).Refusal,
            "--counting is computer, yourself or muggins, not 'me'");
  EXPECT_EQ(Parse({"--muggin"}).Act, Action::kRefuse) << "only the whole name";
}

// A refusal names whether --save-settings was asked for, wherever it
// stands, so that its reason is told without the whole usage.
TEST(CommandLine, ARefusedSaveIsKnownAsOne) {
  EXPECT_TRUE(Parse({"--save-settings", "--seed", "3"}).SavingSettings);
  // The refusal is for the first argument, yet the flag must be set from the one after it, so it
  // cannot depend on how far the reading got.
  EXPECT_TRUE(Parse({"--nonsense", "--save-settings"}).SavingSettings);
  EXPECT_FALSE(Parse({"--nonsense"}).SavingSettings);
  EXPECT_FALSE(Parse({"--seed", "x"}).SavingSettings);
}

// --daily takes a date after "=" or as the next argument, or none for
// today's; an option after it is no date.
TEST(CommandLine, TheDealOfTheDayWithOrWithoutADate) {
  // Daily has three states: nullopt when the option is absent, an empty string for today's deal,
  // and otherwise the text as it was typed.
  struct DailyCase {
    std::vector<std::string_view> Arguments;
    std::optional<std::string> Daily;
  };
  // The argument after --daily is its date unless it is an option, unlike --seed, which takes it
  // either way. The text is not judged here: "x" comes through unchanged and the line is still
  // kPlay.
  const DailyCase cases[] = {{{}, std::nullopt},
                             {{"--daily"}, ""},
                             {{"--daily", "2027-01-03"}, "2027-01-03"},
                             {{"--daily=2027-01-03"}, "2027-01-03"},
                             {{"--daily", "--brisk"}, ""},
                             {{"--daily", "--opponent", "expert", "--muggins"}, ""},
                             {{"--daily", "x"}, "x"}};  // checked against the calendar later
  for (const DailyCase& c : cases) {
    const CommandLine line = Parse(c.Arguments);
    EXPECT_EQ(line.Act, Action::kPlay) << line.Refusal;
    EXPECT_EQ(line.Daily, c.Daily);
  }
  // The option passed over as a date must still be read as itself, not swallowed.
  EXPECT_EQ(Parse({"--daily", "--brisk"}).Asked.Brisk, true);
  EXPECT_EQ(Parse({"--daily", "--seed", "3"}).Refusal, "--daily and --seed exclude each other");
  // The wording keeps its own order whichever option came first: --record stands before --daily
  // here, but the refusal names --daily first.
  EXPECT_EQ(Parse({"--record", "--daily"}).Refusal, "--daily and --record exclude each other");
  EXPECT_EQ(Parse({"--save-settings", "--brisk", "--daily"}).Refusal,
            "--daily is for one run and is not saved");
  // The "=" promises a date, so nothing after it is refused, where a bare --daily means today.
  EXPECT_EQ(Parse({"--daily="}).Refusal, "--daily= needs a date after it");
  EXPECT_EQ(Parse({"--dailyx"}).Act, Action::kRefuse) << "only the whole name";
}

TEST(CommandLine, AReplayNamesAGameOfTheRecord) {
  EXPECT_EQ(Parse({"--replay", "3"}).Replay, 3);
  EXPECT_EQ(Parse({"--replay=9999", "--brisk"}).Replay, 9999);
  // 0 stands for no replay, which is why 0 cannot be a game's number below.
  EXPECT_EQ(Parse({"--brisk"}).Replay, 0);
  // Both ends of the range are tried: 9999 is accepted above, 0 and 10000 are refused. "-2" is
  // taken as the value and refused as a number, not as an unknown option.
  const std::string notANumber = "--replay wants a game's number from 1 to 9999, not ";
  EXPECT_EQ(Parse({"--replay", "0"}).Refusal, notANumber + "'0'");
  EXPECT_EQ(Parse({"--replay", "10000"}).Refusal, notANumber + "'10000'");
  EXPECT_EQ(Parse({"--replay", "-2"}).Refusal, notANumber + "'-2'");
  EXPECT_EQ(Parse({"--replay"}).Refusal, "--replay needs the number of a game after it");
  EXPECT_EQ(Parse({"--replay", "2", "--daily"}).Refusal, "--replay and --daily exclude each other");
  EXPECT_EQ(Parse({"--replay", "2", "--seed", "4"}).Refusal,
            "--replay and --seed exclude each other");
  // The game to replay comes from the record, so --no-record gets a reason of its own instead of
  // the usual "exclude each other".
  EXPECT_EQ(Parse({"--replay", "2", "--no-record"}).Refusal,
            "--replay needs the record: not with --no-record");
  EXPECT_EQ(Parse({"--replay", "2", "--record"}).Refusal,
            "--replay and --record exclude each other");
}

// Looks for fixed pieces of the usage text, among them keys, a settings path and an environment
// variable besides the options. Rewording one of them in UsageText means changing it here too.
TEST(CommandLine, UsageNamesEveryOptionAndSetting) {
  const std::string usage = UsageText();
  for (const char* option : {"--seed N",
                             "--opponent classic|expert",
                             "--brisk",
                             "--no-brisk",
                             "--display colour|black-and-white",
                             "--sound",
                             "--no-sound",
                             "--save-settings",
                             "--record",
                             "--no-record",
                             "-h, --help",
                             "--version",
                             "NO_COLOR",
                             "--count-yourself",
                             "--muggins",
                             "--counting computer|yourself|muggins",
                             "pegwarren/settings",
                             "Escape then 1",
                             "? is F1",
                             "--daily [DATE]",
                             "--replay N"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // Plain mode, its keys, and the cursor at the prompt.
  for (const char* option :
       {"--plain", "--no-plain", "--cursor-at-prompt", "--cursor prompt|hidden",
        "h your hand, p the pile and its count, s the"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // Goes through the program's own list of settings, so a new kind fails here until the usage has
  // its name followed by " (".
  for (const SettingKind& kind : SettingKinds())
    EXPECT_NE(usage.find(std::string(kind.Name) + " ("), std::string::npos) << kind.Name;
  // Every line fits an 80-column terminal.
  std::size_t start = 0;
  // end is the place of the newline, so end - start is the length without it: a line of 80 bytes
  // passes and one of 81 fails. The next line starts one past the newline.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// AtTable holds one value, so hosting and joining cannot both be asked for; with neither option it
// is kNone. --name works with "=" and with a separate argument, like the options that take a value
// above.
TEST(CommandLine, ATableForTwoIsHostedOrJoinedWithANameAndNothingElse) {
  const CommandLine host = ParseCommandLine(std::vector<std::string_view>{"--host", "--name=Bea"});
  EXPECT_EQ(host.Act, CommandLine::Action::kPlay);
  EXPECT_EQ(host.AtTable, CommandLine::Table::kHost);
  EXPECT_EQ(host.Name, "Bea");
  const CommandLine join =
      ParseCommandLine(std::vector<std::string_view>{"--host", "--join", "--name", "Ann"});
  EXPECT_EQ(join.AtTable, CommandLine::Table::kJoin) << "the last one given";
  EXPECT_EQ(join.Name, "Ann");
  EXPECT_EQ(ParseCommandLine(std::vector<std::string_view>{}).AtTable, CommandLine::Table::kNone);
  // Sitting down at a table is a way to play, while --record only prints, so the two together are
  // refused.
  EXPECT_EQ(ParseCommandLine(std::vector<std::string_view>{"--join", "--record"}).Act,
            CommandLine::Action::kRefuse);
  EXPECT_EQ(ParseCommandLine(std::vector<std::string_view>{"--name"}).Refusal,
            "--name needs a name after it");
  EXPECT_EQ(ParseCommandLine(std::vector<std::string_view>{"--hosting"}).Act,
            CommandLine::Action::kRefuse);
  const std::string usage = UsageText();
  for (const char* option : {"--host", "--join", "--name NAME"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// --allow belongs to the host and --table-of to the one who joins. Each is refused without its
// partner, and each needs a login name that is not itself an option.
TEST(CommandLine, AnotherAccountIsAllowedOnceAndItsHostNamed) {
  const CommandLine host = Parse({"--host", "--allow", "ann", "--name", "Bea"});
  EXPECT_EQ(host.Act, CommandLine::Action::kPlay);
  EXPECT_EQ(host.Allow, std::vector<std::string>{"ann"});
  EXPECT_EQ(host.Name, "Bea");
  // The partner may come later, so whether --allow goes with --host can be settled only after the
  // whole line has been read.
  EXPECT_EQ(Parse({"--allow=ann", "--host"}).Allow, std::vector<std::string>{"ann"});
  const CommandLine join = Parse({"--join", "--table-of=bea"});
  EXPECT_EQ(join.Act, CommandLine::Action::kPlay);
  EXPECT_EQ(join.TableOf, "bea");
  EXPECT_EQ(Parse({"--table-of", "ann", "--join", "--table-of", "bea"}).TableOf, "bea")
      << "the last one given, as for every option but --allow";
  // Without the options both values are empty: no other account is allowed, and no host's account
  // is named.
  EXPECT_TRUE(Parse({"--host"}).Allow.empty());
  EXPECT_EQ(Parse({"--join"}).TableOf, "");

  // Holds only a reason, since each row must be refused; the loop therefore checks Act once for
  // all of them.
  struct Refused {
    std::vector<std::string_view> Arguments;
    std::string Refusal;
  };
  const std::string noAccount = "--allow needs the login name of another account after it";
  const std::string noHost = "--table-of needs the login name of the host's account after it";
  // An option in the place of a login name counts as a missing name: "--allow --name" does not
  // allow an account called --name, and the -h after --table-of does not bring up the help. A
  // second --allow is refused even when it repeats the same name, because the uses are counted and
  // not the different names. The last row checks that --allowance is not taken for --allow.
  for (const Refused& c : std::vector<Refused>{
           {{"--host", "--allow"}, noAccount},
           {{"--host", "--allow="}, noAccount},
           {{"--host", "--allow", "--name", "Bea"}, noAccount},
           {{"--host", "--allow", "ann", "--allow", "cy"},
            "--allow is given once: one other account may sit down at a table"},
           {{"--host", "--allow", "ann", "--allow", "ann"},
            "--allow is given once: one other account may sit down at a table"},
           {{"--allow", "ann"}, "--allow goes with --host"},
           {{"--allow", "ann", "--join"}, "--allow goes with --host"},
           {{"--join", "--table-of"}, noHost},
           {{"--join", "--table-of="}, noHost},
           {{"--join", "--table-of", "-h"}, noHost},
           {{"--table-of", "bea"}, "--table-of goes with --join"},
           {{"--host", "--table-of", "bea"}, "--table-of goes with --join"},
           {{"--join", "--allowance"}, "unknown argument '--allowance'"},
       }) {
    const CommandLine line = Parse(c.Arguments);
    EXPECT_EQ(line.Act, CommandLine::Action::kRefuse) << c.Refusal;
    // The exact text matters as much as the refusal: "--allow ann --join" must be told that --host
    // is wanted, not that a name is missing.
    EXPECT_EQ(line.Refusal, c.Refusal);
  }
  const std::string usage = UsageText();
  for (const char* option : {"--allow USER", "--table-of USER"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace pegwarren
