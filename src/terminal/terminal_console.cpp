#include "terminal/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <linux/kd.h>
#include <sys/ioctl.h>
#endif

#include "console/draw_below.h"
#include "terminal/curses_input.h"
#include "terminal/game_seed.h"
#include "terminal/speaker.h"
#include "terminal/terminal_guard.h"
#include "terminal/terminfo.h"

// curses defines these as macros, which would clash with our own names.
#undef Delay
#undef timeout

namespace pegwarren {

namespace {

// The longest single blocking read. A wait sleeps until a key, a signal or
// its own deadline, whichever comes first: the signals that matter (a
// resize, a resume after Ctrl-Z, a hang-up) cut the read short, so a prompt
// never needs to wake just to look around. The read is still timed rather
// than endless, since only a timed read in curses gives up on a signal.
constexpr int kLongestReadMs = 3'600'000;
// Reads that come back empty well before their timeout, this many in a row,
// mean the input has ended even where poll cannot tell.
constexpr int kEarlyEmptyReadsMeaningGone = 50;
constexpr int kEscapeDelayMs = 25;

bool IsLinuxConsole() {
#ifdef __linux__
  char type = 0;
  return ioctl(STDOUT_FILENO, KDGKBTYPE, &type) == 0;
#else
  return false;
#endif
}

// The terminal reports the mouse with xterm's escape sequences (rather than
// through a daemon such as gpm), so it takes xterm's mode switches too.
bool UsesXtermMouse() {
  const char* kmous = TerminalCapability("kmous");
  return kmous != nullptr && kmous[0] == '\033' && kmous[1] == '[';
}

constexpr std::string_view kMotionReportsOn = "\033[?1003h";
// Presses and releases, motion with a button down, any motion; in SGR form,
// or in the X10 form where the terminal description says so.
constexpr std::string_view kSgrMouseOn = "\033[?1000h\033[?1002h\033[?1006h\033[?1003h";
constexpr std::string_view kX10MouseOn = "\033[?1000h\033[?1002h\033[?1003h";
constexpr std::string_view kXtermMouseOff = "\033[?1003l\033[?1002l\033[?1006l\033[?1000l";

}  // namespace

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {
  random_.seed(options_.Seed ? SeedForGame(*options_.Seed, 0) : SeedFromTimeOfDay());
}

TerminalConsole::~TerminalConsole() {
  Close();
}

std::optional<std::string> TerminalConsole::Open() {
  if (open_) return std::nullopt;
  if (isatty(STDIN_FILENO) == 0) return "standard input is not a terminal";
  if (isatty(STDOUT_FILENO) == 0) return "standard output is not a terminal";
  // Only the character set matters to the terminal: what the screen shows
  // is the game's own English, and its numbers its own.
  std::setlocale(LC_CTYPE, "");
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return TerminalTypeProblem(term);

  GuardTerminal(STDOUT_FILENO);
  // curses reads the terminal's description once, here; it writes nothing
  // before the modes are set below, so a terminal that cannot show the
  // game is refused with the screen untouched.
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    RestoreSavedTerminalModes();
    UnguardTerminal();
    if (auto problem = TerminalTypeProblem(term)) return problem;
    return std::string("cannot start the terminal '") + term + "'";
  }
  set_term(curses_);
  if (auto problem = CursorProblem(term)) {
    delscreen(curses_);
    curses_ = nullptr;
    RestoreSavedTerminalModes();  // curses set up the input modes already
    UnguardTerminal();
    return problem;
  }
  open_ = true;
  SetTerminalResetText(ResetText());  // again below, once the mouse is known
  cbreak();                           // Ctrl-C, Ctrl-Z and Ctrl-\ keep their usual meaning
  noecho();
  nonl();
  // curses keeps the modes it set as the program's own and puts them back
  // after Ctrl-Z: they are taken again with flow control off.
  TurnFlowControlOff();
  def_prog_mode();
  keypad(stdscr, TRUE);
  leaveok(stdscr, TRUE);  // the painter alone places the cursor
  curs_set(options_.CursorAtPrompt ? 1 : 0);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  painter_.Begin(unicode_, options_.Colour);
  linux_console_ = IsLinuxConsole();
  placement_ = PlaceScreen(COLS, LINES);
  xterm_mouse_ = !linux_console_ && UsesXtermMouse();

  const std::string kmous = CapabilityBytes("kmous");
  own_mouse_ = xterm_mouse_ && (kmous == "\033[<" || kmous == "\033[M");
  if (own_mouse_) {
    // curses' mouse stays off (so its decoder never runs), and the start of
    // a report comes as plain bytes rather than as its KEY_MOUSE.
    keyok(KEY_MOUSE, FALSE);
    const bool sgr = kmous == "\033[<";
    input_ = TerminalInput(sgr ? MouseInput::kSgr : MouseInput::kX10);
    own_mouse_on_ = sgr ? kSgrMouseOn : kX10MouseOn;
    mouse_reported_ = true;
    motion_reports_ = true;
  } else {
    mouse_mask_ = CursesMouseMask();
    const mmask_t granted = mousemask(static_cast<mmask_t>(mouse_mask_), nullptr);
    // Presses at once, not held back to be merged into clicks.
    mouseinterval(0);
    mouse_reported_ = granted != 0 && has_mouse();
    // curses asks for presses and releases only; the driver's position
    // follows the mouse when the terminal reports every motion. (On the Linux console
    // the mouse comes through gpm, which takes no such switch.)
    motion_reports_ = mouse_reported_ && xterm_mouse_;
  }
  // The painter clears the screen itself, with the first screen and in the
  // same write as the mouse modes; curses' own window stays untouched, so
  // that curses never draws over the painter's screen (it redraws only
  // when told to, after a resize or a resume).
  untouchwin(stdscr);
  SwitchMouseReportsOn();
  SetTerminalResetText(ResetText());
  return std::nullopt;
}

void TerminalConsole::SwitchMouseReportsOn() {
  if (own_mouse_) {
    painter_.Queue(own_mouse_on_);
  } else if (motion_reports_) {
    painter_.Queue(kMotionReportsOn);
  }
}

void TerminalConsole::SendNow(std::string_view bytes) {
  refresh();  // flushes curses' own output first, so the order holds
  painter_.Queue(bytes);
  painter_.Flush();
}

std::string TerminalConsole::ResetText() const {
  std::string text;
  if (mouse_reported_ && xterm_mouse_) text += kXtermMouseOff;
  if (linux_console_) text += kLinuxConsoleBellReset;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) text += CapabilityBytes(name);
  return text;
}

void TerminalConsole::Close() {
  if (!open_) return;
  open_ = false;
  // The painter leaves its colours set between paints.
  std::string farewell = CapabilityBytes("sgr0");
  if (own_mouse_) {
    farewell += kXtermMouseOff;
  } else if (motion_reports_) {
    farewell += "\033[?1003l";
  }
  if (linux_console_) farewell += kLinuxConsoleBellReset;
  SendNow(farewell);
  if (!own_mouse_) mousemask(0, nullptr);
  endwin();
  delscreen(curses_);
  curses_ = nullptr;
  UnguardTerminal();
  RestoreSavedTerminalModes();
}

void TerminalConsole::Start() {
  // Nothing to show yet: the first screen goes out whole at the game's
  // first pause or prompt.
}

void TerminalConsole::End(int /*code*/) {
  Close();
}

// --- Painting ---

void TerminalConsole::Paint() {
  if (!open_) return;
  if (TakeContinuedSignal()) Continued();
  if (!placement_.Fits) {
    if (!too_small_shown_) painter_.ShowTooSmall(TooSmallLines(COLS, LINES));
    too_small_shown_ = true;
    return;
  }
  too_small_shown_ = false;
  painter_.Paint(screen_, placement_, false);
  if (options_.CursorAtPrompt) {
    const Region& region = screen_.CurrentRegion();
    painter_.PlaceCursor(region.X1 + screen_.CursorX() - 1, region.Y1 + screen_.CursorY() - 1,
                         placement_);
  }
}

void TerminalConsole::Resized() {
  placement_ = PlaceScreen(COLS, LINES);
  // curses' own redraw of its (empty) window first, so that it has nothing
  // left to draw over the screen once the painter has drawn it.
  clearok(curscr, TRUE);
  refresh();
  painter_.Forget();
  too_small_shown_ = false;
  Paint();
}

void TerminalConsole::Continued() {
  // Back from Ctrl-Z (or any stop). The guard put the terminal in its
  // ordinary modes; ending curses' mode here makes the next refresh take the
  // terminal back (its modes, the alternate screen, the keypad, the hidden
  // cursor, curses' own mouse modes) and redraw everything.
  endwin();
  clearok(curscr, TRUE);
  refresh();
  painter_.Forget();
  too_small_shown_ = false;
  // The mouse modes we switched on ourselves are ours to renew.
  SwitchMouseReportsOn();
  if (placement_.Fits) {
    painter_.Paint(screen_, placement_, true);
  } else {
    painter_.ShowTooSmall(TooSmallLines(COLS, LINES));
    too_small_shown_ = true;
  }
}

// --- Input ---

bool TerminalConsole::KeyAvailable() const {
  if (keys_.empty()) return false;
  // While the terminal is too small the game is held: its keys wait. A scan
  // code the game has already begun to read is given all the same.
  return placement_.Fits || scan_code_due_;
}

int TerminalConsole::TakeInput(int timeoutMs) {
  if (!open_) return kTookNothing;
  int taken = kTookNothing;
  int waitMs = timeoutMs;
  for (;;) {
    if (TakeContinuedSignal()) Continued();
    if (const auto held = input_.HoldLeft(Clock::now())) {
      // Not past the moment a report begun must be given back as keys.
      const auto heldMs = std::chrono::ceil<std::chrono::milliseconds>(*held).count();
      waitMs = static_cast<int>(std::min<long long>(waitMs, heldMs));
    }
    wtimeout(stdscr, waitMs);
    const auto started = Clock::now();
    const unsigned signalsBefore = SignalsTaken();
    errno = 0;
    // Bytes, not characters: mouse reports are picked out of them first.
    const int code = wgetch(stdscr);
    if (code == ERR) {
      const bool interrupted = errno == EINTR || SignalsTaken() != signalsBefore;
      if (waitMs > 0 && !interrupted) NoteEmptyRead(waitMs, Clock::now() - started);
      taken |= input_.EndOfDrain(Clock::now(), placement_, keys_, mouse_);
      // As a PC's keyboard beeps when its buffer is full; once for all the
      // keys a drain had to drop.
      if ((taken & kDroppedKey) != 0) beep();
      return taken;
    }
    early_empty_reads_ = 0;
    if (code == KEY_RESIZE) {
      Resized();
    } else {
      taken |= input_.Take(code, placement_, keys_, mouse_);
    }
    waitMs = 0;  // and whatever followed it at once
  }
}

void TerminalConsole::NoteEmptyRead(int timeoutMs, Clock::duration waited) {
  if (waited >= std::chrono::milliseconds(timeoutMs / 2)) {
    early_empty_reads_ = 0;
    return;
  }
  // An empty read that came back early, and not for a signal: the end of
  // the input, unless poll sees bytes still waiting to be read.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const bool hungUp =
      poll(&input, 1, 0) >= 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  if (hungUp) throw TerminalGone();
  if ((input.revents & POLLIN) != 0) return;  // more bytes wait: the input goes on
  if (++early_empty_reads_ >= kEarlyEmptyReadsMeaningGone) throw TerminalGone();
}

void TerminalConsole::WaitUntil(Clock::time_point deadline, bool stopOnInput) {
  for (;;) {
    if (stopOnInput && KeyAvailable()) return;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return;
    const auto leftMs = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    const int taken = TakeInput(static_cast<int>(std::min<long long>(leftMs, kLongestReadMs)));
    Paint();  // a resize shows at once
    if (stopOnInput && (taken & kTookMouseReport) != 0 && placement_.Fits) return;
  }
}

bool TerminalConsole::KeyPressed() {
  TakeInput(0);
  Paint();
  return KeyAvailable();
}

int TerminalConsole::ReadKey() {
  if (!open_) throw TerminalGone();
  TakeInput(0);
  Paint();
  while (!KeyAvailable()) WaitUntil(Clock::now() + std::chrono::milliseconds(kLongestReadMs), true);
  const int code = keys_.front();
  keys_.pop_front();
  scan_code_due_ = code == 0 && !scan_code_due_;
  return code;
}

void TerminalConsole::WaitForInput(int maxMs) {
  Paint();
  WaitUntil(Clock::now() + std::chrono::milliseconds(std::max(maxMs, 0)), true);
}

// --- Time and sound ---

void TerminalConsole::Delay(int ms) {
  if (quiet_) return;
  // A real pause, but keys typed meanwhile are taken into the queue and a
  // resize is answered at once.
  Paint();
  WaitUntil(Clock::now() + std::chrono::milliseconds(std::max(ms, 0)), false);
}

int TerminalConsole::PauseForInput(int maxMs) {
  if (quiet_ || maxMs <= 0) return std::max(maxMs, 0);
  Paint();
  const Clock::time_point start = Clock::now();
  WaitUntil(start + std::chrono::milliseconds(maxMs), true);
  const auto passed =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  return static_cast<int>(std::min<long long>(passed, maxMs));
}

void TerminalConsole::ToneOn(int hz) {
  if (quiet_) return;
  Paint();
  if (!open_) return;
  if (linux_console_) SendNow(LinuxConsoleBellSetup(hz, BellLengthForPitch(hz)));
  beep();
}

void TerminalConsole::ToneOff() {
  // The bell stops by itself; the game's pause before this call already
  // gave the tone its time.
}

// --- Random source ---

int TerminalConsole::Random(int n) {
  if (n <= 0) return 0;
  return DrawBelow(random_, n);
}

void TerminalConsole::SeedFromClock() {
  ++games_seeded_;
  SeedGame(options_.Seed ? SeedForGame(*options_.Seed, games_seeded_) : SeedFromTimeOfDay());
}

void TerminalConsole::SeedGame(std::uint32_t seed) {
  game_seed_ = seed;
  random_.seed(seed);
}

// --- Mouse driver ---

bool TerminalConsole::MouseReset() {
  mouse_ = MouseDriver{};
  mouse_.Hide(screen_);
  return mouse_reported_;
}

void TerminalConsole::MouseShow() {
  if (mouse_reported_) mouse_.Show(screen_);
}

void TerminalConsole::MouseHide() {
  mouse_.Hide(screen_);
}

void TerminalConsole::MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
  TakeInput(0);
  mouse_.Read(x, y, buttons);
}

void TerminalConsole::MouseForgetPresses() {
  // Reports still queued in the terminal belong to the time before the wait
  // too: take them in first, so that their presses are forgotten with the
  // rest.
  TakeInput(0);
  mouse_.ForgetPresses();
}

void TerminalConsole::MouseSetXRange(int min, int max) {
  mouse_.SetXRange(min, max);
}
void TerminalConsole::MouseSetYRange(int min, int max) {
  mouse_.SetYRange(min, max);
}

}  // namespace pegwarren
