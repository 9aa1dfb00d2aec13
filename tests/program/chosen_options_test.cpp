// The options chosen beforehand (settings, command line) as the program
// starts: the sound of the first game and the display.
#include <gtest/gtest.h>

#include "program/run_program.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

TEST(ChosenOptions, TheSoundStartsAsChosen) {
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    testing::Harness h(1, GameOptions{.Sound = sound});
    h.Console.Type("cx   ").Function(scan::kF10).Function(scan::kF10).Type("n");
    EXPECT_EQ(RunProgram(h.State), 0);
    EXPECT_TRUE(h.Console.ScriptDone());
    EXPECT_EQ(h.State.SoundOn, sound);
  }
}

TEST(ChosenOptions, BlackAndWhiteChosenStartsTheGameInItWithoutTheQuestion) {
  testing::Harness h(1, GameOptions{.Colour = false});
  // "x" starts the game at once: no display question comes first.
  h.Console.Type("x   ").Function(scan::kF10).Function(scan::kF10).Type("n");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_FALSE(h.State.ColourMode);
}

}  // namespace
}  // namespace pegwarren
