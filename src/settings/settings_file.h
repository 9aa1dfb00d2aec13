// The settings file: where it lives, what it says, and writing it anew.
//
// A short text a person can read and edit, one "name = value" a line (see
// settings.h for the names). Blank lines are passed over and a "#" starts a
// comment. A line the game cannot take gets one problem naming the file,
// the line and what is wrong, and every other line still applies; where a
// name comes twice the last line wins, as on the command line. A missing
// file is no problem; one that cannot be read is one problem, and the game
// goes on without it.
//
// Saving rewrites the file whole and atomically (a new file beside it,
// synced, then renamed over it), so a kill at any moment leaves either the
// old file or the new one. Lines of other names and comments are kept as
// they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/player_files.h"
#include "settings/settings.h"

namespace pegwarren {

// The settings file's path, or why there is none.
using SettingsLocation = PlayerFileLocation;

// $XDG_CONFIG_HOME/pegwarren/settings, or ~/.config/pegwarren/settings when
// XDG_CONFIG_HOME is unset, empty or not an absolute path. Both arguments
// are the environment's values (null when unset).
SettingsLocation LocateSettings(const char* xdgConfigHome, const char* home);
SettingsLocation LocateSettingsFromEnvironment();

// The longest settings file read; the rest of a longer one is passed over.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The file's text as it is on the disk.
struct SettingsText {
  bool Missing = false;  // no file yet
  std::string Text;
  std::string Problem;  // why it could not be read (whole), else empty
};
SettingsText LoadSettingsText(const std::string& path);

// What a settings text gives: the settings of its good lines, and one
// problem ("FILE:LINE: what is wrong") for each line it could not take.
struct SettingsRead {
  Settings Read;
  std::vector<std::string> Problems;
};
// A byte-order mark at the start of the text (as some editors write) is
// passed over.
SettingsRead ReadSettingsText(std::string_view text, const std::string& fileName);

// The file at `path` read: a problem for a file that cannot be read, and
// the problems of its lines.
SettingsRead ReadSettingsFile(const std::string& path);

// The text with every setting that `saved` has written into it: the line
// of each such name replaced where it stands (its other lines dropped), a
// name not yet there added at the end, every other line kept.
std::string SettingsTextWith(std::string_view text, const Settings& saved);

// Replaces the file with `text` (creating its folders, mode 0700). Returns
// why it failed, if it did; the old file is then as it was. A file that is
// a link, even one whose target is not there yet, stays a link: its
// target is written.
std::optional<std::string> WriteSettingsFile(const std::string& path, const std::string& text);

// --save-settings: `saved` written over what the file at `path` holds,
// its other lines kept. Runs saving at once take turns (a lock on the
// file's folder), so none loses what another saved. The problems of the
// file's lines go to `problems`; returns why nothing was saved, if so.
std::optional<std::string> SaveSettingsFile(const std::string& path, const Settings& saved,
                                            std::vector<std::string>& problems);

}  // namespace pegwarren
