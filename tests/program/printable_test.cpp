/*
 * Checks Printable against a table of byte strings: control characters and bytes that are not
 * well-formed UTF-8 must come out as \xNN in lowercase hex, one escape a byte, while other text
 * passes through unchanged.
 */
#include "program/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace pegwarren {
namespace {

TEST(Printable, EscapesWhatATerminalWouldObeyAndKeepsText) {
  struct Case {
    const char* What;
    // A std::string, so a case can hold a NUL when built with its length (3 below). Literals split
    // after \x9b keep the 2 that follows out of the hex escape.
    std::string Bytes;
    std::string Shown;
  } cases[] = {
      {"plain text", "/home/p/.local/share", "/home/p/.local/share"},
      {"escape codes", "a\x1b[31mb\x1b]0;t\x07", "a\\x1b[31mb\\x1b]0;t\\x07"},
      {"the first and last controls, and DEL", std::string("\x00\x1f\x7f", 3), "\\x00\\x1f\\x7f"},
      {"space and tilde are text", " ~", " ~"},
      {"accented letters in UTF-8", "Jos\xc3\xa9/\xe2\x99\xa5/\xf0\x9f\x83\x81",
       "Jos\xc3\xa9/\xe2\x99\xa5/\xf0\x9f\x83\x81"},
      {"a C1 control in UTF-8 (CSI)",
       "a\xc2\x9b"
       "2Jb",
       "a\\xc2\\x9b2Jb"},
      {"the last C1 and the first character after them", "\xc2\x9f\xc2\xa0", "\\xc2\\x9f\xc2\xa0"},
      {"a lone C1 byte",
       "a\x9b"
       "2J",
       "a\\x9b2J"},
      {"a character cut short", "a\xe2\x99", "a\\xe2\\x99"},
      {"an overlong form", "\xc0\x9b\xe0\x80\x9b", "\\xc0\\x9b\\xe0\\x80\\x9b"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past the last code point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
  };
  // A mismatch does not stop the loop, so one run reports each failing case by its What.
  for (const Case& c : cases) EXPECT_EQ(Printable(c.Bytes), c.Shown) << c.What;
}

}  // namespace
}  // namespace pegwarren
