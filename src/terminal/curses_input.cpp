/*
 * Turns what curses delivers into PC key codes on a queue and calls on a MouseDriver. Take accepts
 * one code at a time: bytes pass through reports_, which picks out mouse reports, and the bytes
 * left over pass through characters_ before QueueCursesKey translates them. A named key first
 * interrupts both, then is queued itself. EndOfDrain handles what the report decoder lets go
 * later. The results are flags joined with |, since one code can bring several keys or reports.
 */
#include "terminal/curses_input.h"

#include <curses.h>

#include <string_view>
#include <vector>

#include "terminal/key_map.h"

namespace pegwarren {

// Clicks are not asked for, though TakeCursesMouseReports still accepts them.
unsigned long CursesMouseMask() {
  return BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
         BUTTON3_RELEASED | REPORT_MOUSE_POSITION;
}

// A 0 and the code after it are one press: the entries 0, 59, 65 count as two.
std::size_t KeysTypedAhead(const std::deque<int>& keys) {
  std::size_t presses = 0;
  for (std::size_t i = 0; i < keys.size(); ++i, ++presses) {
    if (keys[i] == 0) ++i;  // and its scan code
  }
  return presses;
}

int QueueCursesKey(int status, std::uint32_t key, std::deque<int>& keys) {
  PcKeyCodes codes;
  if (status == KEY_CODE_YES) {
    // curses has no name for some codes inside its key range.
    const char* name = keyname(static_cast<int>(key));
    if (name == nullptr) return kTookNothing;
    codes = TranslateNamedKey(name);
  } else {
    codes = TranslateCharacter(static_cast<char32_t>(key));
  }
  if (codes.empty()) return kTookNothing;
  // The limit is in presses, not entries, and a key's codes go in together, so a two-entry key is
  // never cut in half.
  if (KeysTypedAhead(keys) >= kTypeAheadKeys) return kDroppedKey;
  keys.insert(keys.end(), codes.begin(), codes.end());
  return kTookKey;
}

bool TakeCursesMouseReports(const ScreenPlacement& placement, MouseDriver& mouse) {
  // curses hands out the newest report first; the driver wants them in the
  // order they happened.
  std::vector<MEVENT> reports;
  MEVENT report;
  while (reports.size() < 256 && getmouse(&report) == OK) reports.push_back(report);
  // The reports have left curses's queue by now, so those made while the screen does not fit are
  // lost rather than replayed later.
  if (reports.empty() || !placement.Fits) return false;  // nowhere to point
  struct ButtonBits {
    mmask_t Pressed, Released, Clicked;
    MouseDriver::Button Button;
  };
  constexpr mmask_t kClicks1 = BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED;
  constexpr mmask_t kClicks2 = BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED;
  constexpr mmask_t kClicks3 = BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED;
  const ButtonBits buttons[] = {
      {BUTTON1_PRESSED, BUTTON1_RELEASED, kClicks1, MouseDriver::kLeft},
      {BUTTON2_PRESSED, BUTTON2_RELEASED, kClicks2, MouseDriver::kMiddle},
      {BUTTON3_PRESSED, BUTTON3_RELEASED, kClicks3, MouseDriver::kRight},
  };
  for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
    const ScreenCellIndex cell = placement.ScreenCellAt(it->x, it->y);
    bool buttonReport = false;
    for (const auto& bits : buttons) {
      // A click is a press and a release in one report: it passes both this test and the next, in
      // that order, so the button does not stay down.
      if ((it->bstate & (bits.Pressed | bits.Clicked)) != 0) {
        mouse.Press(bits.Button, cell.Column, cell.Row);
        buttonReport = true;
      }
      if ((it->bstate & (bits.Released | bits.Clicked)) != 0) {
        mouse.Release(bits.Button, cell.Column, cell.Row);
        buttonReport = true;
      }
    }
    // Press and Release carry the position themselves; a report with no button bits is plain
    // movement.
    if (!buttonReport) mouse.Move(cell.Column, cell.Row);
  }
  return true;
}

bool ApplyMouseReport(const MouseReport& report, const ScreenPlacement& placement,
                      MouseDriver& mouse) {
  if (!placement.Fits) return false;  // nowhere to point
  constexpr MouseDriver::Button kButtons[] = {MouseDriver::kLeft, MouseDriver::kMiddle,
                                              MouseDriver::kRight};
  const ScreenCellIndex cell = placement.ScreenCellAt(report.Column, report.Row);
  // Guards the index into kButtons; kAnyButton is dealt with apart, under kRelease.
  const bool button = report.Button >= 0 && report.Button < 3;
  switch (report.Kind) {
    case MouseReport::kPress:
      if (!button) return false;
      mouse.Press(kButtons[report.Button], cell.Column, cell.Row);
      break;
    case MouseReport::kRelease:
      // The X10 form does not say which button was let go, so all are released. ReleaseAll takes
      // no position, hence the Move before it.
      if (report.Button == MouseReport::kAnyButton) {
        mouse.Move(cell.Column, cell.Row);
        mouse.ReleaseAll();
        break;
      }
      if (!button) return false;
      mouse.Release(kButtons[report.Button], cell.Column, cell.Row);
      break;
    case MouseReport::kMotion:
      mouse.Move(cell.Column, cell.Row);
      break;
  }
  return true;
}

TerminalInput::TerminalInput(MouseInput mouseInput)
    : mouse_input_(mouseInput),
      reports_(mouseInput == MouseInput::kX10   ? XtermMouseProtocol::kX10
               : mouseInput == MouseInput::kSgr ? XtermMouseProtocol::kSgr
                                                : XtermMouseProtocol::kNone) {}

// A byte inside a character queues nothing yet: in UTF-8, 0xC3 gives no key, and 0xA9 after it
// completes U+00E9.
int TerminalInput::TakeByte(unsigned char byte, std::deque<int>& keys) {
  std::u32string characters;
  characters_.Feed(byte, characters);
  int taken = kTookNothing;
  for (const char32_t c : characters)
    taken |= QueueCursesKey(OK, static_cast<std::uint32_t>(c), keys);
  return taken;
}

// Items are handled in the order decoded. A report that ApplyMouseReport refuses leaves no flag
// behind.
int TerminalInput::TakeDecoded(const std::vector<DecodedInput>& decoded,
                               const ScreenPlacement& placement, std::deque<int>& keys,
                               MouseDriver& mouse) {
  int taken = kTookNothing;
  for (const DecodedInput& item : decoded) {
    if (item.Byte) {
      taken |= TakeByte(*item.Byte, keys);
    } else if (item.Report && ApplyMouseReport(*item.Report, placement, mouse)) {
      taken |= kTookMouseReport;
    }
  }
  return taken;
}

int TerminalInput::Take(int code, const ScreenPlacement& placement, std::deque<int>& keys,
                        MouseDriver& mouse) {
  const bool ours = mouse_input_ != MouseInput::kCurses;
  std::vector<DecodedInput> decoded;
  if (code >= 0 && code <= 0xFF) {
    // Without reports of our own, the decoder still drops the sequences
    // that are no keys.
    reports_.Feed(static_cast<unsigned char>(code), decoded);
    return TakeDecoded(decoded, placement, keys, mouse);
  }
  if (code == KEY_MOUSE) {
    if (!ours) return TakeCursesMouseReports(placement, mouse) ? kTookMouseReport : kTookNothing;
    // curses knows the start of a report as a key of its own; with its
    // mouse off it leaves the rest to us.
    const std::string_view start = mouse_input_ == MouseInput::kX10 ? "\033[M" : "\033[<";
    // This puts the decoder where it would be had the bytes come singly; the rest of the report
    // follows through the byte branch above.
    for (const char c : start) reports_.Feed(static_cast<unsigned char>(c), decoded);
    return TakeDecoded(decoded, placement, keys, mouse);
  }
  // A key: whatever was begun before it cannot go on.
  reports_.Interrupt(decoded);
  // Bytes the decoder gives up are read before characters_ is interrupted, as they may complete a
  // character, and they are queued ahead of the new key.
  const int taken = TakeDecoded(decoded, placement, keys, mouse);
  characters_.Interrupt();
  return taken | QueueCursesKey(KEY_CODE_YES, static_cast<std::uint32_t>(code), keys);
}

// Whatever the decoder releases at `now` is treated like fresh input, so it can still become a key
// or a mouse event.
int TerminalInput::EndOfDrain(Clock::time_point now, const ScreenPlacement& placement,
                              std::deque<int>& keys, MouseDriver& mouse) {
  std::vector<DecodedInput> decoded;
  reports_.EndOfDrain(now, decoded);
  return TakeDecoded(decoded, placement, keys, mouse);
}

std::optional<TerminalInput::Clock::duration> TerminalInput::HoldLeft(Clock::time_point now) const {
  return reports_.HoldLeft(now);
}

}  // namespace pegwarren
