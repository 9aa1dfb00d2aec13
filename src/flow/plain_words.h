// The game's things in words, for the plain lines: cards by name ("the
// five of hearts"), rows of cards, the parts of a count, the scores.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/deal_engine.h"
#include "rules/hand_count.h"
#include "state/cards.h"

namespace pegwarren {

// "the five of hearts", "the ace of spades"; empty for a blank card.
std::string CardWords(const Card& card);
// The cards in words, joined "the two of clubs, the ace of hearts and the
// king of spades"; "no cards" for none. Blank slots are passed over.
std::string CardsWords(const std::vector<Card>& cards);
// The filled slots of a row, in order.
std::vector<Card> CardsOf(const CardRow& row);
// The parts of a count, joined by commas: "fifteen 2, fifteen 2, a pair
// for 2"; "nothing" for a count of none.
std::string CountWords(const HandCount& parts);
HandCount HandCountOf(const ScoreParts& parts);
// What one card or the end of a series scored in the play: "fifteen 2, a
// pair 2", "31 for 2", "one for last card", "2 for his heels".
std::string PlayScoreWords(const ScoreParts& parts);
// "You have 12, I have 20."
std::string ScoresWords(const std::array<int, 3>& scores);
// "I score 2" or "You score 2".
std::string ScorerWords(Side side, int points);

}  // namespace pegwarren
