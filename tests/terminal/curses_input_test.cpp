#include "terminal/curses_input.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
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
  const bool queued = QueueCursesKey(GetParam().status, GetParam().key, keys);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), GetParam().codes) << GetParam().what;
  EXPECT_EQ(queued, !GetParam().codes.empty()) << GetParam().what;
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
  EXPECT_FALSE(QueueCursesKey(KEY_CODE_YES, static_cast<std::uint32_t>(*unnamed), keys));
  EXPECT_TRUE(keys.empty());
}

TEST(CursesKeyTest, AFullQueueDropsWholeKeysOnly) {
  std::deque<int> keys(kKeyQueueCapacity - 1, 'x');
  EXPECT_FALSE(QueueCursesKey(KEY_CODE_YES, KEY_F(1), keys)) << "half of F1 would fit";
  EXPECT_EQ(keys.size(), kKeyQueueCapacity - 1);
  EXPECT_TRUE(QueueCursesKey(OK, 'a', keys));
  EXPECT_EQ(keys.back(), 'a');
  EXPECT_FALSE(QueueCursesKey(OK, 'b', keys));
  EXPECT_EQ(keys.size(), kKeyQueueCapacity);
}

}  // namespace
}  // namespace pegwarren
