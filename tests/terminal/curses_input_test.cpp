#include "terminal/curses_input.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "support/test_names.h"
#include "terminal/key_map.h"

namespace pegwarren {
namespace {

struct CursesKeyCase {
  const char* What;
  int Status;
  std::uint32_t Key;
  std::vector<int> Codes;
};

class CursesKeyTest : public ::testing::TestWithParam<CursesKeyCase> {};

TEST_P(CursesKeyTest, QueuesThePcCodes) {
  std::deque<int> keys;
  const int taken = QueueCursesKey(GetParam().Status, GetParam().Key, keys);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), GetParam().Codes) << GetParam().What;
  EXPECT_EQ(taken, GetParam().Codes.empty() ? kTookNothing : kTookKey) << GetParam().What;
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
                      CursesKeyCase{"a key the game has no use for", KEY_CODE_YES, KEY_PRINT, {}}),
    NameFromWhat());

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

// The pieces one drain works on, on a screen of 80x25 unless a test places
// it otherwise, in a UTF-8 locale.
class TerminalInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

  // Bytes as wgetch returns them; says what the last of them took.
  int TakeBytes(std::string_view bytes) {
    int taken = kTookNothing;
    for (const char c : bytes)
      taken = input_.Take(static_cast<unsigned char>(c), placement_, keys_, mouse_);
    return taken;
  }
  std::vector<int> Keys() const { return {keys_.begin(), keys_.end()}; }

  TerminalInput input_{MouseInput::kSgr};
  ScreenPlacement placement_ = PlaceScreen(80, 25);
  std::deque<int> keys_;
  MouseDriver mouse_;
};

TEST_F(TerminalInputTest, AClickOnACentredScreenLandsOnItsCell) {
  // On 100x30 the screen sits 10 columns in and 2 rows down: terminal cell
  // (47, 21) is screen cell (37, 19), pixels 288, 144. The same click in
  // either form.
  const std::pair<MouseInput, std::string_view> clicks[] = {
      {MouseInput::kSgr, "\033[<0;47;21M\033[<0;47;21m"},
      {MouseInput::kX10, "\033[M O5\033[M#O5"},
  };
  for (const auto& [form, bytes] : clicks) {
    input_ = TerminalInput(form);
    placement_ = PlaceScreen(100, 30);
    mouse_ = MouseDriver{};
    EXPECT_EQ(TakeBytes(bytes.substr(0, bytes.size() / 2)), kTookMouseReport);
    EXPECT_EQ(TakeBytes(bytes.substr(bytes.size() / 2)), kTookMouseReport);
    std::int16_t x = 0, y = 0, buttons = 0;
    mouse_.Read(x, y, buttons);
    EXPECT_EQ(x, 288);
    EXPECT_EQ(y, 144);
    EXPECT_EQ(buttons, MouseDriver::kLeft) << "a quick click still reads as down once";
    mouse_.Read(x, y, buttons);
    EXPECT_EQ(buttons, 0);
    EXPECT_TRUE(keys_.empty());
  }
}

TEST_F(TerminalInputTest, AnX10ReleaseLetsGoOfEveryButton) {
  input_ = TerminalInput(MouseInput::kX10);
  TakeBytes("\033[M !!\033[M\"!!");
  EXPECT_EQ(mouse_.Held(), MouseDriver::kLeft | MouseDriver::kRight);
  EXPECT_EQ(TakeBytes("\033[M#%%"), kTookMouseReport);
  EXPECT_EQ(mouse_.Held(), 0);
  std::int16_t x = 0, y = 0, buttons = 0;
  mouse_.Read(x, y, buttons);
  EXPECT_EQ(x, 4 * 8) << "the release moves the pointer to its cell";
}

TEST_F(TerminalInputTest, ReportsAreIgnoredWhileTheScreenDoesNotFit) {
  placement_ = PlaceScreen(79, 30);
  EXPECT_EQ(TakeBytes("\033[<0;5;5M"), kTookNothing);
  EXPECT_EQ(mouse_.Held(), 0);
  EXPECT_TRUE(keys_.empty());
}

TEST_F(TerminalInputTest, AKeyCodeGivesBackAReportBegunBeforeIt) {
  EXPECT_EQ(TakeBytes("\033[<0;"), kTookNothing);
  EXPECT_EQ(input_.Take(KEY_F(1), placement_, keys_, mouse_), kTookKey);
  EXPECT_EQ(Keys(), (std::vector<int>{27, '[', '<', '0', ';', 0, scan::kF1}));
}

TEST_F(TerminalInputTest, CursesOwnMouseKeyStartsAReport) {
  // Where curses still knows the report's start as KEY_MOUSE, the rest
  // comes as bytes.
  input_.Take(KEY_MOUSE, placement_, keys_, mouse_);
  EXPECT_EQ(TakeBytes("2;3;4M"), kTookMouseReport);
  EXPECT_EQ(mouse_.Held(), MouseDriver::kRight);
  input_ = TerminalInput(MouseInput::kX10);
  input_.Take(KEY_MOUSE, placement_, keys_, mouse_);
  EXPECT_EQ(TakeBytes("!$$"), kTookMouseReport);
  EXPECT_EQ(mouse_.Held(), MouseDriver::kRight | MouseDriver::kMiddle);
  EXPECT_TRUE(keys_.empty());
}

TEST_F(TerminalInputTest, AnEndedDrainGivesBackALoneEsc) {
  EXPECT_EQ(TakeBytes("\033"), kTookNothing);
  EXPECT_EQ(input_.EndOfDrain({}, placement_, keys_, mouse_), kTookKey);
  EXPECT_EQ(Keys(), std::vector<int>{27});
}

TEST_F(TerminalInputTest, AnUnfinishedX10ReportComesBackAsKeysAtTheLimit) {
  input_ = TerminalInput(MouseInput::kX10);
  const TerminalInput::Clock::time_point start{};
  EXPECT_EQ(TakeBytes("\033[M"), kTookNothing);
  EXPECT_EQ(input_.EndOfDrain(start, placement_, keys_, mouse_), kTookNothing);
  EXPECT_EQ(input_.HoldLeft(start), kReportHoldLimit);
  EXPECT_EQ(input_.EndOfDrain(start + kReportHoldLimit, placement_, keys_, mouse_), kTookKey);
  EXPECT_EQ(TakeBytes("abc"), kTookKey);
  EXPECT_EQ(Keys(), (std::vector<int>{27, '[', 'M', 'a', 'b', 'c'}));
  EXPECT_FALSE(input_.HoldLeft(start + kReportHoldLimit));
}

TEST_F(TerminalInputTest, BytesBecomeTheCharactersOfTheLocale) {
  // é and ₧ in UTF-8, around a report: their code page 437 codes.
  EXPECT_EQ(TakeBytes("\xc3\xa9\033[<0;1;1M\xe2\x82\xa7"), kTookKey);
  EXPECT_EQ(Keys(), (std::vector<int>{130, 158}));
  EXPECT_EQ(mouse_.Held(), MouseDriver::kLeft);
}

TEST_F(TerminalInputTest, ABrokenCharacterIsDroppedAndWhatBrokeItKept) {
  EXPECT_EQ(TakeBytes("\xc3x\xff\xe2\x99y"), kTookKey);
  EXPECT_EQ(Keys(), (std::vector<int>{'x', 'y'}));
}

TEST_F(TerminalInputTest, WithCursesMouseEveryByteIsAKey) {
  // Reports are curses' own there (KEY_MOUSE); these bytes were typed.
  input_ = TerminalInput(MouseInput::kCurses);
  EXPECT_EQ(TakeBytes("\033[M !!"), kTookKey);
  EXPECT_EQ(Keys(), (std::vector<int>{27, '[', 'M', ' ', '!', '!'}));
  EXPECT_FALSE(input_.HoldLeft({}));
}

TEST_F(TerminalInputTest, AnOverlongSequenceLeavesTheTypeAheadToTheCardAfterIt) {
  // Forty digits in a sequence that is no key, then a card typed: with
  // either kind of mouse, the card is what the game reads.
  const std::string sequence = "\033[" + std::string(40, '7') + "~5h";
  for (const MouseInput form : {MouseInput::kSgr, MouseInput::kX10, MouseInput::kCurses}) {
    input_ = TerminalInput(form);
    keys_.clear();
    TakeBytes(sequence);
    input_.EndOfDrain({}, placement_, keys_, mouse_);
    EXPECT_EQ(Keys(), (std::vector<int>{'5', 'h'})) << static_cast<int>(form);
  }
}

TEST_F(TerminalInputTest, APasteFillsTheTypeAheadAndSaysWhatItDropped) {
  int taken = kTookNothing;
  for (int i = 0; i < 100; ++i) taken |= TakeBytes("x");
  EXPECT_EQ(taken, kTookKey | kDroppedKey);
  EXPECT_EQ(keys_.size(), kTypeAheadKeys);
}

}  // namespace
}  // namespace pegwarren
