#include "terminal/terminal_guard.h"

#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace pegwarren {

namespace {

constexpr std::size_t kResetCapacity = 1024;

char g_reset_text[kResetCapacity];
volatile sig_atomic_t g_reset_length = 0;
termios g_saved_modes;
volatile sig_atomic_t g_have_saved_modes = 0;
volatile sig_atomic_t g_fd = 1;
volatile sig_atomic_t g_continued = 0;
char g_farewell[kResetCapacity];
volatile sig_atomic_t g_farewell_length = 0;
volatile sig_atomic_t g_farewell_fd = -1;
// Lock-free, so the handlers may count with it.
std::atomic<unsigned> g_signals_taken{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

// Signals whose default action ends the process; the program ends on them
// too, after the terminal is put right. The real-time signals, which end it
// as well, are added at run time.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
    SIGVTALRM, SIGPROF, SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// The signals of faults and of abort(): ignoring them cannot keep the
// program alive, so they are caught whatever was set before. Any other
// signal is taken over only while it has its default action: one the
// program was started with ignored (SIGHUP under nohup, say) stays ignored,
// and one a runtime or a profiler has set a handler for keeps it.
bool IsFault(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP ||
         sig == SIGSYS || sig == SIGABRT;
}

struct SavedAction {
  struct sigaction Action {};
  bool Installed = false;
};
// By signal number.
std::array<SavedAction, NSIG> g_previous;

void WriteAll(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(g_fd, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal may be gone; nothing more to do
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void PutTerminalRight() {
  const int savedErrno = errno;
  WriteAll(g_reset_text, static_cast<std::size_t>(g_reset_length));
  if (g_have_saved_modes) tcsetattr(g_fd, TCSANOW, &g_saved_modes);
  errno = savedErrno;
}

void Install(int sig, void (*handler)(int), bool blockOthers) {
  if (sig <= 0 || sig >= NSIG) return;
  SavedAction& saved = g_previous[static_cast<std::size_t>(sig)];
  saved.Installed = false;
  struct sigaction action {};
  action.sa_handler = handler;
  // While the terminal is put right, no other signal's handler cuts in.
  if (blockOthers) {
    sigfillset(&action.sa_mask);
  } else {
    sigemptyset(&action.sa_mask);
  }
  action.sa_flags = 0;  // no SA_RESTART: a wait wakes at once to repaint
  // One call sets the handler and reads what it replaces (nearly always
  // the default); the rare signal found ignored or handled gets its own
  // action back at once.
  struct sigaction previous {};
  if (sigaction(sig, &action, &previous) != 0) return;
  saved.Action = previous;
  const bool atDefault = (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_DFL;
  if (!IsFault(sig) && !atDefault) {
    sigaction(sig, &previous, nullptr);
    return;
  }
  saved.Installed = true;
}

void SayFarewell() {
  if (g_farewell_fd < 0) return;
  const int savedErrno = errno;
  // Never blocks: a peer that reads nothing cannot hold the end back.
  (void)send(g_farewell_fd, g_farewell, static_cast<std::size_t>(g_farewell_length),
             MSG_NOSIGNAL | MSG_DONTWAIT);
  errno = savedErrno;
}

void OnEndingSignal(int sig) {
  g_signals_taken.fetch_add(1, std::memory_order_relaxed);
  PutTerminalRight();
  SayFarewell();
  // Let the signal end the program as it would have: the parent sees the
  // usual status (130 for Ctrl-C). It is delivered when the handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnContinue(int) {
  g_signals_taken.fetch_add(1, std::memory_order_relaxed);
  g_continued = 1;
}

void OnStop(int) {
  g_signals_taken.fetch_add(1, std::memory_order_relaxed);
  PutTerminalRight();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stops here until continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  struct sigaction again {};
  again.sa_handler = OnStop;
  sigemptyset(&again.sa_mask);
  sigaction(SIGTSTP, &again, nullptr);
  g_continued = 1;
}

}  // namespace

void SetFarewell(int fd, std::string_view line) {
  g_farewell_fd = -1;  // no signal sends a line half replaced
  const std::size_t length = std::min(line.size(), kResetCapacity);
  std::memcpy(g_farewell, line.data(), length);
  g_farewell_length = static_cast<sig_atomic_t>(length);
  g_farewell_fd = fd;
}

void GuardTerminal(int fd) {
  g_fd = fd;
  g_have_saved_modes = tcgetattr(fd, &g_saved_modes) == 0 ? 1 : 0;
  for (int sig : kEndingSignals) Install(sig, OnEndingSignal, true);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnEndingSignal, true);
#endif
  Install(SIGTSTP, OnStop, false);
  Install(SIGCONT, OnContinue, false);
}

void SetTerminalResetText(std::string_view text) {
  g_reset_length = 0;  // a handler running meanwhile writes nothing half-made
  const std::size_t length = std::min(text.size(), kResetCapacity);
  std::memcpy(g_reset_text, text.data(), length);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_reset_length = static_cast<sig_atomic_t>(length);
}

void TurnFlowControlOff() {
  termios modes{};
  if (tcgetattr(g_fd, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(g_fd, TCSANOW, &modes);
}

void RestoreSavedTerminalModes() {
  if (g_have_saved_modes) tcsetattr(g_fd, TCSANOW, &g_saved_modes);
}

void UnguardTerminal() {
  for (std::size_t sig = 1; sig < g_previous.size(); ++sig) {
    SavedAction& saved = g_previous[sig];
    if (saved.Installed) sigaction(static_cast<int>(sig), &saved.Action, nullptr);
    saved.Installed = false;
  }
  g_reset_length = 0;
}

bool TakeContinuedSignal() {
  if (!g_continued) return false;
  g_continued = 0;
  return true;
}

unsigned SignalsTaken() {
  return g_signals_taken.load(std::memory_order_relaxed);
}

}  // namespace pegwarren
