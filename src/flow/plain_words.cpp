/*
 * Puts cards, counts and scores into words that a screen reader can speak, and leaves the writing
 * to its callers. Cards are named from rank and suit, scores from their parts, and Joined gathers
 * the pieces into one list. The results are phrases to set inside longer sentences, and nothing is
 * remembered between calls.
 */
#include "flow/plain_words.h"

#include "rules/play_score_names.h"

namespace pegwarren {

namespace {

// Entry 0 is a filler so that an ace is 1 and a king 13. CardWords turns blank cards away before
// asking for a rank.
const char* RankWord(int rankNumber) {
  static constexpr std::array<const char*, 14> kRanks{"",     "ace",  "two",   "three", "four",
                                                      "five", "six",  "seven", "eight", "nine",
                                                      "ten",  "jack", "queen", "king"};
  return kRanks[static_cast<std::size_t>(rankNumber)];
}

const char* SuitWord(char suit) {
  switch (suit) {
    case 'S':
      return "spades";
    case 'C':
      return "clubs";
    case 'D':
      return "diamonds";
    default:
      return "hearts";
  }
}

std::string Joined(const std::vector<std::string>& words, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The text in last goes between the final two words alone: with " and ", three cards read as
    // a, b and c.
    if (i > 0) text += i + 1 == words.size() ? last : ", ";
    text += words[i];
  }
  return text;
}

}  // namespace

std::string CardWords(const Card& card) {
  if (card.IsBlank()) return "";
  return std::string("the ") + RankWord(card.RankNumber) + " of " + SuitWord(card.Suit);
}

std::string CardsWords(const std::vector<Card>& cards) {
  std::vector<std::string> words;
  for (const Card& card : cards)
    if (!card.IsBlank()) words.push_back(CardWords(card));
  if (words.empty()) return "no cards";
  return Joined(words, " and ");
}

std::vector<Card> CardsOf(const CardRow& row) {
  std::vector<Card> cards;
  for (std::size_t slot = 1; slot < row.size(); ++slot)
    if (!row[slot].IsBlank()) cards.push_back(row[slot]);
  return cards;
}

HandCount HandCountOf(const ScoreParts& parts) {
  return {parts.Fifteens, parts.Pairs, parts.Runs, parts.Flush, parts.HisKnob};
}

std::string CountWords(const HandCount& parts) {
  std::vector<std::string> words;
  if (parts.Fifteens > 0) words.push_back("fifteen " + std::to_string(parts.Fifteens));
  if (parts.Pairs > 0) {
    // Indexed by half the points, one for each pair: 6 points are three pairs of one rank, a pair
    // royal, and 12 are six, a double pair royal. Five cards cannot make exactly five pairs, so
    // entry 5 stays empty.
    static constexpr std::array<const char*, 7> kPairs{
        "", "a pair", "two pairs", "pair royal", "pair royal and a pair", "", "double pair royal"};
    words.push_back(std::string(kPairs[static_cast<std::size_t>(parts.Pairs / 2)]) + " for " +
                    std::to_string(parts.Pairs));
  }
  if (parts.Runs > 0) {
    // Five cards make one run of 3, 4 or 5, or several runs of 3 or 4.
    const int length = parts.Runs <= 5                           ? parts.Runs
                       : parts.Runs % 4 == 0 && parts.Runs != 12 ? 4
                                                                 : 3;
    // Points divided by length give the number of runs: 8 is two runs of 4, 9 is three of 3. 12
    // divides by 4 too, but five cards reach it as four runs of 3, the double double run.
    static constexpr std::array<const char*, 5> kRuns{"", "a run", "a double run", "a triple run",
                                                      "a double double run"};
    words.push_back(std::string(kRuns[static_cast<std::size_t>(parts.Runs / length)]) + " of " +
                    std::to_string(length) + " for " + std::to_string(parts.Runs));
  }
  if (parts.Flush > 0) words.push_back("flush " + std::to_string(parts.Flush));
  if (parts.HisKnob > 0) words.push_back("his knob 1");
  if (words.empty()) return "nothing";
  return Joined(words, ", ");
}

std::string PlayScoreWords(const ScoreParts& parts) {
  std::vector<std::string> names = PlayScoreNames(parts.Fifteens, parts.Pairs, parts.Runs);
  // SeriesEndName takes true for thirty-one and false for the last card.
  if (parts.ThirtyOne > 0) names.push_back(SeriesEndName(true));
  if (parts.LastCard > 0) names.push_back(SeriesEndName(false));
  if (parts.HisHeels > 0) names.push_back(std::to_string(parts.HisHeels) + " for his heels");
  return Joined(names, ", ");
}

std::string ScoresWords(const std::array<int, 3>& scores) {
  return "You have " + std::to_string(scores[kPerson]) + ", I have " +
         std::to_string(scores[kComputer]) + ".";
}

std::string ScorerWords(Side side, int points) {
  return std::string(side == kPerson ? "You score " : "I score ") + std::to_string(points);
}

}  // namespace pegwarren
