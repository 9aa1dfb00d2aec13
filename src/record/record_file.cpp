#include "record/record_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "record/entry.h"
#include "record/player_files.h"

namespace pegwarren {

namespace {

bool WriteWhole(int fd, const std::string& bytes, int& error) {
  for (;;) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written == static_cast<ssize_t>(bytes.size())) return true;
    if (written < 0 && errno == EINTR) continue;  // nothing was written
    // A part written is left as it is: writing the rest with a second call
    // could put another run's line in the middle of it.
    error = written < 0 ? errno : ENOSPC;
    return false;
  }
}

// Whether `more` bytes added to a file of `size` bytes would pass the
// file-size limit: then nothing is written, rather than a part of the line.
bool PassesFileSizeLimit(off_t size, std::size_t more) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return static_cast<rlim_t>(size) + more > limit.rlim_cur;
}

void TakeTurn(int fd) {
  for (int tries = 0; tries < 100; ++tries) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    ::usleep(10'000);
  }
}

}  // namespace

RecordLocation LocateRecord(const char* xdgDataHome, const char* home) {
  return LocatePlayerFile(xdgDataHome, home, ".local/share", "record");
}

RecordLocation LocateRecordFromEnvironment() {
  return LocateRecord(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<std::string> AppendRecordLine(const std::string& path, std::string_view line) {
  if (line.size() > kMaxRecordLine || line.find('\n') != std::string_view::npos)
    return "an entry too long for the record";
  const auto slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    if (auto problem = MakeFolders(path.substr(0, slash))) return problem;
  }
  // O_NONBLOCK: a pipe or device put in the record's place can neither
  // hold the game up nor be written; only a plain file is taken.
  // Opened for reading too, to look at the last byte; a file that may only
  // be written is written without that look.
  constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  FileDescriptor file{::open(path.c_str(), O_RDWR | kFlags, 0644)};
  if (file.Fd < 0 && errno == EACCES) file.Fd = ::open(path.c_str(), O_WRONLY | kFlags, 0644);
  if (file.Fd < 0) return Why(path, errno);
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) return Why(path, errno);
  if (!S_ISREG(info.st_mode)) return path + ": not a regular file";

  // Runs adding at the same moment take turns, so the look at the last
  // byte below sees every line before it whole. O_APPEND alone keeps each
  // line whole; the lock is only waited for a little, never for a run held
  // up by its player (a suspended game).
  TakeTurn(file.Fd);
  if (::fstat(file.Fd, &info) != 0) return Why(path, errno);

  std::string bytes;
  // A line cut short by an earlier run (a full disk, a crash) gets its line
  // end first, so this entry starts a line of its own. When the last byte
  // cannot be read (a file that may only be written), the line end is
  // added all the same: at worst it makes an empty line, which the reader
  // passes over.
  if (info.st_size > 0) {
    char last = '\0';
    if (::pread(file.Fd, &last, 1, info.st_size - 1) != 1 || last != '\n') bytes += '\n';
  }
  bytes.append(line);
  bytes += '\n';
  if (PassesFileSizeLimit(info.st_size, bytes.size())) return Why(path, EFBIG);
  int error = 0;
  bool written = false;
  {
    const FileSizeSignalIgnored ignored;
    written = WriteWhole(file.Fd, bytes, error);
  }
  if (!written) return Why(path, error);
  if (::fsync(file.Fd) != 0) return Why(path, errno);
  if (::close(file.Release()) != 0) return Why(path, errno);
  // A new file is kept only once its folder's entry for it is on the disk.
  // (A failure there is not told: the entry itself is on the disk.)
  if (info.st_size == 0 && slash != std::string::npos) SyncFolder(FolderOf(path));
  return std::nullopt;
}

RecordReadResult ReadRecordLines(const std::string& path,
                                 const std::function<void(std::string_view, bool)>& line) {
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.Fd < 0) {
    if (errno == ENOENT) return {true, ""};
    return {false, Why(path, errno)};
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) return {false, Why(path, errno)};
  if (!S_ISREG(info.st_mode)) return {false, path + ": not a regular file"};

  std::string pending;  // the start of a line that goes on in the next block
  bool tooLong = false;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.Fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, Why(path, errno)};
    if (got == 0) break;
    std::string_view rest(block, static_cast<std::size_t>(got));
    for (;;) {
      const auto end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      if (pending.empty() && !tooLong && end != std::string_view::npos &&
          piece.size() <= kMaxRecordLine) {
        line(piece, true);  // a whole line within the block: no copy
        rest.remove_prefix(end + 1);
        continue;
      }
      if (!tooLong) {
        if (pending.size() + piece.size() > kMaxRecordLine) {
          tooLong = true;
          pending.append(
              piece.substr(0, kMaxRecordLine - std::min(kMaxRecordLine, pending.size())));
        } else {
          pending.append(piece);
        }
      }
      if (end == std::string_view::npos) break;
      line(pending, !tooLong);
      pending.clear();
      tooLong = false;
      rest.remove_prefix(end + 1);
    }
  }
  if (!pending.empty() || tooLong) line(pending, false);
  return {};
}

}  // namespace pegwarren
