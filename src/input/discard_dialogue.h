// The person lays two cards away into the crib, by name or by right click.
#pragma once

#include <string>

#include "game/game.h"

namespace pegwarren {

void DiscardDialogue(Game& g);
// Moves the named card of the person's hand into Crib slot cardNumber + 2;
// false (with "try again ") when the hand holds no such card.
bool DiscardByName(Game& g, const std::string& name, int cardNumber);

}  // namespace pegwarren
