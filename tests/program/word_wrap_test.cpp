// The lines written before and after the screen, broken between words.
#include "program/word_wrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program/kept_game_options.h"

namespace pegwarren {
namespace {

// Splitting on any run of whitespace lets a notice and its rejoined lines compare equal wherever
// the breaks fell and however many blanks were dropped there.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "é" is two
// bytes but counts once, so accented text is not measured too wide.
std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (const char byte : text) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return n;
}

TEST(WordWrap, EveryNoticeFitsAndNoWordIsBroken) {
  const std::string overruled = OverruledOptions(
      {.Opponent = OpponentKind::kClassic, .Brisk = false},
      {.Opponent = OpponentKind::kExpert, .Brisk = true, .CountYourself = true, .Muggins = true});
  ASSERT_GT(overruled.size(), 80u) << "the notice that used to be cut";
  // No word here may be longer than the narrowest width, 40, or it would be cut and the word
  // comparison below would fail. The path ending in "record:" is exactly 40 characters.
  const std::string notices[] = {
      overruled,
      "The kept game cannot be resumed: it is played with an option this Pegwarren does not "
      "know (pace=slow); it is kept as game.damaged.",
      "pegwarren: the record of games was not kept (2 games not added): "
      "/home/pat/.local/share/pegwarren/record: No space left on device",
      "pegwarren: the game in progress could not be kept: "
      "/home/pat/.local/state/pegwarren: Not a directory",
      "You've won 3 -  I've won 2; you won 40, lost 38 against expert in all",
      "pegwarren: /home/pat/.config/pegwarren/settings:3: unknown setting 'volume' (the "
      "settings are opponent, brisk, display, sound and counting)",
      "Très bien: déjà joué à côté",
  };
  for (const std::string& notice : notices) {
    for (int width : {80, 40}) {
      SCOPED_TRACE(std::to_string(width) + ": " + notice);
      const std::vector<std::string> lines = WrapWords(notice, width);
      std::string joined;
      for (const std::string& line : lines) {
        EXPECT_LE(Characters(line), static_cast<std::size_t>(width)) << line;
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.back(), ' ') << line;
        // The added blank keeps the last word of one line apart from the first of the next; a word
        // cut in two then shows up as two words.
        joined += line + " ";
      }
      EXPECT_EQ(Words(joined), Words(notice)) << "a word was broken";
      // The whole string is compared here because comparing words cannot see lost blanks, such as
      // the two after "3 -".
      if (Characters(notice) <= static_cast<std::size_t>(width)) {
        EXPECT_EQ(lines, std::vector<std::string>{notice}) << "a line that fits stays as it is";
      }
    }
  }
}

// A word too long for any line starts on a new one, even if its first piece would fit beside "ab",
// and its tail shares a line with what follows. At width 7, "/a/very" would fit, but the cut goes
// back to the slash, leaving "/a/". Empty text gives one empty line, not none.
TEST(WordWrap, TheEdgeCases) {
  const struct {
    const char* Name;
    std::string Text;
    int Width;
    std::vector<std::string> Lines;
  } cases[] = {
      {"exactly the width", "aaaa bbbb", 9, {"aaaa bbbb"}},
      {"one past the width", "aaaa bbbbb", 9, {"aaaa", "bbbbb"}},
      {"blanks inside a line kept", "a -  b", 10, {"a -  b"}},
      {"blanks at a break dropped", "aaaa   bbbb", 6, {"aaaa", "bbbb"}},
      {"a path longer than a line is cut after a slash",
       "ab /a/very/long/path c",
       7,
       {"ab", "/a/", "very/", "long/", "path c"}},
      {"a word longer than a line is cut", "ab abcdefghij c", 4, {"ab", "abcd", "efgh", "ij c"}},
      {"no width: whole", "aaaa bbbb", 0, {"aaaa bbbb"}},
      {"nothing", "", 10, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WrapWords(c.Text, c.Width), c.Lines);
  }
  // The joined form puts a newline between lines and none after the last.
  EXPECT_EQ(WrappedText("aaaa bbbb cc", 4), "aaaa\nbbbb\ncc");
}

}  // namespace
}  // namespace pegwarren
