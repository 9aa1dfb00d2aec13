// Where a table's socket lives: a folder of the host user's own, mode
// 0700, under $XDG_RUNTIME_DIR (the state folder when that is unset or not
// absolute), so only the host's own account can reach it; the host checks
// every peer's uid as well.
#pragma once

#include <string>

namespace pegwarren {

struct TablePlace {
  std::string Folder;   // .../pegwarren-table
  std::string Socket;   // Folder + "/socket"
  std::string Lock;     // Folder + "/lock": held by the host for its life
  std::string Problem;  // why there is no place (Folder empty then)
};

// From the environment's values (null when unset).
TablePlace LocateTable(const char* runtimeDir, const char* stateHome, const char* home);
TablePlace LocateTableFromEnvironment();

// Makes the folder when it is missing; an existing one must be a folder
// (not a link) of this user's with no access for others. The reason when
// it is not; empty when all is well.
std::string PrepareTableFolder(const std::string& folder);

}  // namespace pegwarren
