#include "screen/card_table.h"

#include "engine/game_engine.h"
#include "screen/regions.h"
#include "screen/side_names.h"

namespace pegwarren {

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

bool IsRedSuit(char suit) {
  return suit == 'H' || suit == 'D';
}

namespace {

bool InPlay(const Game& g) {
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (!PlayerUnplayed(g)[slot].IsBlank() || !ComputerUnplayed(g)[slot].IsBlank()) return true;
  return false;
}

}  // namespace

void DrawCard(Game& g, const Card& card) {
  Console& c = g.Io;
  c.Foreground(IsRedSuit(card.Suit) ? g.Colours.RedSuitFore : g.Colours.BlackSuitFore);
  c.WriteChar(static_cast<std::uint8_t>(card.Rank));
  c.WriteChar(SuitSymbol(card.Suit));
  c.WriteChar(' ');
}

void DrawCardBack(Game& g) {
  g.Io.Foreground(g.Colours.CardBackFore);
  g.Io.Write("** ");
}

void DrawSlot(Game& g, const Card& card, bool faceUp) {
  if (card.IsBlank()) {
    g.Io.Write("   ");
  } else if (faceUp) {
    DrawCard(g, card);
  } else {
    DrawCardBack(g);
  }
}

void DrawTableLabels(Game& g) {
  Console& c = g.Io;
  SelectRegion(g, CardTableWithLabels);
  c.Background(g.Colours.TableBack);
  c.Foreground(g.Colours.TableFore);
  c.ClearRegion();
  std::string labels[] = {"My hand", "My crib", "Turn up", "layout", "Your crib", "Your hand"};
  if (OtherIsPerson(g)) {
    // Nine columns before the cards: "Ann's hand" does not fit, "Ann hand" does.
    const int width = CardTable.X1 - CardTableWithLabels.X1 - 1;
    labels[0] = NameOrNameWith(g, "'s hand", width);
    labels[1] = NameOrNameWith(g, "'s crib", width);
  }
  for (int i = 0; i < 6; ++i) {
    c.GoTo(1, 1 + 2 * i);
    c.Write(labels[i]);
  }
}

void ShowHands(Game& g) {
  Console& c = g.Io;
  const bool inPlay = InPlay(g);
  const int slots = inPlay ? kHandCards : kDealtCards;
  const DealEngine& engine = Engine(g);
  // The person's hand shows his discards in progress while he chooses them.
  const CardRow& personsHand = g.Discarding.Active ? g.Discarding.Hand : engine.Hand(kPerson);
  SelectCardTable(g);
  c.GoTo(1, kComputerHandLine);
  for (int slot = 1; slot <= slots; ++slot)
    DrawSlot(g, inPlay ? ComputerUnplayed(g)[slot] : engine.Hand(kComputer)[slot], g.RevealOn);
  c.GoTo(1, kPlayerHandLine);
  for (int slot = 1; slot <= slots; ++slot)
    DrawSlot(g, inPlay ? PlayerUnplayed(g)[slot] : personsHand[slot], true);
  // Before the first deal of a run (on the welcome screen, say) there is no
  // turn-up yet; its place stays blank rather than show a stray symbol.
  c.GoTo(1, kTurnUpLine);
  DrawSlot(g, TurnUp(g), Engine(g).State().TurnedUp || g.RevealOn);
  ShowCrib(g);
}

void ShowCrib(Game& g) {
  SelectCardTable(g);
  g.Io.GoTo(1, Engine(g).ComputerDeals() ? kComputerCribLine : kPlayerCribLine);
  CardRow crib = Engine(g).State().Crib;
  if (g.Discarding.Active) {
    crib[3] = g.Discarding.Crib[1];
    crib[4] = g.Discarding.Crib[2];
  }
  for (int slot = 1; slot <= kHandCards; ++slot) DrawSlot(g, crib[slot], g.RevealOn);
}

void GoToHandLine(Game& g, Side side) {
  SelectCardTable(g);
  g.Io.GoTo(1, side == kComputer ? kComputerHandLine : kPlayerHandLine);
}

// The three lines of the play: the computer's unplayed cards (line 1), the
// pile of the current series (line 7) and the person's unplayed cards
// (line 11). Every played or empty slot is three blanks, so the cards that
// remain keep their places on the line.

void ShowComputerUnplayed(Game& g) {
  for (int slot = 1; slot <= kHandCards; ++slot) DrawSlot(g, ComputerUnplayed(g)[slot], g.RevealOn);
}

void ShowPlayerUnplayed(Game& g) {
  for (int slot = 1; slot <= kHandCards; ++slot) DrawSlot(g, PlayerUnplayed(g)[slot], true);
}

void ShowPlayPile(Game& g) {
  SelectCardTable(g);
  g.Io.GoTo(1, kLayoutLine);
  for (int slot = 1; slot <= kPileSlots; ++slot) DrawSlot(g, PlayPile(g)[slot], true);
  g.Io.ClearToEndOfLine();
}

}  // namespace pegwarren
