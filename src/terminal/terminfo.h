// Questions to the terminal description (terminfo), kept apart because
// <term.h> defines a macro for every capability name.
#pragma once

#include <optional>
#include <string>

namespace pegwarren {

// Why a terminal type cannot show the game, asked before curses starts and
// before anything reaches the screen: no TERM, a type terminfo does not
// know, or one that cannot place the cursor.
std::optional<std::string> TerminalTypeProblem(const char* term);
// The same question of the terminal curses has just set up (which reads no
// description again): whether it can place the cursor.
std::optional<std::string> CursorProblem(const char* term);

// A string capability of the current terminal, or null when it has none.
const char* TerminalCapability(const char* name);

// The capability's bytes without padding marks ($<5> and the like), which
// only tputs understands; empty when the terminal has none.
std::string CapabilityBytes(const char* name);

}  // namespace pegwarren
