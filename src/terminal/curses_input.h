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

namespace pegwarren {

// Like a PC's keyboard buffer, the key queue has an end, so that a huge
// paste cannot grow it without bound.
inline constexpr std::size_t kKeyQueueCapacity = 4096;

// The mouse reports to ask curses for: presses and releases of the three
// buttons, and the pointer's position.
unsigned long CursesMouseMask();

// Queues the PC codes of one result of wget_wch: a character (status OK) or
// a curses key code (status KEY_CODE_YES) other than KEY_MOUSE and
// KEY_RESIZE. A key that does not fit is dropped whole, never half of its
// two codes. Says whether anything was queued.
bool QueueCursesKey(int status, std::uint32_t key, std::deque<int>& keys);

// After wget_wch gave KEY_MOUSE: takes every report curses holds into the
// driver, in the order they happened. Says whether any reached the driver
// (none does while the screen does not fit on the terminal).
bool TakeCursesMouseReports(const ScreenPlacement& placement, MouseDriver& mouse);

}  // namespace pegwarren
