#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "settings/command_line.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

TEST(SettingsLocation, FollowsTheConfigHomeOrTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* path;
    const char* problem;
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
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    const SettingsLocation where = LocateSettings(c.xdg, c.home);
    EXPECT_EQ(where.path, c.path);
    EXPECT_EQ(where.problem, c.problem);
  }
}

TEST(SettingsText, TakesGoodLinesAndNamesEachBadOne) {
  struct Case {
    const char* line;
    Settings settings;
    const char* problem;  // after "FILE:1: "; empty when none
  } cases[] = {
      {"opponent = expert", {.opponent = OpponentKind::kExpert}, ""},
      {"opponent=classic", {.opponent = OpponentKind::kClassic}, ""},
      {"  brisk   =   on  ", {.brisk = true}, ""},
      {"\tbrisk\t=\toff\t", {.brisk = false}, ""},
      {"brisk = yes", {.brisk = true}, ""},
      {"brisk = no", {.brisk = false}, ""},
      {"brisk = on\r", {.brisk = true}, ""},  // a line end written elsewhere
      {"display = colour", {.colour = true}, ""},
      {"display = black-and-white", {.colour = false}, ""},
      {"sound = off  # quiet at work", {.sound = false}, ""},
      {"# opponent = expert", {}, ""},
      {"", {}, ""},
      {"   ", {}, ""},
      {"colour = on",
       {},
       "unknown setting 'colour' (the settings are opponent, brisk, display and sound)"},
      {"Brisk = on",
       {},
       "unknown setting 'Brisk' (the settings are opponent, brisk, display and sound)"},
      {"brisk = maybe", {}, "brisk is on or off, not 'maybe'"},
      {"brisk =", {}, "brisk is on or off, not ''"},
      {"opponent = expert classic", {}, "opponent is classic or expert, not 'expert classic'"},
      {"display = color", {}, "display is colour or black-and-white, not 'color'"},
      {"brisk on", {}, "'brisk on' is not a setting (name = value)"},
      {"= on", {}, "unknown setting '' (the settings are opponent, brisk, display and sound)"},
      {"sound = on = off", {}, "sound is on or off, not 'on = off'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const SettingsRead read = ReadSettingsText(c.line, "FILE");
    EXPECT_TRUE(read.settings == c.settings);
    if (*c.problem == '\0') {
      EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    } else {
      ASSERT_EQ(read.problems.size(), 1u);
      EXPECT_EQ(read.problems[0], std::string("FILE:1: ") + c.problem);
    }
  }
}

TEST(SettingsText, BadLinesLeaveTheRestAndTheLastOfANameWins) {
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
  EXPECT_TRUE(read.settings ==
              (Settings{.opponent = OpponentKind::kClassic, .colour = false, .sound = false}));
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0], "/c/pegwarren/settings:3: brisk is on or off, not 'fast'");
  EXPECT_EQ(read.problems[1],
            "/c/pegwarren/settings:6: unknown setting 'volume' (the settings are opponent, brisk, "
            "display and sound)");
}

TEST(SettingsFile, MissingIsNoProblemAndUnreadableIsOne) {
  TempDir dir;
  const SettingsRead missing = ReadSettingsFile(dir / "none");
  EXPECT_TRUE(missing.problems.empty());
  EXPECT_TRUE(missing.settings == Settings{});

  // A folder where the file should be.
  std::filesystem::create_directory(dir / "folder");
  const SettingsRead folder = ReadSettingsFile(dir / "folder");
  ASSERT_EQ(folder.problems.size(), 1u);
  EXPECT_EQ(folder.problems[0], dir / "folder" + ": not a regular file");

  if (::geteuid() != 0) {  // root reads whatever the permissions say
    WriteWholeFile(dir / "locked", "brisk = on\n");
    ::chmod((dir / "locked").c_str(), 0);
    const SettingsRead locked = ReadSettingsFile(dir / "locked");
    ASSERT_EQ(locked.problems.size(), 1u);
    EXPECT_EQ(locked.problems[0], dir / "locked" + ": Permission denied");
    EXPECT_TRUE(locked.settings == Settings{});
  }
}

TEST(SettingsFile, OnlyTheStartOfAHugeFileIsRead) {
  TempDir dir;
  std::string text = "brisk = on\n";
  text += std::string(kMaxSettingsBytes, '#');
  text += "\nsound = off\n";
  WriteWholeFile(dir / "settings", text);
  const SettingsRead read = ReadSettingsFile(dir / "settings");
  EXPECT_TRUE(read.settings == Settings{.brisk = true});
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0],
            dir / "settings" + ": longer than 65536 bytes; only its start is read");
}

TEST(SettingsTextWith, ReplacesInPlaceAddsAtTheEndAndKeepsTheRest) {
  struct Case {
    const char* name;
    const char* before;
    Settings saved;
    const char* after;
  } cases[] = {
      {"a new file",
       "",
       {.opponent = OpponentKind::kExpert, .brisk = true},
       "opponent = expert\nbrisk = on\n"},
      {"every setting in the table's order",
       "",
       {.opponent = OpponentKind::kClassic, .brisk = false, .colour = false, .sound = true},
       "opponent = classic\nbrisk = off\ndisplay = black-and-white\nsound = on\n"},
      {"replaced where it stands",
       "# mine\nbrisk = off # slow\nsound = off\n",
       {.brisk = true},
       "# mine\nbrisk = on\nsound = off\n"},
      {"a second line of the name dropped",
       "brisk = off\nsound = on\nbrisk=off\n",
       {.brisk = true},
       "brisk = on\nsound = on\n"},
      {"a bad line of the name replaced", "brisk = fast\n", {.brisk = false}, "brisk = off\n"},
      {"unknown names and bad lines kept",
       "volume = 11\nnonsense\n",
       {.sound = false},
       "volume = 11\nnonsense\nsound = off\n"},
      {"a last line without its end",
       "opponent = expert",
       {.brisk = true},
       "opponent = expert\nbrisk = on\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsTextWith(c.before, c.saved), c.after);
  }
}

TEST(SettingsFile, WrittenWholeIntoNewFoldersAndReadBack) {
  TempDir dir;
  const std::string path = dir / "config/pegwarren/settings";
  const Settings saved{.opponent = OpponentKind::kExpert, .colour = false};
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith("", saved)), std::nullopt);
  EXPECT_TRUE(ReadSettingsFile(path).settings == saved);
  struct stat info {};
  ASSERT_EQ(::stat((dir / "config/pegwarren").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Nothing is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(dir / "config/pegwarren"))
    ++entries;
  EXPECT_EQ(entries, 1);

  // Saved again over it: the old settings kept, the new one added.
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith(ReadWholeFile(path), {.brisk = true})),
            std::nullopt);
  EXPECT_EQ(ReadWholeFile(path), "opponent = expert\ndisplay = black-and-white\nbrisk = on\n");
}

TEST(SettingsFile, ALinkStaysALink) {
  TempDir dir;
  WriteWholeFile(dir / "kept", "sound = off\n");
  std::filesystem::create_directories(dir / "config/pegwarren");
  std::filesystem::create_symlink(dir / "kept", dir / "config/pegwarren/settings");
  ASSERT_EQ(WriteSettingsFile(dir / "config/pegwarren/settings", "sound = on\n"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config/pegwarren/settings"));
  EXPECT_EQ(ReadWholeFile(dir / "kept"), "sound = on\n");
}

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheOldOne) {
  TempDir dir;
  // A plain file where the folder should be.
  WriteWholeFile(dir / "config", "");
  const auto problem = WriteSettingsFile(dir / "config/pegwarren/settings", "brisk = on\n");
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("Not a directory"), std::string::npos) << *problem;
  EXPECT_EQ(ReadWholeFile(dir / "config"), "");
}

TEST(SettingsForRun, TheCommandLineOverTheFileOverNoColor) {
  struct Case {
    const char* name;
    Settings commandLine;
    Settings file;
    const char* noColor;
    Settings run;
  } cases[] = {
      {"nothing anywhere", {}, {}, nullptr, {}},
      {"the file alone",
       {},
       {.opponent = OpponentKind::kExpert, .brisk = true},
       nullptr,
       {.opponent = OpponentKind::kExpert, .brisk = true}},
      {"the command line over the file",
       {.brisk = false, .sound = false},
       {.opponent = OpponentKind::kExpert, .brisk = true},
       nullptr,
       {.opponent = OpponentKind::kExpert, .brisk = false, .sound = false}},
      {"NO_COLOR set", {}, {}, "1", {.colour = false}},
      {"NO_COLOR set to anything", {}, {}, "no", {.colour = false}},
      {"NO_COLOR empty", {}, {}, "", {}},
      {"NO_COLOR under the file's colour", {}, {.colour = true}, "1", {.colour = true}},
      {"NO_COLOR under the command line's colour", {.colour = true}, {}, "1", {.colour = true}},
      {"the command line's colour over the file's",
       {.colour = false},
       {.colour = true},
       nullptr,
       {.colour = false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SettingsForRun(c.commandLine, c.file, c.noColor) == c.run);
  }
}

TEST(SettingsForRun, GivesTheGamesOptions) {
  const GameOptions none = GameOptionsFrom({});
  EXPECT_EQ(none.opponent, OpponentKind::kClassic);
  EXPECT_FALSE(none.brisk);
  EXPECT_EQ(none.colour, std::nullopt);
  EXPECT_TRUE(none.sound);
  const GameOptions all = GameOptionsFrom(
      {.opponent = OpponentKind::kExpert, .brisk = true, .colour = false, .sound = false});
  EXPECT_EQ(all.opponent, OpponentKind::kExpert);
  EXPECT_TRUE(all.brisk);
  EXPECT_EQ(all.colour, false);
  EXPECT_FALSE(all.sound);
}

// What --save-settings keeps is what the next start reads, and every
// setting the command line takes can be saved and read back.
TEST(SettingsFile, SavedFromTheCommandLineThenReadAtTheStart) {
  TempDir dir;
  const std::string path = dir / "settings";
  const std::vector<std::string_view> save = {
      "--save-settings",           "--opponent", "expert", "--no-brisk",
      "--display=black-and-white", "--no-sound"};
  const CommandLine saving = ParseCommandLine(save);
  ASSERT_EQ(saving.action, CommandLine::Action::kSaveSettings);
  ASSERT_EQ(WriteSettingsFile(path, SettingsTextWith("", saving.settings)), std::nullopt);

  const std::vector<std::string_view> start = {"--brisk"};
  const CommandLine starting = ParseCommandLine(start);
  const SettingsRead file = ReadSettingsFile(path);
  EXPECT_TRUE(file.problems.empty());
  const GameOptions options = GameOptionsFrom(SettingsForRun(starting.settings, file.settings, ""));
  EXPECT_EQ(options.opponent, OpponentKind::kExpert);
  EXPECT_TRUE(options.brisk);  // the command line, for this run
  EXPECT_EQ(options.colour, false);
  EXPECT_FALSE(options.sound);
  // And the file still says what was saved.
  EXPECT_TRUE(ReadSettingsFile(path).settings.brisk == false);
}

}  // namespace
}  // namespace pegwarren
