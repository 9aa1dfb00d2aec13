#include "screen/side_names.h"

#include <algorithm>

namespace pegwarren {

bool OtherIsPerson(const Game& g) {
  return !g.Options.OtherName.empty();
}

std::string ScreenName(std::string_view name, int columns) {
  std::string shown;
  for (std::size_t i = 0; i < name.size() && static_cast<int>(shown.size()) < columns; ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x80) {
      shown += static_cast<char>(byte);
    } else if ((byte & 0xc0) != 0x80) {
      shown += '?';  // a character's first byte; the bytes after it are passed over
    }
  }
  // A cut that ends between words leaves no blank before what follows.
  return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

std::string NameWith(const Game& g, std::string_view rest, int width) {
  const int room = std::max(1, width - static_cast<int>(rest.size()));
  return ScreenName(g.Options.OtherName, room) + std::string(rest);
}

std::string NameOrNameWith(const Game& g, std::string_view rest, int width) {
  const std::string whole = ScreenName(g.Options.OtherName, width) + std::string(rest);
  if (static_cast<int>(whole.size()) <= width) return whole;
  // "Ann hand": the word stays, so the two rows of a person never read alike.
  std::string_view word = rest;
  if (word.rfind("'s", 0) == 0) word.remove_prefix(2);
  const int room = std::max(1, width - static_cast<int>(word.size()));
  return ScreenName(g.Options.OtherName, room) + std::string(word);
}

}  // namespace pegwarren
