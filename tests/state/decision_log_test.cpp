/*
 * Checks taking back the person's last choice and the text form of single decisions. Logs are
 * written as short strings and parsed by LogOf, so the first test also relies on DecisionFromText,
 * which the second one checks directly.
 */
#include "state/decision_log.h"

#include <gtest/gtest.h>

#include <string>

namespace pegwarren {
namespace {

// Decisions written as the log writes them, separated by commas:
// "C away 5H, P lay 9S, P go".
DecisionLog LogOf(const std::string& text) {
  DecisionLog log;
  std::string::size_type from = 0;
  // Each piece must be a readable decision, since the result is dereferenced unchecked. A trailing
  // ", " leaves a piece of blanks only, which is emptied and skipped, so the fragments below can
  // be joined or used alone.
  while (from < text.size()) {
    auto to = text.find(',', from);
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    line.erase(0, line.find_first_not_of(' '));
    if (!line.empty()) log.Decisions.push_back(*DecisionFromText(line));
    from = to + 1;
  }
  return log;
}

// The log is cut at the person's last choice, and the computer's later lines go with it. Both
// discards count as one choice. Brisk passes over a go: from "P lay 3S, C lay 4S, P go, C lay 2D"
// the cut falls at the go without it, and at the 3S with it. Where Chose is false the log comes
// back unchanged.
TEST(DecisionLog, TheLastChoiceOfTheDealIsTakenBackWithWhatFollowedIt) {
  const std::string lastDeal = "C away KD, C away QD, ";
  const std::string deal = "C away 5H, C away 6H, P away 2C, P away 9S, ";
  const struct {
    const char* What;
    std::string Made;
    bool Brisk;
    bool Chose;
    std::string Without;
  } cases[] = {
      {"nothing yet", "", false, false, ""},
      {"the deal's start", deal + "P lay 3S, C lay 4S, " + lastDeal, false, false,
       deal + "P lay 3S, C lay 4S, " + lastDeal},
      {"the discard, both cards", deal, false, true, "C away 5H, C away 6H"},
      {"the discard, the computer led since", deal + "C seed 7, C lay 7D", false, true,
       "C away 5H, C away 6H"},
      {"a card and the computer's answer", deal + "P lay 3S, C seed 12, C lay 4S", false, true,
       deal},
      {"a go", deal + "P lay 3S, C lay 4S, P go, C lay 2D", false, true,
       deal + "P lay 3S, C lay 4S"},
      {"a go said for the person: the card before it", deal + "P lay 3S, C lay 4S, P go, C lay 2D",
       true, true, deal},
      {"in the second deal",
       deal + "P lay 3S, " + "C away 5D, C away 6D, P away 2H, P away 9H, P lay 8S", false, true,
       deal + "P lay 3S, " + "C away 5D, C away 6D, P away 2H, P away 9H"},
      {"a claim counts as the person's", deal + "P lay 3S, P claim 7", false, true,
       deal + "P lay 3S"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PersonChoseInDeal(LogOf(c.Made)), c.Chose) << c.What;
    EXPECT_EQ(WithoutPersonsLastChoice(LogOf(c.Made), c.Brisk), LogOf(c.Without)) << c.What;
  }
}

TEST(DecisionLog, EachLineReadsBackAndNothingElseIsADecision) {
  for (const char* line : {"P lay 7H", "C away KS", "C go", "C seed 123456", "P claim 7"}) {
    const std::optional<Decision> read = DecisionFromText(line);
    // Stops the test on an unreadable line, before read is dereferenced below.
    ASSERT_TRUE(read) << line;
    EXPECT_EQ(DecisionText(*read), line);
  }
  // Near misses: a small suit letter, 1 for the ace, a missing or extra argument, a negative seed,
  // an unknown side or verb.
  for (const char* line : {"", "X lay 7H", "P lay", "P lay 7h", "P lay 1H", "P go 5S", "P seed -1",
                           "P claim x", "P lay 7H 8H", "P cut"})
    EXPECT_FALSE(DecisionFromText(line)) << line;
}

}  // namespace
}  // namespace pegwarren
