// What every file kept for the player needs: where it lives under the XDG
// folders, its folders made, its descriptor closed, whole writes, the
// folder synced, and a failure told as one reason.
#pragma once

#include <signal.h>

#include <optional>
#include <string>
#include <string_view>

namespace pegwarren {

// A file's path, or why there is none.
struct PlayerFileLocation {
  std::string Path;     // empty when there is none
  std::string Problem;  // why there is none
};

// `xdgHome`/pegwarren/`fileName` when that variable is an absolute path,
// else HOME/`homeFallback`/pegwarren/`fileName` (homeFallback such as
// ".local/share"); none when HOME is unset or not absolute either.
PlayerFileLocation LocatePlayerFile(const char* xdgHome, const char* home,
                                    std::string_view homeFallback, std::string_view fileName);

// "what: the error's text".
std::string Why(const std::string& what, int error);

// Closes the descriptor however the function that opened it ends.
struct FileDescriptor {
  int Fd = -1;
  FileDescriptor() = default;
  explicit FileDescriptor(int opened) : Fd(opened) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();
  int Release() {
    const int taken = Fd;
    Fd = -1;
    return taken;
  }
};

// The folder that holds `path` ("." for a bare name, "/" at the root).
std::string FolderOf(const std::string& path);

// Makes every missing folder of `folder`, each with mode 0700; folders that
// exist keep their modes.
std::optional<std::string> MakeFolders(const std::string& folder);

// A file-size limit (ulimit -f) would end the program with SIGXFSZ at the
// write that passes it. While one of these is held the signal is ignored,
// so such a write fails with EFBIG instead, and the game goes on.
struct FileSizeSignalIgnored {
  FileSizeSignalIgnored();
  ~FileSizeSignalIgnored();
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  struct sigaction Previous {};
  bool Saved = false;
};

// Writes all of `bytes`, across short writes and interruptions, with the
// file-size signal ignored. False with errno set when it cannot (ENOSPC
// when nothing more would go, EFBIG past a file-size limit).
bool WriteAll(int fd, std::string_view bytes);

// Puts the folder's entries on the disk, so a file renamed into it stays.
std::optional<std::string> SyncFolder(const std::string& folder);

}  // namespace pegwarren
