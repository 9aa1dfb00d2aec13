// A job-control shell cut down to one job, for the end-to-end tests: it runs
// the program given on its command line in a process group of its own, in
// the terminal's foreground, as an interactive shell would. When the program
// stops (Ctrl-Z), it takes the terminal back and waits until the file named
// first on its command line appears (the test's "fg"); then it removes the
// file, gives the terminal to the program again and continues it, as often
// as the program stops. It ends with the program's status, as a shell
// reports it (128 plus the signal's number when a signal ended it).
//
// bash's own job control does not serve: a non-interactive bash leaves its
// loop of fg when the job stops a second time, and the job is left stopped.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pegwarren_job_shell CONTINUE-FILE PROGRAM [ARG...]\n");
    return 2;
  }
  const char* continueFile = argv[1];
  const int tty = STDIN_FILENO;
  // Handing the terminal over from outside its foreground group would stop
  // this shell; so would Ctrl-Z typed while the program is stopped.
  signal(SIGTTOU, SIG_IGN);
  signal(SIGTSTP, SIG_IGN);
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    setpgid(0, 0);
    tcsetpgrp(tty, getpid());
    signal(SIGTTOU, SIG_DFL);
    signal(SIGTSTP, SIG_DFL);
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  setpgid(child, child);
  tcsetpgrp(tty, child);
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    tcsetpgrp(tty, getpgrp());
    if (WIFSTOPPED(status)) {
      while (access(continueFile, F_OK) != 0) usleep(50'000);
      unlink(continueFile);
      tcsetpgrp(tty, child);
      kill(-child, SIGCONT);
      continue;
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
  }
}
