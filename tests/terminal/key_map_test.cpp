#include "terminal/key_map.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "console/console.h"

namespace pegwarren {
namespace {

struct NamedKeyCase {
  std::string Name;
  PcKeyCodes Codes;
};

class NamedKeyTest : public ::testing::TestWithParam<NamedKeyCase> {};

TEST_P(NamedKeyTest, ReadsAsThePcCodes) {
  EXPECT_EQ(TranslateNamedKey(GetParam().Name), GetParam().Codes) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    FunctionAndCursorKeys, NamedKeyTest,
    ::testing::Values(
        NamedKeyCase{"KEY_F(1)", {0, scan::kF1}}, NamedKeyCase{"KEY_F(2)", {0, scan::kF2}},
        NamedKeyCase{"KEY_F(3)", {0, scan::kF3}}, NamedKeyCase{"KEY_F(4)", {0, scan::kF4}},
        NamedKeyCase{"KEY_F(5)", {0, scan::kF5}}, NamedKeyCase{"KEY_F(9)", {0, scan::kF9}},
        NamedKeyCase{"KEY_F(10)", {0, scan::kF10}}, NamedKeyCase{"KEY_F(11)", {0, scan::kF11}},
        NamedKeyCase{"KEY_F(12)", {0, scan::kF12}}, NamedKeyCase{"KEY_HOME", {0, scan::kHome}},
        NamedKeyCase{"KEY_UP", {0, scan::kUp}}, NamedKeyCase{"KEY_PPAGE", {0, scan::kPageUp}},
        NamedKeyCase{"KEY_LEFT", {0, scan::kLeft}}, NamedKeyCase{"KEY_RIGHT", {0, scan::kRight}},
        NamedKeyCase{"KEY_END", {0, scan::kEnd}}, NamedKeyCase{"KEY_DOWN", {0, scan::kDown}},
        NamedKeyCase{"KEY_NPAGE", {0, scan::kPageDown}}, NamedKeyCase{"KEY_IC", {0, scan::kInsert}},
        NamedKeyCase{"KEY_DC", {0, scan::kDelete}},
        // Keys with modifiers read like the plain key...
        NamedKeyCase{"kUP5", {0, scan::kUp}}, NamedKeyCase{"kUP", {0, scan::kUp}},
        NamedKeyCase{"kRIT3", {0, scan::kRight}}, NamedKeyCase{"kDC6", {0, scan::kDelete}},
        NamedKeyCase{"KEY_SLEFT", {0, scan::kLeft}}, NamedKeyCase{"KEY_SR", {0, scan::kUp}},
        NamedKeyCase{"KEY_C3", {0, scan::kPageDown}},
        // ...but shifted function keys are the PC's own, not F1 to F12.
        NamedKeyCase{"KEY_F(13)", {0, 84}}, NamedKeyCase{"KEY_F(22)", {0, 93}},
        NamedKeyCase{"KEY_F(24)", {0, 136}}, NamedKeyCase{"KEY_F(25)", {0, 94}},
        NamedKeyCase{"KEY_F(49)", {0, 104}}, NamedKeyCase{"KEY_F(63)", {0, 106}},
        NamedKeyCase{"KEY_BTAB", {0, 15}},
        // Enter and Backspace from the keypad are ordinary keys.
        NamedKeyCase{"KEY_ENTER", {kEnterCode}}, NamedKeyCase{"KEY_BACKSPACE", {kBackspaceCode}},
        // Keys the game has no use for are dropped, never half-read.
        NamedKeyCase{"KEY_F(0)", {}}, NamedKeyCase{"KEY_F(64)", {}}, NamedKeyCase{"KEY_F(x)", {}},
        NamedKeyCase{"KEY_F()", {}}, NamedKeyCase{"KEY_F(1", {}}, NamedKeyCase{"kUP9", {}},
        NamedKeyCase{"kUP55", {}}, NamedKeyCase{"KEY_EVENT", {}}, NamedKeyCase{"KEY_MOUSE", {}},
        NamedKeyCase{"", {}}),
    // The curses name with every sign an underscore, so that malformed
    // names stay apart: KEY_F(1) is KEY_F_1_, KEY_F(1 is KEY_F_1.
    [](const auto& p) {
      std::string name = p.param.Name;
      for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
      }
      return name.empty() ? std::string("no_name") : name;
    });

TEST(NamedKeyTest, OnlyTheRealKeysReachTheGamesFunctionKeys) {
  // A stray key read as F1-F4 or F10 would toggle help, reveal, sound or
  // colours, or quit the game.
  const int actedOn[] = {scan::kF1, scan::kF2, scan::kF3, scan::kF4, scan::kF10};
  for (int n = 13; n <= 63; ++n) {
    const PcKeyCodes codes = TranslateNamedKey("KEY_F(" + std::to_string(n) + ")");
    ASSERT_EQ(codes.size(), 2u) << n;
    for (int scanCode : actedOn) EXPECT_NE(codes[1], scanCode) << "KEY_F(" << n << ")";
  }
}

struct CharacterCase {
  char32_t Typed;
  PcKeyCodes Codes;
};

class CharacterTest : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterTest, ReadsAsItsCode) {
  EXPECT_EQ(TranslateCharacter(GetParam().Typed), GetParam().Codes)
      << static_cast<unsigned>(GetParam().Typed);
}

INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, CharacterTest,
    ::testing::Values(CharacterCase{U't', {'t'}}, CharacterCase{U'D', {'D'}},
                      CharacterCase{U' ', {' '}}, CharacterCase{U'~', {'~'}},
                      CharacterCase{U'\033', {27}},
                      // Enter is 13 whether the terminal sends CR or LF.
                      CharacterCase{U'\r', {kEnterCode}}, CharacterCase{U'\n', {kEnterCode}},
                      CharacterCase{127, {kBackspaceCode}}, CharacterCase{8, {kBackspaceCode}},
                      // A NUL must not start a two-code read of its own.
                      CharacterCase{0, {0, 3}},
                      // Above ASCII: the code page 437 code, where there is one.
                      CharacterCase{U'\u00E9', {130}}, CharacterCase{U'\u00A3', {156}},
                      CharacterCase{U'\u00C7', {128}},
                      // The PC's pictures for control codes are not typed keys.
                      CharacterCase{U'\u263A', {}}, CharacterCase{U'\u2665', {}},
                      CharacterCase{U'\u20AC', {}}, CharacterCase{U'\U0001F600', {}}),
    // A letter or digit as itself, anything else as its code point.
    [](const auto& p) {
      const char32_t c = p.param.Typed;
      if (c < 128 && std::isalnum(static_cast<int>(c)) != 0) {
        return "char_" + std::string(1, static_cast<char>(c));
      }
      char code[16];
      std::snprintf(code, sizeof code, "U%04X", static_cast<unsigned>(c));
      return std::string(code);
    });

}  // namespace
}  // namespace pegwarren
