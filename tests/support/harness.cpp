/*
 * Builds the cards, rows and piles of a test position from names written as a player types them,
 * such as "5H". MakeRow and MakePile split their text at blanks and hand the names to Harness::C,
 * which throws std::invalid_argument on a bad one.
 */
#include "support/harness.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace pegwarren::testing {

Card Harness::C(const std::string& name) {
  if (name.size() != 2) throw std::invalid_argument("card name must be two letters: " + name);
  const std::string ranks = "A23456789TJQK", suits = "SCDH";
  const auto rank = ranks.find(static_cast<char>(std::toupper(name[0])));
  const auto suit = suits.find(static_cast<char>(std::toupper(name[1])));
  if (rank == std::string::npos || suit == std::string::npos)
    throw std::invalid_argument("no such card: " + name);
  // Both numbers count from 1: "5H" has rank index 4 and suit index 3, so it becomes MakeCard(4,
  // 5).
  return MakeCard(static_cast<int>(suit) + 1, static_cast<int>(rank) + 1);
}

CardRow MakeRow(const std::string& names) {
  CardRow row{};
  std::istringstream in(names);
  std::string name;
  int slot = 1;
  while (in >> name && slot <= 6) row[slot++] = name == "--" ? BlankCard : Harness::C(name);
  return row;
}

std::array<Card, 9> MakePile(const std::string& names, int* count) {
  std::array<Card, 9> pile{};
  std::istringstream in(names);
  std::string name;
  int n = 0;
  while (in >> name && n < kPileSlots) pile[++n] = Harness::C(name);
  *count = n;
  return pile;
}

}  // namespace pegwarren::testing
