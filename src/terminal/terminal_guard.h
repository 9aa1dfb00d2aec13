// Leaves the terminal as it was found, however the program ends.
//
// curses restores the terminal on an orderly exit, but a signal or a crash
// would leave it in the alternate screen with echo off and mouse reports
// switched on. The guard saves the terminal's modes before curses changes
// them and keeps one prepared reset text (mouse reports off, attributes
// off, cursor shown, keypad mode off, alternate screen left). Its signal
// handlers write that text, put the modes back and then let the signal take
// its usual course: every signal whose default action ends a process
// (Ctrl-C, SIGTERM, SIGHUP, the crash signals, SIGPIPE, the timers, the user
// and real-time signals, ...) ends the program as it would have, with the
// status a shell reports for it; Ctrl-Z stops it with the terminal usable,
// and the back end repaints once it is continued.
//
// Everything the handlers touch is prepared in advance, so they use only
// async-signal-safe calls.
#pragma once

#include <string_view>

namespace pegwarren {

// Saves the modes of the terminal on fd and installs the handlers. Signals
// the program was started with ignored (as under nohup), or that already
// have a handler, are left as they are, but for those of faults, which
// cannot be ignored to any purpose.
void GuardTerminal(int fd);
// The text the handlers write before restoring the modes (at most 1 KiB).
void SetTerminalResetText(std::string_view text);
// Turns the terminal's flow control off (Ctrl-S would stop all output until
// Ctrl-Q, and the game would look frozen); the saved modes keep it as it
// was, so it comes back with them.
void TurnFlowControlOff();
// A line for another process, sent on `fd` (a socket the caller keeps
// open) when an ending signal takes its course, so that it learns why this
// one went; -1 for none. At most 1 KiB.
void SetFarewell(int fd, std::string_view line);
// Puts the saved modes back (for the orderly path, after curses has ended).
void RestoreSavedTerminalModes();
// Puts back the handlers found at GuardTerminal.
void UnguardTerminal();
// True once after the program has been continued from a stop.
bool TakeContinuedSignal();
// How many signals the handlers have taken so far (it wraps). A read that
// comes back empty while this changed was cut short by a signal, which says
// nothing about the input.
unsigned SignalsTaken();

}  // namespace pegwarren
