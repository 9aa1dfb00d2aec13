// Placeholder until the ncurses back end lands: refuses to start.
#include "terminal/terminal_console.h"

namespace pegwarren {

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {}
TerminalConsole::~TerminalConsole() = default;
std::optional<std::string> TerminalConsole::Open() { return "the terminal back end is not built yet"; }
void TerminalConsole::Close() {}
void TerminalConsole::Start() {}
void TerminalConsole::End(int) {}
bool TerminalConsole::KeyPressed() { return false; }
int TerminalConsole::ReadKey() { return ' '; }
void TerminalConsole::WaitForInput(int) {}
void TerminalConsole::Delay(int) {}
void TerminalConsole::ToneOn(int) {}
void TerminalConsole::ToneOff() {}
int TerminalConsole::Random(int) { return 0; }
void TerminalConsole::SeedFromClock() {}
bool TerminalConsole::MouseReset() { return false; }
void TerminalConsole::MouseShow() {}
void TerminalConsole::MouseHide() {}
void TerminalConsole::MouseRead(std::int16_t& x, std::int16_t& y, std::int16_t& b) { x = y = b = 0; }
void TerminalConsole::MouseSetXRange(int, int) {}
void TerminalConsole::MouseSetYRange(int, int) {}

}  // namespace pegwarren
