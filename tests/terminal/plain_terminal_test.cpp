// The plain back end's keys: the bytes a terminal sends made PC key codes.
#include <gtest/gtest.h>

#include "terminal/plain_terminal.h"

namespace pegwarren {
namespace {

// One call to DecodePlainKeys: Bytes and Whole go in, Keys and Left must come out. The codes in
// Keys are a flat list, so a function key takes two entries, 0 and then its scan code.
struct KeyCase {
  const char* Name;
  std::string Bytes;
  // True when nothing more is coming. It decides what an unfinished end means: a last 0x1b becomes
  // the key 27 when true and stays in Left when false, while a cut "\x1b[2" is dropped when true
  // and kept when false.
  bool Whole;
  std::vector<int> Keys;
  std::string Left;  // bytes kept for the rest of a sequence
};

TEST(PlainTerminalKeys, BytesBecomeTheGamesKeyCodes) {
  const std::vector<KeyCase> cases = {
      {"letters and digits", "5h", true, {'5', 'h'}, ""},
      {"Enter as carriage return or line feed", "\r\n", true, {13, 13}, ""},
      {"Delete and Backspace are Backspace", "\x7f\b", true, {8, 8}, ""},
      {"F1 from xterm", "\x1bOP", true, {0, scan::kF1}, ""},
      {"F10 from xterm", "\x1b[21~", true, {0, scan::kF10}, ""},
      {"F1 from the Linux console", "\x1b[[A", true, {0, scan::kF1}, ""},
      {"Escape then 0 is F10",
       "\x1b"
       "0",
       true,
       {0, scan::kF10},
       ""},
      {"Escape then 1 is F1",
       "\x1b"
       "1",
       true,
       {0, scan::kF1},
       ""},
      {"an Escape alone, nothing more coming", "\x1b", true, {27}, ""},
      {"an Escape that may be a sequence waits", "\x1b", false, {}, "\x1b"},
      {"a sequence cut short waits", "h\x1b[2", false, {'h'}, "\x1b[2"},
      {"a sequence cut short for good is dropped", "\x1b[2", true, {}, ""},
      {"an unknown sequence is dropped",
       "\x1b[A"
       "h",
       true,
       {'h'},
       ""},
      {"Alt and a letter is Escape and the letter", "\x1bx", true, {27, 'x'}, ""},
  };
  for (const KeyCase& c : cases) {
    // A copy, because the decoder takes what it has used off the string and the case is const.
    std::string bytes = c.Bytes;
    std::deque<int> keys;
    DecodePlainKeys(bytes, keys, c.Whole);
    EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), c.Keys) << c.Name;
    EXPECT_EQ(bytes, c.Left) << c.Name;
  }
}

}  // namespace
}  // namespace pegwarren
