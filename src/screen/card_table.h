// The card table: hands, crib, turn-up and the cards of the play.
#pragma once

#include "console/layout.h"
#include "state/game.h"

namespace pegwarren {

// Line numbers of the card table (screen row = CardTable.y1 - 1 + line).
inline constexpr int kComputerHandLine = 1, kComputerCribLine = 3, kTurnUpLine = 5, kLayoutLine = 7,
                     kPlayerCribLine = 9, kPlayerHandLine = 11;
// Every card takes three columns: rank, suit and a blank.
inline constexpr int kSlotWidth = 3;

// The column of a slot (from 1) on a card table line, in the table's own
// coordinates, and the screen cells of a line and of a slot.
constexpr int ColumnOfSlot(int slot) {
  return (slot - 1) * kSlotWidth + 1;
}
constexpr int ScreenRowOfLine(int line) {
  return CardTable.Y1 - 1 + line;
}
constexpr int ScreenColumnOfSlot(int slot) {
  return CardTable.X1 - 1 + ColumnOfSlot(slot);
}

// The code page 437 sign of a suit letter (H, D, C, S): 3 to 6.
std::uint8_t SuitSymbol(char suit);
// Hearts and diamonds are written in RedSuitFore, clubs and spades in
// BlackSuitFore.
bool IsRedSuit(char suit);

// Writes a real card at the cursor in its suit colour: rank letter, suit
// symbol, blank. The colour stays set afterwards.
void DrawCard(Game& g, const Card& card);
// Writes a face-down card, "** ", in CardBackFore.
void DrawCardBack(Game& g);
// Writes one slot of a line at the cursor: the card face up or face down,
// or three blanks for an empty slot.
void DrawSlot(Game& g, const Card& card, bool faceUp);
// Clears the card table with its label column and writes the row labels.
void DrawTableLabels(Game& g);
// Redraws both hand lines (the unplayed rows during the play), the turn-up
// and the crib line, as RevealOn and the turn-up allow.
void ShowHands(Game& g);
// Redraws the dealer's crib line.
void ShowCrib(Game& g);
// Card table current, cursor at column 1 of the side's hand line.
void GoToHandLine(Game& g, Side side);

// The lines of the play, each slot three columns wide.
void ShowComputerUnplayed(Game& g);  // at the cursor (line 1 of the card table)
void ShowPlayerUnplayed(Game& g);    // at the cursor (line 11)
void ShowPlayPile(Game& g);          // line 7

}  // namespace pegwarren
