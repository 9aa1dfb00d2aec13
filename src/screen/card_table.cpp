#include "screen/card_table.h"

#include "screen/regions.h"

namespace pegwarren {

namespace {

// Code page 437 suit symbols.
std::uint8_t SuitSymbol(char suit) {
  switch (suit) {
    case 'H':
      return 3;
    case 'D':
      return 4;
    case 'C':
      return 5;
    default:
      return 6;  // spades
  }
}

bool IsRed(char suit) {
  return suit == 'H' || suit == 'D';
}

// A face-down card for a card, blanks for an empty slot.
void DrawHidden(Game& g, const Card& card) {
  if (card.pips == 0) {
    g.console.Write("   ");
  } else {
    DrawCardBack(g);
  }
}

void DrawShown(Game& g, const Card& card) {
  if (card.pips == 0) {
    g.console.Write("   ");
  } else {
    DrawCard(g, card);
  }
}

bool InPlay(const Game& g) {
  for (int slot = 1; slot <= 4; ++slot)
    if (g.PlayerUnplayed[slot].pips != 0 || g.ComputerUnplayed[slot].pips != 0) return true;
  return false;
}

}  // namespace

void DrawCard(Game& g, const Card& card) {
  Console& c = g.console;
  c.Foreground(IsRed(card.suit) ? g.Colours.RedSuitFore : g.Colours.BlackSuitFore);
  c.WriteChar(static_cast<std::uint8_t>(card.rank));
  c.WriteChar(SuitSymbol(card.suit));
  c.WriteChar(' ');
}

void DrawCardBack(Game& g) {
  g.console.Foreground(g.Colours.CardBackFore);
  g.console.Write("** ");
}

void DrawTableLabels(Game& g) {
  Console& c = g.console;
  SelectRegion(g, CardTableWithLabels);
  c.Background(g.Colours.TableBack);
  c.Foreground(g.Colours.TableFore);
  c.ClearRegion();
  const char* labels[] = {"My hand", "My crib", "Turn up", "layout", "Your crib", "Your hand"};
  for (int i = 0; i < 6; ++i) {
    c.GoTo(1, 1 + 2 * i);
    c.Write(labels[i]);
  }
}

void ShowHands(Game& g) {
  Console& c = g.console;
  const bool inPlay = InPlay(g);
  const int slots = inPlay ? 4 : 6;
  SelectCardTable(g);
  c.GoTo(1, kComputerHandLine);
  for (int slot = 1; slot <= slots; ++slot) {
    const Card& card = inPlay ? g.ComputerUnplayed[slot] : g.CardRows[ComputerHand][slot];
    if (g.RevealOn) {
      DrawShown(g, card);
    } else {
      DrawHidden(g, card);
    }
  }
  c.GoTo(1, kPlayerHandLine);
  for (int slot = 1; slot <= slots; ++slot)
    DrawShown(g, inPlay ? g.PlayerUnplayed[slot] : g.CardRows[PlayerHand][slot]);
  // Before the first deal of a run (on the welcome screen, say) there is no
  // turn-up yet; its place stays blank rather than show a stray symbol.
  c.GoTo(1, kTurnUpLine);
  if (g.TurnUpShown || g.RevealOn) {
    DrawShown(g, g.TurnUp);
  } else {
    DrawHidden(g, g.TurnUp);
  }
  ShowCrib(g);
}

void ShowCrib(Game& g) {
  SelectCardTable(g);
  g.console.GoTo(1, g.ComputerDeals ? kComputerCribLine : kPlayerCribLine);
  for (int slot = 1; slot <= 4; ++slot) {
    const Card& card = g.CardRows[Crib][slot];
    if (g.RevealOn) {
      DrawShown(g, card);
    } else {
      DrawHidden(g, card);
    }
  }
}

void GoToHandLine(Game& g) {
  SelectCardTable(g);
  g.console.GoTo(1, g.Scorer == 2 ? kComputerHandLine : kPlayerHandLine);
}

}  // namespace pegwarren
