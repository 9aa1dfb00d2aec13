/*
 * Works out where a table is found and makes its folder ready. LocateTable picks a folder for this
 * account's own table, while LocateTableOf gives just a door and its owner for someone else's.
 * Neither touches the disk; PrepareTableFolder does, and the host calls it before it opens the
 * lock.
 */
#include "friend/table_place.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pegwarren {

namespace {

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Makes every missing folder of `path` (the private ones 0700).
bool MakeFolders(const std::string& path) {
  // The search starts past the root slash, so "/home/ann/.local" makes "/home", "/home/ann" and
  // then the whole path, when find gives npos. On failure errno is left for the caller's message.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::string DoorName(uid_t uid) {
  return "pegwarren-table-" + std::to_string(uid);
}

std::string LoginName() {
  const passwd* user = ::getpwuid(::geteuid());
  return user != nullptr && user->pw_name[0] != '\0' ? user->pw_name : "USER";
}

// An unset, empty or relative value passes the choice to the next one. A path that is too long
// does not: it ends in a Problem.
TablePlace LocateTable(const char* runtimeDir, const char* stateHome, const char* home) {
  TablePlace place;
  place.Door = DoorName(::geteuid());
  if (Absolute(runtimeDir)) {
    place.Folder = std::string(runtimeDir) + "/pegwarren-table";
  } else if (Absolute(stateHome)) {
    place.Folder = std::string(stateHome) + "/pegwarren/table";
  } else if (Absolute(home)) {
    place.Folder = std::string(home) + "/.local/state/pegwarren/table";
  } else {
    place.Problem = "neither XDG_RUNTIME_DIR, XDG_STATE_HOME nor HOME is set to a full path";
    return place;
  }
  place.Socket = place.Folder + "/socket";
  place.Lock = place.Folder + "/lock";
  // A socket's path has to fit its address.
  if (place.Socket.size() >= 100) {
    place.Problem = "the table's folder " + place.Folder + " is too long a path for a socket";
    // An empty Folder is what Open and JoinTable test for; Socket and Lock keep their text.
    place.Folder.clear();
  }
  return place;
}

TablePlace LocateTableFromEnvironment() {
  return LocateTable(std::getenv("XDG_RUNTIME_DIR"), std::getenv("XDG_STATE_HOME"),
                     std::getenv("HOME"));
}

TablePlace LocateTableOf(const std::string& user) {
  TablePlace place;
  const passwd* entry = user.empty() ? nullptr : ::getpwnam(user.c_str());
  if (entry == nullptr) {
    place.Problem = "there is no user " + user;
    return place;
  }
  place.Door = DoorName(entry->pw_uid);
  place.Owner = entry->pw_uid;
  place.OwnerName = user;
  return place;
}

std::string PrepareTableFolder(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
    return "cannot make the folder above " + folder + ": " + std::strerror(errno);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return "cannot make " + folder + ": " + std::strerror(errno);
  // lstat looks at a link itself, so a link to a good folder fails the S_ISDIR test.
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0)
    return "cannot look at " + folder + ": " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  if (st.st_uid != ::geteuid()) return folder + " belongs to another user";
  // Mode 0750 gives 050 here and is refused; 0700 gives 0.
  if ((st.st_mode & 077) != 0) return folder + " is open to other users (it must be mode 0700)";
  return "";
}

}  // namespace pegwarren
