/*
 * Checks how keys and mouse buttons become events and how waits end, on a scripted console with a
 * virtual clock. A typical test builds a harness, queues its steps, calls ReadEvent,
 * WaitToContinue or HoldUntilSpace, and then looks at the answer, the screen, the settings in
 * State and the time used. Steps queued without a time are there at once, so the clock moves only
 * by waiting and by pauses: 200 ms after an event, 500 ms after a wait that was answered. A script
 * that runs out while the code still waits throws ScriptEnded, which is how a test proves that
 * nothing answered.
 */
#include "input/events.h"

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <string>

#include "screen/regions.h"
#include "screen/status_line.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;

char Read(Harness& h, int page = 0) {
  return ReadEvent(h.State, h.State.MouseX, h.State.MouseY, h.State.MouseButtons, page);
}

// In the deal of the day u takes nothing back: it is any other key.
TEST(ReadEvent, TheDealOfTheDayTakesNothingBack) {
  Harness h;
  h.State.Options.Daily = "2027-01-04";
  // Both cases of the letter are tried, since outside the deal of the day either one reads as 'U'.
  h.Console.Key('u').Key('U');
  EXPECT_EQ(Read(h), kOtherKeyEvent);
  EXPECT_EQ(Read(h), kOtherKeyEvent);
}

// A harness whose game polls the mouse, as on a terminal that reports one.
struct MouseHarness : Harness {
  // Both halves are needed: the console must have a mouse to report, and State.MousePresent must
  // tell the game to ask for it.
  MouseHarness() {
    Console.WithMouse();
    State.MousePresent = true;
  }
};

// Code is an int so that a key with no printable character, such as 13, fits beside the letters.
struct KeyCase {
  int Code;
  char Event;
};

class ReadEventKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ReadEventKeyTest, TypedKeysArriveUpperCasedOrAsOtherKey) {
  Harness h;
  h.Console.Key(GetParam().Code);
  EXPECT_EQ(Read(h), GetParam().Event);
  EXPECT_EQ(h.Console.Now(), 200) << "every event is followed by its pause";
}

// 2 to 9 read as themselves, but 1 and 0 are other keys, as no card is entered with them: a ten is
// T. A typed x must read as 'n', because 'x' is the letter of kQuitEvent and would otherwise look
// like F10.
INSTANTIATE_TEST_SUITE_P(Keys, ReadEventKeyTest,
                         ::testing::Values(KeyCase{'t', 'T'}, KeyCase{'d', 'D'}, KeyCase{'K', 'K'},
                                           KeyCase{'g', 'G'}, KeyCase{'o', 'O'}, KeyCase{'2', '2'},
                                           KeyCase{'9', '9'}, KeyCase{'1', 'n'}, KeyCase{'0', 'n'},
                                           KeyCase{'x', 'n'}, KeyCase{'b', 'n'}, KeyCase{13, 'n'},
                                           KeyCase{'*', 'n'}, KeyCase{'u', 'U'}, KeyCase{'U', 'U'},
                                           KeyCase{'v', 'n'}),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores, so '*' is
                           // named by its number, as code_42, and 13 as code_13.
                           const int code = p.param.Code;
                           const std::string key = std::isalnum(code) != 0
                                                       ? std::string(1, static_cast<char>(code))
                                                       : "code_" + std::to_string(code);
                           return key + "_reads_as_" + p.param.Event;
                         });

TEST(ReadEvent, TheSpaceBarNeverEndsTheWait) {
  Harness h;
  // Both spaces are passed over inside one read. If either gave an event, the answer would not be
  // 'A' and a step would be left.
  h.Console.Type("  ").Type("a");
  EXPECT_EQ(Read(h), 'A');
  EXPECT_TRUE(h.Console.ScriptDone());
}

TEST(ReadEvent, KeysTypedAheadAreReadInOrder) {
  Harness h;
  h.Console.TypeAhead("td5h");
  std::string got;
  for (int i = 0; i < 4; ++i) got += Read(h);
  EXPECT_EQ(got, "TD5H");
}

TEST(ReadEvent, AnExtendedKeyRedrawsAndLeavesTheCursorInTheMessageArea) {
  Harness h;
  // The test sets up a game but draws none of it, so the status line and the cards found below can
  // only come from the redraw that the key sets off.
  h.State.InGame = true;
  testing::SetDealerKnown(h.State, true);
  testing::SetComputerDeals(h.State, true);
  testing::SetHand(h.State, kPerson, testing::MakeRow("AS 2S 3S 4S 5S 6S"));
  h.Console.Function(scan::kUp);
  EXPECT_EQ(Read(h), 'f');
  EXPECT_EQ(h.Console.Text(36, 7, 7), "My deal") << "status line redrawn";
  EXPECT_EQ(h.Console.Text(36, 19, 2), "A\u2660") << "hands redrawn";
  // The redraw moves through other regions, so the cursor has to be put back: text written by the
  // caller after the read goes where the cursor stands.
  EXPECT_EQ(h.Console.Screen().CurrentRegion(), MessageArea);
  EXPECT_EQ(h.Console.Screen().CursorX(), 1);
  EXPECT_EQ(h.Console.Screen().CursorY(), 4);
}

TEST(ReadEvent, F1TogglesHelpEachTimeButWaitToContinueLeavesIt) {
  Harness h;
  // Three presses go to ReadEvent and turn help on, off and on again. The fourth goes to
  // WaitToContinue, which must leave HelpOn true, and the space then ends that wait.
  h.Console.Function(scan::kF1).Function(scan::kF1).Function(scan::kF1).Function(scan::kF1).Type(
      " ");
  Read(h);
  EXPECT_TRUE(h.State.HelpOn);
  Read(h);
  EXPECT_FALSE(h.State.HelpOn);
  Read(h);
  EXPECT_TRUE(h.State.HelpOn);
  (void)WaitToContinue(h.State, 0);
  EXPECT_TRUE(h.State.HelpOn);
}

TEST(ReadEvent, F2TwiceLeavesRevealAsItWasAndMarksThePeek) {
  Harness h;
  h.Console.Function(scan::kF2).Function(scan::kF2);
  Read(h);
  EXPECT_TRUE(h.State.RevealOn);
  Read(h);
  EXPECT_FALSE(h.State.RevealOn);
  // Peeked stays set after the second F2 has hidden the cards again, so turning the reveal off
  // does not undo having looked.
  EXPECT_TRUE(h.State.Peeked);
}

TEST(ReadEvent, F3TogglesSoundAndF4TheColours) {
  Harness h;
  // Set by hand so that the F3 has something to turn off.
  h.State.SoundOn = true;
  h.Console.Function(scan::kF3).Function(scan::kF4);
  Read(h);
  EXPECT_FALSE(h.State.SoundOn);
  EXPECT_EQ(h.Console.Text(6, 7, 9), "SOUND OFF");
  Read(h);
  EXPECT_FALSE(h.State.ColourMode);
  EXPECT_EQ(h.State.Colours.StatusBack, 15);
  // The colour is set to 15 but the cell reports 7, which is 15 with only its low three bits kept.
  EXPECT_EQ(h.Console.CellAt(6, 7).Background(), 7) << "the status line takes the new colours";
}

TEST(ReadEvent, F10AsksToQuitAndStillEndsWithTheUsualPause) {
  Harness h;
  h.Console.Function(scan::kF10);
  EXPECT_EQ(Read(h), kQuitEvent);
  EXPECT_EQ(h.Console.Text(31, 7, 13), "About to Quit");
  // Here F10 has the 200 ms pause of any event, while in WaitToContinue it returns with the clock
  // unmoved.
  EXPECT_EQ(h.Console.Now(), 200);
}

// Buttons is a sum of bits: 1 left, 2 right, 4 middle. So 3 is left and right together, and 7 is
// all three.
struct ButtonCase {
  int Buttons;
  char Event;
};

class ReadEventButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ReadEventButtonTest, ButtonsGiveTheirLetters) {
  MouseHarness h;
  // The second step releases the button. Slot 1 of the hand begins at column 36 and each card
  // takes three columns, so column 45 is the first of slot 4.
  h.Console.Mouse(45, 19, GetParam().Buttons).Mouse(45, 19, 0);
  EXPECT_EQ(Read(h), GetParam().Event);
  EXPECT_EQ(SlotFromMouseX(h.State.MouseX), 4);
}

// Two or more buttons at once, with no key, read as the middle button.
INSTANTIATE_TEST_SUITE_P(Buttons, ReadEventButtonTest,
                         ::testing::Values(ButtonCase{1, 'L'}, ButtonCase{2, 'R'},
                                           ButtonCase{4, 'M'}, ButtonCase{3, 'M'},
                                           ButtonCase{6, 'M'}, ButtonCase{7, 'M'}),
                         [](const auto& p) {
                           return "buttons_" + std::to_string(p.param.Buttons) + "_read_as_" +
                                  p.param.Event;
                         });

TEST(ReadEvent, AButtonBeatsAKeyReadInTheSamePoll) {
  MouseHarness h;
  // The key and the press are queued for the same moment, so one poll finds both. Given a later
  // time, the press would come after the key had already answered.
  h.Console.Type("t").Mouse(40, 19, 2).Mouse(40, 19, 0);
  EXPECT_EQ(Read(h), 'R');
}

// Two or more buttons are no one button's event, so a key read in the same
// poll is the answer, whatever the key.
TEST(ReadEvent, AKeyReadWithTwoButtonsInTheSamePollIsTheAnswer) {
  // Each case pairs a key with several buttons down. The x and the F3 show that even a key that
  // reads as 'n' or 'f' wins over the 'M' which the buttons alone would give.
  const struct {
    int Buttons;
    std::function<void(ScriptedConsole&)> Key;
    char Event;
  } cases[] = {
      {3, [](ScriptedConsole& c) { c.Type("t"); }, 'T'},
      {6, [](ScriptedConsole& c) { c.Type("d"); }, 'D'},
      {7, [](ScriptedConsole& c) { c.Type("g"); }, 'G'},
      {5, [](ScriptedConsole& c) { c.Type("x"); }, 'n'},
      {3, [](ScriptedConsole& c) { c.Function(scan::kF3); }, 'f'},
  };
  for (const auto& k : cases) {
    MouseHarness h;
    k.Key(h.Console);
    h.Console.Mouse(40, 19, k.Buttons).Mouse(40, 19, 0);
    EXPECT_EQ(Read(h), k.Event) << "buttons " << k.Buttons;
  }
}

TEST(ReadEvent, AHeldButtonAnswersEveryReadAfterItsPause) {
  MouseHarness h;
  // No release is queued, so the button is still down at the second read. It answers with no wait,
  // and the time is just the two pauses, 2 x 200 = 400.
  h.Console.Mouse(40, 19, 2);
  EXPECT_EQ(Read(h), 'R');
  EXPECT_EQ(Read(h), 'R');
  EXPECT_EQ(h.Console.Now(), 400);
}

// A press answers the wait that was showing when it was made. The second
// click of a double click comes during the pause after the first has
// answered, so it answers nothing; the next prompt waits for its own.
TEST(ReadEvent, TheSecondClickOfADoubleClickAnswersNoFurtherPrompt) {
  MouseHarness h;
  // The letter comes only at 5000, long after the double click. If the second click were kept, the
  // second read would give 'R' soon after 1000 and the time check would fail too.
  h.Console.DoubleClick(1000, 40, 19, 2).At(5000).Type("a");
  EXPECT_EQ(Read(h), 'R');
  EXPECT_EQ(Read(h), 'A');
  EXPECT_GE(h.Console.Now(), 5000);
}

TEST(WaitToContinue, TheSecondClickOfADoubleClickPassesOnlyOneWait) {
  MouseHarness h;
  h.Console.DoubleClick(1000, 40, 19, 1);
  (void)WaitToContinue(h.State, 0);
  // The first click, at 1000, ends the wait, and the 500 ms pause takes in the second click.
  EXPECT_EQ(h.Console.Now(), 1000 + 500);
  EXPECT_TRUE(h.Console.ScriptDone()) << "the second click came during the pause";
  EXPECT_THROW((void)WaitToContinue(h.State, 0), ScriptEnded)
      << "and the next wait is still waiting";
}

// As the mouse rules have it, the state of the buttons when a wait begins
// is what it reads: a press made during the pause and still held answers.
TEST(WaitToContinue, AButtonPressedInThePauseAndStillHeldAnswersTheNextWait) {
  MouseHarness h;
  // The space ends the first wait at 0 and its pause runs to 500. The press at 300 falls inside
  // that pause and is never released, so the second wait ends at 500 and pauses until 1000.
  h.Console.Type(" ").MouseAt(300, 40, 19, 1);
  (void)WaitToContinue(h.State, 0);
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.Console.Now(), 1000);
}

TEST(ReadEvent, ThePointerIsHeldOnTheHandRowWhileWaitingAndHiddenAfter) {
  MouseHarness h;
  // The values of -1 can be no place on the screen, so they would show that the hook never ran.
  int pointerRow = -1, pointerColumn = -1;
  // The pointer has to be sampled from inside the wait, because it is hidden again by the time
  // Read returns.
  h.Console.OnWait([&pointerRow, &pointerColumn](ScriptedConsole& c) {
    pointerRow = c.Screen().PointerY();
    pointerColumn = c.Screen().PointerX();
  });
  // The mouse starts well above and to the left of the hand row, so finding the pointer at row 19,
  // column 36 shows that it was brought inside its limits.
  h.Console.Mouse(10, 3, 0).Type("a");
  Read(h);
  EXPECT_EQ(pointerRow, 19);
  EXPECT_EQ(pointerColumn, 36) << "held at the left end of the hand row";
  // Column 0 means no pointer is shown, as screen columns count from 1.
  EXPECT_EQ(h.Console.Screen().PointerX(), 0);
}

TEST(WaitToContinue, WritesOnlyPressSpaceWithoutAMouse) {
  Harness h;
  h.Console.Type(" ");
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 11, 12), "Press space ");
  // The two rows that would offer the mouse button must be blank, not merely different.
  EXPECT_EQ(h.RegionText(MessageArea, 1, 9, 12), "            ");
  EXPECT_EQ(h.RegionText(MessageArea, 1, 10, 12), "            ");
}

TEST(WaitToContinue, WithAMouseOffersTheLeftButtonWithTheWordBlinking) {
  MouseHarness h;
  h.Console.Type(" ");
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 9, 17), "Press left mouse ");
  EXPECT_EQ(h.RegionText(MessageArea, 1, 10, 9), "button or");
  EXPECT_EQ(h.RegionText(MessageArea, 1, 11, 12), "Press space ");
  // "left" fills columns 7 to 10 of "Press left mouse". The spaces on either side, at 6 and 11,
  // are checked so that the blinking does not spill over.
  EXPECT_FALSE(h.RegionCell(MessageArea, 6, 9).Blinks());
  for (int x = 7; x <= 10; ++x) EXPECT_TRUE(h.RegionCell(MessageArea, x, 9).Blinks());
  EXPECT_FALSE(h.RegionCell(MessageArea, 11, 9).Blinks());
}

TEST(WaitToContinue, OnlySpaceOrTheLeftButtonAloneEndIt) {
  MouseHarness h;
  h.State.SoundOn = true;
  // Everything before the last click must be passed over: a letter, Enter, the right and middle
  // buttons, and left with right. The z is there to be left behind, so one step left means the
  // wait ended exactly at the left click.
  h.Console.Type("x")
      .Key(13)
      .Click(40, 19, 2)
      .Click(40, 19, 4)
      .Mouse(40, 19, 3)
      .Mouse(40, 19, 0)
      .Function(scan::kF3)
      .Click(40, 19, 1)
      .Type("z");
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.Console.StepsLeft(), 1u) << "the left click ended the wait, not a key before it";
  EXPECT_FALSE(h.State.SoundOn) << "the F3 before it was served";
}

TEST(WaitToContinue, EndsWithItsPauseAndClearsTheHelpArea) {
  Harness h;
  SelectHelpArea(h.State);
  h.Console.Write("some help");
  h.Console.Type(" ");
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.Console.Now(), 500);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 9), "         ");
}

TEST(WaitToContinue, F10ReturnsAtOnceLeavingTheHelpArea) {
  Harness h;
  SelectHelpArea(h.State);
  h.Console.Write("some help");
  // The space would end an ordinary wait. It must still be in the script afterwards, which shows
  // that F10 alone ended this one.
  h.Console.Function(scan::kF10).Type(" ");
  EXPECT_EQ(WaitToContinue(h.State, 0), Reaction::kQuit);
  EXPECT_EQ(h.Console.Now(), 0);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 9), "some help");
  EXPECT_EQ(h.Console.StepsLeft(), 1u);
}

TEST(WaitToContinue, AnyKeyRedrawsTheStatusLine) {
  Harness h;
  h.State.SoundOn = true;
  h.Console.Type("q ");
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.Console.Text(6, 7, 8), "SOUND ON");
}

TEST(WaitToContinue, ALeftButtonHeldFromBeforeEndsItAtOnce) {
  MouseHarness h;
  // The button goes down at time 0 and stays down, so no fresh press is needed and only the 500 ms
  // pause is counted.
  h.Console.Mouse(40, 19, 1);
  (void)WaitToContinue(h.State, 0);
  EXPECT_EQ(h.Console.Now(), 500);
}

TEST(SlotFromMouseX, MapsThreePixelColumnsOfCellsToASlot) {
  // Slots are 24 pixels wide from 280, so the slot is 1 + (x - 280) / 24 in whole numbers. 303
  // gives 1 + 0 = 1, 304 gives 1 + 1 = 2, and 375 gives 1 + 3 = 4. The pairs sit on both sides of
  // the edges.
  const std::pair<int, int> cases[] = {{280, 1}, {303, 1}, {304, 2}, {327, 2}, {328, 3},
                                       {375, 4}, {376, 5}, {399, 5}, {400, 6}, {408, 6}};
  for (auto [x, slot] : cases) EXPECT_EQ(SlotFromMouseX(x), slot) << x;
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// A game replayed quietly passes its waits: "Press space" is drawn and the
// help area cleared as when the space was pressed, but no key is read, no
// time passes and no tone sounds; once quiet ends the wait is as before.
TEST(WaitToContinue, PassesAtOnceWhileTheConsoleIsQuiet) {
  testing::Harness h;
  SelectHelpArea(h.State);
  h.Console.Write("help that the space clears");
  // No key is queued before this wait, so an attempt to read one would throw ScriptEnded instead
  // of passing.
  h.Console.SetQuiet(true);
  (void)WaitToContinue(h.State, 0);
  // Called only to show that a cue makes no tone while the console is quiet.
  ErrorCue(h.State);
  EXPECT_EQ(h.Console.Now(), 0);
  EXPECT_TRUE(h.Console.Tones().empty());
  EXPECT_NE(h.Console.TextDump().find("Press space"), std::string::npos);
  EXPECT_EQ(h.Console.TextDump().find("help that the space clears"), std::string::npos);

  h.Console.SetQuiet(false);
  h.Console.Type(" ");
  (void)WaitToContinue(h.State, 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_EQ(h.Console.Now(), 500);  // the pause after the space
}

// A hold of brisk play ends at the space or the left button that comes
// during it, which is used up; any other key waits for the next prompt.
TEST(HoldUntilSpace, ASpaceOrTheLeftButtonEndsItAndIsUsedUp) {
  // EndsAtMs is 2000, the full hold, unless something ends it early. Kept is what must stand in
  // HeldKeys afterwards, in order; a function key takes two entries, 0 and then its scan code. In
  // the " x " case the first space ends the hold and the second is dropped as well, so that it
  // cannot answer the next prompt, while the x between them stays.
  const struct {
    const char* Name;
    std::function<void(ScriptedConsole&)> During;
    long EndsAtMs;
    std::deque<int> Kept;
  } cases[] = {
      {"nothing", [](ScriptedConsole&) {}, 2000, {}},
      {"a space at 300 ms", [](ScriptedConsole& c) { c.At(300).Type(" "); }, 300, {}},
      {"a space already typed", [](ScriptedConsole& c) { c.Type(" "); }, 0, {}},
      {"a letter, then a space",
       [](ScriptedConsole& c) { c.At(100).Type("x").At(400).Type(" "); },
       400,
       {'x'}},
      {"F10 is kept",
       [](ScriptedConsole& c) { c.At(100).Function(scan::kF10); },
       2000,
       {0, scan::kF10}},
      {"two spaces: both used up",
       [](ScriptedConsole& c) { c.At(500).TypeAhead(" x "); },
       500,
       {'x'}},
      {"the left button at 700 ms",
       [](ScriptedConsole& c) { c.WithMouse().At(700).Click(10, 10, 1); },
       700,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h(1, GameOptions{.Brisk = true});
    c.During(h.Console);
    // The script must run first: the last case gives the console its mouse there, and MouseReset
    // then tells the game whether there is one.
    h.State.MousePresent = h.Console.MouseReset();
    HoldUntilSpace(h.State, 2000);
    EXPECT_EQ(h.Console.Now(), c.EndsAtMs);
    EXPECT_EQ(h.State.HeldKeys, c.Kept);
  }
}

}  // namespace
}  // namespace pegwarren
