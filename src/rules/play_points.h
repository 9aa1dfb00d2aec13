// What a card laid in the play scores, as pure checks over the pile.
#pragma once

#include <array>

#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

// Pure checks over pile[1..n], the cards of the series in the order played.
int FifteenPoints(const std::array<Card, 9>& pile, int n);
int PairPoints(const std::array<Card, 9>& pile, int n);
int RunPoints(const std::array<Card, 9>& pile, int n);

}  // namespace pegwarren
