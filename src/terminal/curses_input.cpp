#include "terminal/curses_input.h"

#include <curses.h>

#include <string_view>
#include <vector>

#include "terminal/key_map.h"

namespace pegwarren {

unsigned long CursesMouseMask() {
  return BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
         BUTTON3_RELEASED | REPORT_MOUSE_POSITION;
}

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
  if (reports.empty() || !placement.fits) return false;  // nowhere to point
  struct ButtonBits {
    mmask_t pressed, released, clicked;
    MouseDriver::Button button;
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
    bool button_report = false;
    for (const auto& bits : buttons) {
      if ((it->bstate & (bits.pressed | bits.clicked)) != 0) {
        mouse.Press(bits.button, cell.column, cell.row);
        button_report = true;
      }
      if ((it->bstate & (bits.released | bits.clicked)) != 0) {
        mouse.Release(bits.button, cell.column, cell.row);
        button_report = true;
      }
    }
    if (!button_report) mouse.Move(cell.column, cell.row);
  }
  return true;
}

namespace {

int TakeDecoded(const std::vector<SgrDecoded>& decoded, const ScreenPlacement& placement,
                std::deque<int>& keys, MouseDriver& mouse) {
  int taken = kTookNothing;
  for (const SgrDecoded& item : decoded) {
    if (item.character) {
      taken |= QueueCursesKey(OK, static_cast<std::uint32_t>(*item.character), keys);
    } else if (item.event && ApplySgrMouseEvent(*item.event, placement, mouse)) {
      taken |= kTookMouseReport;
    }
  }
  return taken;
}

}  // namespace

bool ApplySgrMouseEvent(const SgrMouseEvent& event, const ScreenPlacement& placement,
                        MouseDriver& mouse) {
  if (!placement.fits) return false;  // nowhere to point
  constexpr MouseDriver::Button kButtons[] = {MouseDriver::kLeft, MouseDriver::kMiddle,
                                              MouseDriver::kRight};
  const ScreenCellIndex cell = placement.ScreenCellAt(event.column, event.row);
  const bool button = event.button >= 0 && event.button < 3;
  switch (event.kind) {
    case SgrMouseEvent::kPress:
      if (!button) return false;
      mouse.Press(kButtons[event.button], cell.column, cell.row);
      break;
    case SgrMouseEvent::kRelease:
      if (!button) return false;
      mouse.Release(kButtons[event.button], cell.column, cell.row);
      break;
    case SgrMouseEvent::kMotion:
      mouse.Move(cell.column, cell.row);
      break;
  }
  return true;
}

int TakeSgrTerminalInput(int status, std::uint32_t key, SgrMouseDecoder& decoder,
                         const ScreenPlacement& placement, std::deque<int>& keys,
                         MouseDriver& mouse) {
  std::vector<SgrDecoded> decoded;
  if (status == KEY_CODE_YES && key == KEY_MOUSE) {
    // curses knows the start of a report as a key of its own; with its
    // mouse off it leaves the rest to us.
    for (const char32_t c : std::u32string_view(U"\033[<")) decoder.Feed(c, decoded);
    return TakeDecoded(decoded, placement, keys, mouse);
  }
  if (status == KEY_CODE_YES) {
    decoder.Interrupt(decoded);
    const int taken = TakeDecoded(decoded, placement, keys, mouse);
    return taken | QueueCursesKey(status, key, keys);
  }
  decoder.Feed(static_cast<char32_t>(key), decoded);
  return TakeDecoded(decoded, placement, keys, mouse);
}

int EndSgrTerminalDrain(SgrMouseDecoder::Clock::time_point now, SgrMouseDecoder& decoder,
                        const ScreenPlacement& placement, std::deque<int>& keys,
                        MouseDriver& mouse) {
  std::vector<SgrDecoded> decoded;
  decoder.EndOfDrain(now, decoded);
  return TakeDecoded(decoded, placement, keys, mouse);
}

}  // namespace pegwarren
