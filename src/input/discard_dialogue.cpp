// Stand-in until the real dialogue lands: the person's first two cards go.
#include "input/discard_dialogue.h"

namespace pegwarren {

void DiscardDialogue(Game& g) {
  g.CardRows[Crib][3] = g.CardRows[PlayerHand][1];
  g.CardRows[Crib][4] = g.CardRows[PlayerHand][2];
  g.CardRows[PlayerHand][1] = g.CardRows[PlayerHand][2] = BlankCard;
}

bool DiscardByName(Game&, const std::string&, int) { return false; }

}  // namespace pegwarren
