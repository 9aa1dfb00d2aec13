// The speaker's tones on a terminal.
//
// A terminal has no speaker to switch on and off, only its bell, which
// sounds once for its own length. ToneOn rings it; the game's pause between
// ToneOn and ToneOff stays a pause, so timing is as on the PC. On the Linux
// text console the bell's pitch and length can be set first. Its length has
// to be known when the bell starts, before ToneOff says it, so it is taken
// from the pitch: the game's two cues are a short high one and a long low one.
#pragma once

#include <string>
#include <string_view>

namespace pegwarren {

// The length in milliseconds to give a bell of this pitch: 100 for the
// 880 Hz score cue, 750 for the 110 Hz error cue; other high pitches short,
// low ones long.
int BellLengthForPitch(int hz);

// The Linux console's sequences that set the bell's pitch and length.
std::string LinuxConsoleBellSetup(int hz, int ms);
// Puts the console's bell back to its own pitch and length.
inline constexpr std::string_view kLinuxConsoleBellReset = "\033[10]\033[11]";

}  // namespace pegwarren
