/*
 * Copies text into a new string, writing as hex escapes what a terminal could act on. Printable
 * sorts by the first byte; from 0x80 up it asks PrintableCharacterLength, whose 0 means that this
 * one byte is escaped and reading goes on at the next.
 */
#include "program/printable.h"

namespace pegwarren {

namespace {

void Escape(unsigned char byte, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// The length of the well-formed UTF-8 character at the start of `rest`
// that is not a C1 control, or 0.
std::size_t PrintableCharacterLength(std::string_view rest) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (rest.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: 0xC3 0xA9 gives 3 * 64 + 41 = 233, which is U+00E9.
    code = code << 6 | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool c1 = code >= 0x80 && code <= 0x9F;
  if (overlong || surrogate || c1 || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string Printable(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const auto c = static_cast<unsigned char>(bytes.front());
    std::size_t length = 1;
    if (c < 0x20 || c == 0x7F) {
      Escape(c, out);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((length = PrintableCharacterLength(bytes)) > 0) {
      out.append(bytes.substr(0, length));
    } else {
      // The failed test left 0 here, and removing no bytes would loop for ever.
      length = 1;
      Escape(c, out);
    }
    bytes.remove_prefix(length);
  }
  return out;
}

}  // namespace pegwarren
