// Keys for terminals that keep F1 or F10 for themselves: Escape and a digit
// as F1 to F10, `?` as F1; a lone Escape and the keys after one read as
// before, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/events.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

constexpr int kEscape = 27;

// The mouse arguments are the harness's own State fields, so the position and buttons of a read
// can be looked up in h.State afterwards.
char Read(Harness& h) {
  return ReadEvent(h.State, h.State.MouseX, h.State.MouseY, h.State.MouseButtons, 0);
}

TEST(EscapeKeys, EscapeAndEachDigitIsItsFunctionKey) {
  const std::pair<char, int> digits[] = {
      {'1', scan::kF1}, {'2', scan::kF2}, {'3', scan::kF3}, {'4', scan::kF4}, {'5', scan::kF5},
      {'6', scan::kF6}, {'7', scan::kF7}, {'8', scan::kF8}, {'9', scan::kF9}, {'0', scan::kF10},
  };
  for (const auto& [digit, scanCode] : digits) {
    SCOPED_TRACE(digit);
    // A fresh harness for each digit starts the clock at 0 and holds only this script, so
    // ScriptDone and Now speak for this digit alone.
    Harness h;
    h.Console.Key(kEscape).Type(std::string(1, digit));
    const KeyPress press = ReadKeyPress(h.State);
    // A function key arrives as code 0 with its scan code beside it, so Escape and a digit must
    // leave no trace of the digit in Code.
    EXPECT_EQ(press.Code, 0);
    EXPECT_EQ(press.ScanCode, scanCode);
    EXPECT_TRUE(h.Console.ScriptDone());
    EXPECT_EQ(h.Console.Now(), 0) << "a digit there at once is not waited for";
  }
}

// One script and what must come of it. The length of Events also sets how many reads are made, so
// it must match the script: a read too many would run past its end.
struct EscapeCase {
  const char* Name;
  std::function<void(ScriptedConsole&)> Script;
  std::string Events;  // what successive reads of ReadEvent give
  long NowMs;          // the virtual time after them
  bool HelpOn = false, SoundOn = true, Quit = false;
};

TEST(EscapeKeys, ReadEventTakesThemAsFunctionKeysAndEverythingElseAsBefore) {
  // NowMs is the time spent waiting plus 200 ms for each read. A 0 at 500 gives 500 + 200 = 700.
  // In the lone Escape case kEscapeDigitMs cancels out, leaving 5000 + 200 = 5200 for the x at
  // 5000.
  const EscapeCase cases[] = {
      {"Escape and 1, typed ahead, is F1",
       [](auto& c) {
         // The literal is split because a hex escape takes in every hex digit after it: "\x1b1"
         // would be one character, not Escape and 1. Before a letter such as t no split is needed.
         c.TypeAhead(
             "\x1b"
             "1");
       },
       "f", 200, true},
      {"Escape, and 0 half a second later, is F10",
       [](auto& c) { c.Key(kEscape).At(500).Type("0"); }, "x", 700, false, true, true},
      {"Escape, and 0 at the last moment, is F10",
       [](auto& c) { c.Key(kEscape).At(kEscapeDigitMs).Type("0"); }, "x", kEscapeDigitMs + 200,
       false, true, true},
      {"Escape alone is an other key after the wait for a digit",
       [](auto& c) { c.Key(kEscape).At(5000).Type("x"); }, "nn",
       kEscapeDigitMs + 200 + 5000 - kEscapeDigitMs, false},
      {"a digit too late is a digit: 3 is a card's value, F3 is not pressed",
       [](auto& c) { c.Key(kEscape).At(kEscapeDigitMs + 1).Type("3"); }, "n3",
       kEscapeDigitMs + 200 + 200},
      {"Escape then a card's letters: all of them, in order",
       [](auto& c) { c.TypeAhead("\x1btd"); }, "nTD", 600},
      {"Escape then a function key: both", [](auto& c) { c.Key(kEscape).Function(scan::kF3); },
       "nf", 400, false, false},
      {"Escape, Escape, 1: an other key, then F1",
       [](auto& c) {
         c.TypeAhead(
             "\x1b\x1b"
             "1");
       },
       "nf", 400, true},
      {"Escape, 1, 1: F1, then the digit",
       [](auto& c) {
         c.TypeAhead(
             "\x1b"
             "11");
       },
       "fn", 400, true},
      {"? is F1", [](auto& c) { c.Type("?"); }, "f", 200, true},
      {"? twice is F1 twice", [](auto& c) { c.Type("??"); }, "ff", 400, false},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    // Sound starts on so that F3 shows as a change to false, and a late 3 that stays a digit shows
    // as no change.
    h.State.SoundOn = true;
    c.Script(h.Console);
    std::string events;
    for (std::size_t i = 0; i < c.Events.size(); ++i) events += Read(h);
    EXPECT_EQ(events, c.Events);
    EXPECT_TRUE(h.Console.ScriptDone());
    EXPECT_EQ(h.Console.Now(), c.NowMs);
    EXPECT_EQ(h.State.HelpOn, c.HelpOn);
    EXPECT_EQ(h.State.SoundOn, c.SoundOn);
    EXPECT_EQ(events.find(kQuitEvent) != std::string::npos, c.Quit);
  }
}

TEST(EscapeKeys, WaitToContinueTakesEscapeAndZeroAsF10AndALoneEscapeAsAKey) {
  Harness quitting;
  quitting.Console.TypeAhead(
      "\x1b"
      "0");
  EXPECT_EQ(WaitToContinue(quitting.State, 0), Reaction::kQuit);
  EXPECT_EQ(quitting.Console.Now(), 0) << "F10 returns at once";

  // The lone Escape counts as a key that does not end the wait, so the space at 3000 does.
  Harness waiting;
  waiting.Console.Key(kEscape).At(3000).Type(" ");
  EXPECT_EQ(WaitToContinue(waiting.State, 0), Reaction::kWentOn);
  EXPECT_TRUE(waiting.Console.ScriptDone());
  EXPECT_EQ(waiting.Console.Now(), 3000 + 500) << "the space ended it, with its pause";
}

TEST(EscapeKeys, QuestionMarkShowsTheHelpPageAtAPause) {
  Harness h;
  h.Console.Type("?");
  // The help page does not end the wait. With no more keys the script runs out, and the exception
  // leaves the page on the screen to be checked.
  EXPECT_THROW((void)WaitToContinue(h.State, 10), ScriptEnded);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 27), "Enter cards by value first ");
}

}  // namespace
}  // namespace pegwarren
