#include "terminal/curses_input.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/console.h"
#include "terminal/key_map.h"

namespace pegwarren {
namespace {

struct CursesKeyCase {
  const char* what;
  int status;
  std::uint32_t key;
  std::vector<int> codes;
};

class CursesKeyTest : public ::testing::TestWithParam<CursesKeyCase> {};

TEST_P(CursesKeyTest, QueuesThePcCodes) {
  std::deque<int> keys;
  const int taken = QueueCursesKey(GetParam().status, GetParam().key, keys);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), GetParam().codes) << GetParam().what;
  EXPECT_EQ(taken, GetParam().codes.empty() ? kTookNothing : kTookKey) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    CharactersAndKeyCodes, CursesKeyTest,
    ::testing::Values(CursesKeyCase{"a letter", OK, 'a', {'a'}},
                      CursesKeyCase{"Ctrl-@, never a lone 0", OK, 0, {0, 3}},
                      CursesKeyCase{"a character of code page 437", OK, 0xE9, {130}},
                      CursesKeyCase{"a character outside code page 437", OK, 0x20AC, {}},
                      CursesKeyCase{"a code beyond Unicode", OK, 0xFFFFFFFF, {}},
                      CursesKeyCase{"F1", KEY_CODE_YES, KEY_F(1), {0, scan::kF1}},
                      CursesKeyCase{"F10", KEY_CODE_YES, KEY_F(10), {0, scan::kF10}},
                      CursesKeyCase{"Up", KEY_CODE_YES, KEY_UP, {0, scan::kUp}},
                      CursesKeyCase{"keypad Enter", KEY_CODE_YES, KEY_ENTER, {kEnterCode}},
                      CursesKeyCase{"a key the game has no use for", KEY_CODE_YES, KEY_PRINT, {}}));

TEST(CursesKeyTest, DropsAKeyCodeCursesHasNoNameFor) {
  // curses leaves some codes of its key range unnamed; keyname() gives null.
  std::optional<int> unnamed;
  for (int code = KEY_MIN; code <= KEY_MAX && !unnamed; ++code) {
    if (keyname(code) == nullptr) unnamed = code;
  }
  if (!unnamed) GTEST_SKIP() << "every key code has a name here";
  std::deque<int> keys;
  EXPECT_EQ(QueueCursesKey(KEY_CODE_YES, static_cast<std::uint32_t>(*unnamed), keys), kTookNothing);
  EXPECT_TRUE(keys.empty());
}

TEST(CursesKeyTest, TheTypeAheadHoldsSixteenKeysAndDropsTheRest) {
  std::deque<int> keys;
  for (int i = 0; i < 15; ++i) ASSERT_EQ(QueueCursesKey(OK, 'a' + i, keys), kTookKey) << i;
  // A function key is one press, though two codes.
  EXPECT_EQ(QueueCursesKey(KEY_CODE_YES, KEY_F(10), keys), kTookKey);
  EXPECT_EQ(KeysTypedAhead(keys), kTypeAheadKeys);
  EXPECT_EQ(keys.size(), kTypeAheadKeys + 1);
  const std::deque<int> full = keys;
  EXPECT_EQ(QueueCursesKey(OK, 'z', keys), kDroppedKey);
  EXPECT_EQ(QueueCursesKey(KEY_CODE_YES, KEY_F(1), keys), kDroppedKey) << "no half of F1 either";
  EXPECT_EQ(keys, full);
  // A key that means nothing is not dropped: there was nothing to keep.
  EXPECT_EQ(QueueCursesKey(KEY_CODE_YES, KEY_PRINT, keys), kTookNothing);
  // Once the game has read one, there is room for one more.
  keys.pop_front();
  EXPECT_EQ(QueueCursesKey(OK, 'z', keys), kTookKey);
  EXPECT_EQ(keys.back(), 'z');
}

TEST(CursesKeyTest, AFunctionKeyHalfReadIsStillOnePress) {
  // The game has read the 0 of F1 and not yet its scan code.
  std::deque<int> keys = {scan::kF1, 'a', 0, scan::kF2, 'b'};
  EXPECT_EQ(KeysTypedAhead(keys), 4u);
}

// Characters through the SGR decoder as the back end drains them; says
// what the last of them took.
int TakeCharacters(std::u32string_view characters, SgrMouseDecoder& decoder,
                   const ScreenPlacement& placement, std::deque<int>& keys, MouseDriver& mouse) {
  int taken = kTookNothing;
  for (const char32_t c : characters) {
    taken =
        TakeSgrTerminalInput(OK, static_cast<std::uint32_t>(c), decoder, placement, keys, mouse);
  }
  return taken;
}

// The pieces one drain of an SGR terminal works on, on a screen of 80x25
// unless a test places it otherwise.
class SgrTerminalInputTest : public ::testing::Test {
 protected:
  ScreenPlacement placement = PlaceScreen(80, 25);
  SgrMouseDecoder decoder;
  std::deque<int> keys;
  MouseDriver mouse;
};

TEST_F(SgrTerminalInputTest, AClickOnACentredScreenLandsOnItsCell) {
  // On 100x30 the screen sits 10 columns in and 2 rows down: terminal cell
  // (47, 21) is screen cell (37, 19), pixels 288, 144.
  placement = PlaceScreen(100, 30);
  EXPECT_EQ(TakeCharacters(U"\033[<0;47;21M", decoder, placement, keys, mouse), kTookMouseReport);
  EXPECT_EQ(TakeCharacters(U"\033[<0;47;21m", decoder, placement, keys, mouse), kTookMouseReport);
  std::int16_t x = 0, y = 0, buttons = 0;
  mouse.Read(x, y, buttons);
  EXPECT_EQ(x, 288);
  EXPECT_EQ(y, 144);
  EXPECT_EQ(buttons, MouseDriver::kLeft) << "a quick click still reads as down once";
  mouse.Read(x, y, buttons);
  EXPECT_EQ(buttons, 0);
  EXPECT_TRUE(keys.empty());
}

TEST_F(SgrTerminalInputTest, ReportsAreIgnoredWhileTheScreenDoesNotFit) {
  placement = PlaceScreen(79, 30);
  EXPECT_EQ(TakeCharacters(U"\033[<0;5;5M", decoder, placement, keys, mouse), kTookNothing);
  EXPECT_EQ(mouse.Held(), 0);
  EXPECT_TRUE(keys.empty());
}

TEST_F(SgrTerminalInputTest, AKeyCodeGivesBackAReportBegunBeforeIt) {
  EXPECT_EQ(TakeCharacters(U"\033[<0;", decoder, placement, keys, mouse), kTookNothing);
  EXPECT_EQ(TakeSgrTerminalInput(KEY_CODE_YES, KEY_F(1), decoder, placement, keys, mouse),
            kTookKey);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()),
            (std::vector<int>{27, '[', '<', '0', ';', 0, scan::kF1}));
}

TEST_F(SgrTerminalInputTest, CursesOwnMouseKeyStartsAReport) {
  // Where curses still knows the report's start as KEY_MOUSE, the rest
  // comes as characters.
  TakeSgrTerminalInput(KEY_CODE_YES, KEY_MOUSE, decoder, placement, keys, mouse);
  EXPECT_EQ(TakeCharacters(U"2;3;4M", decoder, placement, keys, mouse), kTookMouseReport);
  EXPECT_EQ(mouse.Held(), MouseDriver::kRight);
  EXPECT_TRUE(keys.empty());
}

TEST_F(SgrTerminalInputTest, AnEndedDrainGivesBackALoneEsc) {
  EXPECT_EQ(TakeCharacters(U"\033", decoder, placement, keys, mouse), kTookNothing);
  EXPECT_EQ(EndSgrTerminalDrain({}, decoder, placement, keys, mouse), kTookKey);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), std::vector<int>{27});
}

}  // namespace
}  // namespace pegwarren
