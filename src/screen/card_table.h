// The card table: hands, crib, turn-up and the cards of the play.
#pragma once

#include "game/game.h"

namespace pegwarren {

// Line numbers of the card table (screen row = 8 + line).
inline constexpr int kComputerHandLine = 1, kComputerCribLine = 3, kTurnUpLine = 5, kLayoutLine = 7,
                     kPlayerCribLine = 9, kPlayerHandLine = 11;

// Writes a real card at the cursor in its suit colour: rank letter, suit
// symbol, blank. The colour stays set afterwards.
void DrawCard(Game& g, const Card& card);
// Writes a face-down card, "** ", in CardBackFore.
void DrawCardBack(Game& g);
// Clears the card table with its label column and writes the row labels.
void DrawTableLabels(Game& g);
// Redraws both hand lines (the unplayed rows during the play), the turn-up
// and the crib line, as RevealOn and TurnUpShown allow.
void ShowHands(Game& g);
// Redraws the dealer's crib line.
void ShowCrib(Game& g);
// Card table current, cursor at column 1 of the hand line of g.Scorer.
void GoToHandLine(Game& g);

}  // namespace pegwarren
