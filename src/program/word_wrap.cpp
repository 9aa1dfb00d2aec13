#include "program/word_wrap.h"

#include <algorithm>
#include <utility>

namespace pegwarren {

namespace {

bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters, not bytes: a continuation byte of UTF-8 takes no column.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char byte : text) columns += ContinuesCharacter(byte) ? 0 : 1;
  return columns;
}

// The bytes of the first `columns` characters.
std::size_t BytesOf(std::string_view text, std::size_t columns) {
  std::size_t bytes = 0;
  for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
    if (!ContinuesCharacter(text[bytes]) && seen++ == columns) break;
  }
  return bytes;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, int width) {
  if (width <= 0) return {std::string(text)};
  const auto limit = static_cast<std::size_t>(width);
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    // The blanks before the word stay as they are within a line (a tally's
    // "-  I've"); at a break they go.
    const std::size_t wordStart = std::min(text.find_first_not_of(' ', start), text.size());
    const std::string_view gap = text.substr(start, wordStart - start);
    if (wordStart == text.size()) break;
    std::size_t end = text.find(' ', wordStart);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(wordStart, end - wordStart);
    start = end;
    if (!line.empty() && Columns(line) + gap.size() + Columns(word) > limit)
      lines.push_back(std::exchange(line, {}));
    if (!line.empty() || lines.empty()) line += gap;
    // A word too long for any line fills lines of its own.
    while (Columns(line) + Columns(word) > limit) {
      if (line.find_first_not_of(' ') != std::string::npos) {
        lines.push_back(std::exchange(line, {}));
        continue;
      }
      if (Columns(line) >= limit) line.clear();
      // A path breaks after one of its slashes where it can.
      std::size_t cut = BytesOf(word, limit - Columns(line));
      if (const auto slash = word.substr(0, cut).rfind('/');
          slash != std::string_view::npos && slash > 0)
        cut = slash + 1;
      lines.push_back(line + std::string(word.substr(0, cut)));
      line.clear();
      word.remove_prefix(cut);
    }
    line += word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

std::string WrappedText(std::string_view text, int width) {
  std::string joined;
  for (const std::string& line : WrapWords(text, width)) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

}  // namespace pegwarren
