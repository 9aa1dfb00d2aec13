// Where a table's socket lives: a folder of the host user's own, mode
// 0700, under $XDG_RUNTIME_DIR (the state folder when that is unset or not
// absolute), so only the host's own account can reach it; the host checks
// every peer's uid as well.
//
// A table open to one other account (--host --allow USER) has a door as
// well: a socket in Linux's abstract namespace named after the host's uid.
// It has no file, so no folder's permissions are loosened and nothing is
// left behind by a host that is killed. Anyone may connect to it, or bind
// the name first; so both ends check the other with SO_PEERCRED: the host
// seats only its own and the allowed uid, and the joiner, who names the
// host's account (--join --table-of ann), talks only to a socket that
// ann's uid listens on, so nobody can take the name and pose as her table.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace pegwarren {

struct TablePlace {
  std::string Folder;  // .../pegwarren-table
  std::string Socket;  // Folder + "/socket"
  std::string Lock;    // Folder + "/lock": held by the host for its life
  std::string Door;    // the abstract socket's name (without its leading NUL)
  // For a joiner from another account: only the door is used, and it must
  // be this uid's (the account's name for the lines).
  std::optional<uid_t> Owner;
  std::string OwnerName;
  std::string Problem;  // why there is no place (Folder empty then)
};

// The door's name for the table of `uid`.
std::string DoorName(uid_t uid);

// This account's login name ("USER" when it has none), for the lines that
// tell the other account what to type.
std::string LoginName();

// From the environment's values (null when unset).
TablePlace LocateTable(const char* runtimeDir, const char* stateHome, const char* home);
TablePlace LocateTableFromEnvironment();
// The table of account `user`, reached through its door; with the reason
// in Problem when there is no such account.
TablePlace LocateTableOf(const std::string& user);

// Makes the folder when it is missing; an existing one must be a folder
// (not a link) of this user's with no access for others. The reason when
// it is not; empty when all is well.
std::string PrepareTableFolder(const std::string& folder);

}  // namespace pegwarren
