// Stand-in until the real discard choice lands: the first two cards go.
#include "game/discard_choice.h"

namespace pegwarren {

std::pair<int, int> BestDiscard(const CardRow&, bool) { return {1, 2}; }

void ChooseDiscards(Game& g, int player) {
  g.DiscardFirst = 1;
  g.DiscardSecond = 2;
  if (player != 2) return;
  g.CardRows[Crib][1] = g.CardRows[ComputerHand][1];
  g.CardRows[Crib][2] = g.CardRows[ComputerHand][2];
  g.CardRows[ComputerHand][1] = g.CardRows[ComputerHand][2] = BlankCard;
}

}  // namespace pegwarren
