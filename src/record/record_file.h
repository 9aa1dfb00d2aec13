// The record's file: where it lives, adding one line, reading it back.
//
// Every entry is added with one write(2) of the whole line on a descriptor
// opened for appending, then synced: two runs of the game writing at once
// both keep their lines whole, and a run killed at any moment leaves every
// earlier line as it was. The file is never rewritten or shortened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record/player_files.h"

namespace pegwarren {

// The record's path, or why there is none.
using RecordLocation = PlayerFileLocation;

// $XDG_DATA_HOME/pegwarren/record, or ~/.local/share/pegwarren/record when
// XDG_DATA_HOME is unset, empty or not an absolute path. Both arguments are
// the environment's values (null when unset).
RecordLocation LocateRecord(const char* xdgDataHome, const char* home);
RecordLocation LocateRecordFromEnvironment();

// Adds one line (given without its line end) to the file, creating it and
// its folders (mode 0700) as needed. Returns why it failed, if it did.
std::optional<std::string> AppendRecordLine(const std::string& path, std::string_view line);

struct RecordReadResult {
  bool Missing = false;  // no record yet
  std::string Problem;   // why it could not be read, else empty
};
// Hands each line to `line` without its line end; a last line without one
// was cut short while written and comes with `whole` false, as does a line
// too long for the record, cut to its start.
RecordReadResult ReadRecordLines(const std::string& path,
                                 const std::function<void(std::string_view, bool whole)>& line);

}  // namespace pegwarren
