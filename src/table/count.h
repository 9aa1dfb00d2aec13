// The count of a hand or crib into the game's score components.
#pragma once

#include "rules/hand_count.h"
#include "state/game.h"

namespace pegwarren {

// Counts CountHand slots 1..cardCount (with the turn-up copied into slot 5
// when withTurnUp) into Fifteens, Pairs, Runs, Flush and CountTotal. Sets
// HisKnob to 1 for his knob but never clears it.
void ScoreHand(Game& g, int cardCount, bool withTurnUp, bool isCrib);

}  // namespace pegwarren
