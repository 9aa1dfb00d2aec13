// Readable names for parameterised cases, the same from run to run.
//
// gtest names a case by its index unless told otherwise, and test runners
// that show the parameter print its bytes (addresses and all). Every
// INSTANTIATE_TEST_SUITE_P passes a generator instead; most name a case by
// its own description through TestName.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace pegwarren {

// The text as a test name: letters and digits kept, every run of anything
// else one underscore.
inline std::string TestName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "unnamed" : name;
}

// A row or pile of cards as the tests spell them ("5S -- 9D"), each empty
// slot as "gap": 5S_gap_9D.
inline std::string CardsName(std::string_view cards) {
  std::string spelled;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards.substr(i, 2) == "--") {
      spelled += "gap";
      ++i;
    } else {
      spelled += cards[i];
    }
  }
  return TestName(spelled);
}

// A generator naming each case by its member `What`.
struct NameFromWhat {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.What);
  }
};

}  // namespace pegwarren
