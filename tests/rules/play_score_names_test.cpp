/*
 * Checks the wording of scores in the play. Piles written as card names are scored by the real
 * point functions, the points become names, and the names are wrapped to the message area, so most
 * cases cover scoring, naming and wrapping together. The end of a series and the wrapping rule are
 * also tested alone.
 */
#include "rules/play_score_names.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/layout.h"
#include "rules/play_points.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

// The announcement of the last card of a pile, as brisk play lays it out in
// the message area: its lines joined by " / ".
std::string Announced(const std::string& names) {
  // Cards fill slots 1 to 8 and slot 0 stays blank, so a case may name at most eight cards.
  std::array<Card, 9> pile{};
  std::istringstream in(names);
  std::string name;
  int n = 0;
  while (in >> name) pile[++n] = testing::Harness::C(name);
  const int fifteens = n > 1 ? FifteenPoints(pile, n) : 0;
  const int pairs = n > 1 ? PairPoints(pile, n) : 0;
  const int runs = n > 2 ? RunPoints(pile, n) : 0;
  std::string out;
  for (const std::string& line :
       WrapNames(PlayScoreNames(fifteens, pairs, runs), MessageArea.Width())) {
    EXPECT_LE(static_cast<int>(line.size()), MessageArea.Width()) << line;
    out += (out.empty() ? "" : " / ") + line;
  }
  return out;
}

TEST(PlayScoreNames, EachWayToScoreIsNamedWithItsPoints) {
  // The wrapped cases turn on length: "fifteen 2, pair royal 6" takes 23 characters, while
  // "fifteen 2, a run of 3 for 3" would take 27 and so breaks after the comma.
  struct Case {
    const char* Pile;
    const char* Announced;
  } cases[] = {
      {"5S", ""},
      {"7S 8H", "fifteen 2"},
      {"9S 9H", "a pair 2"},
      {"9S 9H 9C", "pair royal 6"},
      {"2S 2H 2C 2D", "double pair royal 12"},
      {"3S 5H 4C", "a run of 3 for 3"},
      {"3S 5H 4C 6D 7S", "a run of 5 for 5"},
      {"5S TH", "fifteen 2"},
      {"KS 5H", "fifteen 2"},
      {"5S 5H 5C", "fifteen 2, pair royal 6"},  // exactly the width of a line
      {"4S 6H 5C", "fifteen 2, / a run of 3 for 3"},
      {"AS 2H 3C 4D 5S", "fifteen 2, / a run of 5 for 5"},
      {"QS KH AC", ""},  // the ace counts low only
  };
  for (const Case& c : cases) EXPECT_EQ(Announced(c.Pile), c.Announced) << c.Pile;
}

TEST(PlayScoreNames, TheEndOfASeries) {
  EXPECT_EQ(SeriesEndName(true), "31 for 2");
  EXPECT_EQ(SeriesEndName(false), "one for last card");
}

TEST(PlayScoreNames, LinesBreakOnlyAfterACommaAndAWordLongerThanALineStaysWhole) {
  // The comma that ends a line counts towards its width: "aaaa, bbbb," is exactly 11.
  EXPECT_EQ(WrapNames({"aaaa", "bbbb", "cccc"}, 11),
            (std::vector<std::string>{"aaaa, bbbb,", "cccc"}));
  EXPECT_EQ(WrapNames({"a long name", "b"}, 5), (std::vector<std::string>{"a long name,", "b"}));
  EXPECT_TRUE(WrapNames({}, 23).empty());
}

}  // namespace
}  // namespace pegwarren
