#include "terminal/key_map.h"

#include <array>
#include <charconv>
#include <string>

#include "console/console.h"
#include "console/text_screen.h"

namespace pegwarren {

namespace {

// Scan codes of F1 to F12 alone, with Shift, with Ctrl and with Alt.
constexpr std::array<int, 12> kPlainF = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
constexpr std::array<int, 12> kShiftF = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
constexpr std::array<int, 12> kCtrlF = {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138};
constexpr std::array<int, 12> kAltF = {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140};

constexpr int kBackTabScan = 15;   // Shift-Tab
constexpr int kKeypadCentre = 76;  // the 5 of the keypad with Num Lock off
constexpr int kCtrlAt = 3;         // Ctrl-@ (the terminal's NUL)

struct NamedScan {
  std::string_view Name;
  int Scan;
};

// curses names of the cursor and editing keys, including the keypad's
// corners and the shifted forms curses names on its own.
constexpr NamedScan kEditingKeys[] = {
    {"KEY_HOME", scan::kHome},      {"KEY_UP", scan::kUp},
    {"KEY_PPAGE", scan::kPageUp},   {"KEY_LEFT", scan::kLeft},
    {"KEY_RIGHT", scan::kRight},    {"KEY_END", scan::kEnd},
    {"KEY_DOWN", scan::kDown},      {"KEY_NPAGE", scan::kPageDown},
    {"KEY_IC", scan::kInsert},      {"KEY_DC", scan::kDelete},
    {"KEY_A1", scan::kHome},        {"KEY_A3", scan::kPageUp},
    {"KEY_B2", kKeypadCentre},      {"KEY_C1", scan::kEnd},
    {"KEY_C3", scan::kPageDown},    {"KEY_FIND", scan::kHome},
    {"KEY_SELECT", scan::kEnd},     {"KEY_SHOME", scan::kHome},
    {"KEY_SR", scan::kUp},          {"KEY_SPREVIOUS", scan::kPageUp},
    {"KEY_SLEFT", scan::kLeft},     {"KEY_SRIGHT", scan::kRight},
    {"KEY_SEND", scan::kEnd},       {"KEY_SF", scan::kDown},
    {"KEY_SNEXT", scan::kPageDown}, {"KEY_SIC", scan::kInsert},
    {"KEY_SDC", scan::kDelete},     {"KEY_BTAB", kBackTabScan},
};

// Prefixes of the extended names curses gives keys with modifiers held
// ("kUP5" is Ctrl-Up, a bare "kUP" Shift-Up); the digit after the prefix
// names the modifiers.
constexpr NamedScan kModifiedKeys[] = {
    {"kHOM", scan::kHome},  {"kUP", scan::kUp},        {"kPRV", scan::kPageUp},
    {"kLFT", scan::kLeft},  {"kRIT", scan::kRight},    {"kEND", scan::kEnd},
    {"kDN", scan::kDown},   {"kNXT", scan::kPageDown}, {"kIC", scan::kInsert},
    {"kDC", scan::kDelete},
};

PcKeyCodes Extended(int scanCode) {
  return {0, scanCode};
}

// "KEY_F(n)": xterm numbers F13-F24 as Shift, F25-F36 as Ctrl, F37-F48 as
// Ctrl-Shift and F49 on as Alt with F1-F12.
PcKeyCodes FunctionKey(std::string_view digits) {
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 63) return {};
  const int group = (n - 1) / 12;
  const int index = (n - 1) % 12;
  switch (group) {
    case 0:
      return Extended(kPlainF[index]);
    case 1:
      return Extended(kShiftF[index]);
    case 2:
    case 3:
      return Extended(kCtrlF[index]);
    default:
      return Extended(kAltF[index]);
  }
}

// The code page 437 code of a character above ASCII, or 0 when it has none.
int Cp437CodeOf(char32_t c) {
  for (int code = 128; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<std::uint8_t>(code)) == c) return code;
  }
  return 0;
}

}  // namespace

PcKeyCodes TranslateCharacter(char32_t c) {
  if (c == U'\r' || c == U'\n') return {kEnterCode};
  if (c == 8 || c == 127) return {kBackspaceCode};  // most terminals send DEL
  // A lone 0 would read as the start of an extended key; the PC keyboard
  // gives Ctrl-@ as 0 and 3.
  if (c == 0) return Extended(kCtrlAt);
  if (c < 128) return {static_cast<int>(c)};
  if (const int code = Cp437CodeOf(c); code != 0) return {code};
  return {};
}

PcKeyCodes TranslateNamedKey(std::string_view name) {
  if (name == "KEY_ENTER") return {kEnterCode};
  if (name == "KEY_BACKSPACE") return {kBackspaceCode};
  constexpr std::string_view kF = "KEY_F(";
  if (name.size() > kF.size() + 1 && name.substr(0, kF.size()) == kF && name.back() == ')') {
    return FunctionKey(name.substr(kF.size(), name.size() - kF.size() - 1));
  }
  for (const auto& key : kEditingKeys) {
    if (name == key.Name) return Extended(key.Scan);
  }
  for (const auto& key : kModifiedKeys) {
    if (name.substr(0, key.Name.size()) != key.Name) continue;
    const std::string_view modifiers = name.substr(key.Name.size());
    if (modifiers.empty() ||
        (modifiers.size() == 1 && modifiers[0] >= '2' && modifiers[0] <= '8')) {
      return Extended(key.Scan);
    }
  }
  return {};
}

}  // namespace pegwarren
