#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>

#include "record/player_files.h"

namespace pegwarren {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// The file a link at `path` leads to, even when it is not there yet (a
// link to a file in a person's dotfiles not yet made); `path` itself when
// it is no link. Links of links are followed a few deep.
std::string LinkTarget(const std::string& path) {
  if (char resolved[PATH_MAX]; ::realpath(path.c_str(), resolved) != nullptr) return resolved;
  std::string target = path;
  for (int depth = 0; depth < 8; ++depth) {
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), link, sizeof link - 1);
    if (length <= 0) break;
    const std::string next(link, static_cast<std::size_t>(length));
    target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
  }
  return target;
}

// How long a save waits for another run's save to end.
constexpr int kLockWaitMs = 5000, kLockPollMs = 10;

// An exclusive lock on the folder of the settings file while one run
// reads, changes and writes it; the folder, since the file itself is
// replaced by every save.
class FolderLock {
 public:
  std::optional<std::string> Take(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return Why(folder, errno);
    for (int waited = 0;; waited += kLockPollMs) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
      if (errno != EWOULDBLOCK && errno != EINTR) return Why(folder, errno);
      if (waited >= kLockWaitMs) return folder + ": another run is saving its settings there";
      ::usleep(kLockPollMs * 1000);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_ = -1;
};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The line without its comment and its outer blanks.
std::string_view Content(std::string_view line) {
  return Trimmed(line.substr(0, line.find('#')));
}

// A line's name, when it is "name = value".
std::optional<std::string_view> NameOf(std::string_view line) {
  const std::string_view content = Content(line);
  const auto equals = content.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trimmed(content.substr(0, equals));
}

// Calls `each` with every line of the text (without its line end) and its
// number from 1.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    each(text.substr(0, end), ++number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

SettingsLocation LocateSettings(const char* xdgConfigHome, const char* home) {
  return LocatePlayerFile(xdgConfigHome, home, ".config", "settings");
}

SettingsLocation LocateSettingsFromEnvironment() {
  return LocateSettings(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

SettingsText LoadSettingsText(const std::string& path) {
  // O_NONBLOCK: a pipe or device in the file's place cannot hold the game
  // up; only a plain file is read.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.Fd < 0) {
    if (errno == ENOENT) return {true, "", ""};
    return {false, "", Why(path, errno)};
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) return {false, "", Why(path, errno)};
  if (!S_ISREG(info.st_mode)) return {false, "", path + ": not a regular file"};
  SettingsText read;
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(file.Fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, "", Why(path, errno)};
    if (got == 0) break;
    read.Text.append(block, static_cast<std::size_t>(got));
    if (read.Text.size() > kMaxSettingsBytes) {
      read.Text.resize(kMaxSettingsBytes);
      read.Problem = path + ": longer than " + std::to_string(kMaxSettingsBytes) +
                     " bytes; only its start is read";
      break;
    }
  }
  return read;
}

SettingsRead ReadSettingsText(std::string_view text, const std::string& fileName) {
  text = WithoutByteOrderMark(text);
  SettingsRead read;
  ForEachLine(text, [&](std::string_view line, int number) {
    const std::string_view content = Content(line);
    if (content.empty()) return;
    const std::string where = fileName + ":" + std::to_string(number) + ": ";
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
      read.Problems.push_back(where + "'" + std::string(content) +
                              "' is not a setting (name = value)");
      return;
    }
    const std::string_view name = Trimmed(content.substr(0, equals));
    const std::string_view value = Trimmed(content.substr(equals + 1));
    const SettingKind* kind = FindSetting(name);
    if (kind == nullptr) {
      read.Problems.push_back(where + "unknown setting '" + std::string(name) +
                              "' (the settings are " + SettingNamesText() + ")");
      return;
    }
    if (!kind->Read(value, read.Read)) {
      read.Problems.push_back(where + std::string(name) + " is " + std::string(kind->Values) +
                              ", not '" + std::string(value) + "'");
    }
  });
  return read;
}

SettingsRead ReadSettingsFile(const std::string& path) {
  const SettingsText file = LoadSettingsText(path);
  SettingsRead read = ReadSettingsText(file.Text, path);
  if (!file.Problem.empty()) read.Problems.insert(read.Problems.begin(), file.Problem);
  return read;
}

std::string SettingsTextWith(std::string_view text, const Settings& saved) {
  std::string result;
  std::set<std::string_view> written;
  const auto savedLine = [&saved](const SettingKind& kind) {
    return std::string(kind.Name) + " = " + kind.Written(saved) + "\n";
  };
  // The mark stays where the file had it; the name after it is matched.
  if (text.starts_with(kByteOrderMark)) result = kByteOrderMark;
  text = WithoutByteOrderMark(text);
  ForEachLine(text, [&](std::string_view line, int /*number*/) {
    const std::optional<std::string_view> name = NameOf(line);
    const SettingKind* kind = name ? FindSetting(*name) : nullptr;
    if (kind == nullptr || kind->Written(saved).empty()) {
      result.append(line);
      result += '\n';
    } else if (written.insert(kind->Name).second) {
      result += savedLine(*kind);
    }
  });
  for (const SettingKind& kind : SettingKinds()) {
    if (!kind.Written(saved).empty() && !written.contains(kind.Name)) result += savedLine(kind);
  }
  return result;
}

std::optional<std::string> WriteSettingsFile(const std::string& path, const std::string& text) {
  // A settings file that is a link (kept with a person's other dotfiles)
  // stays one: its target is the file rewritten.
  const std::string target = LinkTarget(path);
  const auto slash = target.rfind('/');
  const std::string folder = FolderOf(target);
  if (slash != std::string::npos && slash > 0) {
    if (auto problem = MakeFolders(folder)) return problem;
  }
  std::string temporary = target + ".XXXXXX";
  FileDescriptor file{::mkstemp(temporary.data())};
  if (file.Fd < 0) return Why(folder, errno);
  // A file that was there keeps its permissions (mkstemp gives 0600).
  if (struct stat old{}; ::stat(target.c_str(), &old) == 0) ::fchmod(file.Fd, old.st_mode & 07777);
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return Why(target, error);
  };
  if (!WriteAll(file.Fd, text)) return fail(errno);
  if (::fsync(file.Fd) != 0) return fail(errno);
  if (::close(file.Release()) != 0) return fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  // The new name is kept only once the folder's entry for it is on the disk.
  // (A failure here is not told: the file itself is whole either way.)
  SyncFolder(folder);
  return std::nullopt;
}

std::optional<std::string> SaveSettingsFile(const std::string& path, const Settings& saved,
                                            std::vector<std::string>& problems) {
  const std::string folder = FolderOf(path);
  if (auto problem = MakeFolders(folder)) return problem;
  FolderLock lock;
  if (auto problem = lock.Take(folder)) return problem;
  const SettingsText old = LoadSettingsText(path);
  // Rewriting a file that could not be read whole would lose the rest.
  if (!old.Missing && !old.Problem.empty()) return old.Problem;
  problems = ReadSettingsText(old.Text, path).Problems;
  return WriteSettingsFile(path, SettingsTextWith(old.Text, saved));
}

}  // namespace pegwarren
