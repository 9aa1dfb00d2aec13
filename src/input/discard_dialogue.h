// The person lays two cards away into the crib, by name or by right click.
#pragma once

#include <string>

#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

// Asks for the person's two cards in the message area, typed by name or
// picked with the right button, and lays them into the crib's slots 3 and 4
// as the table shows them (g.Discarding). F1
// at the first card shows the computer's advice. At the second card the
// take-back key brings the first back to the hand as it was; at the first
// it rings the bell, as nothing of the deal has been chosen yet. Gives
// kQuit at once on F10.
[[nodiscard]] Reaction DiscardDialogue(Game& g);
// The rows the table shows of the discards in progress, from the hand
// dealt (once for the deal).
void BeginDiscards(Game& g);
// The discards are in: the help and message areas are cleared for what
// comes next.
void EndDiscards(Game& g);
// Moves the named card of the person's hand into the crib's slot
// cardNumber + 2 on the table (g.Discarding); false (with "try again ")
// when the hand holds no such card.
bool DiscardByName(Game& g, const std::string& name, int cardNumber);

}  // namespace pegwarren
