#include "terminal/speaker.h"

#include <algorithm>

namespace pegwarren {

namespace {
constexpr int kScoreCueHz = 880, kScoreCueMs = 100;
constexpr int kErrorCueHz = 110, kErrorCueMs = 750;
constexpr int kHighPitchFrom = 440;
}  // namespace

int BellLengthForPitch(int hz) {
  if (hz == kScoreCueHz) return kScoreCueMs;
  if (hz == kErrorCueHz) return kErrorCueMs;
  return hz >= kHighPitchFrom ? kScoreCueMs : kErrorCueMs;
}

std::string LinuxConsoleBellSetup(int hz, int ms) {
  // The console takes pitches it can sound; keep to the audible range.
  hz = std::clamp(hz, 21, 32766);
  ms = std::clamp(ms, 1, 2000);
  return "\033[10;" + std::to_string(hz) + "]\033[11;" + std::to_string(ms) + "]";
}

}  // namespace pegwarren
