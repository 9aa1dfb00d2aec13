// Text from outside the program (a path from the environment, a terminal
// type) made safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace pegwarren {

// The bytes as they are, but for those a terminal would take as commands
// rather than text: control characters (ESC, BEL, ...), DEL, the C1 controls
// written in UTF-8, and any byte that is not part of a well-formed UTF-8
// character each come out as "\xNN". Well-formed characters beyond ASCII
// (an accented name) are kept, so a path reads as the player wrote it.
std::string Printable(std::string_view bytes);

}  // namespace pegwarren
