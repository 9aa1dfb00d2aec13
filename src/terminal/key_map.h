// What one key press on a terminal means to the game.
//
// The game reads the keyboard the way a PC program does: an ordinary key is
// its character code; a function or cursor key is two codes, 0 and then the
// key's scan code. Terminals report the first kind as characters and the
// second as curses key codes, which the back end hands over here by their
// curses names (as keyname() spells them), so the table needs no curses.
#pragma once

#include <string_view>
#include <vector>

namespace pegwarren {

// The codes of one key press in the order the game reads them: one ordinary
// code, or 0 and a scan code. Empty when the key means nothing to the game.
using PcKeyCodes = std::vector<int>;

// Enter reads as the PC's carriage return, whether the terminal sends
// carriage return or line feed.
inline constexpr int kEnterCode = 13;
inline constexpr int kBackspaceCode = 8;

// A typed character (Unicode). Characters outside ASCII read as their code
// page 437 code, where there is one; others are dropped.
PcKeyCodes TranslateCharacter(char32_t c);

// A curses key by name, e.g. "KEY_F(10)", "KEY_UP", "kRIT5". Keys with Shift,
// Ctrl or Alt held read like the plain key (F13 to F24, the shifted function
// keys, as the PC's Shift-F1 to Shift-F12). Unknown keys are dropped.
PcKeyCodes TranslateNamedKey(std::string_view cursesName);

}  // namespace pegwarren
