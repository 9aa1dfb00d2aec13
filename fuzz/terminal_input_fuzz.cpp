// Fuzz target: arbitrary bytes as a terminal sends them (escape sequences of
// function and cursor keys, mouse reports, UTF-8 good and bad, a lone Esc,
// sequences cut short), read through curses as the back end reads them
// (function keys decoded by curses, xterm mouse reports and characters by
// our own decoders) and taken on into PC key codes and mouse driver events
// by the same code the terminal back end uses. A crash, a read that never
// returns, a key code the game cannot take, a function key nobody pressed,
// an overfull queue or a pointer off the screen is a finding.
//
// The first byte of an input chooses the terminal type (and so the mouse
// protocol: SGR reports for xterm-256color, X10 reports for tmux-256color),
// the terminal's size and whether the pointer is held in the game's range
// for the hand row. The rest is what the terminal sends.
#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "console/mouse_driver.h"
#include "terminal/curses_input.h"
#include "terminal/screen_placement.h"
#include "terminal/terminfo.h"

namespace {

using pegwarren::MouseDriver;
using pegwarren::ScreenPlacement;

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "terminal input finding: %s\n", what);
  std::abort();
}

// The function keys the game acts on, with the capability that sends each.
struct ActedOnKey {
  int Scan;
  const char* Capability;
};
constexpr ActedOnKey kActedOnKeys[] = {
    {59, "kf1"}, {60, "kf2"}, {61, "kf3"}, {62, "kf4"}, {68, "kf10"},
};

struct Terminal {
  const char* Type = nullptr;
  SCREEN* Screen = nullptr;
  int ReadFd = -1;
  int WriteFd = -1;
  pegwarren::MouseInput MouseInput = pegwarren::MouseInput::kCurses;
  std::string ActedOnSequences[std::size(kActedOnKeys)];
};

constexpr const char* kTerminalTypes[] = {"xterm-256color", "tmux-256color"};
Terminal terminals[std::size(kTerminalTypes)];

// With PEGWARREN_SHOW_DECODED set, each run prints what it decoded, for
// looking at a finding or a seed by hand.
bool show_decoded = false;

// Starts curses on one end of a pipe. A pipe takes the whole input at once
// and, like a terminal in raw mode, hands on every byte as it is. Its read
// end does not block, so that a read that would wait is a finding rather
// than a hang.
void Start(Terminal& terminal) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) Finding("no pipe");
  terminal.ReadFd = fds[0];
  terminal.WriteFd = fds[1];
  FILE* input = fdopen(terminal.ReadFd, "r");
  FILE* output = std::fopen("/dev/null", "w");
  if (input == nullptr || output == nullptr) Finding("cannot open the pipe or /dev/null");
  terminal.Screen = newterm(terminal.Type, output, input);
  if (terminal.Screen == nullptr) Finding("no terminal description");
  set_term(terminal.Screen);
  // As the back end sets curses up (the tty modes do not apply to a pipe).
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Every byte is in the pipe before the first read, so curses never needs
  // to wait for the rest of a sequence; a wait would only cost time at the
  // end of an input.
  set_escdelay(0);
  // As the back end does on these terminals: curses' mouse stays off, and
  // the reports come as bytes for our own decoder.
  const std::string kmous = pegwarren::CapabilityBytes("kmous");
  if (kmous == "\033[<") {
    terminal.MouseInput = pegwarren::MouseInput::kSgr;
  } else if (kmous == "\033[M") {
    terminal.MouseInput = pegwarren::MouseInput::kX10;
  } else {
    Finding("a terminal whose mouse reports we do not decode");
  }
  keyok(KEY_MOUSE, FALSE);
  for (std::size_t i = 0; i < std::size(kActedOnKeys); ++i) {
    terminal.ActedOnSequences[i] = pegwarren::CapabilityBytes(kActedOnKeys[i].Capability);
    if (terminal.ActedOnSequences[i].empty()) Finding("a function key without a sequence");
  }
}

int BytesWaiting(int fd) {
  int count = 0;
  return ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

// Empties curses' buffers and the pipe of what an earlier input left.
void Forget(const Terminal& terminal) {
  flushinp();
  MEVENT report;
  while (getmouse(&report) == OK) {
  }
  char scrap[4096];
  while (read(terminal.ReadFd, scrap, sizeof scrap) > 0) {
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The codes must read as the game reads a PC keyboard: ordinary codes 1 to
// 255, or 0 and then a scan code 1 to 255. The function keys the game acts
// on may appear only when their sequences were sent.
void CheckKeys(const std::deque<int>& keys, const Terminal& terminal, std::string_view sent) {
  if (pegwarren::KeysTypedAhead(keys) > pegwarren::kTypeAheadKeys) {
    Finding("the type-ahead grew past its end");
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int code = keys[i];
    if (code < 0 || code > 255) Finding("a key code outside 0-255");
    if (code != 0) continue;
    if (++i == keys.size()) Finding("a 0 without its scan code");
    const int scan = keys[i];
    if (scan < 1 || scan > 255) Finding("a scan code outside 1-255");
    for (std::size_t k = 0; k < std::size(kActedOnKeys); ++k) {
      if (scan == kActedOnKeys[k].Scan &&
          sent.find(terminal.ActedOnSequences[k]) == std::string_view::npos) {
        Finding("a function key the game acts on, but its sequence was never sent");
      }
    }
  }
}

struct MouseRange {
  int XMin, XMax, YMin, YMax;
};
// The driver's whole 80x25 grid, and the hand row the card dialogues hold
// the pointer on.
constexpr MouseRange kWholeScreen = {0, 639, 0, 199};
constexpr MouseRange kHandRow = {280, 408, 144, 144};

void CheckMouse(MouseDriver& mouse, const MouseRange& range, bool show) {
  if ((mouse.Held() & ~7u) != 0) Finding("a button held that the driver does not have");
  std::int16_t x = 0, y = 0, buttons = 0;
  mouse.Read(x, y, buttons);
  if (show) std::fprintf(stderr, "mouse reads x %d y %d buttons %d\n", x, y, buttons);
  if (x < range.XMin || x > range.XMax || y < range.YMin || y > range.YMax) {
    Finding("the pointer left its range");
  }
  // A cell of the 80x25 screen, at its top left pixel.
  if (x % 8 != 0 || y % 8 != 0 || x / 8 > 79 || y / 8 > 24) Finding("the pointer is off a cell");
  if ((buttons & ~7) != 0) Finding("the driver reads a button it does not have");
}

struct TerminalSize {
  int Columns, Lines;
};
// Exact, one row short, larger (the screen centred), and too small (where
// reports are ignored).
constexpr TerminalSize kSizes[] = {{80, 25}, {80, 24}, {132, 43}, {79, 30}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::setlocale(LC_ALL, "C.UTF-8");
  show_decoded = std::getenv("PEGWARREN_SHOW_DECODED") != nullptr;
  for (std::size_t i = 0; i < std::size(terminals); ++i) {
    terminals[i].Type = kTerminalTypes[i];
    Start(terminals[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 32768) return 0;  // the pipe must take it all at once
  const std::uint8_t choice = data[0];
  const std::string_view sent(reinterpret_cast<const char*>(data + 1), size - 1);
  Terminal& terminal = terminals[choice & 1];
  const ScreenPlacement placement =
      pegwarren::PlaceScreen(kSizes[(choice >> 1) & 3].Columns, kSizes[(choice >> 1) & 3].Lines);
  const MouseRange& range = (choice & 8) != 0 ? kHandRow : kWholeScreen;

  set_term(terminal.Screen);
  Forget(terminal);
  if (!WriteAll(terminal.WriteFd, sent)) Finding("the pipe did not take the input");

  std::deque<int> keys;
  MouseDriver mouse;
  mouse.SetXRange(range.XMin, range.XMax);
  mouse.SetYRange(range.YMin, range.YMax);

  // Each read takes at least one byte or gives back one that was pushed
  // back, so the input ends in a bounded number of reads; the drain ends at
  // the first empty read that leaves nothing in the pipe.
  const std::size_t read_limit = 4 * size + 64;
  int empty_reads = 0;
  pegwarren::TerminalInput input(terminal.MouseInput);
  pegwarren::TerminalInput::Clock::time_point drain_ended{};
  for (std::size_t reads = 0;; ++reads) {
    if (reads > read_limit) Finding("reading the input does not end");
    wtimeout(stdscr, 0);
    const int code = wgetch(stdscr);
    if (code == ERR) {
      if (BytesWaiting(terminal.ReadFd) > 0) continue;
      // Far enough apart that a report left unfinished is given back.
      drain_ended += pegwarren::kReportHoldLimit;
      const int taken = input.EndOfDrain(drain_ended, placement, keys, mouse);
      if ((taken & pegwarren::kTookMouseReport) != 0) CheckMouse(mouse, range, show_decoded);
      if (++empty_reads == 2) break;
      continue;
    }
    empty_reads = 0;
    if (code == KEY_RESIZE) continue;  // not from the bytes
    const int taken = input.Take(code, placement, keys, mouse);
    if ((taken & pegwarren::kTookMouseReport) != 0) {
      if (!placement.Fits) Finding("a report taken while the screen does not fit");
      CheckMouse(mouse, range, show_decoded);
    }
  }
  if (show_decoded) {
    std::fprintf(stderr, "%s, %dx%d, keys:", terminal.Type, placement.Columns, placement.Lines);
    for (const int code : keys) std::fprintf(stderr, " %d", code);
    std::fprintf(stderr, "\n");
  }
  CheckKeys(keys, terminal, sent);
  CheckMouse(mouse, range, show_decoded);
  return 0;
}
