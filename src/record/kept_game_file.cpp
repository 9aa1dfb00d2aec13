#include "record/kept_game_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "record/player_files.h"

namespace pegwarren {

namespace {}  // namespace

RecordLocation LocateKeptGame(const char* xdgStateHome, const char* home) {
  return LocatePlayerFile(xdgStateHome, home, ".local/state", "game");
}

RecordLocation LocateKeptGameFromEnvironment() {
  return LocateKeptGame(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::optional<std::string> ReplaceFileWhole(const std::string& path, std::string_view bytes,
                                            bool syncFolder) {
  const std::string folder = FolderOf(path);
  if (auto problem = MakeFolders(folder)) return problem;
  const std::string fresh = path + ".new";
  // O_NOFOLLOW: a link put in the new file's place is never written through.
  FileDescriptor file{
      ::open(fresh.c_str(),
             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600)};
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
    return {false, "", Why(path, errno)};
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

std::optional<std::string> SetFileAside(const std::string& path, const std::string& suffix) {
  const std::string aside = path + suffix;
  if (::rename(path.c_str(), aside.c_str()) != 0) return Why(aside, errno);
  return SyncFolder(FolderOf(path));
}

GameKeeper::GameKeeper(RecordLocation location) : location_(std::move(location)) {}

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
  // replaced on every write, so a lock on it would not last. Without a lock
  // (a folder that may only be read) the game is read all the same.
  const std::string lockPath = location_.Path + ".lock";
  lock_fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (lock_fd_ < 0) {
    Remember(Why(lockPath, errno));
  } else if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lock_fd_);
    lock_fd_ = -1;
    if (error == EWOULDBLOCK) {
      keeping_ = false;
      return {Found::kBusy, {}, ""};
    }
    Remember(Why(lockPath, error));
  }

  const KeptFileRead read = ReadKeptFile(location_.Path);
  if (read.Missing) return {};
  std::string problem = read.Problem;
  if (problem.empty()) {
    KeptGameParse parsed = ParseKeptGame(read.Text);
    if (parsed.Game) return {Found::kGame, std::move(*parsed.Game), ""};
    problem = parsed.Problem;
  }
  std::string reason = "The kept game cannot be resumed: " + problem;
  if (auto aside = SetFileAside(location_.Path, ".damaged")) {
    reason += "; it could not be set aside (" + *aside + ")";
  } else {
    reason += "; it is kept as game.damaged";
  }
  return {Found::kDamaged, {}, reason};
}

void GameKeeper::SetAsideAsOld() {
  SetAside(".old");
}

void GameKeeper::SetAsideAsDamaged() {
  SetAside(".damaged");
}

void GameKeeper::SetAside(const std::string& suffix) {
  if (!keeping_ || location_.Path.empty()) return;
  if (::access(location_.Path.c_str(), F_OK) != 0) return;
  if (auto problem = SetFileAside(location_.Path, suffix)) Remember(*problem);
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

void GameKeeper::Remember(const std::string& problem) {
  if (first_problem_.empty()) first_problem_ = problem;
}

}  // namespace pegwarren
