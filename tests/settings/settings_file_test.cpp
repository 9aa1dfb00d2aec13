/*
 * Checks the settings file from finding its path, through reading and rewriting its text, to the
 * options a game starts with. Text is parsed into Settings whose fields may each be unset, along
 * with a list of problems; saving merges the chosen fields into the existing text, so other lines
 * survive. SettingsForRun then lays the command line over the file, and GameOptionsFrom fills in
 * defaults for what is still unset. The tests on real files each work in a temporary folder, and
 * the last two run the whole path from a parsed command line to a saved file and back.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "settings/command_line.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// A relative or empty config home is passed over in favour of .config under HOME, and trailing
// slashes are dropped from either folder. When neither gives an absolute folder the path is empty
// and Problem says why. HOME is not looked at when the config home is usable.
TEST(SettingsLocation, FollowsTheConfigHomeOrTheHomeFolder) {
  struct Case {
    const char* Xdg;
    const char* Home;
    const char* Path;
    const char* Problem;
  } cases[] = {
      {"/conf", "/home/p", "/conf/pegwarren/settings", ""},
      {"/conf//", "/home/p", "/conf/pegwarren/settings", ""},
      {nullptr, "/home/p", "/home/p/.config/pegwarren/settings", ""},
      {"", "/home/p/", "/home/p/.config/pegwarren/settings", ""},
      {"conf", "/home/p", "/home/p/.config/pegwarren/settings", ""},  // not absolute: ignored
      {nullptr, nullptr, "", "HOME is not set"},
      {"conf", "home/p", "", "HOME is not an absolute path"},
  };
  for (const auto& c : cases) {
    // Streaming a null char pointer or building a string from one is not allowed, so an unset
    // variable is named in words.
    SCOPED_TRACE(std::string(c.Xdg ? c.Xdg : "(unset)") + " " + (c.Home ? c.Home : "(unset)"));
    const SettingsLocation where = LocateSettings(c.Xdg, c.Home);
    EXPECT_EQ(where.Path, c.Path);
    EXPECT_EQ(where.Problem, c.Problem);
  }
}

// Each line is parsed as a whole one-line file. Names and values are matched exactly, case
// included, while blanks around them, a comment after the value and a carriage return at the end
// are ignored. Only the first equals sign separates name from value, so "sound = on = off" has the
// value "on = off".
TEST(SettingsText, TakesGoodLinesAndNamesEachBadOne) {
  struct Case {
    const char* Line;
    // Fields not named here stay unset, which is different from false, so the comparison also
    // catches a line that sets something it should not.
    Settings Read;
    const char* Problem;  // after "FILE:1: "; empty when none
  } cases[] = {
      {"opponent = expert", {.Opponent = OpponentKind::kExpert}, ""},
      {"opponent=classic", {.Opponent = OpponentKind::kClassic}, ""},
      {"  brisk   =   on  ", {.Brisk = true}, ""},
      {"\tbrisk\t=\toff\t", {.Brisk = false}, ""},
      {"brisk = yes", {.Brisk = true}, ""},
      {"brisk = no", {.Brisk = false}, ""},
      {"brisk = on\r", {.Brisk = true}, ""},  // a line end written elsewhere
      {"display = colour", {.Colour = true}, ""},
      {"display = black-and-white", {.Colour = false}, ""},
      {"sound = off  # quiet at work", {.Sound = false}, ""},
      {"plain = on", {.Plain = true}, ""},
      {"plain = no", {.Plain = false}, ""},
      {"cursor = prompt", {.CursorAtPrompt = true}, ""},
      {"cursor = hidden", {.CursorAtPrompt = false}, ""},
      {"# opponent = expert", {}, ""},
      {"", {}, ""},
      {"   ", {}, ""},
      {"colour = on",
       {},
       "unknown setting 'colour' (the settings are opponent, brisk, display, sound, counting, "
       "plain and "
       "cursor)"},
      {"Brisk = on",
       {},
       "unknown setting 'Brisk' (the settings are opponent, brisk, display, sound, counting, plain "
       "and "
       "cursor)"},
      {"brisk = maybe", {}, "brisk is on or off, not 'maybe'"},
      {"brisk =", {}, "brisk is on or off, not ''"},
      {"opponent = expert classic", {}, "opponent is classic or expert, not 'expert classic'"},
      {"display = color", {}, "display is colour or black-and-white, not 'color'"},
      {"brisk on", {}, "'brisk on' is not a setting (name = value)"},
      {"= on",
       {},
       "unknown setting '' (the settings are opponent, brisk, display, sound, counting, plain and "
       "cursor)"},
      {"sound = on = off", {}, "sound is on or off, not 'on = off'"},
      {"counting = computer", {.Counting = CountingKind::kComputer}, ""},
      {"counting = yourself", {.Counting = CountingKind::kYourself}, ""},
      {"counting = muggins", {.Counting = CountingKind::kMuggins}, ""},
      {"counting = me", {}, "counting is computer, yourself or muggins, not 'me'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // The second argument is only the label put before the line number in problems; no file is
    // opened under that name.
    const SettingsRead read = ReadSettingsText(c.Line, "FILE");
    EXPECT_TRUE(read.Read == c.Read);
    if (*c.Problem == '\0') {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
    } else {
      // An assertion rather than an expectation, because the next line indexes the list.
      ASSERT_EQ(read.Problems.size(), 1u);
      EXPECT_EQ(read.Problems[0], std::string("FILE:1: ") + c.Problem);
    }
  }
}

TEST(SettingsText, BadLinesLeaveTheRestAndTheLastOfANameWins) {
  // Comments and blank lines count towards line numbers: "brisk = fast" is the third line and
  // "volume = 11" the sixth, as the problems below say.
  const SettingsRead read = ReadSettingsText(
      "# my settings\n"
      "opponent = expert\n"
      "brisk = fast\n"
      "\n"
      "sound = off\n"
      "volume = 11\n"
      "opponent = classic\n"
      "display = black-and-white",  // no line end at the end
      "/c/pegwarren/settings");
  // Brisk stays unset after its bad value, rather than becoming false, and the later opponent line
  // replaces the earlier one without a problem being reported.
  EXPECT_TRUE(read.Read ==
              (Settings{.Opponent = OpponentKind::kClassic, .Colour = false, .Sound = false}));
  ASSERT_EQ(read.Problems.size(), 2u);
  EXPECT_EQ(read.Problems[0], "/c/pegwarren/settings:3: brisk is on or off, not 'fast'");
  EXPECT_EQ(read.Problems[1],
            "/c/pegwarren/settings:6: unknown setting 'volume' (the settings are opponent, brisk, "
            "display, sound, counting, plain and cursor)");
}

// A missing file is the ordinary state before anything is saved, so it reads as empty settings
// without complaint. Something that exists but can't be read gives one problem, with its path and
// the reason.
TEST(SettingsFile, MissingIsNoProblemAndUnreadableIsOne) {
  TempDir dir;
  const SettingsRead missing = ReadSettingsFile(dir / "none");
  EXPECT_TRUE(missing.Problems.empty());
  EXPECT_TRUE(missing.Read == Settings{});

  // A folder where the file should be.
  std::filesystem::create_directory(dir / "folder");
  const SettingsRead folder = ReadSettingsFile(dir / "folder");
  ASSERT_EQ(folder.Problems.size(), 1u);
  EXPECT_EQ(folder.Problems[0], dir / "folder" + ": not a regular file");

  if (::geteuid() != 0) {  // root reads whatever the permissions say
    WriteWholeFile(dir / "locked", "brisk = on\n");
    ::chmod((dir / "locked").c_str(), 0);
    const SettingsRead locked = ReadSettingsFile(dir / "locked");
    ASSERT_EQ(locked.Problems.size(), 1u);
    EXPECT_EQ(locked.Problems[0], dir / "locked" + ": Permission denied");
    EXPECT_TRUE(locked.Read == Settings{});
  }
}

// Settings past the limit are not applied, and the person is told so, while those before it still
// count.
TEST(SettingsFile, OnlyTheStartOfAHugeFileIsRead) {
  TempDir dir;
  std::string text = "brisk = on\n";
  // The first line takes 11 bytes, so with the 65536 limit named in the message the cut falls 11
  // bytes before the end of the hashes. It lands inside a comment, so the cut line adds no problem
  // of its own, and the sound line is wholly beyond it.
  text += std::string(kMaxSettingsBytes, '#');
  text += "\nsound = off\n";
  WriteWholeFile(dir / "settings", text);
  const SettingsRead read = ReadSettingsFile(dir / "settings");
  EXPECT_TRUE(read.Read == Settings{.Brisk = true});
  ASSERT_EQ(read.Problems.size(), 1u);
  EXPECT_EQ(read.Problems[0],
            dir / "settings" + ": longer than 65536 bytes; only its start is read");
}

// Only the fields set in Saved touch the text. The first line of such a name is rewritten where it
// stands, including any comment after its value, and later lines of that name are dropped, since
// otherwise the last one would win on reading. Names not found are added at the end in a fixed
// order, after ending an unfinished last line. All other lines, even ones the reader complains
// about, are kept as they were.
TEST(SettingsTextWith, ReplacesInPlaceAddsAtTheEndAndKeepsTheRest) {
  struct Case {
    const char* Name;
    const char* Before;
    Settings Saved;
    const char* After;
  } cases[] = {
      {"a new file",
       "",
       {.Opponent = OpponentKind::kExpert, .Brisk = true},
       "opponent = expert\nbrisk = on\n"},
      {"every setting in the table's order",
       "",
       {.Opponent = OpponentKind::kClassic,
        .Brisk = false,
        .Colour = false,
        .Sound = true,
        .Counting = CountingKind::kMuggins},
       "opponent = classic\nbrisk = off\ndisplay = black-and-white\nsound = on\n"
       "counting = muggins\n"},
      {"an old file's lines kept, the counting added",
       "opponent = expert\nbrisk = on\n",
       {.Counting = CountingKind::kYourself},
       "opponent = expert\nbrisk = on\ncounting = yourself\n"},
      {"replaced where it stands",
       "# mine\nbrisk = off # slow\nsound = off\n",
       {.Brisk = true},
       "# mine\nbrisk = on\nsound = off\n"},
      {"a second line of the name dropped",
       "brisk = off\nsound = on\nbrisk=off\n",
       {.Brisk = true},
       "brisk = on\nsound = on\n"},
      {"a bad line of the name replaced", "brisk = fast\n", {.Brisk = false}, "brisk = off\n"},
      {"unknown names and bad lines kept",
       "volume = 11\nnonsense\n",
       {.Sound = false},
       "volume = 11\nnonsense\nsound = off\n"},
      {"a last line without its end",
       "opponent = expert",
       {.Brisk = true},
       "opponent = expert\nbrisk = on\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SettingsTextWith(c.Before, c.Saved), c.After);
  }
}

TEST(SettingsFile, WrittenWholeIntoNewFoldersAndReadBack) {
  TempDir dir;
  const std::string path = dir / "config/pegwarren/settings";
  const Settings saved{.Opponent = OpponentKind::kExpert, .Colour = false};
  // Writing gives back nullopt on success and a problem text otherwise. The folders above the file
  // don't exist yet, so this call has to make them.
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith("", saved)), std::nullopt);
  EXPECT_TRUE(ReadSettingsFile(path).Read == saved);
  struct stat info {};
  ASSERT_EQ(::stat((dir / "config/pegwarren").c_str(), &info), 0);
  // The mask removes the file type bits that stat also reports; what remains must let the owner in
  // and nobody else.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Nothing is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(dir / "config/pegwarren"))
    ++entries;
  // Counts every name in the folder, hidden ones included, so a temporary or lock file left behind
  // by the save would make it more than one.
  EXPECT_EQ(entries, 1);

  // Saved again over it: the old settings kept, the new one added.
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith(ReadWholeFile(path), {.Brisk = true})),
            std::nullopt);
  // Brisk comes last although it stands before display in a new file: lines already there are not
  // reordered, and additions go to the end.
  EXPECT_EQ(ReadWholeFile(path), "opponent = expert\ndisplay = black-and-white\nbrisk = on\n");
}

// The write must reach the file the link points to. Renaming a new file onto the link's own path
// would replace the link and leave the kept file with its old text.
TEST(SettingsFile, ALinkStaysALink) {
  TempDir dir;
  WriteWholeFile(dir / "kept", "sound = off\n");
  std::filesystem::create_directories(dir / "config/pegwarren");
  std::filesystem::create_symlink(dir / "kept", dir / "config/pegwarren/settings");
  ASSERT_EQ(WriteSettingsFile(dir / "config/pegwarren/settings", "sound = on\n"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config/pegwarren/settings"));
  EXPECT_EQ(ReadWholeFile(dir / "kept"), "sound = on\n");
}

// A link to a file not made yet (a person's dotfiles, say, by a relative
// link): the file is made where the link leads, and the link stays.
TEST(SettingsFile, ALinkToNoFileYetStaysALink) {
  TempDir dir;
  std::filesystem::create_directories(dir / "config/pegwarren");
  std::filesystem::create_directories(dir / "dotfiles");
  // A relative link is resolved from the folder that holds it, not from the working directory: two
  // steps up from config/pegwarren is the temporary folder, so this leads to dotfiles/settings
  // there.
  std::filesystem::create_symlink("../../dotfiles/settings", dir / "config/pegwarren/settings");
  ASSERT_EQ(WriteSettingsFile(dir / "config/pegwarren/settings", "sound = on\n"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config/pegwarren/settings"));
  EXPECT_EQ(ReadWholeFile(dir / "dotfiles/settings"), "sound = on\n");
}

// A file some editor began with a byte-order mark loses nothing to it.
TEST(SettingsText, AByteOrderMarkIsPassedOver) {
  // The last hex escape ends at the "o" because that is no hex digit. A name starting with a
  // letter from a to f would be swallowed into the escape and would need a split literal.
  const std::string text = "\xEF\xBB\xBFopponent = expert\nsound = off\n";
  const SettingsRead read = ReadSettingsText(text, "settings");
  EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
  EXPECT_EQ(read.Read, (Settings{.Opponent = OpponentKind::kExpert, .Sound = false}));
  // The first line is still recognised as the opponent line behind the mark, so it is replaced
  // instead of a second one being added, and the mark itself stays at the front.
  EXPECT_EQ(SettingsTextWith(text, {.Opponent = OpponentKind::kClassic}),
            "\xEF\xBB\xBFopponent = classic\nsound = off\n");
}

// A file a person made readable to others stays so.
TEST(SettingsFile, ASavedFileKeepsItsMode) {
  for (const auto mode : {0644u, 0600u, 0640u}) {
    TempDir dir;
    const std::string path = dir / "settings";
    WriteWholeFile(path, "sound = off\n");
    // Set with chmod because the mode given to a newly created file is cut down by the umask,
    // while chmod's is not.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    std::vector<std::string> problems;
    // Unlike WriteSettingsFile, this takes settings rather than finished text and merges them with
    // what is in the file, which is why the sound line is still there afterwards.
    ASSERT_EQ(SaveSettingsFile(path, {.Brisk = true}, problems), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The wider mask also covers the set-id and sticky bits, so a save may not add those either.
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(ReadWholeFile(path), "sound = off\nbrisk = on\n");
  }
}

// Runs saving at once each keep what they saved: none writes over another's
// setting with the file as it read it before the other wrote.
TEST(SettingsFile, SavesMadeAtOnceKeepEverySetting) {
  // One setting per entry, so a lost update shows as an unset field at the end. With eight runs
  // and run % 4, each entry is saved by two processes.
  const Settings each[] = {
      {.Opponent = OpponentKind::kExpert}, {.Brisk = true}, {.Colour = false}, {.Sound = false}};
  // Repeated because a race may not show in one round; each round starts without the folders, so
  // the processes also compete to make them.
  for (int round = 0; round < 8; ++round) {
    TempDir dir;
    const std::string path = dir / "config/pegwarren/settings";
    std::vector<pid_t> children;
    for (int run = 0; run < 8; ++run) {
      const pid_t child = ::fork();
      if (child == 0) {
        // The child reports only through its exit status, 1 when the save gives back a problem. It
        // leaves by _exit, which runs no destructors or exit handlers and doesn't flush output
        // buffers copied from the parent, so the test's own clean-up stays with the parent.
        std::vector<std::string> problems;
        ::_exit(SaveSettingsFile(path, each[run % 4], problems) ? 1 : 0);
      }
      children.push_back(child);
    }
    // Every child is waited for before the file is read, so the check sees the result of all the
    // saves.
    for (const pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      // A child killed by a signal counts as a failure too, not only one that exits with a
      // problem.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const SettingsRead read = ReadSettingsFile(path);
    // These values are given by position, so they depend on Settings declaring opponent, brisk,
    // colour and sound first and in that order.
    EXPECT_EQ(read.Read, (Settings{OpponentKind::kExpert, true, false, false})) << round;
  }
}

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheOldOne) {
  TempDir dir;
  // A plain file where the folder should be.
  WriteWholeFile(dir / "config", "");
  const auto problem = WriteSettingsFile(dir / "config/pegwarren/settings", "brisk = on\n");
  ASSERT_TRUE(problem);
  // Only the system's reason is looked for, leaving the rest of the wording free to change.
  EXPECT_NE(problem->find("Not a directory"), std::string::npos) << *problem;
  EXPECT_EQ(ReadWholeFile(dir / "config"), "");
}

// Each field is settled by itself: the command line's value if set, else the file's, else left
// unset. NO_COLOR comes last and affects only colour. Any text in it counts, even "no", but an
// empty value is the same as none.
TEST(SettingsForRun, TheCommandLineOverTheFileOverNoColor) {
  struct Case {
    const char* Name;
    Settings CommandLine;
    Settings File;
    const char* NoColor;
    Settings Run;
  } cases[] = {
      {"nothing anywhere", {}, {}, nullptr, {}},
      {"the file alone",
       {},
       {.Opponent = OpponentKind::kExpert, .Brisk = true},
       nullptr,
       {.Opponent = OpponentKind::kExpert, .Brisk = true}},
      {"the command line over the file",
       {.Brisk = false, .Sound = false},
       {.Opponent = OpponentKind::kExpert, .Brisk = true},
       nullptr,
       {.Opponent = OpponentKind::kExpert, .Brisk = false, .Sound = false}},
      {"the command line's counting over the file's",
       {.Counting = CountingKind::kComputer},
       {.Brisk = true, .Counting = CountingKind::kMuggins},
       nullptr,
       {.Brisk = true, .Counting = CountingKind::kComputer}},
      {"the file's counting kept",
       {.Brisk = false},
       {.Counting = CountingKind::kYourself},
       nullptr,
       {.Brisk = false, .Counting = CountingKind::kYourself}},
      {"NO_COLOR set", {}, {}, "1", {.Colour = false}},
      {"NO_COLOR set to anything", {}, {}, "no", {.Colour = false}},
      {"NO_COLOR empty", {}, {}, "", {}},
      {"NO_COLOR under the file's colour", {}, {.Colour = true}, "1", {.Colour = true}},
      {"NO_COLOR under the command line's colour", {.Colour = true}, {}, "1", {.Colour = true}},
      {"the command line's colour over the file's",
       {.Colour = false},
       {.Colour = true},
       nullptr,
       {.Colour = false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_TRUE(SettingsForRun(c.CommandLine, c.File, c.NoColor) == c.Run);
  }
}

// This answers whether NO_COLOR is in force, not whether colour is off. Without NO_COLOR the
// answer is false even when black and white is chosen; with it, the answer is true unless the
// choice that wins, command line before file, is colour.
TEST(SettingsForRun, NoColorDrawsWithoutColourUnlessColourIsChosen) {
  const struct {
    const char* Name;
    Settings CommandLine;
    Settings File;
    const char* NoColor;
    bool WithoutColour;
  } cases[] = {
      {"NO_COLOR unset", {}, {}, nullptr, false},
      {"NO_COLOR empty", {}, {}, "", false},
      {"NO_COLOR set", {}, {}, "1", true},
      {"NO_COLOR and black and white chosen", {}, {.Colour = false}, "1", true},
      {"NO_COLOR under the file's colour", {}, {.Colour = true}, "1", false},
      {"NO_COLOR under the command line's colour", {.Colour = true}, {}, "1", false},
      {"the command line's black and white over the file's colour",
       {.Colour = false},
       {.Colour = true},
       "1",
       true},
      {"a colour chosen without NO_COLOR", {}, {.Colour = false}, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DrawnWithoutColour(c.CommandLine, c.File, c.NoColor), c.WithoutColour);
  }
}

TEST(SettingsForRun, GivesTheGamesOptions) {
  const GameOptions none = GameOptionsFrom({});
  EXPECT_EQ(none.Opponent, OpponentKind::kClassic);
  EXPECT_FALSE(none.Brisk);
  // Colour is the one option here that stays undecided when nobody chose it; the others get
  // defaults.
  EXPECT_EQ(none.Colour, std::nullopt);
  EXPECT_TRUE(none.Sound);
  const GameOptions all = GameOptionsFrom(
      {.Opponent = OpponentKind::kExpert, .Brisk = true, .Colour = false, .Sound = false});
  EXPECT_EQ(all.Opponent, OpponentKind::kExpert);
  EXPECT_TRUE(all.Brisk);
  EXPECT_EQ(all.Colour, false);
  EXPECT_FALSE(all.Sound);
  EXPECT_FALSE(none.CountsOwnHands());
  // One counting setting becomes two flags. Muggins turns on counting for yourself as well, so the
  // two flags are never expected as false and true.
  const struct {
    CountingKind Counting;
    bool CountYourself, Muggins;
  } counts[] = {{CountingKind::kComputer, false, false},
                {CountingKind::kYourself, true, false},
                {CountingKind::kMuggins, true, true}};
  for (const auto& c : counts) {
    const GameOptions options = GameOptionsFrom({.Counting = c.Counting});
    EXPECT_EQ(options.CountYourself, c.CountYourself);
    EXPECT_EQ(options.Muggins, c.Muggins);
  }
}

// What --save-settings keeps is what the next start reads, and every
// setting the command line takes can be saved and read back.
TEST(SettingsFile, SavedFromTheCommandLineThenReadAtTheStart) {
  TempDir dir;
  const std::string path = dir / "settings";
  // Mixes the two ways of giving a value, as the next argument and after an equals sign.
  const std::vector<std::string_view> save = {
      "--save-settings",           "--opponent", "expert", "--no-brisk",
      "--display=black-and-white", "--no-sound"};
  const CommandLine saving = ParseCommandLine(save);
  ASSERT_EQ(saving.Act, CommandLine::Action::kSaveSettings);
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith("", saving.Asked)), std::nullopt);

  const std::vector<std::string_view> start = {"--brisk"};
  const CommandLine starting = ParseCommandLine(start);
  const SettingsRead file = ReadSettingsFile(path);
  EXPECT_TRUE(file.Problems.empty());
  // The empty last argument stands for NO_COLOR being off, so the environment the tests run in
  // can't change the result.
  const GameOptions options = GameOptionsFrom(SettingsForRun(starting.Asked, file.Read, ""));
  EXPECT_EQ(options.Opponent, OpponentKind::kExpert);
  EXPECT_TRUE(options.Brisk);  // the command line, for this run
  EXPECT_EQ(options.Colour, false);
  EXPECT_FALSE(options.Sound);
  // And the file still says what was saved.
  EXPECT_TRUE(ReadSettingsFile(path).Read.Brisk == false);
}

// The way of counting is kept like the other settings, and a run's own
// --count-yourself or --counting still wins for that run.
TEST(SettingsFile, CountingSavedThenReadAndOverruledForOneRun) {
  TempDir dir;
  const std::string path = dir / "settings";
  ASSERT_EQ(WriteSettingsFile(path, "opponent = expert\n"), std::nullopt);
  const std::vector<std::string_view> save = {"--save-settings", "--muggins"};
  const CommandLine saving = ParseCommandLine(save);
  ASSERT_EQ(saving.Act, CommandLine::Action::kSaveSettings);
  // The saved choice is merged into the text loaded from the file, not into empty text, so the
  // opponent line written above must survive.
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith(LoadSettingsText(path).Text, saving.Asked)),
            std::nullopt);
  EXPECT_EQ(LoadSettingsText(path).Text, "opponent = expert\ncounting = muggins\n");
  const SettingsRead file = ReadSettingsFile(path);
  EXPECT_TRUE(file.Problems.empty());
  // With no arguments the file's muggins holds. Since counting is a single setting,
  // --count-yourself replaces muggins rather than adding to it, so Muggins becomes false for that
  // run.
  const struct {
    std::vector<std::string_view> Arguments;
    bool CountYourself, Muggins;
  } runs[] = {{{}, true, true},
              {{"--count-yourself"}, true, false},
              {{"--counting", "computer"}, false, false},
              {{"--counting=yourself"}, true, false}};
  for (const auto& run : runs) {
    const CommandLine starting = ParseCommandLine(run.Arguments);
    ASSERT_EQ(starting.Act, CommandLine::Action::kPlay);
    const GameOptions options = GameOptionsFrom(SettingsForRun(starting.Asked, file.Read, ""));
    EXPECT_EQ(options.Opponent, OpponentKind::kExpert);
    EXPECT_EQ(options.CountYourself, run.CountYourself);
    EXPECT_EQ(options.Muggins, run.Muggins);
  }
}

}  // namespace
}  // namespace pegwarren
