// The three card-table lines of the play: the computer's unplayed cards
// (line 1), the pile of the current series (line 7) and the person's
// unplayed cards (line 11). Every played or empty slot is three blanks, so
// the cards that remain keep their places on the line.
#include "game/play.h"

#include "screen/card_table.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {
void WriteEmptySlot(Game& g) {
  g.console.Write("   ");
}
}  // namespace

void ShowComputerUnplayed(Game& g) {
  for (int slot = 1; slot <= 4; ++slot) {
    const Card& card = g.ComputerUnplayed[slot];
    if (card.pips == 0) {
      WriteEmptySlot(g);
    } else if (g.RevealOn) {
      DrawCard(g, card);
    } else {
      DrawCardBack(g);
    }
  }
}

void ShowPlayerUnplayed(Game& g) {
  for (int slot = 1; slot <= 4; ++slot) {
    const Card& card = g.PlayerUnplayed[slot];
    if (card.pips == 0) {
      WriteEmptySlot(g);
    } else {
      DrawCard(g, card);
    }
  }
}

void ShowPlayPile(Game& g) {
  SelectCardTable(g);
  g.console.GoTo(1, kLayoutLine);
  for (int slot = 1; slot <= 8; ++slot) {
    const Card& card = g.PlayPile[slot];
    if (card.pips == 0) {
      WriteEmptySlot(g);
    } else {
      DrawCard(g, card);
    }
  }
  g.console.ClearToEndOfLine();
}

}  // namespace pegwarren
