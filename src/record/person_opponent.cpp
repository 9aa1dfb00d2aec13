/*
 * Turns a person's name into the record's opponent word and back again. PersonOpponent cleans and
 * escapes the name; PersonOf undoes the escapes and accepts the result only if PersonOpponent
 * writes the same word from it. Escaping one more character there would therefore make PersonOf
 * refuse words that already hold it plain.
 */
#include "record/person_opponent.h"

#include "state/printable_text.h"

namespace pegwarren {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not how the record writes it
}

}  // namespace

std::string RecordableName(std::string_view name) {
  return PrintableName(name, kMostPersonNameBytes);
}

std::string PersonOpponent(std::string_view name) {
  std::string recordable = RecordableName(name);
  if (recordable.empty()) recordable = "Guest";
  std::string written(kPersonPrefix);
  for (const char c : recordable) {
    if (c == ' ') {
      written += "%20";
    } else if (c == '%') {
      // Escaped too, so a name that itself holds "%20" is written "%2520" and reads back
      // unchanged.
      written += "%25";
    } else if (c == '=') {
      written += "%3D";
    } else {
      written += c;
    }
  }
  return written;
}

std::optional<std::string> PersonOf(std::string_view opponent) {
  if (opponent.substr(0, kPersonPrefix.size()) != kPersonPrefix) return std::nullopt;
  const std::string_view written = opponent.substr(kPersonPrefix.size());
  std::string name;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] != '%') {
      name += written[i];
      continue;
    }
    // Both digits must follow: in "A%2" the "%" is at 1, and 1 + 2 reaches the size 3.
    if (i + 2 >= written.size()) return std::nullopt;
    const int high = HexDigit(written[i + 1]), low = HexDigit(written[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // A name reads only as PersonOpponent writes it: recordable, and its
  // blanks, "%" and "=" written the one way.
  if (name.empty() || RecordableName(name) != name || PersonOpponent(name) != opponent)
    return std::nullopt;
  return name;
}

}  // namespace pegwarren
