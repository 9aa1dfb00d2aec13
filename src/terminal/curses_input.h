// From what curses reads to what the game reads.
//
// curses decodes the terminal's bytes (the escape sequences of function and
// cursor keys, mouse reports, UTF-8) into characters, key codes and mouse
// events. These functions take its results on into the game's terms: PC key
// codes in a bounded queue, and events of the text-mode mouse driver at the
// screen cells under the pointer. The back end drains curses through them,
// and so does the fuzz target that feeds them arbitrary terminal bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "screen/mouse_driver.h"
#include "terminal/screen_placement.h"
#include "terminal/sgr_mouse.h"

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

// Queues the PC codes of one result of wget_wch: a character (status OK) or
// a curses key code (status KEY_CODE_YES) other than KEY_MOUSE and
// KEY_RESIZE. A key that does not fit is dropped whole, never half of its
// two codes. Says kTookKey, kDroppedKey, or kTookNothing for a key that
// means nothing to the game.
int QueueCursesKey(int status, std::uint32_t key, std::deque<int>& keys);

// After wget_wch gave KEY_MOUSE: takes every report curses holds into the
// driver, in the order they happened. Says whether any reached the driver
// (none does while the screen does not fit on the terminal).
bool TakeCursesMouseReports(const ScreenPlacement& placement, MouseDriver& mouse);

// On a terminal whose SGR mouse reports we decode ourselves (curses' mouse
// is off there), every result of wget_wch but KEY_RESIZE goes through the
// decoder: characters that are not part of a report are queued as keys in
// the order they came, key codes too, and reports drive the mouse.
int TakeSgrTerminalInput(int status, std::uint32_t key, SgrMouseDecoder& decoder,
                         const ScreenPlacement& placement, std::deque<int>& keys,
                         MouseDriver& mouse);
// The same when wget_wch had nothing more at `now`.
int EndSgrTerminalDrain(SgrMouseDecoder::Clock::time_point now, SgrMouseDecoder& decoder,
                        const ScreenPlacement& placement, std::deque<int>& keys,
                        MouseDriver& mouse);

// One decoded report into the driver, at the screen cell under the
// terminal cell, as curses' reports are. Says whether it reached the
// driver (it does not while the screen does not fit on the terminal).
bool ApplySgrMouseEvent(const SgrMouseEvent& event, const ScreenPlacement& placement,
                        MouseDriver& mouse);

}  // namespace pegwarren
