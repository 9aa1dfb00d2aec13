#include "terminal/speaker.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

TEST(SpeakerTest, TheCuesKeepTheirLengths) {
  EXPECT_EQ(BellLengthForPitch(880), 100);  // the score cue
  EXPECT_EQ(BellLengthForPitch(110), 750);  // the error cue
  EXPECT_EQ(BellLengthForPitch(1000), 100);
  EXPECT_EQ(BellLengthForPitch(200), 750);
}

TEST(SpeakerTest, LinuxConsoleSequences) {
  EXPECT_EQ(LinuxConsoleBellSetup(880, 100), "\033[10;880]\033[11;100]");
  EXPECT_EQ(LinuxConsoleBellSetup(110, 750), "\033[10;110]\033[11;750]");
  // Out of range values never reach the console as they are.
  EXPECT_EQ(LinuxConsoleBellSetup(0, -5), "\033[10;21]\033[11;1]");
  EXPECT_EQ(kLinuxConsoleBellReset, "\033[10]\033[11]");
}

}  // namespace
}  // namespace pegwarren
