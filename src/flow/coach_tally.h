// The points the person gives away, noted as the deal goes: each discard
// against the best split and each card played against the best card, by
// the coach's own numbers, and what they are worth as a chance to win.
// The computer's decisions are valued alike, so that the game's result
// splits into what the decisions earned and what the cards brought. They
// add up in the game's figures for the record; nothing of it is shown or
// changes the game.
#pragma once

#include "state/game.h"

namespace pegwarren {

// After the person's two cards are in the crib (crib slots 3 and 4): starts
// the deal's notes with the discard.
void NoteDiscard(Game& g);
// Before the person's card at `slot` of the unplayed cards goes onto the pile.
void NotePlay(Game& g, int slot);
// Before the computer lays away six[first] and six[second] (its six as
// dealt).
void NoteComputerDiscard(Game& g, const CardRow& six, int first, int second);
// Before the computer's card at `slot` goes onto the pile.
void NoteComputerPlay(Game& g, int slot);

}  // namespace pegwarren
