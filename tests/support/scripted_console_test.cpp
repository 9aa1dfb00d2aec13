/*
 * Pins down the rules of the scripted console that the game's tests lean on: when a queued step
 * arrives, how virtual time moves, and how a run ends when the script cannot go on. The tests play
 * the game's part themselves, calling the polls, reads and pauses directly.
 */
#include "support/scripted_console.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
  // Each KeyPressed that delivers nothing adds to the poll count, and with no pause or wait to
  // clear it the loop ends just past two million polls.
  EXPECT_THROW(
      {
        for (;;) c.KeyPressed();
      },
      ScriptStalled);
}

// Ways a game can run on when the script can no longer move it: each must
// end the test quickly (the loops stand for far more virtual time than any
// stretch of a game) with the screen in the message.
TEST(ScriptedConsole, AGameThatRunsOnWithoutTheScriptStallsWithTheScreenShown) {
  // The first two cases end by virtual time, once their pauses pass ten minutes: 750 ms a pass
  // takes 801 passes. The third ends by the poll count, because Delay(0) returns before it would
  // clear that count.
  const struct {
    const char* What;
    std::function<void(ScriptedConsole&)> Script;
    std::function<void(ScriptedConsole&)> Poll;  // one pass of the game's loop
  } cases[] = {
      {"a button held at the end of the script, answered after every pause",
       [](ScriptedConsole& c) { c.WithMouse().Mouse(40, 19, 2); },
       [](ScriptedConsole& c) {
         std::int16_t x, y, b;
         c.KeyPressed();
         c.MouseRead(x, y, b);
         c.Delay(200);
       }},
      {"a key the game never reads while it pauses", [](ScriptedConsole& c) { c.Type("x"); },
       [](ScriptedConsole& c) {
         c.KeyPressed();
         c.Delay(750);
       }},
      {"pauses of no length between polls", [](ScriptedConsole& c) { c.Type("x"); },
       [](ScriptedConsole& c) {
         c.KeyPressed();
         c.Delay(0);
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.What);
    ScriptedConsole c;
    c.SetRegion(1, 1, 80, 25);
    c.Write("the screen as it stood");
    k.Script(c);
    std::string message;
    try {
      for (long pass = 0; pass < 10'000'000; ++pass) k.Poll(c);
    } catch (const ScriptStalled& e) {
      message = e.what();
    }
    // If nothing was thrown the message is still empty, so this check also fails a loop that ran
    // through all its passes.
    EXPECT_NE(message.find("the screen as it stood"), std::string::npos) << message;
  }
}

TEST(ScriptedConsole, TheScriptRunningOutShowsTheScreen) {
  ScriptedConsole c;
  c.SetRegion(1, 1, 80, 25);
  c.Write("the last prompt");
  try {
    c.WaitForInput(100);
    FAIL() << "the wait went on past the script";
  } catch (const ScriptEnded& e) {
    EXPECT_NE(std::string(e.what()).find("the last prompt"), std::string::npos) << e.what();
  }
}

TEST(ScriptedConsole, DelaysAdvanceVirtualTimeAndTimedStepsWaitForIt) {
  ScriptedConsole c;
  c.At(5000).Type("k");
  c.Delay(750);
  EXPECT_EQ(c.Now(), 750);
  EXPECT_FALSE(c.KeyPressed());
  // The wait moves the clock by its full 1000 ms since the key is due later; the next one, though
  // allowed 10000 ms, stops at 5000, when the key arrives.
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
  // This poll also brings the release in, and the release, still unread, now holds the key back
  // until the next MouseRead.
  EXPECT_FALSE(c.KeyPressed()) << "the release comes before the key";
  c.MouseRead(x, y, b);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(c.KeyPressed());
}

TEST(ScriptedConsole, AMouseStepWithoutAMouseIsAStall) {
  ScriptedConsole c;
  c.Click(40, 19, 1);
  // The poll delivers the press first. Otherwise WaitForInput would deliver it and return without
  // throwing.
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
  // Seeds come from the console's seed and the number of games seeded so far, so the equal
  // consoles agree while a second game differs from the first.
  a.SeedFromClock();
  b.SeedFromClock();
  a.SeedFromClock();
  b.SeedFromClock();
  EXPECT_EQ(a.GameSeeds(), b.GameSeeds());
  EXPECT_NE(a.GameSeeds()[0], a.GameSeeds()[1]);
}

}  // namespace
}  // namespace pegwarren
