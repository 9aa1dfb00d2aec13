// Text laid out in lines of a given width, broken only between words, for
// the lines written to the terminal before and after the game's screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pegwarren {

// The text's lines, each at most `width` characters (UTF-8 characters
// count as one): broken at blanks, which are dropped at the break. A word
// longer than a whole line (a long path) is the only thing ever cut: after
// its last slash that fits, else at the width. A width of 0 or less leaves the text whole, as one
// line.
std::vector<std::string> WrapWords(std::string_view text, int width);

// The same lines joined by line ends (none after the last).
std::string WrappedText(std::string_view text, int width);

}  // namespace pegwarren
