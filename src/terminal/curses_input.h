// From what curses reads to what the game reads.
//
// curses decodes the escape sequences of function and cursor keys into key
// codes, and hands every other byte on as it came (wgetch). These functions
// take its results on into the game's terms: xterm mouse reports picked out
// of the bytes, the rest put together into characters of the locale, PC
// key codes in a short queue, and events of the text-mode mouse driver at
// the screen cells under the pointer. The back end drains curses through
// them, and so does the fuzz target that feeds them arbitrary terminal
// bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "console/mouse_driver.h"
#include "terminal/character_assembler.h"
#include "terminal/screen_placement.h"
#include "terminal/xterm_mouse.h"

namespace pegwarren {

// Like a PC's keyboard buffer, the queue holds a short type-ahead: enough
// for what a quick typist gets ahead of the game, short enough that a huge
// paste cannot keep the game busy for long. Keys that do not fit are
// dropped, and the bell says so.
inline constexpr std::size_t kTypeAheadKeys = 16;

// The key presses in a queue of PC codes (a function key's 0 and scan code
// are one press).
std::size_t KeysTypedAhead(const std::deque<int>& keys);

// What a read brought: bits of these.
enum TakenInput : int {
  kTookNothing = 0,
  kTookKey = 1,
  kTookMouseReport = 2,
  kDroppedKey = 4,  // a key found the type-ahead full
};

// The mouse reports to ask curses for: presses and releases of the three
// buttons, and the pointer's position.
unsigned long CursesMouseMask();

// Queues the PC codes of one key: a character (status OK) or
// a curses key code (status KEY_CODE_YES) other than KEY_MOUSE and
// KEY_RESIZE. A key that does not fit is dropped whole, never half of its
// two codes. Says kTookKey, kDroppedKey, or kTookNothing for a key that
// means nothing to the game.
int QueueCursesKey(int status, std::uint32_t key, std::deque<int>& keys);

// After wgetch gave KEY_MOUSE: takes every report curses holds into the
// driver, in the order they happened. Says whether any reached the driver
// (none does while the screen does not fit on the terminal).
bool TakeCursesMouseReports(const ScreenPlacement& placement, MouseDriver& mouse);

// How mouse reports reach the back end.
enum class MouseInput : std::uint8_t {
  kCurses,  // decoded by curses, as from gpm on the Linux console (or none)
  kSgr,     // xterm's SGR form, decoded here with curses' mouse off
  kX10,     // xterm's X10 form, likewise
};

// The decoding between wgetch and the game, kept from one drain to the
// next (a report or a character may be split across them).
class TerminalInput {
 public:
  using Clock = XtermMouseDecoder::Clock;

  explicit TerminalInput(MouseInput mouseInput = MouseInput::kCurses);

  // One result of wgetch other than ERR and KEY_RESIZE: a byte (0 to 255)
  // or a curses key code. Bytes that are not part of a report are queued as
  // the keys of their characters, in the order they came; key codes too;
  // reports drive the mouse. Says what it took (TakenInput bits).
  int Take(int code, const ScreenPlacement& placement, std::deque<int>& keys, MouseDriver& mouse);
  // The same when wgetch had nothing more at `now`: a report begun long
  // enough ago is given back as keys.
  int EndOfDrain(Clock::time_point now, const ScreenPlacement& placement, std::deque<int>& keys,
                 MouseDriver& mouse);
  // How long the next read may wait before a report begun must be given
  // back; nullopt while none is.
  std::optional<Clock::duration> HoldLeft(Clock::time_point now) const;

 private:
  int TakeDecoded(const std::vector<DecodedInput>& decoded, const ScreenPlacement& placement,
                  std::deque<int>& keys, MouseDriver& mouse);
  int TakeByte(unsigned char byte, std::deque<int>& keys);

  MouseInput mouse_input_;
  XtermMouseDecoder reports_;
  CharacterAssembler characters_;
};

// One decoded report into the driver, at the screen cell under the
// terminal cell, as curses' reports are. Says whether it reached the
// driver (it does not while the screen does not fit on the terminal).
bool ApplyMouseReport(const MouseReport& report, const ScreenPlacement& placement,
                      MouseDriver& mouse);

}  // namespace pegwarren
