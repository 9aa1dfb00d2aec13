#include "record/kept_game_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "record/player_files.h"

namespace pegwarren {

namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The new file of an earlier write that was cut short, or something else
// in its place (a pipe, a link, a folder): it goes, so that this write and
// every later one can be made. A link is removed itself, never followed.
bool RemoveStaleNewFile(const std::string& fresh) {
  if (::unlink(fresh.c_str()) == 0) return true;
  return (errno == EISDIR || errno == EPERM) && ::rmdir(fresh.c_str()) == 0;
}

// Opens the new file afresh and empty: a plain file left there is cut to
// nothing; anything else there, or a file that cannot be opened, is
// removed and made anew.
int OpenNewFile(const std::string& fresh) {
  int fd = ::open(fresh.c_str(), kNewFileFlags | O_TRUNC, 0600);
  if (fd >= 0 && IsRegularFile(fd)) return fd;
  int error = errno;
  if (fd >= 0) {
    ::close(fd);
    error = EEXIST;  // something not a file stands there
  } else if (error == ENOENT || error == EMFILE || error == ENFILE || error == ENOTDIR) {
    return -1;  // no folder, or no descriptor: nothing in the way to remove
  }
  if (!RemoveStaleNewFile(fresh)) {
    errno = error;  // the reason it could not be opened, told as it was
    return -1;
  }
  return ::open(fresh.c_str(), kNewFileFlags | O_EXCL, 0600);
}

// Renames without replacing: false with EEXIST when `to` is taken. Where
// the file system cannot rename that way, the name is looked at first.
bool RenameIfFree(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The most names tried for one set-aside file before giving up.
constexpr int kMostAsideNames = 10000;

}  // namespace

RecordLocation LocateKeptGame(const char* xdgStateHome, const char* home) {
  return LocatePlayerFile(xdgStateHome, home, ".local/state", "game");
}

RecordLocation LocateKeptGameFromEnvironment() {
  return LocateKeptGame(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

RecordLocation LocateKeptFriendGame(const char* xdgStateHome, const char* home) {
  return LocatePlayerFile(xdgStateHome, home, ".local/state", "friend-game");
}

RecordLocation LocateKeptFriendGameFromEnvironment() {
  return LocateKeptFriendGame(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::optional<std::string> ReplaceFileWhole(const std::string& path, std::string_view bytes,
                                            bool syncFolder) {
  const std::string folder = FolderOf(path);
  if (auto problem = MakeFolders(folder)) return problem;
  const std::string fresh = path + ".new";
  // O_NOFOLLOW: a link put in the new file's place is never written through.
  FileDescriptor file{OpenNewFile(fresh)};
  if (file.Fd < 0) return Why(fresh, errno);
  std::optional<std::string> problem;
  if (!WriteAll(file.Fd, bytes)) problem = Why(fresh, errno);
  if (!problem && ::fsync(file.Fd) != 0) problem = Why(fresh, errno);
  if (::close(file.Release()) != 0 && !problem) problem = Why(fresh, errno);
  if (!problem && ::rename(fresh.c_str(), path.c_str()) != 0) problem = Why(path, errno);
  if (problem) {
    // Whatever part of the new file was written goes; the kept one stays.
    ::unlink(fresh.c_str());
    return problem;
  }
  if (syncFolder) return SyncFolder(folder);
  return std::nullopt;
}

KeptFileRead ReadKeptFile(const std::string& path) {
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.Fd < 0) {
    if (errno == ENOENT) return {true, "", ""};
    KeptFileRead unopened{false, "", Why(path, errno)};
    unopened.Unopened = true;
    return unopened;
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) return {false, "", Why(path, errno)};
  if (!S_ISREG(info.st_mode)) return {false, "", "it is not a regular file"};
  if (static_cast<std::size_t>(info.st_size) > kLargestKeptFile)
    return {false, "", "the file is too large to be a kept game"};
  KeptFileRead read;
  char block[1 << 14];
  for (;;) {
    const ssize_t got = ::read(file.Fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, "", Why(path, errno)};
    if (got == 0) break;
    read.Text.append(block, static_cast<std::size_t>(got));
    // The file may grow while it is read; no more than the limit is taken.
    if (read.Text.size() > kLargestKeptFile)
      return {false, "", "the file is too large to be a kept game"};
  }
  return read;
}

FileSetAside SetFileAside(const std::string& path, const std::string& suffix) {
  for (int number = 1; number <= kMostAsideNames; ++number) {
    const std::string aside = path + suffix + (number > 1 ? "." + std::to_string(number) : "");
    if (!RenameIfFree(path, aside)) {
      if (errno == EEXIST) continue;
      return {"", Why(aside, errno)};
    }
    // Set aside, even should the folder not reach the disk now.
    FileSetAside moved{BaseName(aside), ""};
    if (auto problem = SyncFolder(FolderOf(path))) moved.Problem = *problem;
    return moved;
  }
  return {"", Why(path + suffix, EEXIST)};
}

GameKeeper::GameKeeper(RecordLocation location, bool atTable)
    : location_(std::move(location)), at_table_(atTable) {}

GameKeeper::~GameKeeper() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

GameKeeper::Opening GameKeeper::Open() {
  if (location_.Path.empty()) {
    Remember(location_.Problem);
    return {};
  }
  // No folder to be had: nothing can have been kept there either.
  if (auto problem = MakeFolders(FolderOf(location_.Path))) {
    Remember(*problem);
    return {};
  }
  // The lock is a file of its own beside the kept game: the kept file is
  // replaced on every write, so a lock on it would not last. Without the
  // lock (a folder that may only be read, a lock file that is not the run's
  // to open) another run could keep the same game: this one keeps nothing
  // and offers nothing.
  const std::string lockPath = location_.Path + ".lock";
  lock_fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (lock_fd_ < 0) {
    const std::string problem = Why(lockPath, errno);
    return NotKept("The game cannot be kept: its lock cannot be had (" + problem + ")", problem);
  }
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lock_fd_);
    lock_fd_ = -1;
    if (error == EWOULDBLOCK) {
      keeping_ = false;
      return {Found::kBusy, {}, ""};
    }
    const std::string problem = Why(lockPath, error);
    return NotKept("The game cannot be kept: its lock cannot be had (" + problem + ")", problem);
  }

  const KeptFileRead read = ReadKeptFile(location_.Path);
  if (read.Missing) return {};
  // A file that cannot be opened now (no descriptor left, no right to it)
  // may be whole: it stays, and a game played over it would replace it.
  if (read.Unopened) {
    return NotKept("The kept game cannot be opened now (" + read.Problem +
                       "); it is left as it is, and this game is not kept",
                   read.Problem);
  }
  std::string problem = read.Problem;
  if (problem.empty()) {
    KeptGameParse parsed = ParseKeptGame(read.Text);
    if (parsed.Game && parsed.Game->Table.has_value() == at_table_)
      return {Found::kGame, std::move(*parsed.Game), ""};
    problem = !parsed.Game ? parsed.Problem
              : at_table_  ? "it is a game against the computer"
                           : "it is a game against a person at another terminal";
  }
  std::string reason = "The kept game cannot be resumed: " + problem;
  const FileSetAside aside = SetFileAside(location_.Path, ".damaged");
  if (aside.Name.empty()) {
    reason += "; it could not be set aside (" + aside.Problem + ")";
  } else {
    reason += "; it is kept as " + aside.Name;
    if (aside.Name != BaseName(location_.Path + ".damaged")) numbered_asides_.push_back(aside.Name);
    if (!aside.Problem.empty()) Remember(aside.Problem);
  }
  return {Found::kDamaged, {}, reason};
}

GameKeeper::Opening GameKeeper::NotKept(const std::string& reason, const std::string& problem) {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
  Remember(problem);
  trouble_told_ = true;  // the opening's reason tells it
  keeping_ = false;
  return {Found::kUnkept, {}, reason};
}

std::string GameKeeper::SetAsideAsOld() {
  return SetAside(".old");
}

std::string GameKeeper::SetAsideAsDamaged() {
  return SetAside(".damaged");
}

std::string GameKeeper::SetAside(const std::string& suffix) {
  if (!keeping_ || location_.Path.empty()) return "";
  struct stat info {};
  if (::lstat(location_.Path.c_str(), &info) != 0) return "";
  const FileSetAside aside = SetFileAside(location_.Path, suffix);
  if (!aside.Problem.empty()) Remember(aside.Problem);
  if (!aside.Name.empty() && aside.Name != BaseName(location_.Path + suffix))
    numbered_asides_.push_back(aside.Name);
  return aside.Name;
}

void GameKeeper::Keep(const KeptGame& game) {
  if (!keeping_) return;
  if (location_.Path.empty()) {
    Remember(location_.Problem);
    return;
  }
  if (auto problem = ReplaceFileWhole(location_.Path, FormatKeptGame(game), !folder_synced_)) {
    Remember(*problem);
    return;
  }
  folder_synced_ = true;
}

void GameKeeper::GameEnded() {
  if (!keeping_ || location_.Path.empty()) return;
  if (::unlink(location_.Path.c_str()) != 0) {
    if (errno != ENOENT) Remember(Why(location_.Path, errno));
    return;
  }
  // The removal reaches the disk before the game's entry is added to the
  // record, so the game can never be resumed after it counted.
  if (auto problem = SyncFolder(FolderOf(location_.Path))) Remember(*problem);
}

std::string GameKeeper::Trouble() const {
  if (first_problem_.empty()) return "";
  return "the game in progress could not be kept: " + first_problem_;
}

std::string GameKeeper::TroubleToTell() {
  if (trouble_told_ || first_problem_.empty()) return "";
  trouble_told_ = true;
  return Trouble();
}

void GameKeeper::Remember(const std::string& problem) {
  if (first_problem_.empty()) first_problem_ = problem;
}

}  // namespace pegwarren
