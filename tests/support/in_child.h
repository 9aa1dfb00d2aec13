// Runs a piece of a test in a child process, so that the rights and limits
// it takes on are not the test's own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace pegwarren::testing {

// Runs `work` in a child process (as an unprivileged user when
// `unprivileged`, with a file-size limit of `sizeLimit` bytes when it is not
// negative) and gives back what it returned, or how the child ended when it
// did not end of its own accord.
inline std::string InChild(const std::function<std::string()>& work, bool unprivileged = false,
                           long sizeLimit = -1) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    if (sizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(sizeLimit), static_cast<rlim_t>(sizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const std::string said = work();
    if (::write(pipeFds[1], said.data(), said.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char block[512];
  for (ssize_t got; (got = ::read(pipeFds[0], block, sizeof block)) > 0;)
    said.append(block, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child ended with " + std::to_string(status);
  return said;
}

}  // namespace pegwarren::testing
