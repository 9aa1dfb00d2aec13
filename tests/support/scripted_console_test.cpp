#include "support/scripted_console.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

TEST(ScriptedConsole, KeysArriveInOrderWithFunctionKeysAsTwoCodes) {
  ScriptedConsole c;
  c.Type("t").Function(scan::kF1).Key(13);
  EXPECT_TRUE(c.KeyPressed());
  EXPECT_EQ(c.ReadKey(), 't');
  EXPECT_EQ(c.ReadKey(), 0);
  EXPECT_EQ(c.ReadKey(), scan::kF1);
  EXPECT_EQ(c.ReadKey(), 13);
  EXPECT_FALSE(c.KeyPressed());
  EXPECT_TRUE(c.ScriptDone());
}

TEST(ScriptedConsole, KeyPressedConsumesNothing) {
  ScriptedConsole c;
  c.Type("x");
  EXPECT_TRUE(c.KeyPressed());
  EXPECT_TRUE(c.KeyPressed());
  EXPECT_EQ(c.ReadKey(), 'x');
}

TEST(ScriptedConsole, WaitingPastTheScriptEndsTheTest) {
  ScriptedConsole c;
  EXPECT_THROW(c.ReadKey(), ScriptEnded);
  EXPECT_THROW(c.WaitForInput(100), ScriptEnded);
}

TEST(ScriptedConsole, PollingWithoutEverWaitingIsCaughtAsASpin) {
  ScriptedConsole c;
  EXPECT_THROW(
      {
        for (;;) c.KeyPressed();
      },
      ScriptEnded);
}

TEST(ScriptedConsole, DelaysAdvanceVirtualTimeAndTimedStepsWaitForIt) {
  ScriptedConsole c;
  c.At(5000).Type("k");
  c.Delay(750);
  EXPECT_EQ(c.Now(), 750);
  EXPECT_FALSE(c.KeyPressed());
  c.WaitForInput(1000);
  EXPECT_EQ(c.Now(), 1750);
  EXPECT_FALSE(c.KeyPressed());
  c.WaitForInput(10000);
  EXPECT_EQ(c.Now(), 5000);
  EXPECT_TRUE(c.KeyPressed());
}

TEST(ScriptedConsole, TonesAreRecordedWithTheirTimes) {
  ScriptedConsole c;
  c.ToneOn(880);
  c.Delay(100);
  c.ToneOff();
  EXPECT_EQ(c.Tones(), (std::vector<ToneEvent>{{0, 880}, {100, 0}}));
}

TEST(ScriptedConsole, AMouseStepIsTakenUpByOneRead) {
  ScriptedConsole c;
  c.WithMouse().Click(40, 19, 2).Type("a");
  ASSERT_TRUE(c.MouseReset());
  std::int16_t x, y, b;
  c.MouseRead(x, y, b);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(x, 39 * 8);
  EXPECT_EQ(y, 18 * 8);
  EXPECT_FALSE(c.KeyPressed()) << "the release comes before the key";
  c.MouseRead(x, y, b);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(c.KeyPressed());
}

TEST(ScriptedConsole, AMouseStepWithoutAMouseIsAStall) {
  ScriptedConsole c;
  c.Click(40, 19, 1);
  c.KeyPressed();
  EXPECT_THROW(c.WaitForInput(100), ScriptEnded);
}

TEST(ScriptedConsole, RandomStaysInRangeAndGamesGetReproducibleSeeds) {
  ScriptedConsole a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int r = a.Random(52);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 52);
    EXPECT_EQ(r, b.Random(52));
  }
  EXPECT_EQ(a.Random(0), 0);
  a.SeedFromClock();
  b.SeedFromClock();
  a.SeedFromClock();
  b.SeedFromClock();
  EXPECT_EQ(a.GameSeeds(), b.GameSeeds());
  EXPECT_NE(a.GameSeeds()[0], a.GameSeeds()[1]);
}

}  // namespace
}  // namespace pegwarren
