/*
 * Turns environment values into a file path and wraps the POSIX calls that make folders, write
 * bytes and sync a directory. Failures come back as values: a text that Why builds from the error
 * number, or false with errno left for the caller. The functions share no data, but WriteAll
 * changes the signal action of the whole process while it runs.
 */
#include "record/player_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pegwarren {

namespace {

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// The root "/" becomes "", so the "/pegwarren/" added later gives one slash at the start and not
// two.
std::string WithoutTrailingSlashes(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

PlayerFileLocation LocatePlayerFile(const char* xdgHome, const char* home,
                                    std::string_view homeFallback, std::string_view fileName) {
  std::string base;
  if (IsAbsolute(xdgHome)) {
    base = WithoutTrailingSlashes(xdgHome);
  } else if (IsAbsolute(home)) {
    base = WithoutTrailingSlashes(home) + "/" + std::string(homeFallback);
  } else {
    return {"",
            home == nullptr || *home == '\0' ? "HOME is not set" : "HOME is not an absolute path"};
  }
  return {base + "/pegwarren/" + std::string(fileName), ""};
}

std::string Why(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

FileDescriptor::~FileDescriptor() {
  if (Fd >= 0) ::close(Fd);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> MakeFolders(const std::string& folder) {
  // Starting at 1 passes over a leading slash: "/a/b" makes "/a", then "/a/b". On the last round
  // slash is npos, so substr takes the whole name.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return Why(prefix, errno);
    if (slash == std::string::npos) break;
  }
  // mkdir also gives EEXIST when a plain file has the name, so the type is looked at here.
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return Why(folder, errno);
  if (!S_ISDIR(info.st_mode)) return Why(folder, ENOTDIR);
  return std::nullopt;
}

FileSizeSignalIgnored::FileSizeSignalIgnored() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  Saved = ::sigaction(SIGXFSZ, &ignore, &Previous) == 0;
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() {
  if (Saved) ::sigaction(SIGXFSZ, &Previous, nullptr);
}

bool WriteAll(int fd, std::string_view bytes) {
  const FileSizeSignalIgnored ignored;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A return of 0 sets no errno, and the caller reads the reason from there.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> SyncFolder(const std::string& folder) {
  FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.Fd < 0) return Why(folder, errno);
  // EINVAL means this kind of descriptor cannot be synced, which is not counted as a failure.
  if (::fsync(dir.Fd) != 0 && errno != EINVAL) return Why(folder, errno);
  return std::nullopt;
}

}  // namespace pegwarren
