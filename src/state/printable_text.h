// Names and words from outside (another terminal, a file) are shown on
// the screen: only whole, printable characters may pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pegwarren {

// The length of the whole, printable character at the start of `text`: 1
// for printable ASCII, 2 to 4 for a UTF-8 character that is neither a C1
// control, a surrogate, past U+10FFFF nor written longer than it need be;
// 0 for anything else.
inline std::size_t PrintableCharacterAt(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  if (first >= 0x20 && first < 0x7f) return 1;
  std::size_t size = 0;
  char32_t code = 0;
  if (first >= 0xc2 && first <= 0xdf) {
    size = 2;
    code = first & 0x1f;
  } else if (first >= 0xe0 && first <= 0xef) {
    size = 3;
    code = first & 0x0f;
  } else if (first >= 0xf0 && first <= 0xf4) {
    size = 4;
    code = first & 0x07;
  } else {
    return 0;
  }
  if (text.size() < size) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3f);
  }
  const char32_t least = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  if (code <= 0x9f) return 0;  // the C1 controls
  return size;
}

// A name fit to show: only its whole printable characters, blanks at
// either end trimmed, cut to `mostBytes` at a character's boundary. Empty
// when nothing is left.
inline std::string PrintableName(std::string_view name, std::size_t mostBytes) {
  std::string kept;
  while (!name.empty()) {
    const std::size_t size = PrintableCharacterAt(name);
    if (size > 0) kept += name.substr(0, size);
    name.remove_prefix(size > 0 ? size : 1);
  }
  const auto trimmed = [](const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  };
  kept = trimmed(kept);
  if (kept.size() > mostBytes) {
    std::size_t cut = mostBytes;
    // Never in the middle of a character: back off its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xc0) == 0x80) --cut;
    kept = trimmed(kept.substr(0, cut));
  }
  return kept;
}

}  // namespace pegwarren
